/*
 * Draws small scenes into render textures on a real off-screen view and probes single pixels of
 * the result. Each capture runs begin, visit, end, and only then is its image read. Probes are
 * given in world coordinates, with y pointing up, while the source pictures are filled from the
 * top row down. A table covers anchors, transforms, colours and drawing order; the tests after it
 * cover repeated captures, the window's own frame, texture updates, saving, and drawing with no
 * view at all.
 */
#include "render/HeadlessView.h"
#include "support/ScriptRun.h"

#include "engine/image/PictureFileWriter.h"
#include "engine/image/Texture2D.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <filesystem>
#include <functional>

using namespace engine;
using velvira_test::closeTo;
using velvira_test::worldPixel;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
// What a capture holds wherever nothing was drawn.
constexpr Color4B kNone{0, 0, 0, 0};

// A sprite of a picture whose pixel (x, y), y from the top, is colour(x, y).
Sprite* spriteOf(int width, int height, const std::function<Color4B(int, int)>& colour) {
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Color4B c = colour(x, y);
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    auto* texture = new Texture2D();
    texture->initWithRawData(rgba.data(), width, height);
    Sprite* sprite = Sprite::createWithTexture(texture);
    // Drops the reference from new. The sprite keeps the texture alive from here on.
    texture->release();
    return sprite;
}

Sprite* solid(int width, int height, Color4B colour) {
    return spriteOf(width, height, [=](int, int) { return colour; });
}

// Left half red, right half blue.
Sprite* leftRedRightBlue() {
    return spriteOf(16, 8, [](int x, int) { return x < 8 ? kRed : kBlue; });
}

// Top half red, bottom half blue.
Sprite* topRedBottomBlue() {
    return spriteOf(8, 16, [](int, int y) { return y < 8 ? kRed : kBlue; });
}

// A world position, y up, and the colour expected there.
struct Probe {
    int x, y;
    Color4B expected;
};

struct DrawCase {
    const char* name;
    // A function and not a finished node: the table is set up before any test runs, while the
    // nodes must be made once the fixture has its view.
    std::function<Node*()> build; // a node standing in the world (its parent is the root)
    std::vector<Probe> probes;
};

