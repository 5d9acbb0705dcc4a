// A frame's draws are kept and handed to the renderer at its end, leaving out whatever lies under the last
// opaque picture or colour that covers the whole frame unclipped, under a later upright opaque one, or
// outside the frame, its off-screen picture or its clip. Anything that could show through, or that does not
// reach every pixel, keeps what is under it.
#include "tests/engine/EngineTestSupport.h"

#include "engine/director/Director.h"
#include "engine/image/Image.h"
#include "engine/image/Texture2D.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Feeds draws and clips to a DrawList between begin and end and checks what comes out at a target
// renderer standing behind it. The target writes a line of text for each call it gets, naming a
// draw by its width, so the tests give the draws they expect to see different widths. Two tables
// go through the cases: one for covers of the whole frame, one for smaller covers and for the
// edges of the frame. Further tests look at clips, off-screen pictures, what the target is told
// about other draws, and a whole frame run by the director. Textures made here belong to the test
// and are released after the list has ended.
constexpr Size kFrame{40, 30};

// Writes what reaches it: draws by their size, clips as they come into force, off-screen pictures.
class TraceRenderer : public Renderer {
  public:
    // The width, cut to a whole number, is enough to tell the draws of a test apart; place, tint
    // and blend are not written.
    void drawTexture(const Texture2D&, const AffineTransform&, const Size& size, const Color4B&, bool, bool,
                     BlendMode) override {
        trace.push_back("texture " + std::to_string(static_cast<int>(size.width)));
    }
    void drawSolidRect(const AffineTransform&, const Size& size, const Color4B&) override {
        trace.push_back("rect " + std::to_string(static_cast<int>(size.width)));
    }
    void beginOffscreen(int width, int height) override {
        // Written before the base call, because that call can change the clip: the trace then
        // reads "offscreen", "no clip" in the order of cause and effect.
        trace.push_back("offscreen");
        Renderer::beginOffscreen(width, height);
    }
    void endOffscreen(Image& pixels) override {
        // Also written first, so a clip that comes back into force appears after the end of the
        // off-screen picture.
        trace.push_back("offscreen end");
        Renderer::endOffscreen(pixels);
    }
    std::vector<std::string> trace;

  protected:
    // Writes the clip in force, not the one asked for: a clip nested in another shows up with the
    // width that is left of it.
    void clipChanged() override {
        trace.push_back(isClipping() ? "clip " + std::to_string(static_cast<int>(getClip().size.width))
                                     : "no clip");
    }
};

// Makes a grey picture that is opaque but for one texel, whose alpha the caller chooses. With 255
// it is opaque throughout. The caller owns the result and has to release it.
Texture2D* picture(int width, int height, std::uint8_t alpha) {
    // The cast comes first, so the whole product is worked out as size_t and not as int.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 200);
    // Four bytes make a texel and the fourth is its alpha, hence the start at 3 and the step of 4.
    for (std::size_t i = 3; i < rgba.size(); i += 4)
        rgba[i] = 255;
    rgba[3] = alpha; // one corner texel
    auto* texture = new Texture2D();
    texture->initWithRawData(rgba.data(), width, height);
    return texture;
}

// An unturned, unfaded square of the picture at the origin.
void drawSquare(Renderer& renderer, const Texture2D& texture, float side) {
    renderer.drawTexture(texture, {}, {side, side}, {255, 255, 255, 255}, false, false, BlendMode::Alpha);
}

// Turns and scales a box of the given size around its own middle and then puts that middle on a
// chosen point. Turned by 0 degrees at scale 1, a 40 × 40 box about (25, 25) gets the offset 25 -
// 20 = 5 both ways.
AffineTransform turnedAbout(float degrees, float centreX, float centreY, float scale, float width,
                            float height) {
    const float radians = degrees * 3.14159265f / 180.0f;
    // The scale is folded into both factors, so the offsets worked out from them below are scaled
    // as well.
    const float c = std::cos(radians) * scale, s = std::sin(radians) * scale;
    // The box's centre lands on the given point.
    return {c, s, -s, c, centreX - (c * width - s * height) / 2, centreY - (s * width + c * height) / 2};
}

