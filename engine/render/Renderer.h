#pragma once

#include "engine/base/Geometry.h"
#include "engine/image/PixelRect.h"
#include "engine/render/LaterCovers.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class Image;
class Texture2D;

enum class BlendMode {
    Alpha,    // source over, straight alpha
    Additive, // source added, weighted by its alpha
};

// What nodes draw with. Coordinates are world units (window pixels, origin bottom-left); the
// transform maps a node's own space to the world.
class Renderer {
  public:
    virtual ~Renderer() = default;

    // The texture's picture stretched over the box (0, 0)-(size) of the node's space, tinted and faded by
    // `tint`; flips mirror only the picture.
    virtual void drawTexture(const Texture2D& texture, const AffineTransform& nodeToWorld, const Size& size,
                             const Color4B& tint, bool flipX, bool flipY, BlendMode blend) = 0;
    virtual void drawSolidRect(const AffineTransform& nodeToWorld, const Size& size,
                               const Color4B& color) = 0;
    // A picture drawn where none of it can be seen: nothing is drawn, but a backend keeps its texture as a
    // draw would (uploads and places), so that what is drawn with it later looks the same.
    virtual void passOver(const Texture2D& texture, const AffineTransform& nodeToWorld, const Size& size,
                          const Color4B& tint);
    // What a frame is about to draw, told before its first draw, in the order it will come: a backend
    // may upload and place the pictures now, since sending pixels into a texture the frame has already
    // drawn from makes a GL driver finish (or copy) that drawing first. Nothing is drawn.
    virtual void uploadAhead(const Texture2D& texture, const AffineTransform& nodeToWorld, const Size& size,
                             const Color4B& tint);
    virtual void uploadAheadSolidRect(const Color4B& color);

    // Off-screen drawing for render textures: until the matching endOffscreen everything is drawn into a
    // transparent picture of width × height pixels whose lower-left corner is the world origin. Calls nest.
    // A renderer without pixels gives transparent pictures.
    virtual void beginOffscreen(int width, int height);
    // Gives the off-screen picture's pixels (straight alpha, first row = top) and draws where it drew before.
    virtual void endOffscreen(Image& pixels);

    // Makes ready, in the current context, what the first frames would otherwise make as they draw (a GL
    // driver compiles a program's variants only when they first draw), so that start-up pays for it.
    virtual void warmUp() {}
    // The GL context and every object in it are gone: a backend forgets them (deleting nothing) and makes
    // them again from the engine's own pixels on its next draw, in whatever context is current then.
    // Textures keep their pixels, so painting surfaces and captures come back as they were.
    virtual void contextLost() {}

    // What the frame draws opaque after the next drawTexture or drawSolidRect: a backend may leave out the
    // parts of that picture or colour wholly under these covers. The list holds until it is set again.
    void setLaterCovers(const LaterCovers& covers) { _laterCovers = covers; }

    // Clipping: until the matching popClip only what lies inside the world rectangle is drawn. A clip
    // inside a clip draws only where both overlap. Each off-screen picture starts unclipped, and the clips
    // in force before it come back at its end.
    void pushClip(const Rect& worldRect);
    void popClip();
    bool isClipping() const { return _clips.size() > _clipScopeStarts.back(); }
    // The clip in force; meaningful while isClipping.
    Rect getClip() const { return isClipping() ? _clips.back() : Rect(); }

  protected:
    const LaterCovers& laterCovers() const { return _laterCovers; }
    // A backend applies the clip in force (or none) to what it draws next.
    virtual void clipChanged() {}
    void beginClipScope();
    void endClipScope();

  private:
    LaterCovers _laterCovers;
    std::vector<Size> _offscreenSizes;
    std::vector<Rect> _clips;
    std::vector<std::size_t> _clipScopeStarts{0};
};

// Draws nothing: for tests and headless logic. The clips are only recorded. It records the uploads a
// drawing backend would make: the whole picture the first time a texture is drawn, then what changed since
// the version it last saw.
class NullRenderer : public Renderer {
  public:
    void drawTexture(const Texture2D& texture, const AffineTransform&, const Size&, const Color4B& tint, bool,
                     bool, BlendMode) override;
    void drawSolidRect(const AffineTransform&, const Size&, const Color4B&) override {}
    void passOver(const Texture2D& texture, const AffineTransform& nodeToWorld, const Size& size,
                  const Color4B& tint) override;

    // Empty when the last drawn texture needed none.
    const PixelRect& lastUpload() const { return _lastUpload; }
    std::uint64_t uploadedBytes() const { return _uploadedBytes; }

  private:
    std::unordered_map<std::uint64_t, std::uint64_t> _uploadedVersions; // by texture id
    PixelRect _lastUpload;
    std::uint64_t _uploadedBytes = 0;
};

} // namespace engine
