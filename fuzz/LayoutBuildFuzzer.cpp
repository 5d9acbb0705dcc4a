// Feeds arbitrary bytes to the layout loader as the game uses it: parsed, built into engine nodes and
// drawn through the null renderer. It must never crash nor leak, and a layout that loads is drawn
// whole; one that does not leaves an error line naming the source.
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::setEcho(nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    engine::Node* root = engine::LayoutLoader::getInstance().createNodeFromString(text, "fuzz.json");
    if (root) {
        engine::NullRenderer renderer;
        root->visit(renderer, engine::AffineTransform::identity());
    } else {
        const auto& lines = engine::Log::lines();
        if (lines.empty() || lines.back().text.rfind("fuzz.json: ", 0) != 0)
            __builtin_trap();
    }
    engine::AutoreleasePool::getInstance().clear();
    engine::Log::clear();
    return 0;
}