// One row of the cover table: what is drawn over a small opaque square, and whether the square may
// then be dropped.
struct CoverCase {
    const char* name;
    // Chooses between a plain colour and a picture. For a colour the tint alpha and the blend mode
    // below are not used.
    bool solidColour;
    AffineTransform nodeToWorld;
    Size size;
    std::uint8_t cornerAlpha; // of the picture, or the colour's alpha
    std::uint8_t tintAlpha;
    BlendMode blend;
    // Draws the cover inside a 50 × 50 clip, which is larger than the 40 × 30 frame and so cuts
    // nothing off.
    bool clipped;
    // When true, the trace must lack the square and leftOut must be 1; when false, the square must
    // come first and leftOut must be 0.
    bool leavesOutWhatIsUnder;
};

class DrawListCover : public ::testing::TestWithParam<CoverCase> {};

// Draws a 4 × 4 square at the origin, then the row's cover, and builds the expected trace from the
// same row, so each row checks both what is drawn and what is counted as left out.
TEST_P(DrawListCover, LeavesOutWhatIsUnderOnlyAnOpaqueCover) {
    const CoverCase& c = GetParam();
    TraceRenderer target;
    DrawList list;
    Texture2D* under = picture(4, 4, 255);
    Texture2D* top = picture(8, 8, c.cornerAlpha);
    list.begin(target, kFrame);
    drawSquare(list, *under, 4);
    // Opened after the square, so only the cover is clipped.
    if (c.clipped)
        list.pushClip({0, 0, 50, 50});
    if (c.solidColour)
        list.drawSolidRect(c.nodeToWorld, c.size, {10, 20, 30, c.cornerAlpha});
    else
        list.drawTexture(*top, c.nodeToWorld, c.size, {255, 255, 255, c.tintAlpha}, false, false, c.blend);
    if (c.clipped)
        list.popClip();
    // Up to here the list has only kept the draws; whether the square is needed can be told only
    // once the cover is known.
    list.end();
    const std::string topDraw =
        std::string(c.solidColour ? "rect " : "texture ") + std::to_string(static_cast<int>(c.size.width));
    std::vector<std::string> expected;
    if (!c.leavesOutWhatIsUnder)
        expected.push_back("texture 4");
    // The clip lines belong to the cover, so they come after the square when that is drawn.
    if (c.clipped)
        expected.push_back("clip 50");
    expected.push_back(topDraw);
    if (c.clipped)
        expected.push_back("no clip");
    EXPECT_EQ(target.trace, expected);
    EXPECT_EQ(list.leftOut(), c.leavesOutWhatIsUnder ? 1u : 0u);
    // Released only after end, as the kept draws refer to the textures until then.
    under->release();
    top->release();
}

// The scaled picture reaches from (-10, -5) to (50, 35), beyond the frame on all sides. Of the
// turned ones, 70 × 70 still holds the frame's corners, while 44 × 34 does not: seen along its own
// axes a corner lies about 23.9 from the middle, and half of 44 is 22. The picture a pixel short
// misses the frame's last column, yet the square under it lies within its 39 × 30 and is still
// dropped. An alpha of 254, in one texel, the tint or the colour, is enough to keep the square.
INSTANTIATE_TEST_SUITE_P(
    Table, DrawListCover,
    ::testing::Values(
        CoverCase{"OpaquePictureOverTheFrame", false, {}, {40, 30}, 255, 255, BlendMode::Alpha, false, true},
        CoverCase{"ScaledPictureBeyondTheFrame",
                  false,
                  {2, 0, 0, 2, -10, -5},
                  {30, 20},
                  255,
                  255,
                  BlendMode::Alpha,
                  false,
                  true},
        CoverCase{"TurnedPictureStillOverTheFrame",
                  false,
                  turnedAbout(20, 20, 15, 1, 70, 70),
                  {70, 70},
                  255,
                  255,
                  BlendMode::Alpha,
                  false,
                  true},
        CoverCase{"TurnedPictureLeavingACorner",
                  false,
                  turnedAbout(20, 20, 15, 1, 44, 34),
                  {44, 34},
                  255,
                  255,
                  BlendMode::Alpha,
                  false,
                  false},
        CoverCase{"PictureAPixelShort", false, {}, {39, 30}, 255, 255, BlendMode::Alpha, false, true},
        CoverCase{
            "PictureWithATranslucentTexel", false, {}, {40, 30}, 254, 255, BlendMode::Alpha, false, false},
        CoverCase{"FadedPicture", false, {}, {40, 30}, 255, 254, BlendMode::Alpha, false, false},
        CoverCase{"AddedPicture", false, {}, {40, 30}, 255, 255, BlendMode::Additive, false, false},
        CoverCase{"ClippedPicture", false, {}, {40, 30}, 255, 255, BlendMode::Alpha, true, true},
        CoverCase{"OpaqueColourOverTheFrame", true, {}, {41, 31}, 255, 255, BlendMode::Alpha, false, true},
        CoverCase{"TranslucentColour", true, {}, {41, 31}, 254, 255, BlendMode::Alpha, false, false}),
    [](const auto& info) { return info.param.name; });

