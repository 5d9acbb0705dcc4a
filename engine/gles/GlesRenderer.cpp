/*
 * Turns pictures and solid rectangles into batched GL draw calls. A draw finds its texture's
 * place, gets its quads, drops what later covers hide and hands the rest to add(), which gathers
 * vertices until the texture, blending, program or capacity forces a flush(). Targets form a stack
 * whose top receives the drawing. Quads are drawn only when flushed, with the GL state of that
 * moment, so a change of target or clip flushes first. GL objects are made by the first prepare()
 * and forgotten by contextLost().
 */
#include "engine/gles/GlesRenderer.h"

#include "engine/base/Log.h"
#include "engine/gles/GlesObjects.h"
#include "engine/image/Texture2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

constexpr Color4B kTransparent{0, 0, 0, 0};
// A colour samples the middle of the white texel everywhere.
constexpr TexCoordMap kWhiteTexel{{0.5f, 0.5f}, {0, 0}, {0, 0}};

// An upright picture drawn at its own size with its corners on whole pixels: each pixel's centre samples
// a texel's centre.
bool fallsOnWholePixels(const Texture2D& texture, const AffineTransform& at, const Size& size) {
    // The comparisons are exact: a scale of 1.0001 or an offset of 10.5 already counts as
    // filtered.
    return at.a == 1 && at.b == 0 && at.c == 0 && at.d == 1 && at.tx == std::floor(at.tx) &&
           at.ty == std::floor(at.ty) && size.width == static_cast<float>(texture.getPixelsWide()) &&
           size.height == static_cast<float>(texture.getPixelsHigh());
}

// Sampled at pixels, a turned picture is still cut at its cells only: the corners of finer cuts would lie on
// the slanted edges of its other quads only to within rounding, and pixels there could be missed.
Sampling samplingOf(bool unscaled, const AffineTransform& nodeToWorld) {
    if (unscaled)
        return Sampling::TexelOnPixel;
    return nodeToWorld.upright() ? Sampling::FilteredAtPixels : Sampling::FilteredAlongTriangles;
}

// The corners furthest out of some quads, in the target's pixels.
struct Extent {
    // Starts inside out, so that the first corner sets all four sides. With no corners minX stays
    // above maxX, which partsInSight() tests for.
    float minX = INFINITY;
    float minY = INFINITY;
    float maxX = -INFINITY;
    float maxY = -INFINITY;
};

Extent extentOf(const QuadVertex* vertices, std::size_t count) {
    Extent extent;
    for (const QuadVertex* vertex = vertices; vertex != vertices + count; ++vertex) {
        extent.minX = std::min(extent.minX, vertex->position.x);
        extent.maxX = std::max(extent.maxX, vertex->position.x);
        extent.minY = std::min(extent.minY, vertex->position.y);
        extent.maxY = std::max(extent.maxY, vertex->position.y);
    }
    return extent;
}

Extent extentOf(std::initializer_list<const std::vector<QuadVertex>*> quads) {
    Extent extent;
    for (const std::vector<QuadVertex>* vertices : quads) {
        // An empty list gives infinities that lose every comparison below, so it leaves the result
        // alone.
        const Extent of = extentOf(vertices->data(), vertices->size());
        extent = {std::min(extent.minX, of.minX), std::min(extent.minY, of.minY),
                  std::max(extent.maxX, of.maxX), std::max(extent.maxY, of.maxY)};
    }
    return extent;
}

