// Loading the library: the Java VM that loads it is kept for every later call into Java, and the
// host module gets its JNI backend.
#include "HostPackage.h"
#include "engine/host/NativeBridge.h"
#include "engine/jni/JavaVm.h"
#include "engine/jni/JniBridge.h"

#include <jni.h>

#include <memory>

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    engine::jni::setJavaVM(vm);
    engine::NativeBridge::setInstance(std::make_unique<engine::JniBridge>(kHostPackagePath));
    return JNI_VERSION_1_6;
}
