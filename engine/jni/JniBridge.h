#pragma once

#include "engine/host/NativeBridge.h"

#include <jni.h>

#include <map>
#include <string>
#include <tuple>

namespace engine {

// The host bridge on the Java VM that loaded the library. The game names host classes without their
// package ("HostHelper"); the bridge looks them up in the host's package. A class or method the host
// lacks is reported as missing, with no Java exception left pending; an exception thrown by a host
// method is printed to the VM's error stream and cleared. Found methods are kept (with a global
// reference to their class) for the life of the bridge, so each is looked up in Java once.
// Used on the engine's main thread, like every host call.
class JniBridge : public NativeBridge {
  public:
    // `packagePath`: the host classes' package in the VM's notation, e.g. "com/velvira/game".
    explicit JniBridge(std::string packagePath);

    std::optional<NativeMethod> getStaticMethodInfo(const std::string& className,
                                                    const std::string& methodName,
                                                    const std::string& signature) override;
    void callStaticVoidMethod(const NativeMethod& method) override;
    // Empty when the method returns null, throws, or returns a string holding U+0000.
    std::string callStaticStringMethod(const NativeMethod& method) override;

  private:
    struct FoundMethod {
        jclass hostClass; // global reference
        jmethodID method;
    };
    using Key = std::tuple<std::string, std::string, std::string>;

    std::string _packagePath;
    std::map<Key, FoundMethod> _found;
};

} // namespace engine