TEST(DrawList, KeepsTheClipsOfWhatItDrawsAndBalancesThem) {
    TraceRenderer target;
    DrawList list;
    Texture2D* texture = picture(2, 2, 255);
    list.begin(target, kFrame);
    list.pushClip({0, 0, 20, 20});
    // Lies under the cover drawn next, so it is dropped together with its clip: no "clip 20"
    // appears in the trace.
    drawSquare(list, *texture, 1);
    list.popClip();
    list.drawSolidRect({}, {40, 30}, {0, 0, 0, 255}); // the cover
    list.pushClip({0, 0, 30, 30});
    // It spans 1 to 31 across and the outer clip ends at 30, so 1 to 30 is left.
    list.pushClip({1, 0, 30, 30}); // cut to 29 wide by the clip around it
    drawSquare(list, *texture, 2);
    list.popClip();
    // Drawn after the inner clip is closed, so the outer one of 30 must be back in force for it.
    drawSquare(list, *texture, 3);
    list.end(); // one clip left open by the scene: the target is left unclipped all the same
    EXPECT_EQ(target.trace, (std::vector<std::string>{"rect 40", "clip 30", "no clip", "clip 29", "texture 2",
                                                      "no clip", "clip 30", "texture 3", "no clip"}));
    // The list closes on the target whatever is still open, so an unbalanced scene cannot clip the
    // next frame.
    EXPECT_FALSE(target.isClipping());
    texture->release();
}

// Writes the covers each picture and colour is told of as it is drawn.
class CoverTraceRenderer : public Renderer {
  public:
    // The covers are read during the call, since they apply to the draw being made at that moment.
    void drawTexture(const Texture2D&, const AffineTransform&, const Size& size, const Color4B&, bool, bool,
                     BlendMode) override {
        record("texture", size);
    }
    void drawSolidRect(const AffineTransform&, const Size& size, const Color4B&) override {
        record("rect", size);
    }
    std::vector<std::string> trace;

  private:
    // Writes one line per draw, such as "texture 60 under 20,20 30x30": a corner and a size for
    // each opaque area drawn later. With no cover the line ends at "under".
    void record(const char* what, const Size& size) {
        std::string line = std::string(what) + " " + std::to_string(static_cast<int>(size.width)) + " under";
        for (std::size_t i = 0; i < laterCovers().count; ++i) {
            const Rect& cover = laterCovers().rects[i];
            line += " " + std::to_string(static_cast<int>(cover.getMinX())) + "," +
                    std::to_string(static_cast<int>(cover.getMinY())) + " " +
                    std::to_string(static_cast<int>(cover.size.width)) + "x" +
                    std::to_string(static_cast<int>(cover.size.height));
        }
        trace.push_back(line);
    }
};

