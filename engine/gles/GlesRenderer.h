#pragma once

#include "engine/gles/GlesProgram.h"
#include "engine/gles/GlesTextures.h"
#include "engine/render/CellQuads.h"
#include "engine/render/OffscreenTargets.h"
#include "engine/render/QuadArea.h"
#include "engine/render/Renderer.h"
#include "engine/render/VisibleParts.h"

#include <GLES2/gl2.h>

#include <initializer_list>
#include <map>
#include <tuple>
#include <vector>

namespace engine {

// Draws with OpenGL ES 2.0 (WebGL 1 alike) into the context current on the calling thread: into the
// context's own surface or into pictures of its own (framebuffer objects) for the frame, for off-screen
// drawing and for read-back. Quads in a row that share a texture and a blend go out in one draw call.
// Pictures keep straight alpha; opaque parts of large pictures are drawn unblended. Of a picture or colour
// partly under later opaque drawing only the parts left in sight are drawn.
class GlesRenderer : public Renderer {
  public:
    GlesRenderer();
    // Deletes its GL objects: the context must still be current (or be gone, after contextLost).
    ~GlesRenderer() override;
    GlesRenderer(const GlesRenderer&) = delete;
    GlesRenderer& operator=(const GlesRenderer&) = delete;

    void drawTexture(const Texture2D& texture, const AffineTransform& nodeToWorld, const Size& size,
                     const Color4B& tint, bool flipX, bool flipY, BlendMode blend) override;
    void drawSolidRect(const AffineTransform& nodeToWorld, const Size& size, const Color4B& color) override;
    void passOver(const Texture2D& texture, const AffineTransform& nodeToWorld, const Size& size,
                  const Color4B& tint) override;
    void uploadAhead(const Texture2D& texture, const AffineTransform& nodeToWorld, const Size& size,
                     const Color4B& tint) override;
    void uploadAheadSolidRect(const Color4B& color) override;
    void beginOffscreen(int width, int height) override;
    void endOffscreen(Image& pixels) override;
    void contextLost() override;
    // A pixel drawn into a picture and into the surface with each way of sampling and each blending.
    void warmUp() override;

    // A frame of width × height pixels cleared to `clear`, until endFrame: into a picture of the renderer's
    // own (readable with readFrame, shown with showFrame), or straight into the surface of the current
    // context (framebuffer 0).
    void beginFrame(int width, int height, const Color4B& clear, bool intoSurface);
    // Sends what is left, counts the frame's draw calls and frees textures unused too long.
    void endFrame();
    // The last frame's pixels (first row = top, width × height × 4 bytes).
    bool readFrame(std::uint8_t* rgba);
    // Copies the last frame drawn into a picture onto the current surface of width × height pixels.
    // `shown`: where the frame goes in the surface, in its pixels from the lower-left corner; the rest
    // is black.
    void showFrame(int width, int height, const Rect& shown);

    // Draw calls of the last frame ended, and the pictures and colours it drew with them.
    std::size_t drawCallsLastFrame() const { return _lastFrameDrawCalls; }
    std::size_t drawsLastFrame() const { return _lastFrameDraws; }
    // Pixels shaded by the last frame ended: the areas of the quads it drew, inside their target and clip
    // (or scissor).
    std::uint64_t shadedPixelsLastFrame() const { return _lastFrameShaded; }
    // Vertices the last frame ended gave its draw calls.
    std::uint64_t verticesLastFrame() const { return _lastFrameVertices; }
    std::uint64_t drawCalls() const { return _drawCalls; }
    GlesTextures& getTextures() { return _textures; }

    // Quads of one draw call at most: their vertices take 16-bit indices.
    static constexpr std::size_t kMostQuads = 16384;
    // Pictures of fewer texels are drawn blended whole: their opaque parts apart would split the draw calls
    // of a row of them for little to gain.
    static constexpr int kOpaqueApartTexels = 256 * 256;

