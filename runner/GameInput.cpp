#include "GameInput.h"

#include "SessionScript.h"
#include "app/HostCallbacks.h"
#include "engine/director/Director.h"

using namespace engine;

namespace {
constexpr int kTouchId = 0; // one finger: the mouse, or a script's
}

void GameInput::touch(TouchPhase phase, const Vec2& world) {
    Vec2 queued = Director::getInstance().getEventDispatcher().queueTouch(phase, kTouchId, world);
    if (_session)
        _session->touched(phase, queued);
}

void GameInput::backKey(bool pressed) {
    Director::getInstance().getEventDispatcher().queueKey(KeyCode::BACK, pressed);
    if (_session)
        _session->backKey(pressed);
}

void GameInput::hostReward(bool cached, int count) {
    if (_session)
        _session->hostReward(cached, count);
    HostCallbacks::rewardCacheDone(cached, count);
}

void GameInput::hostBanner() {
    if (_session)
        _session->hostBanner();
    HostCallbacks::bannerShown();
}

void GameInput::stepFrame() {
    // Written first: a frame that crashes is in the script, so its replay crashes too.
    if (_session)
        _session->frameStepped();
    Director::getInstance().step();
}

void GameInput::note(const std::string& text) {
    if (_session)
        _session->note(text);
}
