/*
 * Timed actions that take a node from the state it has at the start to an end state, or by a given
 * amount. clone() rebuilds an action from its creation parameters, never from values measured
 * during a run, so a clone can be started on a different node. Those measured values are filled in
 * by startWithTarget() and mean nothing before it. EaseElasticOut has no effect of its own: it
 * forwards a reshaped progress to the action it wraps.
 */
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

#include <vector>

namespace engine {

// Has no update() of its own and records nothing from the node: it serves as a pause of the given
// duration.
class DelayTime : public ActionInterval {
  public:
    static DelayTime* create(float duration);
    DelayTime* clone() const override { return create(_duration); }
};

class MoveBy : public ActionInterval {
  public:
    static MoveBy* create(float duration, const Vec2& delta);
    MoveBy* clone() const override { return create(_duration, _delta); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Vec2 _delta;
    Vec2 _start;
};

class MoveTo : public MoveBy {
  public:
    static MoveTo* create(float duration, const Vec2& position);
    // Passes _end and not the inherited _delta, which was measured for the node this action ran
    // on.
    MoveTo* clone() const override { return create(_duration, _end); }
    void startWithTarget(Node* target) override;

  private:
    Vec2 _end;
};

// Moves by `delta` while hopping `jumps` times `height` high.
class JumpBy : public ActionInterval {
  public:
    static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override { return create(_duration, _delta, _height, _jumps); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    Vec2 _delta;
    Vec2 _start;
    float _height = 0;
    // With 0 the hop term stays 0 and the node moves in a straight line.
    int _jumps = 1;
};

class JumpTo : public JumpBy {
  public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override { return create(_duration, _end, _height, _jumps); }
    void startWithTarget(Node* target) override;

  private:
    Vec2 _end;
};

class ScaleTo : public ActionInterval {
  public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    ScaleTo* clone() const override { return create(_duration, _endX, _endY); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    // Protected because ScaleBy writes the end values itself at each start.
    float _startX = 1, _startY = 1, _endX = 1, _endY = 1;
};

class ScaleBy : public ScaleTo {
  public:
    static ScaleBy* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    // Passes the factors, since _endX and _endY hold products that belong to this run's node.
    ScaleBy* clone() const override { return create(_duration, _byX, _byY); }
    void startWithTarget(Node* target) override;

  private:
    float _byX = 1, _byY = 1;
};

// Turns to an angle the shortest way.
class RotateTo : public ActionInterval {
  public:
    static RotateTo* create(float duration, float degrees);
    RotateTo* clone() const override { return create(_duration, _end); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    // _diff is the signed turn in degrees, worked out at the start. _end stays as it was given,
    // because the last update sets it directly.
    float _end = 0, _start = 0, _diff = 0;
};

// Turns by a signed angle without shortening it: 720 spins the node twice, where RotateTo would
// drop the whole turns.
class RotateBy : public ActionInterval {
  public:
    static RotateBy* create(float duration, float degrees);
    RotateBy* clone() const override { return create(_duration, _by); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float _by = 0, _start = 0;
};

class FadeTo : public ActionInterval {
  public:
    static FadeTo* create(float duration, std::uint8_t opacity);
    FadeTo* clone() const override { return create(_duration, _end); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    std::uint8_t _start = 255, _end = 255;
};

// Fades from the opacity the node has at the start, not from 0. A node already at 255 shows no
// change, so set it to 0 beforehand for a full fade.
class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override { return create(_duration); }
};

// Ends by setting opacity 0; hiding or removing the node is left to Hide and RemoveSelf.
class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override { return create(_duration); }
};

class TintTo : public ActionInterval {
  public:
    static TintTo* create(float duration, const Color3B& color);
    static TintTo* create(float duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        return create(duration, Color3B{r, g, b});
    }
    TintTo* clone() const override { return create(_duration, _end); }
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Color3B _start, _end;
};

// Elastic ease-out of another action's progress.
class EaseElasticOut : public ActionInterval {
  public:
    // Gives null for a null action. The duration is taken from the action here, once. Do not run
    // the wrapped action on its own as well: both runs would share its start values.
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);
    ~EaseElasticOut() override;
    EaseElasticOut* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    static float ease(float t, float period);

  private:
    // An owned reference, set by create(); the other methods rely on it being there.
    ActionInterval* _inner = nullptr;
    // The length of one swing as a share of the whole progress: 0.3 leaves room for about three.
    // It must not be 0, because ease() divides by it.
    float _period = 0.3f;
};

// Moves through control points given relative to the start, along a cardinal spline.
class CardinalSplineBy : public ActionInterval {
  public:
    static CardinalSplineBy* create(float duration, const std::vector<Vec2>& points, float tension);
    CardinalSplineBy* clone() const override { return create(_duration, _points, _tension); }
    void startWithTarget(Node* target) override;
    void update(float t) override;
    // The spline between p1 and p2 at t in [0, 1].
    static Vec2 pointAt(const Vec2& p0, const Vec2& p1, const Vec2& p2, const Vec2& p3, float tension,
                        float t);

  private:
    // Offsets from _start. The node is placed at the first one when t = 0, so begin with (0, 0) to
    // avoid a jump.
    std::vector<Vec2> _points;
    float _tension = 0;
    Vec2 _start;
};

} // namespace engine
