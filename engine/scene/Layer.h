#pragma once

#include "engine/scene/Node.h"

namespace engine {

class Touch;
class Event;
enum class KeyCode : int;

// Takes the window size as content size; its position names its lower-left corner.
class Layer : public Node {
  public:
    static Layer* create();
    bool init() override;
    const char* getTypeName() const override { return "Layer"; }

    // Overridden by layers that handle input; the listeners call them.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    virtual void onKeyPressed(KeyCode code, Event* event);
    virtual void onKeyReleased(KeyCode code, Event* event);

  public:
    Layer();
};

// A layer filled with one colour.
class LayerColor : public Layer {
  public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    bool initWithColor(const Color4B& color);
    bool initWithColor(const Color4B& color, float width, float height);
    const char* getTypeName() const override { return "LayerColor"; }

    void draw(Renderer& renderer, const AffineTransform& nodeToWorld) override;

  public:
    LayerColor() = default;
};

} // namespace engine