const DrawCase kDrawCases[] = {
    {"CentreAnchor",
     [] {
         Sprite* s = solid(8, 8, kRed);
         // The anchor is the centre, so the sprite covers 16 to 24 on both axes. The probes at 17
         // and 22 are inside, those at 14 and 25 outside.
         s->setPosition(20, 20);
         return s;
     },
     {{17, 17, kRed}, {22, 22, kRed}, {14, 20, kNone}, {25, 20, kNone}}},
    {"LowerLeftAnchor",
     [] {
         Sprite* s = solid(8, 8, kRed);
         // With the anchor in the corner the position is the lower left: the sprite covers x 10 to
         // 18 and y 30 to 38.
         s->setAnchorPoint({0, 0});
         s->setPosition(10, 30);
         return s;
     },
     {{11, 31, kRed}, {16, 36, kRed}, {9, 31, kNone}, {11, 39, kNone}}},
    {"ScaledPerAxis",
     [] {
         Sprite* s = solid(8, 8, kRed);
         s->setPosition(32, 32);
         // The sprite becomes 8 x 3 = 24 wide and 8 x 0.5 = 4 high, covering x 20 to 44 and y 30
         // to 34.
         s->setScale(3, 0.5f);
         return s;
     },
     {{21, 32, kRed}, {42, 32, kRed}, {32, 35, kNone}, {32, 28, kNone}}},
    {"RotatedClockwise",
     [] {
         // 20 wide, 4 high; turned 90° clockwise it stands 4 wide and 20 high.
         Sprite* s = solid(20, 4, kRed);
         s->setPosition(32, 32);
         // After the turn it covers x 30 to 34 and y 22 to 42, so the probes 8 pixels to either
         // side are empty and those 8 above and below are red.
         s->setRotation(90);
         return s;
     },
     {{32, 40, kRed}, {32, 24, kRed}, {40, 32, kNone}, {24, 32, kNone}}},
    {"RotationTurnsPictureClockwise",
     [] {
         // Left red, right blue: a quarter turn clockwise puts the red half on top.
         Sprite* s = leftRedRightBlue();
         s->setPosition(32, 32);
         s->setRotation(90);
         return s;
     },
     {{32, 37, kRed}, {32, 26, kBlue}}},
    {"PictureTopIsUp",
     [] {
         Sprite* s = topRedBottomBlue();
         s->setPosition(32, 32);
         return s;
     },
     {{32, 37, kRed}, {32, 26, kBlue}}},
    {"FlipX",
     [] {
         Sprite* s = leftRedRightBlue();
         s->setPosition(32, 32);
         // The sprite spans x 24 to 40. Its red half, on the left in the picture, now lies right
         // of 32.
         s->setFlippedX(true);
         return s;
     },
     {{27, 32, kBlue}, {37, 32, kRed}}},
    {"FlipY",
     [] {
         Sprite* s = topRedBottomBlue();
         s->setPosition(32, 32);
         s->setFlippedY(true);
         return s;
     },
     {{32, 37, kBlue}, {32, 26, kRed}}},
    {"OpacityKeepsColourStraight",
     [] {
         Sprite* s = solid(8, 8, kRed);
         s->setPosition(32, 32);
         // The opacity goes into alpha alone. A capture with premultiplied colour would hold a red
         // of 128 here instead of 255.
         s->setOpacity(128);
         return s;
     },
     {{32, 32, {255, 0, 0, 128}}}},
    {"ColourMultipliesPicture",
     [] {
         Sprite* s = solid(8, 8, {255, 255, 255, 255});
         s->setPosition(32, 32);
         // Each channel is scaled by the colour over 255, so a white picture takes on the colour
         // itself. Alpha stays at 255.
         s->setColor({0, 255, 128});
         return s;
     },
     {{32, 32, {0, 255, 128, 255}}}},
    {"ColourLayerFillsItsBox",
     [] {
         LayerColor* layer = LayerColor::create({0, 0, 255, 255}, 10, 6);
         // The layer's position is its lower left corner, unlike a sprite's: it covers x 5 to 15
         // and y 40 to 46.
         layer->setPosition(5, 40);
         return layer;
     },
     {{6, 41, kBlue}, {14, 45, kBlue}, {16, 41, kNone}, {6, 47, kNone}}},
    {"ChildrenInZOrder",
     [] {
         Node* root = Node::create();
         Sprite* top = solid(8, 8, kBlue);
         top->setPosition(32, 32);
         Sprite* bottom = solid(8, 8, kRed);
         bottom->setPosition(36, 32);
         // Blue covers x 28 to 36 and red 32 to 40. They overlap at 34, where the higher z must
         // win although it was added first; at 39 there is only red.
         root->addChild(top, 1); // added first, drawn last
         root->addChild(bottom, 0);
         return root;
     },
     {{34, 32, kBlue}, {39, 32, kRed}}},
    {"NegativeZDrawsBeneathParent",
     [] {
         Sprite* parent = solid(8, 8, kRed);
         parent->setPosition(32, 32);
         Sprite* under = solid(8, 8, kBlue);
         // A child's position counts from its parent's lower left corner, here (28, 28), and not
         // from the parent's anchor.
         under->setPosition(4, 4); // on the parent's centre
         under->setScale(2);
         // Scaled to 16 x 16 the child covers 24 to 40, so it shows around the parent at x = 26
         // and is hidden behind it at 32.
         parent->addChild(under, -1);
         return parent;
     },
     {{32, 32, kRed}, {26, 32, kBlue}}},
    {"ParentTransformCarriesChild",
     [] {
         Node* parent = Node::create();
         parent->setPosition(40, 10);
         // The parent's scale acts on the child's position as well as its size: 40 + 2 x 2 = 44,
         // 10 + 2 x 3 = 16, and 4 x 2 = 8 pixels a side.
         parent->setScale(2);
         Sprite* child = solid(4, 4, kRed);
         child->setAnchorPoint({0, 0});
         child->setPosition(2, 3); // world (44, 16)-(52, 24)
         parent->addChild(child);
         return parent;
     },
     {{45, 17, kRed}, {51, 23, kRed}, {43, 17, kNone}, {45, 25, kNone}}},
    {"HiddenSubtreeDrawsNothing",
     [] {
         Node* parent = Node::create();
         Sprite* child = solid(8, 8, kRed);
         child->setPosition(32, 32);
         parent->addChild(child);
         // Only the parent is hidden; the child's own flag is untouched, and still it must not be
         // drawn.
         parent->setVisible(false);
         return parent;
     },
     {{32, 32, kNone}}},
};

// GoogleTest finds this by the argument's type and prints the name of a failing case in place of
// the raw bytes of the struct.
void PrintTo(const DrawCase& c, std::ostream* out) {
    *out << c.name;
}

class DrawIntoRenderTexture : public HeadlessViewTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(DrawIntoRenderTexture, PixelsMatch) {
    const DrawCase& c = GetParam();
    Node* root = Node::create();
    // The root stays at the origin, unscaled, so the positions set in the table are world
    // positions.
    root->addChild(c.build());
    RenderTexture* target = RenderTexture::create(kSize, kSize);
    target->begin();
    target->visit(root);
    target->end();
    for (const Probe& p : c.probes)
        EXPECT_PRED3(closeTo, worldPixel(target->getImage(), p.x, p.y), p.expected, 3)
            << "at (" << p.x << ", " << p.y << ")";
}

