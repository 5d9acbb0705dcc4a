#pragma once

namespace engine {
class Layer;
}

// Wires a layer's own touch and key operations to listeners at scene-graph priority. None of these
// swallow: every other listener still hears the touch.
namespace LayerListeners {

// Only touch-began reaches the layer.
void listenToTouchBegan(engine::Layer* layer);
// Began, moved and ended reach the layer.
void listenToTouches(engine::Layer* layer);
// Key releases reach the layer.
void listenToKeyReleases(engine::Layer* layer);

} // namespace LayerListeners
