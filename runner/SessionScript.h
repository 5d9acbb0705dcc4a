#pragma once

#include "engine/base/Geometry.h"
#include "engine/events/EventDispatcher.h"

#include <cstdint>
#include <string>

// What a replay needs before the first frame: the head of a session script.
struct SessionHead {
    std::uint32_t seed = 0;
    int width = 0;
    int height = 0;
    int rewardCount = 0;
};

// A play session written as a script of the runner's own language while it is played: its head (seed,
// window, reward count), then every input as it reached the game, with `wait N frames` lines between.
// Each line reaches the file as it is written, and the wait in progress is rewritten in place after every
// frame, so a session that crashes or is killed leaves a script complete up to its last frame.
class SessionScript {
  public:
    SessionScript(const std::string& file, const SessionHead& head);
    ~SessionScript();
    SessionScript(const SessionScript&) = delete;
    SessionScript& operator=(const SessionScript&) = delete;

    // False when the file could not be made (it must be a regular, seekable file).
    bool isWriting() const { return _fd >= 0; }

    void touched(engine::TouchPhase phase, const engine::Vec2& world);
    void backKey(bool pressed);
    void hostReward(bool cached, int count);
    void hostBanner();
    // Called as a frame begins: the frame is in the script even if it never ends.
    void frameStepped();
    // A comment line.
    void note(const std::string& text);

  private:
    void writeLine(const std::string& line);
    void writeAt(long long offset, const std::string& text);

    std::string _file;
    int _fd = -1;
    long long _committedEnd = 0; // the end of the last finished line
    long long _framesWaiting = 0;
    std::size_t _waitLineLength = 0;
    bool _failed = false;
};