TEST(DrawList, TellsEachPictureAndColourOfTheOpaqueDrawingAfterIt) {
    CoverTraceRenderer target;
    DrawList list;
    // One corner texel is wholly transparent, so this picture is no opaque cover itself.
    Texture2D* texture = picture(8, 8, 0);
    list.begin(target, {100, 100});
    // Reaches from 0 to 60, past the opaque square at 20 to 50, so it is drawn and told of that
    // cover instead of being left out.
    drawSquare(list, *texture, 60);
    list.drawSolidRect({1, 0, 0, 1, 10, 10}, {50, 40}, {0, 0, 0, 200}); // translucent: no cover
    // The one opaque draw, and the last: both draws before it are told of it, while it has nothing
    // after it and gets an empty list.
    list.drawSolidRect({1, 0, 0, 1, 20, 20}, {30, 30}, {0, 0, 0, 255});
    list.end();
    EXPECT_EQ(target.trace, (std::vector<std::string>{"texture 60 under 20,20 30x30",
                                                      "rect 50 under 20,20 30x30", "rect 30 under"}));
    texture->release();
}

TEST(DrawList, OffScreenDrawingHandsOverWhatItKeptAndPassesTheRestOn) {
    TraceRenderer target;
    DrawList list;
    Texture2D* texture = picture(2, 2, 255);
    list.begin(target, kFrame);
    list.pushClip({0, 0, 20, 20});
    drawSquare(list, *texture, 1);
    // An off-screen picture cannot wait for the end of the frame, so what was kept so far goes to
    // the target now, ahead of "offscreen".
    list.beginOffscreen(8, 8);
    // Drawn without a clip: the one of the frame does not apply inside the off-screen picture and
    // comes back into force after it.
    drawSquare(list, *texture, 2);
    Image pixels;
    list.endOffscreen(pixels);
    list.popClip();
    // It covers the frame, but the first square has already reached the target, so leftOut stays
    // 0.
    list.drawSolidRect({}, {40, 30}, {0, 0, 0, 255}); // too late to leave anything out
    list.end();
    EXPECT_EQ(target.trace, (std::vector<std::string>{"clip 20", "texture 1", "offscreen", "no clip",
                                                      "texture 2", "offscreen end", "clip 20", "no clip",
                                                      "clip 20", "no clip", "rect 40"}));
    // The size given at the start arrives in the image, so the call was passed on to the target
    // and not swallowed by the list.
    EXPECT_EQ(pixels.getWidth(), 8);
    EXPECT_EQ(list.leftOut(), 0u);
    texture->release();
}

// A 4 × 4 square drawn first, then something over it (or nothing), in a frame of 100 × 100.
struct HiddenCase {
    const char* name;
    Vec2 square; // where the square's lower-left corner goes
    // Adds the later draws. It is handed both textures and uses those it needs, so all the rows
    // share one form.
    void (*over)(DrawList&, const Texture2D& opaque, const Texture2D& framed);
    // Expected result; when false, the square must be missing and counted once as left out.
    bool drawsTheSquare;
};

// Large enough that none of the 40 × 40 covers used below fills it, so these rows test hiding by a
// smaller cover and not by one over the whole frame.
constexpr Size kLargeFrame{100, 100};

// Moves without turning or scaling, so a box of the given size stays upright.
AffineTransform at(float x, float y) {
    return {1, 0, 0, 1, x, y};
}

class DrawListHides : public ::testing::TestWithParam<HiddenCase> {};

// Draws the square, lets the row draw over it, and then looks for the square in the trace. The
// other lines of the trace are ignored, so a row needs to say only whether the square is seen.
TEST_P(DrawListHides, LeavesOutOnlyWhatCannotBeSeen) {
    const HiddenCase& c = GetParam();
    TraceRenderer target;
    DrawList list;
    Texture2D* square = picture(4, 4, 255);
    Texture2D* opaque = picture(40, 40, 255);
    // Transparent cells around opaque ones in its middle: (16, 16) to (48, 48).
    std::vector<std::uint8_t> rgba(64 * 64 * 4, 0);
    // Texels 8 to 55 are opaque both ways, which is more than the middle named above: cells at the
    // rim are opaque only in part, and such cells must not count as hiding anything.
    for (int y = 8; y < 56; ++y)
        for (int x = 8; x < 56; ++x)
            rgba[(static_cast<std::size_t>(y) * 64 + x) * 4 + 3] = 255;
    auto* framed = new Texture2D();
    framed->initWithRawData(rgba.data(), 64, 64);
    list.begin(target, kLargeFrame);
    list.drawTexture(*square, at(c.square.x, c.square.y), {4, 4}, {255, 255, 255, 255}, false, false,
                     BlendMode::Alpha);
    // Taken before the end and expected to be 0, which shows that the draw was kept and not passed
    // straight on.
    const std::size_t before = target.trace.size();
    c.over(list, *opaque, *framed);
    list.end();
    // Whole lines are compared, so "texture 40" from a cover is not mistaken for the square.
    const bool drawn = std::find(target.trace.begin(), target.trace.end(), "texture 4") != target.trace.end();
    EXPECT_EQ(drawn, c.drawsTheSquare);
    EXPECT_EQ(list.leftOut(), c.drawsTheSquare ? 0u : 1u);
    EXPECT_EQ(before, 0u) << "drawn before the frame's end";
    square->release();
    opaque->release();
    framed->release();
}

