#pragma once

#include "engine/scene/Scene.h"

namespace engine {

// Shows the outgoing and the incoming scene moving for its duration. The incoming scene enters when the
// transition starts; the outgoing one exits when it ends, and the incoming one becomes the running scene.
class TransitionScene : public Scene {
  public:
    ~TransitionScene() override;
    const char* getTypeName() const override { return "TransitionScene"; }

    Scene* getInScene() const { return _inScene; }
    Scene* getOutScene() const { return _outScene; }
    void setOutScene(Scene* scene);
    float getDuration() const { return _duration; }

    void onEnter() override;
    void onExit() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

  protected:
    bool initWithDuration(float duration, Scene* scene);
    // Where the scenes stand at progress t in [0, 1].
    virtual void place(float t) = 0;
    void finish();

    Scene* _inScene = nullptr;
    Scene* _outScene = nullptr;
    float _duration = 0;
    double _elapsed = 0;
    bool _finished = false;
};

// The incoming scene slides in from the right edge while the outgoing one slides out to the left.
class TransitionSlideInR : public TransitionScene {
  public:
    static TransitionSlideInR* create(float duration, Scene* scene);
    const char* getTypeName() const override { return "TransitionSlideInR"; }

  protected:
    void place(float t) override;
};

// The incoming scene slides in from the left edge while the outgoing one slides out to the right.
class TransitionSlideInL : public TransitionScene {
  public:
    static TransitionSlideInL* create(float duration, Scene* scene);
    const char* getTypeName() const override { return "TransitionSlideInL"; }

  protected:
    void place(float t) override;
};

} // namespace engine
