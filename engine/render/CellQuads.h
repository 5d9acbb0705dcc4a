#pragma once

#include "engine/base/Geometry.h"
#include "engine/image/PictureCells.h"
#include "engine/image/PixelRect.h"
#include "engine/render/LaterCovers.h"
#include "engine/render/QuadVertex.h"

#include <vector>

namespace engine {

class Texture2D;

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

    // Drawn texel on pixel, transparent parts of cells are left out too, and cells are cut even when not
    // opaque apart.
    void build(const Texture2D& texture, const Placement& placement, bool opaqueApart, bool texelOnPixel,
               const LaterCovers& hidden = {});
    const Geometry& opaque() const { return _opaque; }
    const Geometry& blended() const { return _blended; }
    // The texels of the opaque quads built, in the order of opaque().
    const std::vector<PixelRect>& opaqueTexels() const { return _opaqueTexels; }
    // The world's box around the texels as the last build placed them.
    Rect worldBox(const PixelRect& texels) const;

  private:
    struct Run {
        PixelRect texels;
        bool opaque;
    };
    void addQuad(const PixelRect& texels, Geometry& into);
    Vec2 toWorld(double x, double y) const;

    const Texture2D* _texture = nullptr;
    Placement _placement{};
    std::vector<Run> _open; // runs still growing downward
    std::vector<Run> _row;
    std::vector<CellCover> _covers; // of the cells of the row being walked
    Geometry _opaque;
    Geometry _blended;
    std::vector<PixelRect> _opaqueTexels;
};

} // namespace engine