void clearTo(const Color4B& color) {
    glClearColor(color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

} // namespace

// A white texel times the vertex colour is that colour, so solid rectangles can go through the
// textured programs. The reference taken here is given back in the destructor.
GlesRenderer::GlesRenderer() : _white(new Texture2D()) {
    const std::uint8_t white[4] = {255, 255, 255, 255};
    _white->initWithRawData(white, 1, 1);
}

// When anything is prepared, its context must be current here. After contextLost() nothing counts
// as prepared, and no GL name is deleted.
GlesRenderer::~GlesRenderer() {
    _white->release();
    if (!_prepared)
        return;
    _textures.release();
    for (GlesProgram& program : _programs)
        program.release();
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    deletePicture(_frame);
    for (auto& [key, picture] : _offscreen)
        deletePicture(picture);
}

bool GlesRenderer::prepare() {
    if (_prepared)
        return true;
    // A failed build is remembered, so that it is not tried and logged again at every frame;
    // contextLost() clears the mark for the next context.
    if (_broken)
        return false;
    std::string error;
    for (std::size_t kept = 0; kept < std::size(_programs); ++kept)
        if (!_programs[kept].build(kept == 0 ? GlesProgram::TexCoords::AlongTriangles
                                             : GlesProgram::TexCoords::AtPixels,
                                   error)) {
            // Programs built before the failing one go too; release() does nothing for those not
            // built.
            for (GlesProgram& program : _programs)
                program.release();
            Log::error("gles", error);
            _broken = true;
            return false;
        }
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    std::vector<GLushort> indices;
    indices.reserve(kMostQuads * 6);
    // Two triangles for each quad, sharing the corners 0 and 2: quad 1 takes 4 5 6 and 4 6 7. The
    // indices have 16 bits, so kMostQuads · 4 must not exceed 65536. They never change, and every
    // batch draws from their start.
    for (std::size_t quad = 0; quad < kMostQuads; ++quad)
        for (int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
    _prepared = true;
    return true;
}

// Everything the program draws with, set again whenever drawing starts: the host may draw in between.
void GlesRenderer::applyState() {
    // The array buffer is bound before the pointers are set, because each pointer records the
    // buffer bound at that moment. flush() refills this same buffer object, so the pointers hold
    // until the host draws again.
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    constexpr GLsizei stride = sizeof(GlesVertex);
    for (GLuint attribute :
         {GlesProgram::Position, GlesProgram::Color, GlesProgram::TexCoord, GlesProgram::TexMap})
        glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(GlesProgram::Position, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GlesVertex, position)));
    // Normalized bytes: 255 reaches the shader as 1.0.
    glVertexAttribPointer(GlesProgram::Color, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<const void*>(offsetof(GlesVertex, color)));
    glVertexAttribPointer(GlesProgram::TexCoord, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GlesVertex, texCoord)));
    glVertexAttribPointer(GlesProgram::TexMap, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offsetof(GlesVertex, texMap)));
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // Blending may have been changed from outside, so the next flush sets it even if it equals the
    // last one.
    _blendingKnown = false;
}

void GlesRenderer::contextLost() {
    // The names went with their context, so they are dropped rather than deleted: in a new context
    // the same numbers may belong to other objects.
    for (GlesProgram& program : _programs)
        program.forget();
    _vertexBuffer = 0;
    _indexBuffer = 0;
    _textures.forget();
    _frame = {};
    _offscreen.clear();
    _batch.clear();
    _prepared = false;
    _broken = false;
    _blendingKnown = false;
}

void GlesRenderer::applyBlending(Blending blending) {
    // Blending::None also disables GL_BLEND through here, so `_blendingSet` mirrors GL as long as
    // all changes of blending pass this way.
    if (_blendingKnown && blending == _blendingSet)
        return;
    _blendingKnown = true;
    _blendingSet = blending;
    switch (blending) {
    case Blending::None:
        glDisable(GL_BLEND);
        return;
    case Blending::Alpha:
        glEnable(GL_BLEND);
        glBlendEquation(GL_FUNC_ADD);
        // Colour is weighted by the source's alpha, while alpha adds up as coverage: 0.5 drawn
        // over 0.5 gives 0.5 + 0.5 · 0.5 = 0.75. With the colour's factors it would come to 0.5,
        // too transparent for a picture that is read back.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        return;
    case Blending::Additive:
        glEnable(GL_BLEND);
        glBlendEquation(GL_FUNC_ADD);
        // Only colour is added; zero times the source's alpha plus one times the target's leaves
        // the target's alpha as it is.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        return;
    }
}

