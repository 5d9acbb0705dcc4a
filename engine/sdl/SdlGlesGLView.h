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
    // Null, with the reason logged, when SDL gives no window with an OpenGL ES 2 context. The window opens
    // at `window` (shrunk to fit the display) and shows the frame of width × height fitted whole in it,
    // however it is resized.
    static SdlGlesGLView* create(const std::string& name, int width, int height, const Size& window);
    ~SdlGlesGLView() override;
    SDL_Window* getWindow() const override { return _window; }

  protected:
    void present() override;

  private:
    SdlGlesGLView(const std::string& name, int width, int height) : GlesGLView(name, width, height, false) {}
    bool open(const std::string& name, const Size& window);

    bool _videoStarted = false;
    SDL_Window* _window = nullptr;
    SDL_GLContext _context = nullptr;
};

// Makes GLView::create give a GLES window showing a frame of width × height pixels, or the SDL renderer's
// window where there is no OpenGL ES; the window opens at `window`.
void useSdlGlesGLView(int width, int height, const Size& window);

} // namespace engine
