/*
 * Makes an OpenGL ES 2 context that draws without a screen, using Mesa's surfaceless EGL platform
 * and a pbuffer. Creation runs in a fixed order, display, API, configuration, pbuffer, context,
 * make current, and the first step that fails writes its reason to error and returns null. All
 * contexts share one display, which is not terminated here.
 */
#include "engine/gles/EglContext.h"

#include "engine/platform/DriverLibraries.h"

#include <EGL/eglext.h>

#include <cstring>

namespace engine {
namespace {

// eglGetError also resets the stored code, so this must run right after the failing call, before
// any other EGL call. A failed allocation reads as "(EGL error 0x3003)".
std::string eglFailure(const char* what) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(eglGetError()));
    return std::string(what) + " (EGL error " + code + ")";
}

// The display is made once and kept: terminating it would end every context made on it.
EGLDisplay surfacelessDisplay(std::string& error) {
    static EGLDisplay display = EGL_NO_DISPLAY;
    if (display != EGL_NO_DISPLAY)
        return display;
    // Asked without a display, EGL lists its client extensions, or returns null where it cannot
    // report them.
    const char* extensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (!extensions || !std::strstr(extensions, "EGL_MESA_platform_surfaceless")) {
        error = "EGL has no platform without a display (EGL_MESA_platform_surfaceless)";
        return EGL_NO_DISPLAY;
    }
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        error = "EGL lacks eglGetPlatformDisplayEXT";
        return EGL_NO_DISPLAY;
    }
    EGLDisplay made = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (made == EGL_NO_DISPLAY || !eglInitialize(made, nullptr, nullptr)) {
        error = eglFailure("cannot open EGL's surfaceless display");
        return EGL_NO_DISPLAY;
    }
    // Stored only after eglInitialize succeeds, so a failed attempt is tried afresh on the next
    // call.
    display = made;
    return display;
}

} // namespace

std::unique_ptr<EglContext> EglContext::create(int width, int height, std::string& error) {
    // The list has to be taken before EGL loads its driver and compared afterwards; the second
    // step runs even when creation failed, as a driver may have been loaded by then.
    const std::vector<std::string> librariesBefore = loadedLibraries();
    std::unique_ptr<EglContext> made = createWithDriver(width, height, error);
    keepLibrariesLoadedSince(librariesBefore);
    return made;
}

std::unique_ptr<EglContext> EglContext::createWithDriver(int width, int height, std::string& error) {
    EGLDisplay display = surfacelessDisplay(error);
    if (display == EGL_NO_DISPLAY)
        return nullptr;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        error = eglFailure("EGL has no OpenGL ES");
        return nullptr;
    }
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES2_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint configs = 0;
    // eglChooseConfig can succeed with no match, hence the check of the count.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &configs) || configs < 1) {
        error = eglFailure("EGL has no RGBA8 OpenGL ES 2 configuration with pbuffers");
        return nullptr;
    }
    // From here the object owns what is made, so an early return lets the destructor free the
    // pbuffer and context made so far. The error is read before that, while it still belongs to
    // the failed call.
    std::unique_ptr<EglContext> made(new EglContext());
    made->_display = display;
    made->_width = width;
    made->_height = height;
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    made->_surface = eglCreatePbufferSurface(display, config, surfaceAttributes);
    if (made->_surface == EGL_NO_SURFACE) {
        error = eglFailure("cannot make an EGL pbuffer");
        return nullptr;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    made->_context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (made->_context == EGL_NO_CONTEXT) {
        error = eglFailure("cannot make an OpenGL ES 2 context");
        return nullptr;
    }
    if (!made->makeCurrent()) {
        error = eglFailure("cannot make the OpenGL ES context current");
        return nullptr;
    }
    return made;
}

EglContext::~EglContext() {
    // Only this context is unbound, so another one current on the thread stays. EGL puts off
    // destroying a current context, hence the unbinding comes first.
    if (eglGetCurrentContext() == _context)
        eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (_context != EGL_NO_CONTEXT)
        eglDestroyContext(_display, _context);
    if (_surface != EGL_NO_SURFACE)
        eglDestroySurface(_display, _surface);
}

bool EglContext::makeCurrent() const {
    return eglMakeCurrent(_display, _surface, _surface, _context) == EGL_TRUE;
}

} // namespace engine