// Appends quads to the batch. `map` takes a position in the target's pixels, rows from the top, to
// a coordinate of the picture, and `place` moves that into the GL texture holding it. The
// vertices' own texCoord is not read, so callers may leave it empty.
void GlesRenderer::add(const GlesTextures::Place& place, Blending blending,
                       const std::vector<QuadVertex>& vertices, const TexCoordMap& map) {
    const GLuint texture = place.name;
    // The texture's coordinates in its atlas page.
    const Vec2 scale{place.uScale, place.vScale};
    // Directions are scaled only, while the origin is shifted as well: with uScale 0.5 and uOffset
    // 0.25, the coordinate 0.4 becomes 0.25 + 0.4 · 0.5 = 0.45.
    auto scaled = [&](const Vec2& along) { return Vec2{along.x * scale.x, along.y * scale.y}; };
    const Vec2 origin{place.uOffset + map.origin.x * scale.x, place.vOffset + map.origin.y * scale.y};
    const Vec2 alongX = scaled(map.alongX);
    const Vec2 alongY = scaled(map.alongY);
    // Upright, the map needs no turn: sampled at pixels, from GL's window coordinates, whose rows run up
    // from the first row in memory.
    const bool upright = alongX.y == 0 && alongY.x == 0;
    const GlesProgram::TexCoords texCoords =
        upright ? GlesProgram::TexCoords::AtPixels : GlesProgram::TexCoords::AlongTriangles;
    const Target& target = _targets.back();
    const float rows = static_cast<float>(target.height);
    // On a surface GL's y counts from the bottom, so the row from the top is rows - y. Then
    // origin.y + alongY.y · (rows - y) splits into a constant, origin.y + alongY.y · rows, and the
    // factor -alongY.y. With 100 rows, the lowest pixel's centre, y = 0.5, samples what 99.5 from
    // the top does.
    const float texMap[4] = {origin.x, target.rowsTopDown ? origin.y : origin.y + alongY.y * rows, alongX.x,
                             target.rowsTopDown ? alongY.y : -alongY.y};
    for (std::size_t quad = 0; quad + 4 <= vertices.size(); quad += 4) {
        // Nothing of it inside the target, the clip or the scissored part: it would shade no pixel.
        const double shaded = clippedQuadArea(&vertices[quad], _shownBounds);
        if (shaded <= 0)
            continue;
        // A running total of area in pixels, from which endFrame() takes the frame's share.
        // Overlapping quads count each time.
        _shaded += shaded;
        // A batch has one texture, one blending and one program. The flush has to precede both the
        // switch of program and the new `_batch` values, since the waiting quads are drawn with
        // the old ones. On an empty batch it does nothing.
        if (texture != _batchTexture || blending != _batchBlending || texCoords != _batchTexCoords ||
            _batch.size() >= kMostQuads * 4)
            flush();
        if (texCoords != _batchTexCoords)
            programFor(texCoords, target.rowsTopDown).use();
        _batchTexture = texture;
        _batchBlending = blending;
        _batchTexCoords = texCoords;
        for (std::size_t corner = quad; corner < quad + 4; ++corner) {
            const Vec2& at = vertices[corner].position;
            // Filled in for both programs: the one that samples at pixels falls back to it where
            // fragment shaders lack highp.
            const Vec2 texCoord{origin.x + alongX.x * at.x + alongY.x * at.y,
                                origin.y + alongX.y * at.x + alongY.y * at.y};
            _batch.push_back(
                {at, vertices[corner].color, texCoord, {texMap[0], texMap[1], texMap[2], texMap[3]}});
        }
    }
}

// Relies on the buffers bound by applyState() and on the batch's program being current.
void GlesRenderer::flush() {
    if (_batch.empty())
        return;
    applyBlending(_batchBlending);
    glBindTexture(GL_TEXTURE_2D, _batchTexture);
    // The whole store is replaced each time, so the driver can give new memory instead of waiting
    // for draws that still read the old.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_batch.size() * sizeof(GlesVertex)), _batch.data(),
                 GL_STREAM_DRAW);
    // Four vertices make six indices: a batch of 8 vertices draws 12.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(_batch.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    ++_drawCalls;
    _vertices += _batch.size();
    _batch.clear();
}

