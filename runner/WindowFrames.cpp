/*
 * Drives the game in a window at 60 frames a second. advanceFrame() polls events and routes them
 * to the overlay or the game's input, lets the host deliver its call-backs, waits for the frame's
 * time, then steps the overlay and the game. Lag found while waiting goes to the input as a note.
 */
#include "WindowFrames.h"

#include "DesktopHost.h"
#include "GameInput.h"
#include "HostOverlay.h"
#include "StopSignals.h"
#include "engine/director/Director.h"
#include "engine/platform/WindowFit.h"

#include <optional>
#include <string>

using namespace engine;

WindowFrames::WindowFrames(const Size& game, SDL_Window* window, DesktopHost& host, GameInput& input,
                           std::function<void()> beforeFrame)
    : _game(game), _window(window), _host(host), _input(input), _beforeFrame(std::move(beforeFrame)) {}

// The window's size is asked for at each call, so the mapping stays right after a resize.
Vec2 WindowFrames::toGame(int x, int y) const {
    Size window = _game;
    if (_window) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(_window, &width, &height);
        window = {static_cast<float>(width), static_cast<float>(height)};
    }
    return WindowFit(_game, window).toGame({static_cast<float>(x), static_cast<float>(y)});
}

void WindowFrames::handle(const SDL_Event& event) {
    auto world = [this](int x, int y) { return toGame(x, y); };
    switch (event.type) {
    case SDL_QUIT:
        _closed = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
        // `_mouseDown` is set only when the game gets the press. A click taken by the overlay
        // leaves it false, so the moves and the release that follow are kept from the game too.
        if (event.button.button == SDL_BUTTON_LEFT && !_mouseDown) {
            if (_overlay && _overlay->takeClick(world(event.button.x, event.button.y)))
                break; // the host's question or video took it, as on a phone
            _mouseDown = true;
            _input.touch(TouchPhase::Began, world(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (_mouseDown)
            _input.touch(TouchPhase::Moved, world(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && _mouseDown) {
            _mouseDown = false;
            _input.touch(TouchPhase::Ended, world(event.button.x, event.button.y));
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (event.key.keysym.sym != SDLK_ESCAPE || event.key.repeat != 0)
            break;
        // The back key answers the host's question first; its release goes with its press.
        if (event.type == SDL_KEYDOWN && _overlay && _overlay->takeBackKey())
            _backTaken = true;
        else if (event.type == SDL_KEYUP && _backTaken)
            _backTaken = false;
        else
            _input.backKey(event.type == SDL_KEYDOWN);
        break;
    default:
        break;
    }
}

// Waits until `_nextFrame`; 0 means no frame has been timed yet, and the first one starts at once.
// With 16 ticks a frame, a due time of 100 and the clock at 150, it is 3 frames behind and the
// schedule restarts from 150.
void WindowFrames::waitForFrameTime() {
    const std::uint64_t ticksPerFrame = SDL_GetPerformanceFrequency() / 60;
    std::uint64_t now = SDL_GetPerformanceCounter();
    std::uint64_t behind = 0;
    // Fell behind (a slow frame, a busy desktop): do not race to catch up.
    if (_nextFrame != 0 && now > _nextFrame + ticksPerFrame)
        behind = (now - _nextFrame) / ticksPerFrame;
    if (std::optional<std::string> lag = _lag.frame(_framesWaited++, behind))
        _input.note(*lag);
    if (_nextFrame == 0 || now > _nextFrame + ticksPerFrame)
        _nextFrame = now;
    while ((now = SDL_GetPerformanceCounter()) < _nextFrame) {
        std::uint64_t ms = (_nextFrame - now) * 1000 / SDL_GetPerformanceFrequency();
        // Sleeps a millisecond less than is left, as a delay can overrun; the last stretch is
        // passed in zero delays.
        SDL_Delay(ms > 1 ? static_cast<Uint32>(ms - 1) : 0);
    }
    // Counts from the due time, not from now, so a delay of up to one frame is made up by a
    // shorter wait.
    _nextFrame += ticksPerFrame;
}

bool WindowFrames::advanceFrame() {
    if (_beforeFrame)
        _beforeFrame();
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(event);
    // Checked before the step, so a run told to stop does not move the game another frame.
    if (_closed || _host.isQuitRequested() || stopSignal() != 0)
        return false;
    _host.deliverCallbacks(_input);
    waitForFrameTime();
    if (_overlay)
        _overlay->stepFrame(static_cast<float>(Director::getInstance().getAnimationInterval()));
    _input.stepFrame();
    // The call-backs or the step itself may have asked to quit.
    return !_host.isQuitRequested();
}

void WindowFrames::runInteractive() {
    while (advanceFrame()) {
    }
}

void WindowFrames::endRun() {
    if (std::optional<std::string> lag = _lag.end())
        _input.note(*lag);
}
