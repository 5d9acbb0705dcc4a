/*
 * Builds event listeners that forward to a layer's own handlers and registers them with the
 * dispatcher, using that same layer as the priority node. The callbacks hold the bare layer
 * pointer and do not keep the layer alive.
 */
#include "toolkit/LayerListeners.h"

#include "engine/director/Director.h"
#include "engine/events/EventListener.h"
#include "engine/scene/Layer.h"

using namespace engine;

namespace LayerListeners {
namespace {

EventListenerTouchOneByOne* beganListener(Layer* layer) {
    auto* listener = EventListenerTouchOneByOne::create();
    // The layer's answer matters: only a touch it accepts goes on to deliver moved and ended
    // events to this listener.
    listener->onTouchBegan = [layer](Touch* t, Event* e) { return layer->onTouchBegan(t, e); };
    return listener;
}

void add(EventListener* listener, Layer* layer) {
    Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, layer);
}

} // namespace

void listenToTouchBegan(Layer* layer) {
    add(beganListener(layer), layer);
}

// Cancelled touches are not forwarded, so a layer can't count on an ended call for every touch it
// accepted.
void listenToTouches(Layer* layer) {
    EventListenerTouchOneByOne* listener = beganListener(layer);
    listener->onTouchMoved = [layer](Touch* t, Event* e) { layer->onTouchMoved(t, e); };
    listener->onTouchEnded = [layer](Touch* t, Event* e) { layer->onTouchEnded(t, e); };
    add(listener, layer);
}

void listenToKeyReleases(Layer* layer) {
    auto* listener = EventListenerKeyboard::create();
    listener->onKeyReleased = [layer](KeyCode code, Event* e) { layer->onKeyReleased(code, e); };
    add(listener, layer);
}

} // namespace LayerListeners
