#pragma once

#include "engine/gles/GlesGLView.h"
#include "engine/sdl/SdlWindowed.h"

#include <SDL2/SDL.h>

#include <string>

namespace engine {

// A GLES view in an SDL window with an OpenGL ES 2.0 context: each frame is drawn into a picture of the
// view's own and then shown in the window.
class SdlGlesGLView : public GlesGLView, public SdlWindowed {
  public:
    // Null, with the reason logged, when SDL gives no window with an OpenGL ES 2 context.
    static SdlGlesGLView* create(const std::string& name, int width, int height);
    ~SdlGlesGLView() override;
    SDL_Window* getWindow() const override { return _window; }

  protected:
    void present() override;

  private:
    SdlGlesGLView(const std::string& name, int width, int height) : GlesGLView(name, width, height, false) {}
    bool open(const std::string& name);

    bool _videoStarted = false;
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
};

// Makes GLView::create give a GLES window of width × height pixels, or the SDL renderer's window where
// there is no OpenGL ES.
void useSdlGlesGLView(int width, int height);

} // namespace engine
