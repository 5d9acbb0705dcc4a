/*
 * Answers native calls with callbacks registered by class, name and signature, and keeps a list of
 * the calls. A lookup hands out a pointer to the registered entry as the method's handle; a call
 * is recorded first and then run through that handle. The process-wide bridge lives here too, an
 * empty RecordingHost until setInstance replaces it.
 */
#include "engine/host/RecordingHost.h"

#include <algorithm>

namespace engine {
namespace {
std::unique_ptr<NativeBridge>& installed() {
    static std::unique_ptr<NativeBridge> bridge = std::make_unique<RecordingHost>();
    return bridge;
}
} // namespace

NativeBridge& NativeBridge::getInstance() {
    return *installed();
}

void NativeBridge::setInstance(std::unique_ptr<NativeBridge> bridge) {
    // Null puts back an empty host, so getInstance has an object to return. The former bridge is
    // destroyed, and references to it end here.
    installed() = bridge ? std::move(bridge) : std::make_unique<RecordingHost>();
}

void RecordingHost::addVoidMethod(const std::string& className, const std::string& methodName,
                                  VoidMethod method) {
    // Registering the same key again replaces the entry in place: handles already given out then
    // run the new callback.
    _methods[{className, methodName, "()V"}] = {std::move(method), nullptr};
}

void RecordingHost::addStringMethod(const std::string& className, const std::string& methodName,
                                    StringMethod method) {
    _methods[{className, methodName, "()Ljava/lang/String;"}] = {nullptr, std::move(method)};
}

std::optional<NativeMethod> RecordingHost::getStaticMethodInfo(const std::string& className,
                                                               const std::string& methodName,
                                                               const std::string& signature) {
    auto it = _methods.find({className, methodName, signature});
    if (it == _methods.end())
        return std::nullopt;
    // Map nodes do not move when others are added, so the handle holds as long as this host lives.
    return NativeMethod{className, methodName, signature, &it->second};
}

void RecordingHost::record(const NativeMethod& method) {
    _calls.push_back({method.className, method.methodName});
    if (_observer)
        _observer(_calls.back());
}

void RecordingHost::callStaticVoidMethod(const NativeMethod& method) {
    record(method);
    const auto* entry = static_cast<const Entry*>(method.handle);
    if (entry && entry->onVoid)
        entry->onVoid();
}

std::string RecordingHost::callStaticStringMethod(const NativeMethod& method) {
    record(method);
    const auto* entry = static_cast<const Entry*>(method.handle);
    // A method without a string callback gives an empty string, yet the call is still recorded.
    return entry && entry->onString ? entry->onString() : std::string();
}

std::size_t RecordingHost::countCalls(const std::string& methodName) const {
    return static_cast<std::size_t>(std::count_if(
        _calls.begin(), _calls.end(), [&](const HostCall& c) { return c.methodName == methodName; }));
}

} // namespace engine
