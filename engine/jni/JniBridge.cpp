/*
 * Looks host methods up by name and calls them through JNI. getStaticMethodInfo fills a map of
 * found methods and gives out a NativeMethod whose handle points at the map's entry; the two call
 * methods cast that handle back to reach the class and the method id. A handle is therefore good
 * only while the bridge that gave it lives.
 */
#include "engine/jni/JniBridge.h"

#include "engine/jni/JavaVm.h"

namespace engine {

using jni::clearPendingException;
using jni::currentEnv;

JniBridge::JniBridge(std::string packagePath) : _packagePath(std::move(packagePath)) {}

std::optional<NativeMethod> JniBridge::getStaticMethodInfo(const std::string& className,
                                                           const std::string& methodName,
                                                           const std::string& signature) {
    Key key{className, methodName, signature};
    auto it = _found.find(key);
    if (it == _found.end()) {
        JNIEnv* env = currentEnv();
        if (!env)
            return std::nullopt;
        // Package "a/b" and class "C" give "a/b/C"; an empty package gives "C", without a leading
        // slash.
        const std::string qualified = _packagePath.empty() ? className : _packagePath + "/" + className;
        jclass localClass = env->FindClass(qualified.c_str());
        if (clearPendingException(env, false) || !localClass)
            return std::nullopt;
        jmethodID method = env->GetStaticMethodID(localClass, methodName.c_str(), signature.c_str());
        if (clearPendingException(env, false) || !method) {
            env->DeleteLocalRef(localClass);
            return std::nullopt;
        }
        // The map outlives this call's local reference, so the class needs a global one, which
        // also keeps the method id valid.
        auto hostClass = static_cast<jclass>(env->NewGlobalRef(localClass));
        env->DeleteLocalRef(localClass);
        if (!hostClass)
            return std::nullopt;
        // Adding to a std::map moves no entry, so handles given out earlier stay good. A failed
        // lookup is not stored and is tried again next time.
        it = _found.emplace(key, FoundMethod{hostClass, method}).first;
    }
    return NativeMethod{className, methodName, signature, &it->second};
}

void JniBridge::callStaticVoidMethod(const NativeMethod& method) {
    const auto* found = static_cast<const FoundMethod*>(method.handle);
    JNIEnv* env = currentEnv();
    if (!found || !env)
        return;
    env->CallStaticVoidMethod(found->hostClass, found->method);
    clearPendingException(env, true);
}

std::string JniBridge::callStaticStringMethod(const NativeMethod& method) {
    const auto* found = static_cast<const FoundMethod*>(method.handle);
    JNIEnv* env = currentEnv();
    if (!found || !env)
        return {};
    auto text = static_cast<jstring>(env->CallStaticObjectMethod(found->hostClass, found->method));
    if (clearPendingException(env, true))
        return {};
    std::optional<std::string> converted = jni::javaStringToUtf8(env, text);
    if (text)
        env->DeleteLocalRef(text);
    return converted.value_or(std::string());
}

} // namespace engine
