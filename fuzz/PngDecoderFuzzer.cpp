// Feeds arbitrary bytes to the engine's PNG decoder: it must never crash nor allocate far more than
// the file could hold, and must either give whole RGBA rows or say why not. Where the game's own
// decoder and libpng both read a file, they must give the same pixels.
#include "engine/image/PngCodec.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::uint8_t> bytes(data, data + size);
    const engine::DecodedPicture picture = engine::decodePng(bytes);
    if (picture.error.empty() != (picture.width > 0 && picture.height > 0))
        __builtin_trap();
    if (picture.rgba.size() != static_cast<std::size_t>(picture.width) * picture.height * 4)
        __builtin_trap();
    if (!picture.error.empty())
        return 0;
    const engine::DecodedPicture general = engine::decodePngWithLibpng(bytes);
    if (general.error.empty() && general.rgba != picture.rgba)
        __builtin_trap();
    return 0;
}
