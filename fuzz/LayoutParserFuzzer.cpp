// Feeds arbitrary bytes to the layout parser: it must never crash, and must either give a node tree
// or one error line that names the source.
#include "engine/layout/LayoutDescription.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

int depthOf(const engine::LayoutNodeDescription& node) {
    int deepest = 0;
    for (const auto& child : node.children) {
        int d = depthOf(child) + 1;
        deepest = d > deepest ? d : deepest;
    }
    return deepest;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto layout = engine::parseLayout(text, "fuzz.json", error);
    if (layout) {
        if (!error.empty() || depthOf(*layout) > engine::kMaxLayoutDepth)
            __builtin_trap();
    } else if (error.rfind("fuzz.json: ", 0) != 0) {
        __builtin_trap();
    }
    return 0;
}
