/*
 * Opens a WebGL 1 context on a page's canvas and lets GlesGLView draw the engine's frames into it.
 * useWebGLView registers the factory through which GLView gets such a view. The browser's lost and
 * restored callbacks set a flag that each frame reads at its start, so frames are skipped while
 * the context is away.
 */
#include "engine/web/WebGLView.h"

#include "engine/base/Log.h"

namespace engine {

WebGLView* WebGLView::create(const std::string& name, const std::string& canvas, int width, int height) {
    // Sets the canvas's size in pixels, and fails when the selector finds no canvas.
    if (emscripten_set_canvas_element_size(canvas.c_str(), width, height) != EMSCRIPTEN_RESULT_SUCCESS) {
        Log::error("web", "no canvas \"" + canvas + "\" in the page");
        return nullptr;
    }
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 1; // WebGL 1 is OpenGL ES 2.0
    attributes.minorVersion = 0;
    // The frame is opaque: the page behind the canvas must not show through where the game leaves alpha.
    attributes.alpha = false;
    attributes.depth = false;
    attributes.stencil = false;
    attributes.antialias = false;
    attributes.preserveDrawingBuffer = false;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(canvas.c_str(), &attributes);
    if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS) {
        Log::error("web", "the browser gives no WebGL context on \"" + canvas + "\"");
        // A context that was made but could not become current has no view to own it yet, so it is
        // destroyed here.
        if (context > 0)
            emscripten_webgl_destroy_context(context);
        return nullptr;
    }
    auto* view = new WebGLView(name, width, height, context);
    view->_canvas = canvas;
    // The callbacks receive the bare view pointer, so the destructor must take them off before the
    // view goes.
    emscripten_set_webglcontextlost_callback(canvas.c_str(), view, false, &WebGLView::onContextLost);
    emscripten_set_webglcontextrestored_callback(canvas.c_str(), view, false, &WebGLView::onContextRestored);
    view->autorelease();
    return view;
}

WebGLView::WebGLView(const std::string& name, int width, int height, EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context)
    : GlesGLView(name, width, height, true), _context(context) {}

WebGLView::~WebGLView() {
    emscripten_set_webglcontextlost_callback(_canvas.c_str(), nullptr, false, nullptr);
    emscripten_set_webglcontextrestored_callback(_canvas.c_str(), nullptr, false, nullptr);
    // The renderer's GL objects belong to this context: it must be current while they are released
    // and destroyed only afterwards.
    emscripten_webgl_make_context_current(_context);
    releaseRenderer();
    emscripten_webgl_destroy_context(_context);
}

void WebGLView::beginFrame() {
    // Decided once a frame, so endFrame runs the base class's part only if beginFrame did, even
    // when the flag changes in between.
    _drawing = !_lost;
    if (_drawing)
        GlesGLView::beginFrame();
}

void WebGLView::endFrame() {
    if (_drawing)
        GlesGLView::endFrame();
    _drawing = false;
}

// Returning true asks the browser to give the context back later.
EM_BOOL WebGLView::onContextLost(int, const void*, void* view) {
    static_cast<WebGLView*>(view)->_lost = true;
    Log::warning("web", "the browser took the WebGL context away");
    return true;
}

EM_BOOL WebGLView::onContextRestored(int, const void*, void* view) {
    auto* self = static_cast<WebGLView*>(view);
    self->_lost = false;
    // The renderer is told of the loss only now, when there is a working context in which to make
    // its objects again.
    self->getRenderer().contextLost();
    Log::debug("web", "the WebGL context is back");
    return true;
}

void useWebGLView(const std::string& canvas, int width, int height) {
    // Captured by value, since the factory can run after this call has returned.
    GLView::setFactory([canvas, width, height](const std::string& name) -> GLView* {
        return WebGLView::create(name, canvas, width, height);
    });
}

} // namespace engine