INSTANTIATE_TEST_SUITE_P(Scenes, DrawIntoRenderTexture, ::testing::ValuesIn(kDrawCases),
                         [](const auto& info) { return std::string(info.param.name); });

using RenderTextureTest = HeadlessViewTest;

// Only the child is visited, yet it lands where its parent puts it, at 20 + 10 = 30. The second
// probe is where it would be if the parent were left out.
TEST_F(RenderTextureTest, NodeDrawsItsWorldTransformWhenItHasAParent) {
    Node* parent = Node::create();
    parent->setPosition(20, 0);
    Sprite* child = solid(8, 8, kRed);
    child->setPosition(10, 30); // world (30, 30)
    parent->addChild(child);
    RenderTexture* target = RenderTexture::create(kSize, kSize);
    target->begin();
    target->visit(child);
    target->end();
    EXPECT_PRED3(closeTo, worldPixel(target->getImage(), 30, 30), kRed, 3);
    EXPECT_PRED3(closeTo, worldPixel(target->getImage(), 10, 30), kNone, 3);
}

// Red added to blue gives (255, 0, 255). Ordinary blending of the opaque sprite would leave plain
// red.
TEST_F(RenderTextureTest, AdditiveBlendAddsOntoWhatIsBeneath) {
    Node* root = Node::create();
    LayerColor* blue = LayerColor::create({0, 0, 255, 255}, kSize, kSize);
    root->addChild(blue);
    Sprite* glow = solid(8, 8, kRed);
    glow->setPosition(32, 32);
    glow->setBlendMode(BlendMode::Additive);
    root->addChild(glow);
    RenderTexture* target = RenderTexture::create(kSize, kSize);
    target->begin();
    target->visit(root);
    target->end();
    EXPECT_PRED3(closeTo, worldPixel(target->getImage(), 32, 32), (Color4B{255, 0, 255, 255}), 3);
}

// The sprite moves between two captures into the same target. Its old place must be empty again,
// or pictures would pile up in a target that is used twice.
TEST_F(RenderTextureTest, EachBeginStartsTransparent) {
    Sprite* sprite = solid(8, 8, kRed);
    sprite->setPosition(32, 32);
    RenderTexture* target = RenderTexture::create(kSize, kSize);
    target->begin();
    target->visit(sprite);
    target->end();
    sprite->setPosition(10, 10);
    target->begin();
    target->visit(sprite);
    target->end();
    EXPECT_PRED3(closeTo, worldPixel(target->getImage(), 32, 32), kNone, 3);
    EXPECT_PRED3(closeTo, worldPixel(target->getImage(), 10, 10), kRed, 3);
}

TEST_F(RenderTextureTest, NodeShowsItsPictureCentredOnItsPosition) {
    RenderTexture* picture = RenderTexture::create(8, 8);
    Sprite* red = solid(8, 8, kRed);
    // The sprite stays at the origin, so its corner has to be the anchor for it to fill the whole
    // 8 x 8 target.
    red->setAnchorPoint({0, 0});
    picture->begin();
    picture->visit(red);
    picture->end();
    // The 8 x 8 picture then covers x 36 to 44 and y 16 to 24, which puts x = 45 and y = 25 just
    // outside.
    picture->setPosition(40, 20);

    RenderTexture* capture = RenderTexture::create(kSize, kSize);
    capture->begin();
    capture->visit(picture);
    capture->end();
    EXPECT_PRED3(closeTo, worldPixel(capture->getImage(), 37, 17), kRed, 3);
    EXPECT_PRED3(closeTo, worldPixel(capture->getImage(), 42, 22), kRed, 3);
    EXPECT_PRED3(closeTo, worldPixel(capture->getImage(), 45, 20), kNone, 3);
    EXPECT_PRED3(closeTo, worldPixel(capture->getImage(), 40, 25), kNone, 3);
}

// A capture draws to another target of another size. Afterwards the view must still read back the
// window's frame: the red sprite, and opaque black where the scene is empty.
TEST_F(RenderTextureTest, WindowFrameIsLeftAsItWasAfterAnOffscreenCapture) {
    Scene* scene = Scene::create();
    Sprite* red = solid(8, 8, kRed);
    red->setPosition(32, 32);
    scene->addChild(red);
    Director& director = Director::getInstance();
    director.runWithScene(scene);
    director.step();

    RenderTexture* capture = RenderTexture::create(16, 16);
    capture->begin();
    capture->visit(solid(4, 4, kBlue));
    capture->end();

    Image frame;
    ASSERT_TRUE(view->readFramePixels(frame));
    EXPECT_PRED3(closeTo, worldPixel(frame, 32, 32), kRed, 3);
    EXPECT_PRED3(closeTo, worldPixel(frame, 5, 5), (Color4B{0, 0, 0, 255}), 3);
}

