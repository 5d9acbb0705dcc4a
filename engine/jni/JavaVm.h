#pragma once

#include <jni.h>

#include <optional>
#include <string>

namespace engine::jni {

// The Java VM that loaded the library: captured by JNI_OnLoad, used by every call into Java.
void setJavaVM(JavaVM* vm);
JavaVM* getJavaVM();

// The calling thread's JNI environment. A thread the VM does not know yet is attached to it, and
// detached again when the thread ends. Null when there is no VM or it refuses the thread.
JNIEnv* currentEnv();

// Whether a Java exception is pending; if so it is cleared, so that the next call into Java and
// the return to the host see none. `describe` first prints it to the VM's error stream.
bool clearPendingException(JNIEnv* env, bool describe);

// A Java string as standard UTF-8 (see utf16ToUtf8). Empty for a null reference; none for a string
// that holds U+0000, which no file path or C string can carry.
std::optional<std::string> javaStringToUtf8(JNIEnv* env, jstring text);

} // namespace engine::jni
