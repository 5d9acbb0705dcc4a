/*
 * A picture's draw goes through copyFor, and endFrame closes the frame. An entry remembers how its
 * texture was last drawn: the first draw only records this, an equal second one hands out a copy
 * marked fresh for the caller to fill, and later equal ones reuse it. A change of pixels, target
 * or triangles starts this over. A fresh copy that the caller cannot fill must be given up with
 * drop, since the entry already counts it as drawn.
 */
#include "engine/sdl/SteadyPictures.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cstring>

namespace engine {
namespace {

bool sameGeometry(const CellQuads::Geometry& a, const CellQuads::Geometry& b) {
    // The sizes are compared first so that memcmp stays within both buffers, and empty lists skip
    // it because their data pointer may be null.
    return a.vertices.size() == b.vertices.size() && a.indices == b.indices &&
           (a.vertices.empty() ||
            std::memcmp(a.vertices.data(), b.vertices.data(), a.vertices.size() * sizeof(QuadVertex)) == 0);
}

// Pictures drawn upright: each quad a rectangle in the target.
bool upright(const CellQuads& quads) {
    for (const CellQuads::Geometry* geometry : {&quads.opaque(), &quads.blended()})
        for (std::size_t i = 0; i + 3 < geometry->vertices.size(); i += 4) {
            const QuadVertex* quad = &geometry->vertices[i];
            // Corners run around the quad, so sides 0-1 and 2-3 must be level and sides 1-2 and
            // 3-0 vertical. Exact comparison turns away even a slight rotation.
            if (quad[0].position.y != quad[1].position.y || quad[1].position.x != quad[2].position.x ||
                quad[2].position.y != quad[3].position.y || quad[3].position.x != quad[0].position.x)
                return false;
        }
    return true;
}

// The pixels of the target inside the bounds of the triangles.
long long coveredPixels(const CellQuads& quads, int width, int height) {
    // The bounds start inside out, so a picture without vertices gives a negative width and counts
    // as 0 pixels.
    float left = static_cast<float>(width), top = static_cast<float>(height), right = 0, bottom = 0;
    for (const CellQuads::Geometry* geometry : {&quads.opaque(), &quads.blended()})
        for (const QuadVertex& vertex : geometry->vertices) {
            left = std::min(left, vertex.position.x);
            right = std::max(right, vertex.position.x);
            top = std::min(top, vertex.position.y);
            bottom = std::max(bottom, vertex.position.y);
        }
    // Only the part inside the target counts: x from -20 to 120 in a target 100 wide gives 100 - 0
    // = 100.
    const float wide = std::clamp(right, 0.0f, static_cast<float>(width)) - std::max(left, 0.0f);
    const float high = std::clamp(bottom, 0.0f, static_cast<float>(height)) - std::max(top, 0.0f);
    return wide > 0 && high > 0 ? static_cast<long long>(wide) * static_cast<long long>(high) : 0;
}

// The same rectangles cut to the target (which leaves the pixels they cover in it as they were), each
// pixel taking the copy's pixel at its centre.
void copyGeometry(const CellQuads::Geometry& drawn, int width, int height, CellQuads::Geometry& copy) {
    const float wide = static_cast<float>(width), high = static_cast<float>(height);
    copy.indices = drawn.indices;
    copy.vertices.resize(drawn.vertices.size());
    for (std::size_t i = 0; i < drawn.vertices.size(); ++i) {
        const Vec2 position{std::clamp(drawn.vertices[i].position.x, 0.0f, wide),
                            std::clamp(drawn.vertices[i].position.y, 0.0f, high)};
        // White leaves the copy's pixels as they are, since the tint is already in them. Texture
        // coordinates follow the position: x 320 in a target 1280 wide gives 0.25.
        copy.vertices[i] = {position, {255, 255, 255, 255}, {position.x / wide, position.y / high}};
    }
}

} // namespace

SteadyPictures::~SteadyPictures() {
    for (auto& [id, entry] : _entries)
        forget(entry);
}

std::optional<SteadyPictures::Copy> SteadyPictures::copyFor(const Draw& draw) {
    const long long target = static_cast<long long>(draw.targetWidth) * draw.targetHeight;
    // With a share of 4, a target of 800 × 600 needs at least 120000 covered pixels. Leaving here
    // does not renew lastFrame, so an older entry goes at the end of the frame unless another draw
    // renews it.
    if (coveredPixels(*draw.quads, draw.targetWidth, draw.targetHeight) * kShareOfTarget < target ||
        !upright(*draw.quads))
        return std::nullopt;
    Entry& entry = _entries[draw.textureId];
    const bool steady = drawnAsBefore(entry, draw);
    entry.lastFrame = _frame;
    // There is one entry per texture, so a texture drawn at two places in turn keeps replacing its
    // record and gets no copy. The SDL texture is kept for reuse, but its pixels are now stale.
    if (!steady) {
        entry.version = draw.version;
        entry.targetWidth = draw.targetWidth;
        entry.targetHeight = draw.targetHeight;
        entry.opaque = draw.quads->opaque();
        entry.blended = draw.quads->blended();
        entry.drawn = false;
        return std::nullopt;
    }
    const bool fresh = !entry.drawn;
    if (fresh) {
        if (!makePicture(entry, draw.targetWidth, draw.targetHeight))
            return std::nullopt;
        copyGeometry(entry.opaque, draw.targetWidth, draw.targetHeight, entry.copyOpaque);
        copyGeometry(entry.blended, draw.targetWidth, draw.targetHeight, entry.copyBlended);
        entry.drawn = true;
    }
    // The geometries are references into the entry: they hold until drop or endFrame erases it, or
    // a changed draw leads to new ones.
    return Copy{entry.picture, entry.copyOpaque, entry.copyBlended, fresh};
}

bool SteadyPictures::drawnAsBefore(const Entry& entry, const Draw& draw) const {
    return entry.version == draw.version && entry.targetWidth == draw.targetWidth &&
           entry.targetHeight == draw.targetHeight && sameGeometry(entry.opaque, draw.quads->opaque()) &&
           sameGeometry(entry.blended, draw.quads->blended());
}

bool SteadyPictures::makePicture(Entry& entry, int width, int height) {
    if (entry.picture) {
        int wide = 0, high = 0;
        SDL_QueryTexture(entry.picture, nullptr, nullptr, &wide, &high);
        if (wide == width && high == height)
            return true;
        forget(entry);
    }
    // Checked after an ill-sized copy was released, so replacing one does not count it twice. When
    // refused, the picture goes on being drawn from its own triangles and asks again at its next
    // draw.
    if (size() >= kMostCopies)
        return false;
    entry.picture =
        SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!entry.picture) {
        Log::error("sdl", std::string("cannot make a copy of a steady picture: ") + SDL_GetError());
        return false;
    }
    SDL_SetTextureScaleMode(entry.picture, SDL_ScaleModeNearest);
    return true;
}

void SteadyPictures::forget(Entry& entry) {
    if (entry.picture)
        SDL_DestroyTexture(entry.picture);
    entry.picture = nullptr;
    entry.drawn = false;
}

void SteadyPictures::drop(std::uint64_t textureId) {
    const auto found = _entries.find(textureId);
    if (found == _entries.end())
        return;
    forget(found->second);
    _entries.erase(found);
}

void SteadyPictures::endFrame() {
    for (auto it = _entries.begin(); it != _entries.end();) {
        // Runs before the frame number advances, so entries drawn in this frame have an equal
        // lastFrame and stay.
        if (it->second.lastFrame < _frame) {
            forget(it->second);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
    ++_frame;
}

std::size_t SteadyPictures::size() const {
    return static_cast<std::size_t>(std::count_if(_entries.begin(), _entries.end(),
                                                  [](const auto& item) { return item.second.picture; }));
}

} // namespace engine
