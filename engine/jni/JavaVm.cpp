/*
 * Keeps one atomic VM pointer, stored by setJavaVM and read by currentEnv on whichever thread
 * asks. currentEnv first asks the VM for the thread's environment and attaches the thread only
 * when it has none, leaving a thread_local object to undo that. The other two functions work on an
 * environment the caller already holds, which is valid on its own thread only.
 */
#include "engine/jni/JavaVm.h"

#include "engine/jni/Utf16.h"

#include <atomic>

namespace engine::jni {
namespace {
std::atomic<JavaVM*> loadedVm{nullptr};

// Detaches a thread that this library attached, when the thread ends.
struct ThreadAttachment {
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm)
            vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment attachment;
} // namespace

void setJavaVM(JavaVM* vm) {
    loadedVm.store(vm);
}

JavaVM* getJavaVM() {
    return loadedVm.load();
}

JNIEnv* currentEnv() {
    JavaVM* vm = getJavaVM();
    if (!vm)
        return nullptr;
    void* env = nullptr;
    jint status = vm->GetEnv(&env, JNI_VERSION_1_6);
    if (status == JNI_OK)
        return static_cast<JNIEnv*>(env);
    if (status != JNI_EDETACHED)
        return nullptr;
    JNIEnv* attached = nullptr;
#ifdef __ANDROID__
    jint attachedStatus = vm->AttachCurrentThread(&attached, nullptr); // the NDK's jni.h types it
#else
    jint attachedStatus = vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), nullptr);
#endif
    if (attachedStatus != JNI_OK)
        return nullptr;
    // Set only on a thread attached here: one that Java already knew has returned after GetEnv, so
    // its `vm` stays null and its end detaches nothing.
    attachment.vm = vm;
    return attached;
}

bool clearPendingException(JNIEnv* env, bool describe) {
    if (!env->ExceptionCheck())
        return false;
    if (describe)
        env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

std::optional<std::string> javaStringToUtf8(JNIEnv* env, jstring text) {
    if (!text)
        return std::string();
    jsize length = env->GetStringLength(text);
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    if (length > 0)
        env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    if (clearPendingException(env, false))
        return std::nullopt;
    if (units.find(u'\0') != std::u16string::npos)
        return std::nullopt;
    return utf16ToUtf8(units);
}

} // namespace engine::jni
