#pragma once

#include "engine/base/Geometry.h"
#include "engine/image/PictureCells.h"
#include "engine/image/PixelRect.h"
#include "engine/render/LaterCovers.h"
#include "engine/render/QuadVertex.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

class Texture2D;

// How a backend samples a picture it draws, which decides where the picture may be cut into quads without
// changing a pixel.
enum class Sampling {
    // Filtered, with texture coordinates interpolated over each triangle: another cut would round them a
    // little differently, so pictures are cut only at cells' edges.
    FilteredAlongTriangles,
    // Filtered, with each pixel's texture coordinate found from its own place (texCoordMap): cuts change
    // nothing, and a cell's parts of transparent texels are left out too but for a texel's width beside
    // shown texels, which filtering still reaches.
    FilteredAtPixels,
    // One texel on each pixel: a texel changes its own pixel only.
    TexelOnPixel,
};

// The texture coordinate a placement samples at each point of its target, in the target's pixels (rows
// from the top): origin + x · alongX + y · alongY.
struct TexCoordMap {
    Vec2 origin;
    Vec2 alongX;
    Vec2 alongY;
};

// The geometry that draws a texture's shown cells. Fully transparent cells around them are left out; when
// asked, fully opaque cells come apart from the rest so that they can be drawn without blending, and
// then transparent cells between them are left out too. Neighbouring cells of one kind make one quad.
// Every texel keeps the place and texture coordinate it has in the texture's whole quad. Cells wholly under
// what is drawn opaque later are left out as transparent ones are.
class CellQuads {
  public:
    struct Geometry {
        std::vector<QuadVertex> vertices;
        std::vector<int> indices;
        bool empty() const { return indices.empty(); }
    };
    struct Placement {
        AffineTransform nodeToWorld;
        Size size;
        float targetHeight; // the target's rows run top-down
        Color4B color;
        bool flipX;
        bool flipY;
    };

    // Pictures of fewer texels filtered at pixels, or any filtered along triangles, that are not drawn
    // opaque apart are drawn as one quad.
    static constexpr int kLeastCutTexels = 64 * 64;

    // Cut into parts where sampled texel on pixel or filtered at pixels, even when not opaque apart.
    void build(const Texture2D& texture, const Placement& placement, bool opaqueApart, Sampling sampling,
               const LaterCovers& hidden = {});
    const Geometry& opaque() const { return _opaque; }
    const Geometry& blended() const { return _blended; }
    // The texels of the opaque quads built, in the order of opaque().
    const std::vector<PixelRect>& opaqueTexels() const { return _opaqueTexels; }
    // The world's box around the texels as the last build placed them.
    Rect worldBox(const PixelRect& texels) const;
    // Where the last build's placement samples the texture; null when the placement has no area.
    std::optional<TexCoordMap> texCoordMap() const;

  private:
    struct Run {
        PixelRect texels;
        bool opaque;
    };
    // What a picture was cut into when drawn with no covers: drawn unchanged, it is cut the same way
    // again.
    struct Cut {
        std::uint64_t texture;
        std::uint64_t version;
        bool opaqueApart;
        Sampling sampling;
        std::vector<Run> runs;
    };
    static constexpr std::size_t kCutsKept = 64;
    Cut* cutFor(const Texture2D& texture, bool opaqueApart, Sampling sampling);
    void close(const Run& run);
    void rowOfRuns(int top, int band, int edge);
    // The runs of _row, from texel row `top` down, go on the open runs above them or start anew.
    void addRow(int top);
    // Filtered at pixels, some transparent part of the band lies beside a shown one.
    bool partsNeedEdges(int band) const;
    bool edgeShown(int partColumn, int partRow, int across, int down) const;
    // Shown parts' texels with a texel around them: what filtering at pixels reaches.
    PixelRect shownPartsReach() const;
    void addQuad(const PixelRect& texels, Geometry& into);
    Vec2 toWorld(double x, double y) const;

    const Texture2D* _texture = nullptr;
    Placement _placement{};
    std::vector<Run> _open; // runs still growing downward
    std::vector<Run> _row;
    std::vector<CellCover> _covers; // of the cells of the row being walked
    std::vector<Run> _runs;         // closed by the build under way
    std::vector<Cut> _cuts;         // the oldest first
    Geometry _opaque;
    Geometry _blended;
    std::vector<PixelRect> _opaqueTexels;
};

} // namespace engine