// Finds where the texture lies in GL. An empty place tells the caller that there is nothing to
// draw: a fully transparent tint, a picture without pixels or no target.
GlesTextures::Place GlesRenderer::placeFor(const Texture2D& texture, const Color4B& tint, bool unscaled) {
    if (tint.a == 0 || texture.getPixels().empty() || _targets.empty())
        return {};
    // Quads already given must show the pixels and filter from before.
    if (!_batch.empty() && _textures.textureChanges(texture, unscaled) == _batchTexture)
        flush();
    return _textures.textureFor(texture, unscaled);
}

// Looks the texture up just as drawTexture() would, with the same choice of filter, but draws
// nothing. Waiting quads are still flushed if the lookup changes their texture.
void GlesRenderer::passOver(const Texture2D& texture, const AffineTransform& nodeToWorld, const Size& size,
                            const Color4B& tint) {
    placeFor(texture, tint, fallsOnWholePixels(texture, nodeToWorld, size));
}

// The same places as the draws will take, found in the same order.
void GlesRenderer::uploadAhead(const Texture2D& texture, const AffineTransform& nodeToWorld, const Size& size,
                               const Color4B& tint) {
    placeFor(texture, tint, fallsOnWholePixels(texture, nodeToWorld, size));
}

void GlesRenderer::uploadAheadSolidRect(const Color4B& color) {
    if (color.a != 0 && !_targets.empty())
        _textures.textureFor(*_white);
}

void GlesRenderer::drawTexture(const Texture2D& texture, const AffineTransform& nodeToWorld, const Size& size,
                               const Color4B& tint, bool flipX, bool flipY, BlendMode blend) {
    // One answer settles both the texture's place and the sampling of its cells, so the two agree.
    const bool unscaled = fallsOnWholePixels(texture, nodeToWorld, size);
    const GlesTextures::Place place = placeFor(texture, tint, unscaled);
    if (place.name == 0)
        return;
    // Transparent cells change no pixel and are left out, and so are the transparent parts of the other
    // cells (filtered, but for a texel's width beside shown texels): each pixel samples where the whole
    // quad would, however the picture is cut. Opaque cells of a large, unfaded picture drawn over what
    // lies below cover it: blending them would give the same pixels for more work. Cells of it under
    // opaque drawing still to come are left out where it is sampled texel on pixel; of a filtered upright
    // picture only the parts left in sight are drawn, cut at pixels rather than at its cells.
    const bool opaqueApart = blend == BlendMode::Alpha && tint.a == 255 &&
                             texture.getPixelsWide() * texture.getPixelsHigh() >= kOpaqueApartTexels;
    const bool cellsLeftOut = opaqueApart && unscaled;
    ++_draws;
    _cellQuads.build(
        texture, {nodeToWorld, size, static_cast<float>(_targets.back().height), tint, flipX, flipY},
        opaqueApart, samplingOf(unscaled, nodeToWorld), cellsLeftOut ? laterCovers() : LaterCovers{});
    const std::optional<TexCoordMap> map = _cellQuads.texCoordMap();
    if (!map)
        return;
    const Blending blending = blend == BlendMode::Additive ? Blending::Additive : Blending::Alpha;
    // Null draws the quads uncut: either the hidden cells are left out already, or the picture is
    // turned and its quads are not the upright boxes that cutToParts() needs.
    const std::vector<PixelRect>* parts =
        cellsLeftOut || !nodeToWorld.upright()
            ? nullptr
            : partsInSight({&_cellQuads.opaque().vertices, &_cellQuads.blended().vertices});
    // The opaque and the blended quads do not share a draw call unless their blending is equal,
    // which it never is here. add() copies the vertices, so the second cut may overwrite the
    // first.
    add(place, Blending::None,
        parts ? cutToParts(_cellQuads.opaque().vertices, *parts) : _cellQuads.opaque().vertices, *map);
    add(place, blending,
        parts ? cutToParts(_cellQuads.blended().vertices, *parts) : _cellQuads.blended().vertices, *map);
}

