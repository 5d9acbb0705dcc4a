/*
 * Joins a GlesGLView to an EglContext that it owns, and can install itself in GLView's factory.
 */
#include "engine/gles/EglGLView.h"

#include "engine/base/Log.h"

namespace engine {

EglGLView* EglGLView::create(const std::string& name, int width, int height) {
    std::string error;
    std::unique_ptr<EglContext> context = EglContext::create(width, height, error);
    if (!context) {
        Log::error("gles", error);
        return nullptr;
    }
    auto* view = new EglGLView(name, std::move(context));
    view->autorelease();
    return view;
}

// The frames go into a picture of the view's own: the pbuffer only makes the context current.
EglGLView::EglGLView(const std::string& name, std::unique_ptr<EglContext> context)
    : GlesGLView(name, context->width(), context->height(), false), _context(std::move(context)) {}

EglGLView::~EglGLView() {
    // The renderer deletes its GL objects in the current context, so this one is made current
    // first. It has to happen here: _context is gone by the time the base destructor runs.
    if (_context)
        _context->makeCurrent();
    releaseRenderer();
}

bool EglGLView::remakeContext() {
    // The old context ends before the new one is tried, so a failure leaves the view with none.
    _context.reset();
    std::string error;
    _context = EglContext::create(_width, _height, error);
    if (!_context)
        Log::error("gles", error);
    return _context != nullptr;
}

void useEglGLView(int width, int height) {
    GLView::setFactory([width, height](const std::string& name) -> GLView* {
        return EglGLView::create(name, width, height);
    });
}

} // namespace engine
