#include "PhoneView.h"

#include "engine/base/Log.h"
#include "engine/gles/GlesGLView.h"

#include <GLES2/gl2.h>

using namespace engine;

void usePhoneView(int width, int height) {
    GLView::setFactory([width, height](const std::string& name) -> GLView* {
        if (glGetString(GL_VERSION))
            return GlesGLView::create(name, width, height, true);
        Log::warning("phone", "no GL context is current: the frames are drawn into nothing");
        return NullGLView::create(name, Size(static_cast<float>(width), static_cast<float>(height)));
    });
}
