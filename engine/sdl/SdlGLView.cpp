/*
 * Runs an SDL window, shown or hidden, whose frames are drawn into one texture of fixed size.
 * create calls open, which starts video and then makes the window, the SDL renderer, the frame
 * texture and the SdlRenderer, in that order because the later ones need the earlier. beginFrame
 * makes the texture the drawing target; endFrame takes it off again and, unless headless, scales
 * it into the window. readFramePixels reads the same texture, so screenshots do not depend on the
 * window's size.
 */
#include "engine/sdl/SdlGLView.h"

#include "engine/base/Log.h"
#include "engine/image/Image.h"
#include "engine/platform/DriverLibraries.h"
#include "engine/platform/WindowFit.h"

#include <vector>

namespace engine {
namespace {

constexpr SDL_Color kOpaqueBlack{0, 0, 0, 255};

void logSdlError(const std::string& what) {
    Log::error("sdl", what + ": " + SDL_GetError());
}

// A window needs the desktop's video driver; without one the off-screen driver serves, and the dummy
// driver when even that cannot start.
bool startVideo(bool headless) {
    if (!headless)
        return SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    for (const char* driver : {"offscreen", "dummy"}) {
        // The override priority beats an SDL_VIDEODRIVER environment variable. When a driver
        // starts, the hint stays set until the view's destructor resets it; when both fail it is
        // reset below.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver, SDL_HINT_OVERRIDE);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
            return true;
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    return false;
}

// The GPU where there is one, SDL's software renderer as the last resort.
SDL_Renderer* createRenderer(SDL_Window* window) {
    // Both attempts ask for render-target support, since the view draws each frame into a texture.
    // Index -1 lets SDL take the first driver that meets the flags.
    if (SDL_Renderer* renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE))
        return renderer;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
}

Size windowSizeFor(const SdlViewOptions& options) {
    // Width and height fall back separately: a 768 by 1024 frame with windowWidth 0 and
    // windowHeight 800 asks for 768 by 800 before the display limit is applied.
    return windowSizeWithinDisplay(
        {static_cast<float>(options.windowWidth > 0 ? options.windowWidth : options.width),
         static_cast<float>(options.windowHeight > 0 ? options.windowHeight : options.height)});
}

} // namespace

SdlGLView* SdlGLView::create(const std::string& name, const SdlViewOptions& options) {
    auto* view = new SdlGLView();
    // A failed open leaves a half-built view, which the destructor can take down because its
    // members start null or false. Only an opened view is autoreleased, so the delete is not
    // followed by a second release.
    if (!view->open(name, options)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool SdlGLView::open(const std::string& name, const SdlViewOptions& options) {
    _viewName = name;
    _options = options;
    // Listed before SDL starts, so that libraries loaded by video start-up and createRenderer are
    // missing from the list given to keepLibrariesLoadedSince below.
    const std::vector<std::string> librariesBefore = loadedLibraries();
    if (!startVideo(options.headless)) {
        logSdlError("cannot start SDL video");
        return false;
    }
    _videoStarted = true;
    // SDL makes a renderer for a window, so headless mode has one too, hidden and of exactly the
    // frame's size; the display limit is not applied to it.
    Uint32 flags = options.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE;
    const Size window = options.headless ? Size(options.width, options.height) : windowSizeFor(options);
    _window = SDL_CreateWindow(name.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               static_cast<int>(window.width), static_cast<int>(window.height), flags);
    if (!_window) {
        logSdlError("cannot open a window");
        return false;
    }
    _sdlRenderer = createRenderer(_window);
    if (!_sdlRenderer) {
        logSdlError("cannot make an SDL renderer");
        return false;
    }
    keepLibrariesLoadedSince(librariesBefore);
    _frame = SDL_CreateTexture(_sdlRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, options.width,
                               options.height);
    if (!_frame) {
        logSdlError("cannot make the frame picture");
        return false;
    }
    _renderer = std::make_unique<SdlRenderer>(_sdlRenderer);
    return true;
}

SdlGLView::~SdlGLView() {
    // The reverse of open: textures go before the SDL renderer they belong to, since
    // SDL_DestroyRenderer frees those left over and destroying them later would touch freed
    // memory.
    _renderer.reset();
    if (_frame)
        SDL_DestroyTexture(_frame);
    if (_sdlRenderer)
        SDL_DestroyRenderer(_sdlRenderer);
    if (_window)
        SDL_DestroyWindow(_window);
    if (_videoStarted)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Gives up the driver choice startVideo forced, so that a windowed view opened later is not
    // held to it.
    if (_options.headless)
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

Size SdlGLView::getFrameSize() const {
    return {static_cast<float>(_options.width), static_cast<float>(_options.height)};
}

void SdlGLView::beginFrame() {
    // This push must be matched by the pop in endFrame.
    _renderer->pushTarget(_frame, _options.width, _options.height, kOpaqueBlack);
}

void SdlGLView::endFrame() {
    // Popped before presenting: with the stack empty again, SDL draws to the window instead of the
    // frame texture.
    _renderer->popTarget();
    _renderer->endFrame();
    if (_options.headless)
        return; // nobody looks: the frame stays in its target for reading back
    // The frame fitted whole into the window as it is now, black bars around it.
    int outputWidth = 0;
    int outputHeight = 0;
    // Asked for at every frame, so a resize takes effect with the next one.
    SDL_GetRendererOutputSize(_sdlRenderer, &outputWidth, &outputHeight);
    const Rect shown =
        WindowFit(getFrameSize(), {static_cast<float>(outputWidth), static_cast<float>(outputHeight)})
            .shown();
    const SDL_Rect target{static_cast<int>(shown.origin.x), static_cast<int>(shown.origin.y),
                          static_cast<int>(shown.size.width), static_cast<int>(shown.size.height)};
    SDL_SetRenderDrawColor(_sdlRenderer, 0, 0, 0, 255);
    SDL_RenderClear(_sdlRenderer);
    SDL_RenderCopy(_sdlRenderer, _frame, nullptr, &target);
    SDL_RenderPresent(_sdlRenderer);
}

bool SdlGLView::readFramePixels(Image& out) {
    // A picture of the frame's size is read into as it is: one buffer serves every screenshot.
    if ((out.getWidth() != _options.width || out.getHeight() != _options.height) &&
        !out.initWithSize(_options.width, _options.height))
        return false;
    return _renderer->readPixels(_frame, _options.width, _options.height, out.getData());
}

std::string SdlGLView::getBackendName() const {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(_sdlRenderer, &info) != 0)
        return "unknown";
    return info.name;
}

void useSdlGLView(const SdlViewOptions& options) {
    // The options are captured by value, as the factory is called after this function has
    // returned.
    GLView::setFactory(
        [options](const std::string& name) -> GLView* { return SdlGLView::create(name, options); });
}

} // namespace engine
