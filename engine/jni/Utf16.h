#pragma once

#include <string>

namespace engine::jni {

// Java's strings are UTF-16. This gives standard UTF-8: a surrogate pair becomes one four-byte
// character (not the two three-byte halves of the VM's "modified UTF-8"), U+0000 is one zero byte,
// and a surrogate without its partner becomes U+FFFD.
std::string utf16ToUtf8(const std::u16string& text);

} // namespace engine::jni
