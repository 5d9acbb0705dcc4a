#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <random>
#include <set>
#include <vector>

class FrameDriver;
class GameInput;

// Seeded random play, as a restless child would play: taps, holds and drags (with jumps far past the
// window's edge), cancels, page swipes, the back key and host call-backs (a reward video cached or not,
// a banner) at random moments, transitions, intros and slides included. It aims at what the running
// scene offers: the menu's buttons (every picture "anniu*.png": next and previous room, fold-out, home,
// photo) and the named nodes on stage (the room's tools), so it travels through every room there is.
// Everything goes through the game's one input path, so a session script of the run replays it.
class MonkeyPlayer {
  public:
    MonkeyPlayer(FrameDriver& frames, GameInput& input, std::uint32_t seed);

    // Plays `events` touches, keys and host call-backs with the frames between them; false when the run
    // was stopped (the window closed, a stop signal).
    bool play(long events);
    // The rooms (house numbers) that were on stage during the play.
    const std::set<int>& roomsReached() const { return _rooms; }

  private:
    struct Target {
        engine::Vec2 at;
        bool isMenuButton;
    };
    std::vector<Target> targets() const;
    engine::Vec2 randomPoint();
    engine::Vec2 pointToAim();
    engine::Vec2 jump(const engine::Vec2& from);
    bool waitFrames(int frames);
    bool tap();
    bool drag();
    bool swipe();
    bool backKey();
    void hostCallback();
    int chance(int below);

    FrameDriver& _frames;
    GameInput& _input;
    std::mt19937 _random;
    long _events = 0;
    std::set<int> _rooms;
};
