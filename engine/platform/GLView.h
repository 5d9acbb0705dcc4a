#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <functional>
#include <string>

namespace engine {

class Image;
class Renderer;

// The drawing view: the window (or an off-screen surface) the director draws each frame into.
class GLView : public Ref {
  public:
    using Factory = std::function<GLView*(const std::string& name)>;
    // Makes the platform's view (autoreleased). The backend in use installs the factory; without one
    // a NullGLView of the director's window size is made.
    static GLView* create(const std::string& name);
    static void setFactory(Factory factory);

    virtual Size getFrameSize() const = 0;
    virtual Renderer& getRenderer() = 0;
    // Around the drawing of one frame.
    virtual void beginFrame() {}
    virtual void endFrame() {}
    // The pixels of the last frame drawn (first row = top), frame-sized; a view without pixels gives
    // a transparent picture. A frame-sized `out` keeps its buffer.
    virtual bool readFramePixels(Image& out);
    const std::string& getViewName() const { return _viewName; }

  protected:
    std::string _viewName;
};

// A view with no pixels: its renderer draws nothing. For tests and headless logic.
class NullGLView : public GLView {
  public:
    static NullGLView* create(const std::string& name, const Size& frameSize);
    Size getFrameSize() const override { return _frameSize; }
    Renderer& getRenderer() override;

  private:
    NullGLView() = default;
    Size _frameSize;
};

} // namespace engine