// Leaves the square alone, for the rows that test only the edges of the frame.
void nothing(DrawList&, const Texture2D&, const Texture2D&) {}
// Covers 5 to 45 both ways, the same area as the upright 40 × 40 pictures below.
void opaqueColour(DrawList& list, const Texture2D&, const Texture2D&) {
    list.drawSolidRect(at(5, 5), {40, 40}, {1, 2, 3, 255});
}
// One step below full alpha: a little of the square would still show, so it must be kept.
void translucentColour(DrawList& list, const Texture2D&, const Texture2D&) {
    list.drawSolidRect(at(5, 5), {40, 40}, {1, 2, 3, 254});
}
void opaquePicture(DrawList& list, const Texture2D& opaque, const Texture2D&) {
    list.drawTexture(opaque, at(5, 5), {40, 40}, {255, 255, 255, 255}, false, false, BlendMode::Alpha);
}
// The picture is opaque, but the alpha of the tint lets what is under it through.
void fadedPicture(DrawList& list, const Texture2D& opaque, const Texture2D&) {
    list.drawTexture(opaque, at(5, 5), {40, 40}, {255, 255, 255, 250}, false, false, BlendMode::Alpha);
}
void tintedTransparentPicture(DrawList& list, const Texture2D& opaque, const Texture2D&) {
    list.drawTexture(opaque, at(5, 5), {40, 40}, {255, 0, 0, 128}, false, false, BlendMode::Alpha);
}
// Additive drawing adds to the colours already there, so even a fully opaque picture does not hide
// them.
void addedPicture(DrawList& list, const Texture2D& opaque, const Texture2D&) {
    list.drawTexture(opaque, at(5, 5), {40, 40}, {255, 255, 255, 255}, false, false, BlendMode::Additive);
}
// The same square as the upright one, turned by 10 degrees about its middle (25, 25). The small
// square at 20 to 24 lies wholly beneath it but is kept all the same: a turned picture counts only
// when it covers the entire frame.
void turnedPicture(DrawList& list, const Texture2D& opaque, const Texture2D&) {
    list.drawTexture(opaque, turnedAbout(10, 25, 25, 1, 40, 40), {40, 40}, {255, 255, 255, 255}, false, false,
                     BlendMode::Alpha);
}
// The picture with opaque cells only in its middle, (21, 21) to (53, 53) in the world.
void framedPicture(DrawList& list, const Texture2D&, const Texture2D& framed) {
    // A square at 30 to 34 lies within the opaque middle and is hidden; one at 8 to 12 lies under
    // the clear rim and is kept.
    list.drawTexture(framed, at(5, 5), {64, 64}, {255, 255, 255, 255}, false, false, BlendMode::Alpha);
}
void opaquePictureInAClip(DrawList& list, const Texture2D& opaque, const Texture2D&) {
    // The picture is cut down to 8 to 38, which still contains the square at 10 to 14.
    list.pushClip({8, 8, 30, 30});
    opaquePicture(list, opaque, opaque);
    list.popClip();
}
void opaquePictureCutByAClip(DrawList& list, const Texture2D& opaque, const Texture2D&) {
    // Here the clip begins at 12, so the part of the square from 10 to 12 stays in view.
    list.pushClip({12, 8, 30, 30});
    opaquePicture(list, opaque, opaque);
    list.popClip();
}

