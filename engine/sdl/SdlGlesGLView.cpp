/*
 * Opens an SDL window with an OpenGL ES 2 context and shows finished frames in it. create gives a
 * view only if open gets video, a window and a current context; otherwise the destructor undoes
 * the part that was made. useSdlGlesGLView installs a factory that tries this view first and
 * SdlGLView second.
 */
#include "engine/sdl/SdlGlesGLView.h"

#include "engine/base/Log.h"
#include "engine/sdl/SdlGLView.h"

namespace engine {

SdlGlesGLView* SdlGlesGLView::create(const std::string& name, int width, int height, const Size& window) {
    auto* view = new SdlGlesGLView(name, width, height);
    if (!view->open(name, window)) {
        // Logged before the delete, because the destructor's SDL calls could replace the error
        // text.
        Log::error("sdl", std::string("no OpenGL ES 2 window: ") + SDL_GetError());
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool SdlGlesGLView::open(const std::string& name, const Size& window) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    _videoStarted = true;
    // SDL uses these attributes when it makes the window and the context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    const Size opened = windowSizeWithinDisplay(window);
    _window = SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(opened.width), static_cast<int>(opened.height),
                               SDL_WINDOW_SHOWN | SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!_window)
        return false;
    _context = SDL_GL_CreateContext(_window);
    if (!_context)
        return false;
    // The window keeps pace with the game's own frame timing.
    SDL_GL_SetSwapInterval(0);
    return SDL_GL_MakeCurrent(_window, _context) == 0;
}

SdlGlesGLView::~SdlGlesGLView() {
    if (_context) {
        // GL objects must be deleted with their context current, so the renderer is released here;
        // by the time the base destructor runs, the context is gone.
        SDL_GL_MakeCurrent(_window, _context);
        releaseRenderer();
        SDL_GL_DeleteContext(_context);
    }
    if (_window)
        SDL_DestroyWindow(_window);
    if (_videoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlGlesGLView::present() {
    int width = 0, height = 0;
    // Fetched at every present so that a resize is followed.
    SDL_GL_GetDrawableSize(_window, &width, &height);
    getGlesRenderer().showFrame(width, height, fittedFrameFromBottom(getFrameSize(), width, height));
    SDL_GL_SwapWindow(_window);
}

void useSdlGlesGLView(int width, int height, const Size& window) {
    GLView::setFactory([width, height, window](const std::string& name) -> GLView* {
        // A failed create has already destroyed its view, giving up its hold on SDL video before
        // SdlGLView starts its own. The false below asks for a visible window.
        if (GLView* view = SdlGlesGLView::create(name, width, height, window))
            return view;
        Log::warning("sdl", "drawing with SDL's renderer instead");
        return SdlGLView::create(
            name, {width, height, false, static_cast<int>(window.width), static_cast<int>(window.height)});
    });
}

} // namespace engine
