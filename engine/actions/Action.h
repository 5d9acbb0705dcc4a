#pragma once

#include "engine/base/Ref.h"

namespace engine {

class Node;

// An action changes its target over time. The action manager steps it once a frame with the frame's dt.
class Action : public Ref {
  public:
    static constexpr int INVALID_TAG = -1;

    virtual Action* clone() const = 0;
    virtual void startWithTarget(Node* target);
    virtual void stop();
    virtual bool isDone() const;
    virtual void step(float dt) = 0;
    // t in [0, 1]: how far the action has come.
    virtual void update(float t) { (void)t; }

    Node* getTarget() const { return _target; }
    Node* getOriginalTarget() const { return _originalTarget; }
    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

  public:
    Action() = default;

  protected:
    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    int _tag = INVALID_TAG;
};

class FiniteTimeAction : public Action {
  public:
    // Frame times are floats and durations are decimal numbers rounded to float: an action counts as
    // having reached a time when it is at most this far short of it (a hundredth of a millisecond).
    static constexpr double TIME_TOLERANCE = 1e-5;

    float getDuration() const { return _duration; }
    void setDuration(float duration) { _duration = duration; }
    FiniteTimeAction* clone() const override = 0;
    // Sets the action to `time` seconds into its run (0 to its duration). By default that is
    // update() with the fraction of the duration; composite actions work in seconds, so that what
    // they contain starts and ends at the frame its own time is reached.
    virtual void updateTime(double time);

  protected:
    float _duration = 0.0f;
};

// Advances with the frame's dt; an action of duration d is done once d seconds have been stepped.
class ActionInterval : public FiniteTimeAction {
  public:
    bool initWithDuration(float duration);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    double getElapsed() const { return _elapsed; }
    ActionInterval* clone() const override = 0;

  protected:
    double _elapsed = 0.0; // double: a sum of float frame times must not fall short of d
};

// Acts at once, when it is started (or when a sequence reaches it).
class ActionInstant : public FiniteTimeAction {
  public:
    void step(float dt) override;
    bool isDone() const override { return _done; }
    void startWithTarget(Node* target) override;
    ActionInstant* clone() const override = 0;

  protected:
    bool _done = false;
};

} // namespace engine