// The covers end at 45: a square at 41 ends exactly there and is hidden, one at 42 sticks out by a
// pixel and one at 43 by two. At the frame's left edge, a square at -4 ends at 0 and shows
// nothing, while one at -3.4 reaches 0.6, past the middle of the first pixel, and has to be drawn.
// Squares starting at 100 or beyond are outside the 100 × 100 frame.
INSTANTIATE_TEST_SUITE_P(
    Table, DrawListHides,
    ::testing::Values(HiddenCase{"InTheFrame", {10, 10}, nothing, true},
                      HiddenCase{"UnderAnOpaqueColour", {10, 10}, opaqueColour, false},
                      HiddenCase{"PartlyUnderAnOpaqueColour", {43, 10}, opaqueColour, true},
                      HiddenCase{"UnderATranslucentColour", {10, 10}, translucentColour, true},
                      HiddenCase{"UnderAnOpaquePicture", {10, 10}, opaquePicture, false},
                      HiddenCase{"UnderTheEdgeOfAnOpaquePicture", {41, 41}, opaquePicture, false},
                      HiddenCase{"APixelBeyondAnOpaquePicture", {42, 10}, opaquePicture, true},
                      HiddenCase{"UnderAFadedPicture", {10, 10}, fadedPicture, true},
                      HiddenCase{"UnderATintedTransparentPicture", {10, 10}, tintedTransparentPicture, true},
                      HiddenCase{"UnderAnAddedPicture", {10, 10}, addedPicture, true},
                      HiddenCase{"UnderATurnedPicture", {20, 20}, turnedPicture, true},
                      HiddenCase{"UnderOpaqueCells", {30, 30}, framedPicture, false},
                      HiddenCase{"UnderTransparentCells", {8, 8}, framedPicture, true},
                      HiddenCase{"UnderAPictureInAClipAroundIt", {10, 10}, opaquePictureInAClip, false},
                      HiddenCase{"UnderAPictureCutByItsClip", {10, 10}, opaquePictureCutByAClip, true},
                      HiddenCase{"LeftOfTheFrame", {-4, 10}, nothing, false},
                      HiddenCase{"HalfAPixelIntoTheFrame", {-3.4f, 10}, nothing, true},
                      HiddenCase{"AboveTheFrame", {10, 100}, nothing, false},
                      HiddenCase{"BelowAndRightOfTheFrame", {101, -20}, nothing, false}),
    [](const auto& info) { return info.param.name; });

TEST(DrawList, LeavesOutWhatLiesOutsideItsClipOrItsOffScreenPicture) {
    TraceRenderer target;
    DrawList list;
    Texture2D* texture = picture(2, 2, 255);
    list.begin(target, kFrame);
    list.pushClip({10, 10, 10, 10});
    // It spans 0 to 2, while the clip begins at 10.
    drawSquare(list, *texture, 2); // outside the clip
    list.popClip();
    list.beginOffscreen(8, 8);
    // At 10 to 12 this would be inside the 40 × 30 frame, but the off-screen picture is only 8
    // wide, and that is the limit that counts here.
    list.drawTexture(*texture, at(10, 10), {2, 2}, {255, 255, 255, 255}, false, false, BlendMode::Alpha);
    // Spans 5 to 8 and so just fits.
    list.drawTexture(*texture, at(5, 5), {3, 3}, {255, 255, 255, 255}, false, false, BlendMode::Alpha);
    Image pixels;
    list.endOffscreen(pixels);
    // The same place as the draw left out above. Now that the off-screen picture is closed, the
    // frame's own limits apply again and it is drawn.
    list.drawTexture(*texture, at(10, 10), {4, 4}, {255, 255, 255, 255}, false, false, BlendMode::Alpha);
    list.end();
    EXPECT_EQ(target.trace, (std::vector<std::string>{"clip 10", "no clip", "offscreen", "no clip",
                                                      "texture 3", "offscreen end", "no clip", "texture 4"}));
    // The square outside the clip and the one outside the off-screen picture.
    EXPECT_EQ(list.leftOut(), 2u);
    texture->release();
}

// Uses the engine fixture, since this case needs a running scene and the director's own list.
class DrawListFrames : public enginetest::EngineTest {};

