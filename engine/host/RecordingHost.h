#pragma once

#include "engine/host/NativeBridge.h"

#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

struct HostCall {
    std::string className;
    std::string methodName;
};

// A host made of registered methods that records every call made to it. The desktop host and the
// tests build on it; with nothing registered it finds no methods, like a host that lacks them.
class RecordingHost : public NativeBridge {
  public:
    using VoidMethod = std::function<void()>;
    using StringMethod = std::function<std::string()>;
    using Observer = std::function<void(const HostCall&)>;

    void addVoidMethod(const std::string& className, const std::string& methodName, VoidMethod method);
    void addStringMethod(const std::string& className, const std::string& methodName, StringMethod method);

    std::optional<NativeMethod> getStaticMethodInfo(const std::string& className,
                                                    const std::string& methodName,
                                                    const std::string& signature) override;
    void callStaticVoidMethod(const NativeMethod& method) override;
    std::string callStaticStringMethod(const NativeMethod& method) override;

    const std::vector<HostCall>& calls() const { return _calls; }
    std::size_t countCalls(const std::string& methodName) const;
    void clearCalls() { _calls.clear(); }
    void setObserver(Observer observer) { _observer = std::move(observer); }

  private:
    using Key = std::tuple<std::string, std::string, std::string>;
    struct Entry {
        VoidMethod onVoid;
        StringMethod onString;
    };
    void record(const NativeMethod& method);

    std::map<Key, Entry> _methods;
    std::vector<HostCall> _calls;
    Observer _observer;
};

} // namespace engine