TEST_F(RenderTextureTest, ChangedPixelsAreUploadedIntoTheSameTexture) {
    Sprite* sprite = solid(8, 8, kRed);
    sprite->setPosition(32, 32);
    auto& store = dynamic_cast<SdlRenderer&>(view->getRenderer()).getTextureStore();
    RenderTexture* capture = RenderTexture::create(kSize, kSize);
    capture->begin();
    capture->visit(sprite);
    capture->end();
    // Remembered after the first draw, to be compared with the texture in use after the change.
    SDL_Texture* first = store.textureFor(*sprite->getTexture());

    std::vector<std::uint8_t> blue(8 * 8 * 4);
    // Sets only blue and alpha of each pixel; red and green are zero from the vector's
    // construction.
    for (std::size_t i = 0; i < blue.size(); i += 4)
        blue[i + 2] = blue[i + 3] = 255;
    sprite->getTexture()->updateWithData(blue.data(), 8, 8);
    capture->begin();
    capture->visit(sprite);
    capture->end();
    EXPECT_PRED3(closeTo, worldPixel(capture->getImage(), 32, 32), kBlue, 3);
    // The same SDL texture must have taken the new pixels. A new one for each change would look
    // right on screen too, which is why the pointers are compared.
    EXPECT_EQ(store.textureFor(*sprite->getTexture()), first);
}

TEST_F(RenderTextureTest, SavedPngKeepsAlpha) {
    velvira_test::TempFolder folder;
    Sprite* half = solid(8, 8, {0, 255, 0, 255});
    half->setPosition(32, 32);
    half->setOpacity(100);
    RenderTexture* capture = RenderTexture::create(kSize, kSize);
    capture->begin();
    capture->visit(half);
    capture->end();
    std::vector<std::string> written;
    // The observer is set for the whole class and refers to a local vector. It is removed straight
    // after the save, before an ASSERT can leave the test and end that vector's life.
    RenderTexture::setSaveObserver([&](const std::string& path) { written.push_back(path); });
    std::string path = folder.file("photo.png");
    bool saved = capture->saveToFile(path);
    RenderTexture::setSaveObserver(nullptr);
    ASSERT_TRUE(saved);
    EXPECT_EQ(written, std::vector<std::string>{path});
    // The writer is finished, with nothing to report, before the file is read back.
    EXPECT_TRUE(PictureFileWriter::shared().finish().empty());

    Image read;
    velvira_test::readPicture(path, read);
    ASSERT_EQ(read.getWidth(), kSize);
    ASSERT_EQ(read.getHeight(), kSize);
    // Opacity 100 comes back as alpha 100 with the green still at 255, so the file holds straight
    // colour, not premultiplied. The empty corner must match exactly.
    EXPECT_PRED3(closeTo, worldPixel(read, 32, 32), (Color4B{0, 255, 0, 100}), 3);
    EXPECT_PRED3(closeTo, worldPixel(read, 2, 2), kNone, 0);
}

// A link planted where the photo is to go is not written through.
TEST_F(RenderTextureTest, ASavedPictureIsNotWrittenThroughALink) {
    velvira_test::TempFolder folder;
    RenderTexture* capture = RenderTexture::create(kSize, kSize);
    capture->begin();
    capture->end();
    const std::filesystem::path outside = folder.file("outside.png");
    // The link points to a file that does not exist. Writing through it would create that file, so
    // its absence at the end shows that nothing followed the link.
    std::filesystem::create_symlink(outside, folder.file("photo.png"));
    EXPECT_FALSE(capture->saveToFile(folder.file("photo.png")));
    // Finishing the writer first means that no write still waiting could create the file after the
    // check.
    PictureFileWriter::shared().finish();
    EXPECT_FALSE(std::filesystem::exists(outside));
}

// Uses no fixture, so it resets the director itself: at the start to be sure that no view is left,
// at the end for the tests that follow.
TEST(RenderTextureWithoutView, GivesATransparentPicture) {
    Director::getInstance().reset();
    Sprite* red = solid(8, 8, kRed);
    red->setPosition(4, 4);
    RenderTexture* capture = RenderTexture::create(8, 8);
    capture->begin();
    capture->visit(red);
    capture->end();
    // Even with nothing to draw on, the image has its full size, 8 x 8 x 4 = 256 bytes, so callers
    // can read pixels from it. The size is asserted before a pixel is looked up.
    ASSERT_EQ(capture->getImage().getDataLen(), 8u * 8u * 4u);
    EXPECT_PRED3(closeTo, worldPixel(capture->getImage(), 4, 4), kNone, 0);
    Director::getInstance().reset();
}

} // namespace