TEST_F(DrawListFrames, ABackdropUnderAnotherOneIsNotDrawn) {
    auto* view = enginetest::RecordingView::create({768, 1024});
    director().setOpenGLView(view);
    Scene* scene = runNewScene();
    // As large as the window, so an unscaled sprite of it can cover the frame exactly.
    Texture2D* texture = picture(768, 1024, 255);
    for (int i = 0; i < 2; ++i) {
        Sprite* backdrop = Sprite::createWithTexture(texture);
        // Puts the picture's corner, not its middle, on the sprite's position (0, 0), so that it
        // fills the window.
        backdrop->setAnchorPoint({0, 0});
        scene->addChild(backdrop);
    }
    Sprite* girl = Sprite::createWithTexture(texture);
    // At a quarter of the size it hides only part of the window, so the second backdrop is still
    // needed.
    girl->setScale(0.25f);
    scene->addChild(girl);
    // Gives up the test's own reference before the drawing, so the sprites have to hold the
    // texture themselves.
    texture->release();
    director().drawScene();
    // Three sprites but two draws: the first backdrop lies wholly under the second.
    ASSERT_EQ(view->renderer.calls.size(), 2u);
    // With no turning, a is the scale across: 1 for the backdrop and 0.25 for the small sprite,
    // which also shows their order.
    EXPECT_EQ(view->renderer.calls[0].transform.a, 1.0f);
    EXPECT_EQ(view->renderer.calls[1].transform.a, 0.25f);
}

} // namespace

namespace {

// Also writes what it is told ahead of the draws, and the pictures passed over.
class AheadRenderer : public TraceRenderer {
  public:
    // Marked "ahead", so that the trace tells a picture announced early from the same picture
    // being drawn.
    void uploadAhead(const Texture2D&, const AffineTransform&, const Size& size, const Color4B&) override {
        trace.push_back("ahead texture " + std::to_string(static_cast<int>(size.width)));
    }
    void uploadAheadSolidRect(const Color4B&) override { trace.push_back("ahead rect"); }
    // Called where the draw would have been, for a picture that is hidden by something later.
    void passOver(const Texture2D&, const AffineTransform&, const Size& size, const Color4B&) override {
        trace.push_back("pass over " + std::to_string(static_cast<int>(size.width)));
    }
};

} // namespace

// Every picture the frame draws or passes over is told before the first draw, in the order they come,
// so that a backend places them as the draws would; what lies under a full cover is not.
TEST(DrawList, TellsThePicturesAheadOfTheFirstDrawInTheirOrder) {
    AheadRenderer target;
    DrawList list;
    Texture2D* texture = picture(2, 2, 255);
    list.begin(target, kLargeFrame);
    // As the first draw it has nothing before it to drop, so all that follows is announced.
    list.drawSolidRect({}, {100, 100}, {0, 0, 0, 255}); // covers the frame: nothing before it is drawn
    list.drawTexture(*texture, at(10, 10), {4, 4}, {255, 255, 255, 255}, false, false, BlendMode::Alpha);
    // Spans 50 to 56, inside the opaque 40 to 70 drawn next. It is therefore not drawn, but it is
    // still announced and later passed over in its turn.
    list.drawTexture(*texture, at(50, 50), {6, 6}, {255, 255, 255, 255}, false, false, BlendMode::Alpha);
    list.drawSolidRect(at(40, 40), {30, 30}, {0, 0, 0, 255}); // over the 6 × 6 square
    // Lies clear of the square at 40 to 70, so it is drawn as usual.
    list.drawTexture(*texture, at(80, 10), {8, 8}, {255, 255, 255, 255}, false, false, BlendMode::Alpha);
    list.end();
    // The first five lines are the announcements, the other five the frame itself in the same
    // order, with "pass over 6" standing where the hidden draw would have come.
    EXPECT_EQ(target.trace, (std::vector<std::string>{"ahead rect", "ahead texture 4", "ahead texture 6",
                                                      "ahead rect", "ahead texture 8", "rect 100",
                                                      "texture 4", "pass over 6", "rect 30", "texture 8"}));
    texture->release();
}