// The upright quads cut to the parts: what of each lies inside each part, its own edges kept where they
// bound it. Drawn, they shade the pixels the quads would under a scissor to each part in turn.
const std::vector<QuadVertex>& GlesRenderer::cutToParts(const std::vector<QuadVertex>& quads,
                                                        const std::vector<PixelRect>& parts) {
    // One buffer serves every call: the returned reference shows these quads only until the next
    // cut.
    _cut.clear();
    for (std::size_t quad = 0; quad + 4 <= quads.size(); quad += 4) {
        const Extent extent = extentOf(&quads[quad], 4);
        // The first corner's colour stands for the whole quad, so the quads must each have one
        // colour.
        const Color4B color = quads[quad].color;
        for (const PixelRect& part : parts) {
            // A quad from x 10.5 to 40 and a part from 0 to 20 give 10.5 to 20: the quad's own
            // fractional edge stays, and the new cut falls between whole pixels. Texture
            // coordinates stay empty, as add() derives them from the positions.
            const float x0 = std::max(extent.minX, static_cast<float>(part.x));
            const float x1 = std::min(extent.maxX, static_cast<float>(part.x + part.width));
            const float y0 = std::max(extent.minY, static_cast<float>(part.y));
            const float y1 = std::min(extent.maxY, static_cast<float>(part.y + part.height));
            // A part that misses the quad or only touches its edge adds nothing.
            if (x1 > x0 && y1 > y0)
                _cut.insert(_cut.end(), {{{x0, y0}, color, {}},
                                         {{x1, y0}, color, {}},
                                         {{x1, y1}, color, {}},
                                         {{x0, y1}, color, {}}});
        }
    }
    return _cut;
}

// The parts of the pixels the quads reach, inside the clip, that later covers leave in sight; null when
// they leave out nothing.
const std::vector<PixelRect>*
GlesRenderer::partsInSight(std::initializer_list<const std::vector<QuadVertex>*> quads) {
    if (laterCovers().count == 0)
        return nullptr;
    const Extent extent = extentOf(quads);
    // No quads at all: the extent is still inside out, and its infinities must not reach the casts
    // to int below.
    if (extent.minX > extent.maxX)
        return nullptr;
    // Rounded outwards so that each pixel touched is inside, then held to the clip: 10.3 to 19.2
    // becomes 10 to 20.
    const int left = std::max(static_cast<int>(std::floor(extent.minX)), _clipPixels.x);
    const int top = std::max(static_cast<int>(std::floor(extent.minY)), _clipPixels.y);
    const int right = std::min(static_cast<int>(std::ceil(extent.maxX)), _clipPixels.x + _clipPixels.width);
    const int bottom = std::min(static_cast<int>(std::ceil(extent.maxY)), _clipPixels.y + _clipPixels.height);
    if (right <= left || bottom <= top)
        return nullptr;
    const PixelRect box{left, top, right - left, bottom - top};
    const std::vector<PixelRect>& parts = _visibleParts.find(box, laterCovers(), _targets.back().height);
    // A single part equal to the box hides nothing, so the cut can be saved. An empty list is not
    // null: it means that all of the box is hidden, and cutToParts() then returns no quads.
    return parts.size() == 1 && parts.front() == box ? nullptr : &parts;
}

void GlesRenderer::drawSolidRect(const AffineTransform& nodeToWorld, const Size& size, const Color4B& color) {
    if (color.a == 0 || _targets.empty())
        return;
    const GlesTextures::Place white = _textures.textureFor(*_white);
    if (white.name == 0)
        return;
    ++_draws;
    const float height = static_cast<float>(_targets.back().height);
    // Corners go round the rectangle, as the shared indices expect: in another order the two
    // triangles would overlap and leave a gap.
    const Vec2 corners[4] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
    _solid.vertices.clear();
    for (const Vec2& corner : corners) {
        // World y runs up and the target's rows run down: with 100 rows, a world y of 30 is row
        // 70.
        const Vec2 world = nodeToWorld.apply(corner);
        _solid.vertices.push_back({{world.x, height - world.y}, color, {}});
    }
    // One colour is the same wherever its triangles run: the parts left in sight are drawn as quads of
    // their own, in the same draw call.
    const std::vector<PixelRect>* parts = nodeToWorld.upright() ? partsInSight({&_solid.vertices}) : nullptr;
    add(white, Blending::Alpha, parts ? cutToParts(_solid.vertices, *parts) : _solid.vertices, kWhiteTexel);
}

