#include "WindowFrames.h"

#include "DesktopHost.h"
#include "engine/director/Director.h"

using namespace engine;

WindowFrames::WindowFrames(int windowHeight, const DesktopHost& host)
    : _windowHeight(windowHeight), _host(host) {}

void WindowFrames::handle(const SDL_Event& event) {
    EventDispatcher& input = Director::getInstance().getEventDispatcher();
    auto world = [this](int x, int y) {
        return Vec2(static_cast<float>(x), static_cast<float>(_windowHeight - y));
    };
    switch (event.type) {
    case SDL_QUIT:
        _closed = true;
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.button == SDL_BUTTON_LEFT && !_mouseDown) {
            _mouseDown = true;
            input.queueTouch(TouchPhase::Began, 0, world(event.button.x, event.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (_mouseDown)
            input.queueTouch(TouchPhase::Moved, 0, world(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT && _mouseDown) {
            _mouseDown = false;
            input.queueTouch(TouchPhase::Ended, 0, world(event.button.x, event.button.y));
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0)
            input.queueKey(KeyCode::BACK, event.type == SDL_KEYDOWN);
        break;
    default:
        break;
    }
}

void WindowFrames::waitForFrameTime() {
    const std::uint64_t ticksPerFrame = SDL_GetPerformanceFrequency() / 60;
    std::uint64_t now = SDL_GetPerformanceCounter();
    if (_nextFrame == 0 || now > _nextFrame + ticksPerFrame)
        _nextFrame = now; // first frame, or we fell behind: do not race to catch up
    while ((now = SDL_GetPerformanceCounter()) < _nextFrame) {
        std::uint64_t ms = (_nextFrame - now) * 1000 / SDL_GetPerformanceFrequency();
        SDL_Delay(ms > 1 ? static_cast<Uint32>(ms - 1) : 0);
    }
    _nextFrame += ticksPerFrame;
}

bool WindowFrames::advanceFrame() {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        handle(event);
    if (_closed || _host.isQuitRequested())
        return false;
    waitForFrameTime();
    Director::getInstance().step();
    return !_host.isQuitRequested();
}

void WindowFrames::runInteractive() {
    while (advanceFrame()) {
    }
}
