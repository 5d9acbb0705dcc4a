/*
 * Moves two scenes together, then hands the incoming one to the Director. The outgoing scene is
 * set before onEnter(), which schedules a step that calls place() until progress reaches 1 and
 * finish() runs. The transition holds a reference to each scene, and _finished tells onExit()
 * whether they still have to be exited.
 */
#include "engine/director/TransitionScene.h"

#include "engine/director/Director.h"

#include <algorithm>

namespace engine {

TransitionScene::~TransitionScene() {
    if (_inScene)
        _inScene->release();
    if (_outScene)
        _outScene->release();
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
    // Fails before the scene is retained, so create() can delete the transition and leave the
    // scene's count unchanged.
    if (!scene || !Scene::init())
        return false;
    _duration = duration;
    _inScene = scene;
    _inScene->retain();
    return true;
}

void TransitionScene::setOutScene(Scene* scene) {
    if (scene)
        scene->retain();
    if (_outScene)
        _outScene->release();
    _outScene = scene;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    // Sets the starting positions now, as the scheduled step has not run yet.
    place(0.0f);
    if (_outScene)
        _outScene->onExitTransitionDidStart();
    if (!_inScene->isRunning())
        _inScene->onEnter();
    schedule(
        [this](float dt) {
            _elapsed += dt;
            // With a duration of 0.5 and 0.125 elapsed, t is 0.25. Overshoot is capped at 1, and a
            // duration of zero or less ends at the first step.
            float t = _duration > 0 ? static_cast<float>(std::min(1.0, _elapsed / _duration)) : 1.0f;
            place(t);
            if (t >= 1.0f)
                finish();
        },
        0.0f, "transition");
}

void TransitionScene::finish() {
    if (_finished)
        return;
    _finished = true;
    unschedule("transition");
    _inScene->setPosition(0, 0);
    if (_outScene) {
        _outScene->setPosition(0, 0);
        if (_outScene->isRunning())
            _outScene->onExit();
        _outScene->cleanup();
    }
    _inScene->onEnterTransitionDidFinish();
    // The Director takes its own reference, so the incoming scene outlives this transition, whose
    // onExit() then leaves it running.
    Director::getInstance().replaceScene(_inScene);
}

void TransitionScene::onExit() {
    Scene::onExit();
    if (!_finished) {
        // Replaced before it ended: neither scene stays on stage.
        for (Scene* scene : {_outScene, _inScene})
            if (scene && scene->isRunning()) {
                scene->onExit();
                scene->cleanup();
            }
    }
    // Dropped here rather than in the destructor, so the outgoing scene is not kept by a
    // transition someone still holds.
    if (_outScene) {
        _outScene->release();
        _outScene = nullptr;
    }
}

void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (_outScene)
        _outScene->visit(renderer, parentToWorld);
    _inScene->visit(renderer, parentToWorld);
}

TransitionSlideInR* TransitionSlideInR::create(float duration, Scene* scene) {
    auto* t = new TransitionSlideInR();
    if (t->initWithDuration(duration, scene)) {
        t->autorelease();
        return t;
    }
    delete t;
    return nullptr;
}

void TransitionSlideInR::place(float t) {
    float width = Director::getInstance().getWinSize().width;
    // At width 768 and t 0.25 the incoming scene stands at 576 and the outgoing one at -192: one
    // width apart throughout, so their edges meet.
    _inScene->setPosition(width * (1.0f - t), 0);
    if (_outScene)
        _outScene->setPosition(-width * t, 0);
}

TransitionSlideInL* TransitionSlideInL::create(float duration, Scene* scene) {
    auto* t = new TransitionSlideInL();
    if (t->initWithDuration(duration, scene)) {
        t->autorelease();
        return t;
    }
    delete t;
    return nullptr;
}

void TransitionSlideInL::place(float t) {
    float width = Director::getInstance().getWinSize().width;
    // The mirror image: the same values give -576 and 192.
    _inScene->setPosition(-width * (1.0f - t), 0);
    if (_outScene)
        _outScene->setPosition(width * t, 0);
}

} // namespace engine
