#pragma once

#include <EGL/egl.h>

#include <memory>
#include <string>

namespace engine {

// An OpenGL ES 2.0 context with no display (Mesa's surfaceless platform), current on the thread that
// made it, drawing into a pbuffer of its own: for headless runs, the tests and the benchmarks.
class EglContext {
  public:
    // Null, with the reason in `error`, when EGL offers no such context.
    static std::unique_ptr<EglContext> create(int width, int height, std::string& error);
    // Destroys the context and its pbuffer; nothing is current on the thread afterwards.
    ~EglContext();
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

    bool makeCurrent() const;
    int width() const { return _width; }
    int height() const { return _height; }

  private:
    EglContext() = default;
    // What create does while the driver libraries it loads are noted.
    static std::unique_ptr<EglContext> createWithDriver(int width, int height, std::string& error);

    EGLDisplay _display = EGL_NO_DISPLAY;
    EGLContext _context = EGL_NO_CONTEXT;
    EGLSurface _surface = EGL_NO_SURFACE;
    int _width = 0;
    int _height = 0;
};

} // namespace engine
