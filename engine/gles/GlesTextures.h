#pragma once

#include "engine/gles/GlesAtlas.h"
#include "engine/image/PixelRect.h"

#include <GLES2/gl2.h>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace engine {

class Texture2D;

// The GL copies of the engine's textures, keyed by texture id. A texture whose pixels changed has only
// what changed uploaded again (glTexSubImage2D), its rows taken in place where the driver can skip along
// the picture's rows (GL_EXT_unpack_subimage) and packed first where it cannot (plain ES 2, WebGL 1).
// The copy of a texture that ends is freed after the frame or off-screen drawing in which it ended; a
// copy not drawn for a while is freed too: after kSecondsKept of the clock, or sooner, least recently
// drawn first, when the copies outgrow kBudgetBytes.
// A freed copy is made again from the texture's own pixels when it is drawn next. Small pictures share
// the pages of an atlas (GlesAtlas).
class GlesTextures {
  public:
    using Clock = std::function<double()>; // seconds
    // Where a texture's copy is: the GL texture and how a texture coordinate of the picture (0 to 1)
    // becomes one of it.
    struct Place {
        GLuint name = 0;
        float uOffset = 0;
        float vOffset = 0;
        float uScale = 1;
        float vScale = 1;
    };

    GlesTextures();
    ~GlesTextures();
    GlesTextures(const GlesTextures&) = delete;
    GlesTextures& operator=(const GlesTextures&) = delete;

    // A name of zero when GL cannot make the texture. The context must be current. `unscaled` when the
    // picture's texels fall one on one on the target's pixels: a texture of its own is then sampled
    // without filtering, which gives the same pixels for less work.
    Place textureFor(const Texture2D& texture, bool unscaled = false);
    // The copy a texture has when textureFor would change it (its pixels changed since it was made or last
    // uploaded, or its filter would change), else 0.
    GLuint textureChanges(const Texture2D& texture, bool unscaled) const;
    // After a frame: frees the copies of textures that ended and those unused too long or beyond the
    // budget.
    void endFrame();
    // The same within a frame, keeping what the frame drew so far (after off-screen drawing inside it).
    void collect();
    // Deletes every copy; the context they were made in must be current.
    void release();
    // Forgets every copy of a context that is gone, deleting nothing.
    void forget();

    // Whether rows may be skipped in place (GL_UNPACK_ROW_LENGTH_EXT); found from the context's
    // extensions the first time a texture is made, unless set.
    void setUnpackRows(bool canSkipRows);
    void setClock(Clock clock) { _clock = std::move(clock); }

    std::size_t size() const { return _entries.size(); }
    std::size_t residentBytes() const { return _residentBytes + _atlas.residentBytes(); }
    // Pixel bytes handed to GL so far, and the region of the last upload (empty when none was needed).
    std::uint64_t uploadedBytes() const { return _uploadedBytes; }
    const PixelRect& lastUpload() const { return _lastUpload; }

    static constexpr double kSecondsKept = 30.0;
    static constexpr std::size_t kBudgetBytes = std::size_t{256} << 20;

  private:
    struct Entry {
        GLuint name = 0;
        int width = 0;
        int height = 0;
        std::uint64_t version = 0;
        std::uint64_t lastFrame = 0;
        double lastSeconds = 0;
        GlesAtlas::Slot slot; // in a page of the atlas when its page is not -1
        bool nearest = false; // its filter
    };
    bool make(Entry& entry, int width, int height);
    void upload(const Texture2D& texture, const PixelRect& region);
    Place placeOf(const Entry& entry) const;
    void free(std::unordered_map<std::uint64_t, Entry>::iterator entry);

    std::unordered_map<std::uint64_t, Entry> _entries;
    std::vector<std::uint64_t> _ended; // ids of textures that ended since the last collect
    int _endListener = 0;
    Clock _clock;
    std::uint64_t _frame = 1;
    GlesAtlas _atlas;
    std::size_t _residentBytes = 0; // of the textures of their own
    std::uint64_t _uploadedBytes = 0;
    PixelRect _lastUpload;
    int _unpackRows = -1; // unknown, no, yes
    bool _unpackRowsSet = false;
    std::vector<std::uint8_t> _packed;
};

} // namespace engine
