#pragma once

#include "engine/gles/GlesGLView.h"

#include <emscripten/html5.h>

#include <string>

namespace engine {

// The drawing view in a web page: a WebGL 1 context (OpenGL ES 2.0) on the page's canvas, each frame
// drawn straight into it. The canvas holds the game's frame size in pixels; the page scales it to fit.
// When the browser takes the context away nothing is drawn; when it gives it back, the renderer makes
// its textures again from the engine's pixels.
class WebGLView : public GlesGLView {
  public:
    // Null, with the reason logged, when the browser gives no WebGL context. `canvas` is a CSS selector.
    static WebGLView* create(const std::string& name, const std::string& canvas, int width, int height);
    ~WebGLView() override;

    void beginFrame() override;
    void endFrame() override;
    bool isContextLost() const { return _lost; }

  private:
    WebGLView(const std::string& name, int width, int height, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context);
    static EM_BOOL onContextLost(int eventType, const void* reserved, void* view);
    static EM_BOOL onContextRestored(int eventType, const void* reserved, void* view);

    std::string _canvas;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE _context;
    bool _lost = false;
    bool _drawing = false; // between beginFrame and endFrame
};

// Makes WebGLView the view that GLView::create gives.
void useWebGLView(const std::string& canvas, int width, int height);

} // namespace engine
