/*
 * Chooses the view the engine draws into: whatever the installed factory makes, or else a
 * NullGLView sized by the director.
 */
#include "engine/platform/GLView.h"

#include "engine/director/Director.h"
#include "engine/image/Image.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {
// The local static is built on first use, so installing a factory does not depend on the order of
// static initialisation.
GLView::Factory& factory() {
    static GLView::Factory instance;
    return instance;
}
} // namespace

GLView* GLView::create(const std::string& name) {
    // An empty std::function tests false, so setFactory(nullptr) brings back the NullGLView.
    if (factory())
        return factory()(name);
    return NullGLView::create(name, Director::getInstance().getWinSize());
}

void GLView::setFactory(Factory f) {
    factory() = std::move(f);
}

bool GLView::readFramePixels(Image& out) {
    Size size = getFrameSize();
    return out.initWithSize(static_cast<int>(size.width), static_cast<int>(size.height));
}

NullGLView* NullGLView::create(const std::string& name, const Size& frameSize) {
    auto* view = new NullGLView();
    view->_viewName = name;
    view->_frameSize = frameSize;
    view->autorelease();
    return view;
}

// All null views share this one renderer.
Renderer& NullGLView::getRenderer() {
    static NullRenderer renderer;
    return renderer;
}

} // namespace engine