void GlesRenderer::bindTarget(const Target& target) {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
    // Uniforms belong to their program, so each one gets the new scale and offset now; add() can
    // then switch programs without setting them.
    for (GlesProgram& program : _programs) {
        program.use();
        program.setTarget(target.width, target.height, target.rowsTopDown);
    }
    // Makes the batch's program current again. add() counts on this, as it switches only when the
    // kind of texture coordinates changes.
    programFor(_batchTexCoords, target.rowsTopDown).use();
}

void GlesRenderer::pushTarget(const Target& target, const Color4B& clear) {
    // Flushed before the new target is bound, or the waiting quads would land in it.
    flush();
    // Only the first target on the stack sets the GL state; nested ones find it in place.
    if (_targets.empty())
        applyState();
    _targets.push_back(target);
    bindTarget(target);
    // glClear obeys the scissor, so it is turned off to clear the whole target. clipChanged() then
    // sets the scissor that belongs to the clip.
    glDisable(GL_SCISSOR_TEST);
    clearTo(clear);
    clipChanged();
}

void GlesRenderer::popTarget() {
    flush();
    if (_targets.empty())
        return;
    _targets.pop_back();
    if (_targets.empty())
        return;
    // The target below is bound without a clear, so what was drawn there before stays.
    bindTarget(_targets.back());
    clipChanged();
}

void GlesRenderer::clipChanged() {
    // Waiting quads were given under the old clip and must be drawn with it.
    flush();
    if (_targets.empty())
        return;
    const Target& target = _targets.back();
    _clipPixels = PixelRect::whole(target.width, target.height);
    if (!isClipping()) {
        _shownBounds = {0, 0, static_cast<double>(target.width), static_cast<double>(target.height)};
        glDisable(GL_SCISSOR_TEST);
        return;
    }
    const Rect clip = getClip();
    const float height = static_cast<float>(target.height);
    // The clip's edges are rounded outwards to whole pixels and its rows turned over. With 100
    // rows, a clip from y 20.5 to 60 has its top at 100 - 60 = 40 and its bottom at 79.5, rounded
    // up to 80.
    const int left = static_cast<int>(std::floor(clip.getMinX()));
    const int right = static_cast<int>(std::ceil(clip.getMaxX()));
    const int top = static_cast<int>(std::floor(height - clip.getMaxY()));
    const int bottom = static_cast<int>(std::ceil(height - clip.getMinY()));
    _clipPixels = PixelRect{left, top, right - left, bottom - top}.clippedTo(target.width, target.height);
    scissorTo(_clipPixels);
}

// GL counts scissor rows from the first row in memory: the top of our pictures, the bottom of a surface.
void GlesRenderer::scissorTo(const PixelRect& pixels) {
    const Target& target = _targets.back();
    // Kept in step with the scissor, since add() drops quads by these bounds.
    _shownBounds = {static_cast<double>(pixels.x), static_cast<double>(pixels.y),
                    static_cast<double>(pixels.x + pixels.width),
                    static_cast<double>(pixels.y + pixels.height)};
    glEnable(GL_SCISSOR_TEST);
    // On a surface of 100 rows, a part at row 10 that is 30 high starts at 100 - 10 - 30 = 60 from
    // the bottom. GL rejects negative sizes, so they become 0, which lets no pixel through.
    glScissor(pixels.x, target.rowsTopDown ? pixels.y : target.height - pixels.y - pixels.height,
              std::max(0, pixels.width), std::max(0, pixels.height));
}

