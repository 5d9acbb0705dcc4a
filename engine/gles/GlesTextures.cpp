/*
 * Keeps at most one GL copy per texture id, made and refreshed when a draw asks for it. textureFor
 * finds or makes the entry, uploads what changed since the version the entry holds, sets the
 * filter and returns where to sample. Small pictures get a slot in an atlas page and the rest a GL
 * texture of their own; a slot page below 0 tells the two apart throughout. The end of a texture
 * is only noted by the listener, and collect, called alone or through endFrame, does the deleting.
 * Uploads change the binding of GL_TEXTURE_2D, so callers cannot count on an earlier one.
 */
#include "engine/gles/GlesTextures.h"

#include "engine/base/Log.h"
#include "engine/gles/GlesObjects.h"
#include "engine/image/Texture2D.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string_view>

namespace engine {
namespace {

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Compares whole names between spaces, since a substring search would also accept a longer name
// that contains the wanted one. A null string, as GL gives without a current context, counts as
// not having it.
bool hasExtension(std::string_view name) {
    const auto* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (!extensions)
        return false;
    for (std::string_view rest = extensions; !rest.empty();) {
        const std::size_t end = std::min(rest.find(' '), rest.size());
        if (rest.substr(0, end) == name)
            return true;
        // After the last name end + 1 would pass the end of the text, so the step is held to what
        // is left.
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return false;
}

std::size_t bytesOf(int width, int height) {
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
}

} // namespace

GlesTextures::GlesTextures() : _clock(steadySeconds) {
    // Ids without an entry have no copy to free and are dropped here. No GL call is made, so a
    // texture may end while no context is current.
    _endListener = Texture2D::addEndListener([this](std::uint64_t id) {
        if (_entries.contains(id))
            _ended.push_back(id);
    });
}

// The listener captures this and must not outlive it. The textures in the entries are deleted by
// release, not here.
GlesTextures::~GlesTextures() {
    Texture2D::removeEndListener(_endListener);
}

void GlesTextures::setUnpackRows(bool canSkipRows) {
    _unpackRows = canSkipRows ? 1 : 0;
    _unpackRowsSet = true;
}

bool GlesTextures::make(Entry& entry, int width, int height) {
    if (_unpackRows < 0)
        _unpackRows = hasExtension("GL_EXT_unpack_subimage") ? 1 : 0;
    entry.width = width;
    entry.height = height;
    // Makes textureFor ask the texture for its changes since version 0 right after this.
    entry.version = 0;
    if (GlesAtlas::takes(width, height)) {
        const std::optional<GlesAtlas::Slot> slot = _atlas.place(width, height);
        if (!slot)
            return false;
        entry.slot = *slot;
        entry.name = _atlas.pageName(slot->page);
        return true;
    }
    entry.name = makeGlTexture(width, height, GL_LINEAR);
    if (entry.name == 0)
        return false;
    // Only textures of their own are counted here, and free takes the same amount off again; the
    // atlas counts its pages itself.
    _residentBytes += bytesOf(width, height);
    return true;
}

// Writes into the texture bound to GL_TEXTURE_2D, so the caller binds first. The region must lie
// inside the picture, as nothing is clipped here.
void GlesTextures::upload(const Texture2D& texture, const PixelRect& region) {
    const int width = texture.getPixelsWide();
    // In a picture 100 texels wide, a region at x 10, y 2 starts (2 * 100 + 10) * 4 = 840 bytes
    // in.
    const std::uint8_t* first =
        texture.getPixels().data() + (static_cast<std::size_t>(region.y) * width + region.x) * 4;
    if (region.width == width) {
        // Whole rows lie one after another already.
    } else if (_unpackRows == 1) {
        glPixelStorei(GL_UNPACK_ROW_LENGTH_EXT, width);
    } else {
        // Without a row length GL reads the rows as if they touched, so they are copied together
        // into a buffer that is kept for reuse.
        const std::size_t rowBytes = static_cast<std::size_t>(region.width) * 4;
        _packed.resize(rowBytes * static_cast<std::size_t>(region.height));
        for (int row = 0; row < region.height; ++row)
            std::memcpy(_packed.data() + rowBytes * row, first + static_cast<std::size_t>(row) * width * 4,
                        rowBytes);
        first = _packed.data();
    }
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, first);
    // The row length is state of the context and would skew every later upload if left set.
    if (region.width != width && _unpackRows == 1)
        glPixelStorei(GL_UNPACK_ROW_LENGTH_EXT, 0);
    _uploadedBytes += region.area() * 4;
    _lastUpload = region;
}

GlesTextures::Place GlesTextures::placeOf(const Entry& entry) const {
    if (entry.slot.page < 0)
        return {entry.name};
    // Pixels become fractions of the page: were a page 1024 wide, a picture 64 wide at x 256 would
    // get offset 0.25 and scale 0.0625.
    const float side = static_cast<float>(GlesAtlas::kPageSide);
    return {entry.name, entry.slot.x / side, entry.slot.y / side, entry.width / side, entry.height / side};
}

GlesTextures::Place GlesTextures::textureFor(const Texture2D& texture, bool unscaled) {
    _lastUpload = {};
    const int width = texture.getPixelsWide();
    const int height = texture.getPixelsHigh();
    auto found = _entries.find(texture.getId());
    // A copy's storage keeps the size it was made with, so a resized texture gets a new copy.
    if (found != _entries.end() && (found->second.width != width || found->second.height != height)) {
        free(found);
        found = _entries.end();
    }
    if (found == _entries.end()) {
        Entry made;
        if (!make(made, width, height)) {
            Log::error("gles", "cannot make a texture of " + std::to_string(width) + "x" +
                                   std::to_string(height) + " pixels");
            return {};
        }
        found = _entries.emplace(texture.getId(), made).first;
    }
    Entry& entry = found->second;
    // Both marks guard the copy in collect: the frame number spares it for this frame, the time
    // starts its seconds anew.
    entry.lastFrame = _frame;
    entry.lastSeconds = _clock();
    if (entry.version != texture.getVersion()) {
        const PixelRect changed = texture.changedSince(entry.version).clippedTo(width, height);
        if (!changed.isEmpty() && entry.slot.page >= 0) {
            _atlas.upload(entry.slot, texture, changed);
            _uploadedBytes += changed.area() * 4;
            _lastUpload = changed;
        } else if (!changed.isEmpty()) {
            glBindTexture(GL_TEXTURE_2D, entry.name);
            upload(texture, changed);
        }
        entry.version = texture.getVersion();
    }
    // Atlas pages are shared, so their filter is not switched for one picture. A new entry's
    // nearest is false, which matches the GL_LINEAR it was made with.
    if (entry.slot.page < 0 && entry.nearest != unscaled) {
        entry.nearest = unscaled;
        glBindTexture(GL_TEXTURE_2D, entry.name);
        const GLint filter = unscaled ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    }
    return placeOf(entry);
}

// Repeats the version and filter tests of textureFor without touching GL, so the two must be
// altered together.
GLuint GlesTextures::textureChanges(const Texture2D& texture, bool unscaled) const {
    const auto found = _entries.find(texture.getId());
    if (found == _entries.end())
        return 0;
    const Entry& entry = found->second;
    const bool refiltered = entry.slot.page < 0 && entry.nearest != unscaled;
    return entry.version != texture.getVersion() || refiltered ? entry.name : 0;
}

void GlesTextures::free(std::unordered_map<std::uint64_t, Entry>::iterator entry) {
    if (entry->second.slot.page >= 0) {
        _atlas.free(entry->second.slot);
    } else {
        glDeleteTextures(1, &entry->second.name);
        _residentBytes -= bytesOf(entry->second.width, entry->second.height);
    }
    _entries.erase(entry);
}

// Collecting comes before the count goes up; otherwise the copies just drawn would no longer carry
// the current frame number and could be freed.
void GlesTextures::endFrame() {
    collect();
    ++_frame;
}

void GlesTextures::collect() {
    // Ended textures go even if this frame drew them, so draws that use them must have been sent
    // by now.
    for (const std::uint64_t id : _ended)
        if (const auto entry = _entries.find(id); entry != _entries.end())
            free(entry);
    _ended.clear();
    const double now = _clock();
    for (auto it = _entries.begin(); it != _entries.end();) {
        // Erasing from an unordered_map invalidates only the erased iterator, so the next one is
        // taken first.
        auto next = std::next(it);
        if (it->second.lastFrame != _frame && now - it->second.lastSeconds > kSecondsKept)
            free(it);
        it = next;
    }
    if (residentBytes() > kBudgetBytes) {
        std::vector<std::pair<std::uint64_t, std::uint64_t>> byUse; // last frame, texture id
        for (const auto& [id, entry] : _entries)
            if (entry.lastFrame != _frame)
                byUse.emplace_back(entry.lastFrame, id);
        // Pairs sort by frame and then by id, which puts the copies longest undrawn first. Those
        // of the current frame are not in the list, so the total may stay above the budget.
        std::sort(byUse.begin(), byUse.end());
        for (const auto& [frame, id] : byUse) {
            if (residentBytes() <= kBudgetBytes)
                break;
            free(_entries.find(id));
        }
    }
}

void GlesTextures::release() {
    _ended.clear();
    // Going through free brings the byte count down along with the copies.
    while (!_entries.empty())
        free(_entries.begin());
    _atlas.release();
}

void GlesTextures::forget() {
    _entries.clear();
    _ended.clear();
    _atlas.forget();
    _residentBytes = 0;
    if (!_unpackRowsSet)
        _unpackRows = -1; // the next context may offer other extensions
}

} // namespace engine
