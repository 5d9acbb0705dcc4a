/*
 * Wraps a GlesRenderer as a view: beginFrame passes on the frame's size and target, endFrame
 * finishes the frame and only then calls present, and readFramePixels copies a frame out. The GL
 * context must be current for all of these.
 */
#include "engine/gles/GlesGLView.h"

#include "engine/image/Image.h"

namespace engine {

GlesGLView* GlesGLView::create(const std::string& name, int width, int height, bool intoSurface) {
    auto* view = new GlesGLView(name, width, height, intoSurface);
    view->autorelease();
    return view;
}

GlesGLView::GlesGLView(const std::string& name, int width, int height, bool intoSurface)
    : _width(width), _height(height), _intoSurface(intoSurface), _renderer(std::make_unique<GlesRenderer>()) {
    _viewName = name;
}

GlesGLView::~GlesGLView() = default;

Size GlesGLView::getFrameSize() const {
    return {static_cast<float>(_width), static_cast<float>(_height)};
}

void GlesGLView::beginFrame() {
    _renderer->beginFrame(_width, _height, {0, 0, 0, 255}, _intoSurface);
}

void GlesGLView::endFrame() {
    _renderer->endFrame();
    present();
}

bool GlesGLView::readFramePixels(Image& out) {
    // A picture of the frame's size is read into as it is: one buffer serves every screenshot.
    if ((out.getWidth() != _width || out.getHeight() != _height) && !out.initWithSize(_width, _height))
        return false;
    // The picture has the frame's exact size by now, either from before or from initWithSize.
    return _renderer->readFrame(out.getData());
}

} // namespace engine
