#pragma once

#include "engine/base/Geometry.h"
#include "engine/events/EventDispatcher.h"

#include <string>

class SessionScript;

// The one way a run's input reaches the game: window events, script lines and the monkey all come
// through here, and so does every frame. Touches and the back key join the engine's input queue
// (clamped to the view, dispatched at the start of the next frame); host call-backs run at once,
// between frames. With a session script attached, each input is written there as it reaches the game.
class GameInput {
  public:
    void touch(engine::TouchPhase phase, const engine::Vec2& world);
    void backKey(bool pressed);
    void hostReward(bool cached, int count);
    void hostBanner();
    // One frame of the game.
    void stepFrame();
    // A remark for the session script, such as frames the window could not keep up with.
    void note(const std::string& text);

    void setSessionScript(SessionScript* script) { _session = script; }

  private:
    SessionScript* _session = nullptr;
};
