#pragma once

#include "DesktopHost.h"

#include "engine/base/Geometry.h"

#include <SDL2/SDL.h>

#include <functional>
#include <string>

namespace engine {
class Node;
class Sprite;
} // namespace engine
struct _TTF_Font;

// What the desktop host shows over the game in a window while the game goes on, as a phone's host does:
// notices that stand at the bottom for a few seconds and fade, and the stand-in for a reward video, which
// covers the game for a few seconds (a click skips it) and is reported watched at its end, and the
// back-key question with its two buttons. It is drawn over every scene but is no part of one, so scenes,
// dumps and saved sessions never see it; the clicks and keys it takes do not reach the game.
class HostOverlay : public HostDialogs {
  public:
    static constexpr float kNoticeSeconds = 3.0f;
    static constexpr float kVideoSeconds = 4.0f;

    // `gameSize` is the game's frame; `fontFile` may be empty (boxes without text then).
    HostOverlay(SDL_Window* window, float gameWidth, float gameHeight, const std::string& fontFile);
    ~HostOverlay() override;
    HostOverlay(const HostOverlay&) = delete;
    HostOverlay& operator=(const HostOverlay&) = delete;

    void notify(const std::string& title, const std::string& text) override;
    void askToQuit(std::function<void()> quit) override;
    void showRewardVideo(std::function<void()> watched) override;

    // A click at a point of the game: it answers the question when one is asked (elsewhere it is only
    // taken), or skips a video. True when taken: the game does not get it.
    bool takeClick(const engine::Vec2& gamePoint);
    // The back key answers the question with "keep playing": true when taken.
    bool takeBackKey();
    bool isVideoPlaying() const { return _videoLeft > 0; }
    bool isAsking() const { return _question != nullptr; }
    // One frame: notices fade, a video counts down and ends.
    void stepFrame(float seconds);

  private:
    engine::Sprite* textSprite(const std::string& text, int pixels);
    void showVideoCountdown();
    void endVideo();
    engine::Node* button(const std::string& text, const engine::Rect& box);
    void endQuestion();

    SDL_Window* _window;
    float _width;
    float _height;
    _TTF_Font* _font = nullptr;
    engine::Node* _root = nullptr;
    engine::Node* _notice = nullptr;
    float _noticeLeft = 0;
    engine::Node* _video = nullptr;
    engine::Sprite* _countdown = nullptr;
    int _countdownShown = -1;
    float _videoLeft = 0;
    std::function<void()> _watched;
    engine::Node* _question = nullptr;
    engine::Rect _keepPlaying;
    engine::Rect _quitButton;
    std::function<void()> _quit;
};
