/*
 * Owns the engine's shared services and drives scenes through frames. A scene change is only
 * stored when asked for and applied at the start of a later step(), so replaceScene() does not
 * tear down the scene whose code calls it. Scenes, the overlay and the view are held by manual
 * reference counts: retained when stored, released when replaced or in reset().
 */
#include "engine/director/Director.h"

#include "engine/audio/AudioEngine.h"
#include "engine/director/TransitionScene.h"
#include "engine/platform/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scheduler/MainThreadQueue.h"

namespace engine {

Director& Director::getInstance() {
    static Director director;
    return director;
}

Director::Director()
    : _scheduler(std::make_unique<Scheduler>()), _actionManager(std::make_unique<ActionManager>()),
      _eventDispatcher(std::make_unique<EventDispatcher>()), _textureCache(std::make_unique<TextureCache>()) {
    MainThreadQueue::getInstance().bindToCurrentThread();
}

void Director::setOpenGLView(GLView* view) {
    if (view == _glView)
        return;
    // The new view is retained before the old one is released. A null view leaves the window size
    // as it was.
    if (view) {
        view->retain();
        _winSize = view->getFrameSize();
        view->getRenderer().warmUp();
    }
    if (_glView)
        _glView->release();
    _glView = view;
}

void Director::runWithScene(Scene* scene) {
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene)
        return;
    // Retaining first keeps the scene alive when it is already the pending one and the slot holds
    // its last reference. Of several calls before a change is applied, the last wins.
    scene->retain();
    if (_nextScene)
        _nextScene->release();
    _nextScene = scene;
}

bool Director::isInTransition() const {
    return dynamic_cast<TransitionScene*>(_runningScene) != nullptr;
}

void Director::applyNextScene() {
    // The pending slot's reference passes to _runningScene without another retain. The slot is
    // emptied before any scene callback runs, so a replaceScene() made in onEnter() or onExit()
    // waits for the next frame instead of being lost.
    Scene* next = _nextScene;
    _nextScene = nullptr;
    Scene* old = _runningScene;
    auto* transition = dynamic_cast<TransitionScene*>(next);
    if (old) {
        if (transition && !transition->getOutScene()) {
            // The transition keeps the outgoing scene running until it ends.
            transition->setOutScene(old);
        } else {
            if (old->isRunning())
                old->onExit();
            old->cleanup();
        }
    }
    _runningScene = next;
    // setOutScene() took a reference of its own, so a scene going out through a transition
    // survives this release.
    if (old)
        old->release();
    // The incoming scene of a finished transition was already entered by it and must not enter
    // twice.
    if (!next->isRunning())
        next->onEnter();
}

void Director::step() {
    MainThreadQueue& hostCalls = MainThreadQueue::getInstance();
    hostCalls.bindToCurrentThread();
    if (!_animating) {
        // A stopped loop still takes the host's calls: one of them may be the one that restarts it.
        hostCalls.drain();
        AudioEngine::getInstance().update(static_cast<float>(_animationInterval));
        return;
    }
    if (_nextScene)
        applyNextScene();
    _eventDispatcher->dispatchQueued();
    hostCalls.drain();
    // The frame's time is the time it reaches: what its timers and actions do happens then.
    _totalTime += _animationInterval;
    ++_frames;
    // The set interval, not measured time: at 1/60, sixty steps advance the game by one second
    // however long they take.
    float dt = static_cast<float>(_animationInterval);
    _scheduler->update(dt);
    _actionManager->update(dt);
    // After the frame's game: what it started sounds from the start of the frame's sound.
    AudioEngine::getInstance().update(dt);
    // Objects autoreleased by this frame's timers and actions last until here; those nothing else
    // holds are gone before drawing.
    AutoreleasePool::getInstance().clear();
    if (_drawsEveryFrame)
        drawScene();
}

void Director::drawScene() {
    if (!_glView || !_runningScene)
        return;
    _glView->beginFrame();
    _drawList.begin(_glView->getRenderer(), _glView->getFrameSize());
    _runningScene->visit(_drawList, AffineTransform::identity());
    if (_overlay)
        _overlay->visit(_drawList, AffineTransform::identity());
    _drawList.end();
    _glView->endFrame();
}

void Director::setOverlay(Node* overlay) {
    if (overlay)
        overlay->retain();
    if (_overlay)
        _overlay->release();
    _overlay = overlay;
}

// The scenes are released before the pool is drained, so what they autorelease on the way out goes
// too. The view is let go after the textures, and the window size keeps its last value.
void Director::reset() {
    setOverlay(nullptr);
    _eventDispatcher->reset();
    MainThreadQueue::getInstance().clear();
    if (_nextScene) {
        _nextScene->release();
        _nextScene = nullptr;
    }
    if (_runningScene) {
        if (_runningScene->isRunning())
            _runningScene->onExit();
        _runningScene->cleanup();
        _runningScene->release();
        _runningScene = nullptr;
    }
    AutoreleasePool::getInstance().clear();
    _textureCache->removeAllTextures();
    setOpenGLView(nullptr);
    _animationInterval = 1.0 / 60.0;
    _animating = true;
    _drawsEveryFrame = true;
    _totalTime = 0;
    _frames = 0;
}

} // namespace engine
