#pragma once

#include "engine/base/Geometry.h"

#include <emscripten/html5.h>

class GameInput;

// The page's input as the game's: the mouse and the first finger on the canvas are its one touch (moves
// and the release are followed over the whole page, as a finger leaves the screen's edge), Escape is
// the back key. While input is held (a script plays) the page's events are let go.
class WebInput {
  public:
    WebInput(GameInput& input, int frameHeight);
    ~WebInput();
    WebInput(const WebInput&) = delete;
    WebInput& operator=(const WebInput&) = delete;

    void setHeld(bool held) { _held = held; }

  private:
    static EM_BOOL onMouse(int eventType, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL onTouch(int eventType, const EmscriptenTouchEvent* event, void* self);
    static EM_BOOL onKey(int eventType, const EmscriptenKeyboardEvent* event, void* self);
    engine::Vec2 world(double clientX, double clientY) const;

    GameInput& _input;
    int _frameHeight;
    bool _held = false;
    bool _mouseDown = false;
    long _touchId = -1; // the finger that is the game's touch, or -1
};