  protected:
    void clipChanged() override;

  private:
    enum class Blending { None, Alpha, Additive };
    struct Target {
        GLuint framebuffer;
        int width;
        int height;
        bool rowsTopDown; // a picture of ours, not a surface
    };
    struct Picture {
        GLuint texture = 0;
        GLuint framebuffer = 0;
        int width = 0;
        int height = 0;
    };
    bool prepare();
    void applyState();
    void pushTarget(const Target& target, const Color4B& clear);
    void popTarget();
    void bindTarget(const Target& target);
    // The texture's place for a draw, its new pixels sent first; none (0) when nothing is to be drawn.
    GlesTextures::Place placeFor(const Texture2D& texture, const Color4B& tint, bool unscaled);
    const std::vector<PixelRect>* partsInSight(std::initializer_list<const std::vector<QuadVertex>*> quads);
    const std::vector<QuadVertex>& cutToParts(const std::vector<QuadVertex>& quads,
                                              const std::vector<PixelRect>& parts);
    // Draws only inside these pixels of the target (rows from its top), until the clip changes.
    void scissorTo(const PixelRect& pixels);
    void add(const GlesTextures::Place& texture, Blending blending, const std::vector<QuadVertex>& vertices,
             const TexCoordMap& map);
    void flush();
    bool makePicture(Picture& picture, int width, int height);
    void deletePicture(Picture& picture);
    bool readTarget(const Target& target, std::uint8_t* rgba);
    void applyBlending(Blending blending);

    bool _prepared = false;
    bool _broken = false; // no program could be made: nothing is drawn
    // Pictures and surfaces sample at pixels with programs of their own: a GL driver (Mesa's, here) may
    // keep the orientation of window coordinates that a program first drew with.
    GlesProgram& programFor(GlesProgram::TexCoords texCoords, bool rowsTopDown) {
        return _programs[texCoords == GlesProgram::TexCoords::AlongTriangles ? 0 : rowsTopDown ? 1 : 2];
    }
    // Along triangles; at pixels into pictures; at pixels into surfaces.
    GlesProgram _programs[3];
    GLuint _vertexBuffer = 0;
    GLuint _indexBuffer = 0;
    Texture2D* _white; // a texel for solid colours, drawn as pictures are
    GlesTextures _textures;

    std::vector<Target> _targets;
    Picture _frame;
    Target _lastFrame{0, 0, 0, false};
    // Off-screen pictures by size and depth of nesting, kept for the next time.
    std::map<std::tuple<int, int, std::size_t>, Picture> _offscreen;
    OffscreenTargets _offscreenTargets;

    std::vector<GlesVertex> _batch;
    GLuint _batchTexture = 0;
    Blending _batchBlending = Blending::None;
    GlesProgram::TexCoords _batchTexCoords = GlesProgram::TexCoords::AtPixels; // the program in use
    Blending _blendingSet = Blending::None;
    bool _blendingKnown = false; // the host may have changed GL's state between frames
    std::uint64_t _drawCalls = 0;
    std::uint64_t _drawCallsAtFrameStart = 0;
    std::size_t _lastFrameDrawCalls = 0;
    std::size_t _draws = 0; // in the frame being drawn
    std::size_t _lastFrameDraws = 0;
    PixelRect _clipPixels;                // of the target (rows from its top) that the clip lets through
    PixelBounds _shownBounds{0, 0, 0, 0}; // of the target, cut by the clip or a part's scissor
    double _shaded = 0;
    double _shadedAtFrameStart = 0;
    std::uint64_t _lastFrameShaded = 0;
    std::uint64_t _vertices = 0; // in the frame being drawn
    std::uint64_t _lastFrameVertices = 0;
    CellQuads _cellQuads;
    CellQuads::Geometry _solid;
    std::vector<QuadVertex> _cut; // quads cut to the parts in sight
    VisibleParts _visibleParts;
};

} // namespace engine
