/*
 * Installs a factory that decides at each GLView::create, by whether a GL context is current on
 * the calling thread, between a GLES view and one that draws nothing.
 */
#include "PhoneView.h"

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/gles/GlesGLView.h"

#include <GLES2/gl2.h>

using namespace engine;

void usePhoneView() {
    GLView::setFactory([](const std::string& name) -> GLView* {
        const Size size = Director::getInstance().getWinSize();
        // glGetString gives null when no context is current.
        if (glGetString(GL_VERSION))
            return GlesGLView::create(name, static_cast<int>(size.width), static_cast<int>(size.height),
                                      true);
        Log::warning("phone", "no GL context is current: the frames are drawn into nothing");
        return NullGLView::create(name, size);
    });
}