bool GlesRenderer::makePicture(Picture& picture, int width, int height) {
    picture.texture = makeGlTexture(width, height, GL_NEAREST);
    glGenFramebuffers(1, &picture.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, picture.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture.texture, 0);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    picture.width = width;
    picture.height = height;
    // After a failure the picture is empty again, and its zero framebuffer makes a later frame try
    // anew.
    if (!complete) {
        Log::error("gles", "cannot draw into a picture of " + std::to_string(width) + "x" +
                               std::to_string(height) + " pixels");
        deletePicture(picture);
    }
    // Making a picture moved the framebuffer binding, so the current target's is put back. The
    // texture binding needs no such step: flush() sets it each time.
    if (!_targets.empty())
        glBindFramebuffer(GL_FRAMEBUFFER, _targets.back().framebuffer);
    return complete;
}

void GlesRenderer::deletePicture(Picture& picture) {
    if (picture.framebuffer != 0)
        glDeleteFramebuffers(1, &picture.framebuffer);
    if (picture.texture != 0)
        glDeleteTextures(1, &picture.texture);
    // With its names zero a picture can be deleted again without effect, and a zero framebuffer
    // marks one still to be made.
    picture = {};
}

// `rgba` must have room for width · height · 4 bytes, and gets them with the top row first for
// either kind of target.
bool GlesRenderer::readTarget(const Target& target, std::uint8_t* rgba) {
    flush();
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    // Errors left by earlier calls are taken out first, so that the check after the read speaks
    // for the read alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    glReadPixels(0, 0, target.width, target.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    const bool read = glGetError() == GL_NO_ERROR;
    if (!read)
        Log::error("gles", "cannot read pixels back");
    if (read && !target.rowsTopDown) {
        // A surface keeps its bottom row first.
        const std::size_t rowBytes = static_cast<std::size_t>(target.width) * 4;
        std::vector<std::uint8_t> row(rowBytes);
        // Rows are swapped from the outside in, and a middle row stays put: of 5 rows, 0 changes
        // with 4 and 1 with 3.
        for (int top = 0, bottom = target.height - 1; top < bottom; ++top, --bottom) {
            std::uint8_t* a = rgba + rowBytes * top;
            std::uint8_t* b = rgba + rowBytes * bottom;
            std::memcpy(row.data(), a, rowBytes);
            std::memcpy(a, b, rowBytes);
            std::memcpy(b, row.data(), rowBytes);
        }
    }
    if (!_targets.empty())
        glBindFramebuffer(GL_FRAMEBUFFER, _targets.back().framebuffer);
    return read;
}

void GlesRenderer::beginOffscreen(int width, int height) {
    flush();
    Picture* picture = nullptr;
    if (width > 0 && height > 0 && prepare()) {
        // What open() gives is part of the key, so that a picture opened inside another of the
        // same size can have a texture of its own. Pictures are kept for later use under the same
        // key.
        const auto key = std::make_tuple(width, height, _offscreenTargets.open());
        picture = &_offscreen[key];
        if (picture->framebuffer == 0 && !makePicture(*picture, width, height)) {
            _offscreen.erase(key);
            picture = nullptr;
        }
    }
    // Recorded even when no picture could be made, so that endOffscreen() ends each one the way it
    // began: in a GL target or in the base class.
    _offscreenTargets.opened(picture != nullptr);
    if (!picture) {
        Renderer::beginOffscreen(width, height);
        return;
    }
    pushTarget({picture->framebuffer, width, height, true}, kTransparent);
    beginClipScope();
}

void GlesRenderer::endOffscreen(Image& pixels) {
    if (_offscreenTargets.open() == 0)
        return;
    if (!_offscreenTargets.closeIntoTarget()) {
        Renderer::endOffscreen(pixels);
        return;
    }
    const Target target = _targets.back();
    // Read while this picture is still the target; readTarget() flushes the quads that are waiting
    // for it.
    _offscreenTargets.readBack(pixels, target.width, target.height,
                               [&](std::uint8_t* rgba) { return readTarget(target, rgba); });
    popTarget();
    endClipScope();
    // Off-screen drawing outside any frame (a headless run's photo) counts as a frame of its own.
    if (_targets.empty())
        _textures.endFrame();
    else
        _textures.collect();
}

