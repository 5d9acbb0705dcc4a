/*
 * Counts references and drops pooled ones in batches. The pool takes over the reference it is
 * given without retaining, and clear() later gives it up through release(), which deletes the
 * object at zero.
 */
#include "engine/base/Ref.h"

#include <algorithm>
#include <cassert>
#include <vector>

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    ++_referenceCount;
}

void Ref::release() {
    assert(_referenceCount > 0);
    if (--_referenceCount == 0)
        delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

struct AutoreleasePool::Impl {
    std::vector<Ref*> objects;
};

AutoreleasePool::Impl& AutoreleasePool::impl() const {
    static Impl instance;
    return instance;
}

AutoreleasePool& AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return pool;
}

// An object added twice is released twice, so each entry must stand for a reference of its own.
void AutoreleasePool::addObject(Ref* object) {
    impl().objects.push_back(object);
}

void AutoreleasePool::clear() {
    // Releasing may destroy objects whose destructors autorelease others: drain until empty.
    while (!impl().objects.empty()) {
        // The batch is moved out first because a destructor may call addObject(), and growing the
        // vector being walked would break the loop.
        std::vector<Ref*> draining;
        draining.swap(impl().objects);
        for (Ref* object : draining)
            object->release();
    }
}

bool AutoreleasePool::contains(const Ref* object) const {
    const auto& objects = impl().objects;
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

std::size_t AutoreleasePool::size() const {
    return impl().objects.size();
}

} // namespace engine
