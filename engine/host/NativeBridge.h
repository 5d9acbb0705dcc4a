#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine {

// A static host method found by class, name and signature.
struct NativeMethod {
    std::string className;
    std::string methodName;
    std::string signature;
    const void* handle = nullptr; // the backend's own reference
};

// The platform's native-method interface between the library and the host application: look a static
// method up, call it, convert the string it returns. On the phone this sits on JNI; on the desktop,
// on the desktop host.
class NativeBridge {
  public:
    virtual ~NativeBridge() = default;

    static NativeBridge& getInstance();
    // Installs a backend (a bridge that finds no methods is used until one is set).
    static void setInstance(std::unique_ptr<NativeBridge> bridge);

    // Empty when the host has no such method.
    virtual std::optional<NativeMethod> getStaticMethodInfo(const std::string& className,
                                                            const std::string& methodName,
                                                            const std::string& signature) = 0;
    virtual void callStaticVoidMethod(const NativeMethod& method) = 0;
    // For "()Ljava/lang/String;" methods: the returned string, converted.
    virtual std::string callStaticStringMethod(const NativeMethod& method) = 0;
};

} // namespace engine
