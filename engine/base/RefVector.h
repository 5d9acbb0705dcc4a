#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

// A list of reference-counted objects that keeps each one alive while it is listed: appending
// retains, erasing and clearing release.
template <typename T> class RefVector {
  public:
    RefVector() = default;
    RefVector(const RefVector&) = delete;
    RefVector& operator=(const RefVector&) = delete;
    ~RefVector() { clear(); }

    void pushBack(T* object) {
        if (!object)
            return;
        object->retain();
        _objects.push_back(object);
    }
    // Takes out the first entry of `object`; false when it is not listed.
    bool eraseObject(T* object) {
        auto it = std::find(_objects.begin(), _objects.end(), object);
        if (it == _objects.end())
            return false;
        _objects.erase(it);
        object->release();
        return true;
    }
    void clear() {
        std::vector<T*> objects;
        objects.swap(_objects);
        for (T* object : objects)
            object->release();
    }
    bool contains(const T* object) const {
        return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
    }
    std::size_t size() const { return _objects.size(); }
    bool empty() const { return _objects.empty(); }
    T* at(std::size_t index) const { return _objects.at(index); }
    typename std::vector<T*>::const_iterator begin() const { return _objects.begin(); }
    typename std::vector<T*>::const_iterator end() const { return _objects.end(); }

  private:
    std::vector<T*> _objects;
};

} // namespace engine
