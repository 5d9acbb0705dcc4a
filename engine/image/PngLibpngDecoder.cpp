// The general decoder: libpng with its full interface, for interlaced, damaged and unusual files. Its
// transforms keep the stored sample values (16 bits rounded to 8, no gamma), and its own limits keep a
// small hostile file from allocating much: chunks it would hold are capped, those the game has no use
// for are skipped unread.
#include "engine/image/PngDecoders.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace engine::png {
namespace {

// More than any chunk a picture of the game needs holds (a palette, its transparency, a colour profile).
constexpr png_alloc_size_t kLargestHeldChunk = 1u << 20;
constexpr png_uint_32 kMostHeldChunks = 64;
// Text, suggested palettes, profiles, metadata: chunks libpng would allocate and keep for nothing.
constexpr png_byte kSkippedChunks[] = "sPLT\0iCCP\0tEXt\0zTXt\0iTXt\0eXIf\0hIST\0pCAL\0sCAL\0tIME\0";

struct Reading {
    const std::uint8_t* data;
    std::size_t size;
    std::size_t at = 0;
    std::uint64_t byteBudget;
    char message[160] = {};
    std::string refusal; // set outside libpng's calls
    DecodedPicture* out;
    std::vector<png_bytep> rows;
};

void readBytes(png_structp png, png_bytep to, png_size_t count) {
    auto* reading = static_cast<Reading*>(png_get_io_ptr(png));
    if (count > reading->size - reading->at)
        png_error(png, "the file ends early");
    std::memcpy(to, reading->data + reading->at, count);
    reading->at += count;
}

void onError(png_structp png, png_const_charp message) {
    auto* reading = static_cast<Reading*>(png_get_error_ptr(png));
    std::strncpy(reading->message, message, sizeof reading->message - 1);
    png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// Only trivially destroyed locals here: libpng leaves through longjmp.
bool read(png_structp png, png_infop info, Reading& reading) {
    if (setjmp(png_jmpbuf(png)))
        return false;
    png_set_read_fn(png, &reading, readBytes);
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    png_set_chunk_malloc_max(png, kLargestHeldChunk);
    png_set_chunk_cache_max(png, kMostHeldChunks);
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kSkippedChunks,
                                static_cast<int>(sizeof kSkippedChunks / 5));
    png_read_info(png, info);
    const png_uint_32 width = png_get_image_width(png, info);
    const png_uint_32 height = png_get_image_height(png, info);
    if (refuseForSize(width, height, reading.byteBudget, *reading.out))
        return false;

    png_set_expand(png); // palette and low grey depths to 8 bits, tRNS to alpha
    png_set_scale_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    if (png_get_rowbytes(png, info) != rowBytes) {
        reading.refusal = "libpng would not give 8-bit RGBA rows";
        return false;
    }
    try {
        reading.out->rgba.resize(rowBytes * height);
        reading.rows.resize(height);
    } catch (const std::bad_alloc&) {
        reading.refusal = outOfMemory(width, height);
        return false;
    }
    for (png_uint_32 y = 0; y < height; ++y)
        reading.rows[y] = reading.out->rgba.data() + y * rowBytes;
    png_read_image(png, reading.rows.data());
    reading.out->width = static_cast<int>(width);
    reading.out->height = static_cast<int>(height);
    return true;
}

} // namespace

DecodedPicture decodeWithLibpng(const std::uint8_t* data, std::size_t size, std::uint64_t byteBudget) {
    DecodedPicture out;
    Reading reading{data, size, 0, byteBudget, {}, {}, &out, {}};
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, onError, onWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    const bool done = info && read(png, info, reading);
    png_destroy_read_struct(png ? &png : nullptr, info ? &info : nullptr, nullptr);
    if (!done) {
        const bool overBudget = out.overBudget;
        std::string error = !out.error.empty()         ? out.error
                            : !reading.refusal.empty() ? reading.refusal
                            : reading.message[0]       ? std::string(reading.message)
                                                       : "libpng cannot start";
        out = {};
        out.error = std::move(error);
        out.overBudget = overBudget;
    }
    return out;
}

} // namespace engine::png
