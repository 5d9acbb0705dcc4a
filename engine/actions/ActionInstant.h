/*
 * Actions whose update() applies their full effect at once, whatever progress it receives. The
 * parameters are fixed in create(), and clone() passes them to create() again, so a copy starts
 * out fresh, with no target or tag carried over.
 */
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

#include <functional>

namespace engine {

class CallFunc : public ActionInstant {
  public:
    static CallFunc* create(std::function<void()> function);
    CallFunc* clone() const override;
    void update(float t) override;

  private:
    std::function<void()> _function;
};

class Show : public ActionInstant {
  public:
    static Show* create();
    Show* clone() const override { return create(); }
    void update(float t) override;
};

class Hide : public ActionInstant {
  public:
    static Hide* create();
    Hide* clone() const override { return create(); }
    void update(float t) override;
};

// Removes its target from the parent; safe while the target's own actions are running.
class RemoveSelf : public ActionInstant {
  public:
    static RemoveSelf* create(bool cleanup = true);
    RemoveSelf* clone() const override { return create(_cleanup); }
    void update(float t) override;

  private:
    bool _cleanup = true;
};

class Place : public ActionInstant {
  public:
    static Place* create(const Vec2& position);
    Place* clone() const override { return create(_position); }
    void update(float t) override;

  private:
    // Written to the node as it is: a position to set, not an offset to add.
    Vec2 _position;
};

} // namespace engine
