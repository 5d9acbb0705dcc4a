/*
 * Browser mouse, touch and key events become calls on one GameInput, made by static callbacks that
 * get their object back from the data pointer. Mouse and finger share a single game touch:
 * _mouseDown and _touchId are never both set, because each handler returns early while the other's
 * is active. A callback's result tells Emscripten whether to suppress the browser's default action
 * for that event.
 */
#include "WebInput.h"

#include "GameInput.h"
#include "WebPage.h"

#include <cstring>

using namespace engine;

namespace {
constexpr const char* kCanvas = "#canvas";
const char* const kPage = EMSCRIPTEN_EVENT_TARGET_WINDOW;
} // namespace

// The callbacks keep this as a raw pointer, so the object must outlive their registration.
WebInput::WebInput(GameInput& input, int frameHeight) : _input(input), _frameHeight(frameHeight) {
    emscripten_set_mousedown_callback(kCanvas, this, false, &WebInput::onMouse);
    emscripten_set_mousemove_callback(kPage, this, false, &WebInput::onMouse);
    emscripten_set_mouseup_callback(kPage, this, false, &WebInput::onMouse);
    emscripten_set_touchstart_callback(kCanvas, this, false, &WebInput::onTouch);
    emscripten_set_touchmove_callback(kPage, this, false, &WebInput::onTouch);
    emscripten_set_touchend_callback(kPage, this, false, &WebInput::onTouch);
    emscripten_set_touchcancel_callback(kPage, this, false, &WebInput::onTouch);
    emscripten_set_keydown_callback(kPage, this, false, &WebInput::onKey);
    emscripten_set_keyup_callback(kPage, this, false, &WebInput::onKey);
}

// A null callback removes the handler, so no later event reaches the destroyed object. The targets
// must match those used in the constructor.
WebInput::~WebInput() {
    emscripten_set_mousedown_callback(kCanvas, nullptr, false, nullptr);
    emscripten_set_mousemove_callback(kPage, nullptr, false, nullptr);
    emscripten_set_mouseup_callback(kPage, nullptr, false, nullptr);
    emscripten_set_touchstart_callback(kCanvas, nullptr, false, nullptr);
    emscripten_set_touchmove_callback(kPage, nullptr, false, nullptr);
    emscripten_set_touchend_callback(kPage, nullptr, false, nullptr);
    emscripten_set_touchcancel_callback(kPage, nullptr, false, nullptr);
    emscripten_set_keydown_callback(kPage, nullptr, false, nullptr);
    emscripten_set_keyup_callback(kPage, nullptr, false, nullptr);
}

Vec2 WebInput::world(double clientX, double clientY) const {
    double x = 0, y = 0;
    web_page::canvasPoint(clientX, clientY, x, y);
    // Canvas y grows downwards while the result grows upwards: with a frame height of 720, canvas
    // y 100 becomes 620.
    return {static_cast<float>(x), static_cast<float>(_frameHeight - y)};
}

EM_BOOL WebInput::onMouse(int eventType, const EmscriptenMouseEvent* event, void* data) {
    auto* self = static_cast<WebInput*>(data);
    if (self->_held || self->_touchId >= 0)
        return false;
    const Vec2 at = self->world(event->clientX, event->clientY);
    switch (eventType) {
    case EMSCRIPTEN_EVENT_MOUSEDOWN:
        if (event->button != 0 || self->_mouseDown)
            return false;
        self->_mouseDown = true;
        self->_input.touch(TouchPhase::Began, at);
        return true;
    case EMSCRIPTEN_EVENT_MOUSEMOVE:
        if (!self->_mouseDown)
            return false;
        self->_input.touch(TouchPhase::Moved, at);
        return true;
    case EMSCRIPTEN_EVENT_MOUSEUP:
        // The whole window is listened to, so a release counts only after a press that was taken
        // on the canvas.
        if (event->button != 0 || !self->_mouseDown)
            return false;
        self->_mouseDown = false;
        self->_input.touch(TouchPhase::Ended, at);
        return true;
    default:
        return false;
    }
}

// Handled touches keep the browser from scrolling and from sending mouse events of its own as well.
EM_BOOL WebInput::onTouch(int eventType, const EmscriptenTouchEvent* event, void* data) {
    auto* self = static_cast<WebInput*>(data);
    if (self->_held || self->_mouseDown)
        return false;
    bool handled = false;
    for (int i = 0; i < event->numTouches; ++i) {
        const EmscriptenTouchPoint& point = event->touches[i];
        const bool ours = point.identifier == self->_touchId;
        // The event also lists fingers that did not change. With finger 5 as the touch, a start by
        // finger 7 is skipped because _touchId is set, and its moves and end because 7 is not 5.
        // If two fingers start in one event, the first listed is taken.
        if (!point.isChanged || (eventType == EMSCRIPTEN_EVENT_TOUCHSTART ? self->_touchId >= 0 : !ours))
            continue;
        const Vec2 at = self->world(point.clientX, point.clientY);
        handled = true;
        switch (eventType) {
        case EMSCRIPTEN_EVENT_TOUCHSTART:
            self->_touchId = point.identifier;
            self->_input.touch(TouchPhase::Began, at);
            break;
        case EMSCRIPTEN_EVENT_TOUCHMOVE:
            self->_input.touch(TouchPhase::Moved, at);
            break;
        default:
            // Once cleared, a finger still resting on the screen does not take over; the next
            // touch needs a new touchstart.
            self->_touchId = -1;
            self->_input.touch(
                eventType == EMSCRIPTEN_EVENT_TOUCHEND ? TouchPhase::Ended : TouchPhase::Cancelled, at);
            break;
        }
    }
    return handled;
}

EM_BOOL WebInput::onKey(int eventType, const EmscriptenKeyboardEvent* event, void* data) {
    auto* self = static_cast<WebInput*>(data);
    if (std::strcmp(event->key, "Escape") != 0)
        return false;
    // A key kept down sends repeated keydowns, and those are dropped. Escape is reported as
    // handled even then, or while input is held.
    if (!self->_held && !event->repeat)
        self->_input.backKey(eventType == EMSCRIPTEN_EVENT_KEYDOWN);
    return true;
}