// Draws one pixel with each blending and both kinds of map, into a picture and into the surface.
// Drivers may finish preparing a program only at its first draw with a given state, and that delay
// then falls here.
void GlesRenderer::warmUp() {
    if (!prepare())
        return;
    const Color4B color{255, 255, 255, 255};
    const std::vector<QuadVertex> pixel{
        {{0, 0}, color, {}}, {{1, 0}, color, {}}, {{1, 1}, color, {}}, {{0, 1}, color, {}}};
    // Into a picture and into the surface, whose every frame starts cleared anyway.
    for (bool intoSurface : {false, true}) {
        beginFrame(1, 1, kTransparent, intoSurface);
        const GlesTextures::Place white = _textures.textureFor(*_white);
        // A turned map takes the program that interpolates texture coordinates; the texel is the same.
        for (const TexCoordMap& map : {kWhiteTexel, TexCoordMap{{0.5f, 0.5f}, {0, 1e-6f}, {1e-6f, 0}}})
            for (Blending blending : {Blending::None, Blending::Alpha, Blending::Additive}) {
                add(white, blending, pixel, map);
                flush();
            }
        endFrame();
    }
    // Waits until the GPU has done all of it, so that none of the work is left to run into the
    // first real frame.
    glFinish();
}

void GlesRenderer::beginFrame(int width, int height, const Color4B& clear, bool intoSurface) {
    if (!prepare())
        return;
    // Framebuffer 0 is GL's default one, the surface, whose first row in memory is its bottom row.
    Target target{0, width, height, false};
    if (!intoSurface) {
        // The frame's picture is kept from frame to frame and remade only when the size changes.
        if (_frame.width != width || _frame.height != height)
            deletePicture(_frame);
        if (_frame.framebuffer == 0 && !makePicture(_frame, width, height))
            return;
        target = {_frame.framebuffer, width, height, true};
    }
    _lastFrame = target;
    // These two totals run on across frames; endFrame() subtracts the values noted here. The draws
    // and vertices are counted from zero instead.
    _drawCallsAtFrameStart = _drawCalls;
    _shadedAtFrameStart = _shaded;
    _draws = 0;
    _vertices = 0;
    pushTarget(target, clear);
}

void GlesRenderer::endFrame() {
    flush();
    // The stack is empty if beginFrame() gave up before it had a target.
    if (!_targets.empty())
        popTarget();
    _lastFrameDrawCalls = static_cast<std::size_t>(_drawCalls - _drawCallsAtFrameStart);
    _lastFrameDraws = _draws;
    _lastFrameVertices = _vertices;
    _lastFrameShaded = static_cast<std::uint64_t>(std::llround(_shaded - _shadedAtFrameStart));
    _textures.endFrame();
}

bool GlesRenderer::readFrame(std::uint8_t* rgba) {
    // There is nothing to read before the first frame, without GL objects, or when the last
    // frame's picture has been deleted.
    if (_lastFrame.width <= 0 || !_prepared || (_lastFrame.rowsTopDown && _frame.framebuffer == 0))
        return false;
    return readTarget(_lastFrame, rgba);
}

void GlesRenderer::showFrame(int width, int height, const Rect& shown) {
    if (_frame.texture == 0)
        return;
    const Target surface{0, width, height, false};
    // Cleared to opaque black, which stays visible around `shown`.
    pushTarget(surface, {0, 0, 0, 255});
    const float x0 = shown.getMinX(), y0 = shown.getMinY(), x1 = shown.getMaxX(), y1 = shown.getMaxY();
    const Color4B white{255, 255, 255, 255};
    _solid.vertices = {
        {{x0, y0}, white, {}}, {{x1, y0}, white, {}}, {{x1, y1}, white, {}}, {{x0, y1}, white, {}}};
    const float wide = x1 - x0, high = y1 - y0;
    // Both sizes divide below, so an empty `shown` leaves just the black. The map gives (x - x0) /
    // wide: with x0 = 100 and wide = 200, x = 200 gives -0.5 + 200 / 200 = 0.5, the middle.
    if (wide > 0 && high > 0)
        add({_frame.texture}, Blending::None, _solid.vertices,
            {{-x0 / wide, -y0 / high}, {1 / wide, 0}, {0, 1 / high}});
    popTarget();
}

} // namespace engine
