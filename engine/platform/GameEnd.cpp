#include "engine/platform/GameEnd.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/Director.h"
#include "engine/host/NativeBridge.h"
#include "engine/platform/Application.h"
#include "engine/platform/GLView.h"
#include "engine/scheduler/MainThreadQueue.h"

namespace engine {

void endGame(HostBridgeAtEnd bridge, const std::function<void()>& whileBackendsStand) {
    Director::getInstance().reset();
    delete Application::getInstance();
    if (whileBackendsStand)
        whileBackendsStand();
    if (bridge == HostBridgeAtEnd::Removed)
        NativeBridge::setInstance(nullptr);
    AudioEngine::setInstance(nullptr);
    GLView::setFactory(nullptr);
    // The application's way out may have handed work over; none of it is for the next game.
    MainThreadQueue::getInstance().clear();
}

} // namespace engine
