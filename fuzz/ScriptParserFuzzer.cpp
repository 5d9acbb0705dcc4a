// Feeds arbitrary bytes to the runner's script parser: it must never crash, and must either give
// commands or name the bad line, within the text.
#include "Script.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    Script script;
    ScriptError error;
    if (parseScript(text, script, error))
        return 0;
    const int lines = 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    if (error.message.empty() || error.line < 1 || error.line > lines)
        __builtin_trap();
    return 0;
}
