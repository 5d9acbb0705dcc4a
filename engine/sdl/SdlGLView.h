#pragma once

#include "engine/platform/GLView.h"
#include "engine/sdl/SdlRenderer.h"
#include "engine/sdl/SdlWindowed.h"

#include <SDL2/SDL.h>

#include <memory>
#include <string>

namespace engine {

struct SdlViewOptions {
    int width = 768;
    int height = 1024;
    // No window: SDL's off-screen video driver (OpenGL where there is a driver for it), else the dummy one
    // with SDL's software renderer.
    bool headless = false;
    // The window's size when it opens, 0 for the frame's; shrunk to fit the display. The frame is shown
    // fitted whole inside the window, however the window is resized.
    int windowWidth = 0;
    int windowHeight = 0;
};

// The drawing view on SDL2: a window, or a hidden off-screen surface when headless. Each frame is drawn
// into a frame-sized target texture, so the last frame can always be read back; a window shows it.
class SdlGLView : public GLView, public SdlWindowed {
  public:
    // Null, with the reason logged, when SDL gives neither a window nor an off-screen surface.
    static SdlGLView* create(const std::string& name, const SdlViewOptions& options);
    ~SdlGLView() override;

    Size getFrameSize() const override;
    Renderer& getRenderer() override { return *_renderer; }
    void beginFrame() override;
    void endFrame() override;
    bool readFramePixels(Image& out) override;

    SDL_Window* getWindow() const override { return _window; }
    // The target texture each frame is drawn into.
    SDL_Texture* getFrameTexture() const { return _frame; }
    bool isHeadless() const { return _options.headless; }
    // The SDL renderer backend in use: "opengl", "opengles2", "software", ...
    std::string getBackendName() const;

  private:
    SdlGLView() = default;
    bool open(const std::string& name, const SdlViewOptions& options);

    SdlViewOptions _options;
    bool _videoStarted = false;
    SDL_Window* _window = nullptr;
    SDL_Renderer* _sdlRenderer = nullptr;
    SDL_Texture* _frame = nullptr;
    std::unique_ptr<SdlRenderer> _renderer;
};

// Makes SdlGLView the view that GLView::create gives.
void useSdlGLView(const SdlViewOptions& options);

} // namespace engine
