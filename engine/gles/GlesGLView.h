#pragma once

#include "engine/gles/GlesRenderer.h"
#include "engine/platform/GLView.h"

#include <memory>
#include <string>

namespace engine {

// The drawing view on OpenGL ES 2: frames drawn with a GlesRenderer in the context current on the
// thread that draws. Into the context's own surface (the phone's host shows it), or into a picture of
// the frame's size that can be read back at any time and that a window shows after each frame.
class GlesGLView : public GLView {
  public:
    // For the context current now, which must stay current wherever frames are drawn.
    static GlesGLView* create(const std::string& name, int width, int height, bool intoSurface);

    Size getFrameSize() const override;
    Renderer& getRenderer() override { return *_renderer; }
    void beginFrame() override;
    void endFrame() override;
    bool readFramePixels(Image& out) override;
    GlesRenderer& getGlesRenderer() { return *_renderer; }

  protected:
    GlesGLView(const std::string& name, int width, int height, bool intoSurface);
    ~GlesGLView() override;
    // After each frame: a window shows it.
    virtual void present() {}
    // A view that ends its context deletes the renderer's GL objects first, with the context current.
    void releaseRenderer() { _renderer.reset(); }

    int _width;
    int _height;

  private:
    bool _intoSurface;
    std::unique_ptr<GlesRenderer> _renderer;
};

} // namespace engine
