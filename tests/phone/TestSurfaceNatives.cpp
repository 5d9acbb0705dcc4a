// The Java host tests' stand-in for a phone's GL surface: an EGL pbuffer context made current on the
// calling thread (the one that then calls the engine's natives), and its pixels read back. A library of
// the tests only; libvelvira.so never holds it.
#include "engine/gles/EglContext.h"

#include <GLES2/gl2.h>
#include <jni.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace {
std::unique_ptr<engine::EglContext> surface;
} // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_velvira_hosttest_TestSurface_makeCurrent(JNIEnv*, jclass, jint width,
                                                                             jint height) {
    std::string error;
    surface = engine::EglContext::create(width, height, error);
    if (!surface)
        std::fprintf(stderr, "no EGL pbuffer: %s\n", error.c_str());
    return surface ? JNI_TRUE : JNI_FALSE;
}

// The surface's pixels, RGBA, first row = top.
JNIEXPORT jbyteArray JNICALL Java_com_velvira_hosttest_TestSurface_readPixels(JNIEnv* env, jclass) {
    if (!surface)
        return nullptr;
    const int width = surface->width(), height = surface->height();
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> rgba(rowBytes * height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    jbyteArray pixels = env->NewByteArray(static_cast<jsize>(rgba.size()));
    if (!pixels)
        return nullptr;
    for (int row = 0; row < height; ++row) // GL's first row is the bottom one
        env->SetByteArrayRegion(pixels, static_cast<jsize>(rowBytes * (height - 1 - row)),
                                static_cast<jsize>(rowBytes),
                                reinterpret_cast<const jbyte*>(rgba.data() + rowBytes * row));
    return pixels;
}

JNIEXPORT void JNICALL Java_com_velvira_hosttest_TestSurface_release(JNIEnv*, jclass) {
    surface.reset();
}

} // extern "C"
