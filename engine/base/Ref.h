#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Intrusive reference count. Objects start with one reference; autorelease() hands that
// reference to the current frame's release pool.
class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    std::uint32_t getReferenceCount() const { return _referenceCount; }

  public:
    Ref() = default;

  private:
    std::uint32_t _referenceCount = 1;
};

// Drained by the director at the end of every frame.
class AutoreleasePool {
  public:
    static AutoreleasePool& getInstance();
    void addObject(Ref* object);
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const;

  private:
    AutoreleasePool() = default;
    struct Impl;
    Impl& impl() const;
};

// Hands a new object's reference to the pool and gives the object back as it was typed.
template <typename T> T* autoreleased(T* object) {
    object->autorelease();
    return object;
}

// The two-phase factory: construct cleared, init; a failed init deletes and gives null.
template <typename T, typename... Args> T* createAutoreleased(Args&&... args) {
    T* object = new T();
    if (object->init(static_cast<Args&&>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

} // namespace engine
