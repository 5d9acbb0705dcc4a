/*
 * Makes the white layer from the drawing view's frame size, and falls back to the director's
 * window size when there is no view to ask.
 */
#include "scenes/WhiteLayer.h"

#include "engine/director/Director.h"
#include "engine/platform/GLView.h"
#include "engine/scene/Layer.h"

using namespace engine;

namespace WhiteLayer {

LayerColor* create() {
    Director& director = Director::getInstance();
    Size frame = director.getOpenGLView() ? director.getOpenGLView()->getFrameSize() : director.getWinSize();
    LayerColor* white = LayerColor::create({255, 255, 255, 255}, frame.width, frame.height);
    white->setName("noclick");
    return white;
}

} // namespace WhiteLayer
