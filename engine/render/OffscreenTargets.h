#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class Image;

// The off-screen bookkeeping of a backend that draws render textures into targets of its own: which open
// beginOffscreen got one (the others give the renderer's transparent stand-in), and the read-back of a
// target's pixels, drawn with straight alpha over transparent, as a straight-alpha picture.
class OffscreenTargets {
  public:
    // At beginOffscreen: whether it draws into a target of the backend's.
    void opened(bool intoTarget) { _intoTarget.push_back(intoTarget); }
    std::size_t open() const { return _intoTarget.size(); }
    // At endOffscreen, with one open: whether the last one opened drew into a target; it is closed.
    bool closeIntoTarget();
    // The pixels `read` gives of a target of width × height pixels (first row = top), or a transparent
    // picture when they cannot be read.
    template <typename Read> void readBack(Image& pixels, int width, int height, Read&& read) {
        _pixels.resize(static_cast<std::size_t>(width) * height * 4);
        give(pixels, width, height, read(_pixels.data()));
    }

  private:
    void give(Image& pixels, int width, int height, bool read);

    std::vector<bool> _intoTarget; // per open beginOffscreen
    std::vector<std::uint8_t> _pixels;
};

} // namespace engine
