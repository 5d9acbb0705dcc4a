/*
 * Connects a layer to the event dispatcher when it enters the scene: touches and keys are
 * forwarded to the layer's own handlers, which subclasses override to react. Both listeners take
 * their priority from the layer's place in the scene graph.
 */
#include "toolkit/GameMediator.h"

#include "engine/director/Director.h"
#include "engine/events/EventListener.h"

using namespace engine;

GameMediator::~GameMediator() = default;

void GameMediator::onEnter() {
    EventDispatcher& dispatcher = Director::getInstance().getEventDispatcher();

    auto* touch = EventListenerTouchOneByOne::create();
    touch->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    touch->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    touch->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    touch->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    // A touch that onTouchBegan accepts goes no further; returning false there lets listeners
    // behind this layer have it.
    touch->setSwallowTouches(true);
    dispatcher.addEventListenerWithSceneGraphPriority(touch, this);

    auto* keys = EventListenerKeyboard::create();
    keys->onKeyPressed = [this](KeyCode code, Event* e) { onKeyPressed(code, e); };
    keys->onKeyReleased = [this](KeyCode code, Event* e) { onKeyReleased(code, e); };
    dispatcher.addEventListenerWithSceneGraphPriority(keys, this);

    Layer::onEnter();
}

void GameMediator::onExit() {
    Layer::onExit();
}
