// Pictures: RGBA images (top row first), PNG writing and reading with alpha, missing and broken
// files giving empty images with a warning, textures shared per file name, sprites sized by their
// picture.
#include "support/PngHeader.h"
#include "support/TempFolder.h"
#include "tests/engine/EngineTestSupport.h"

#include "engine/assets/FileUtils.h"
#include "engine/image/Image.h"
#include "engine/image/PngCodec.h"
#include "engine/image/Texture2D.h"
#include "engine/scene/Sprite.h"

#include <png.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace engine;

namespace {
class ImageTest : public enginetest::EngineTest {
  protected:
    velvira_test::TempFolder folder{"image"};
    void SetUp() override {
        EngineTest::SetUp();
        FileUtils::getInstance().setAssetRoot(folder.path().string());
    }
    // A w x h picture whose pixel (x, y) is (x, y, x + y, 255 - x).
    static Image* pattern(int w, int h) {
        auto* image = new Image();
        image->initWithSize(w, h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint8_t* p = image->getData() + (y * w + x) * 4;
                p[0] = static_cast<std::uint8_t>(x);
                p[1] = static_cast<std::uint8_t>(y);
                p[2] = static_cast<std::uint8_t>(x + y);
                p[3] = static_cast<std::uint8_t>(255 - x);
            }
        return image;
    }
    bool sawWarningAbout(const std::string& file) {
        for (const LogLine& line : Log::lines())
            if (line.level == LogLevel::Warning && line.text.find(file) != std::string::npos)
                return true;
        return false;
    }
};
} // namespace

TEST_F(ImageTest, ANewImageIsTransparentRgba) {
    Image image;
    ASSERT_TRUE(image.initWithSize(3, 2));
    EXPECT_EQ(image.getWidth(), 3);
    EXPECT_EQ(image.getHeight(), 2);
    EXPECT_EQ(image.getDataLen(), 24u);
    for (std::size_t i = 0; i < image.getDataLen(); ++i)
        EXPECT_EQ(image.getData()[i], 0);
    EXPECT_FALSE(image.initWithSize(0, 5));
}

TEST_F(ImageTest, APngRoundTripKeepsEveryByteIncludingAlpha) {
    Image* image = pattern(17, 9);
    std::string path = folder.file("round.png");
    ASSERT_TRUE(image->saveToFile(path));
    Image back;
    ASSERT_TRUE(back.initWithImageFile("round.png"));
    EXPECT_EQ(back.getWidth(), 17);
    EXPECT_EQ(back.getHeight(), 9);
    ASSERT_EQ(back.getDataLen(), image->getDataLen());
    EXPECT_EQ(std::memcmp(back.getData(), image->getData(), back.getDataLen()), 0);
    image->release();
}

TEST_F(ImageTest, TheFirstRowIsTheTopOfThePicture) {
    // Write a 1 x 2 PNG with libpng directly: red on top, blue below.
    std::uint8_t rows[] = {255, 0, 0, 255, 0, 0, 255, 128};
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = 1;
    png.height = 2;
    png.format = PNG_FORMAT_RGBA;
    std::string path = folder.file("topdown.png");
    ASSERT_TRUE(png_image_write_to_file(&png, path.c_str(), 0, rows, 0, nullptr));
    Image image;
    ASSERT_TRUE(image.initWithImageFile("topdown.png"));
    const std::uint8_t* p = image.getData();
    EXPECT_EQ(p[0], 255); // top pixel red
    EXPECT_EQ(p[2], 0);
    EXPECT_EQ(p[6], 255); // bottom pixel blue, half transparent
    EXPECT_EQ(p[7], 128);
}

TEST_F(ImageTest, GreyAndPalettePicturesBecomeRgba) {
    std::uint8_t grey[] = {0, 100, 200, 255};
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = 2;
    png.height = 2;
    png.format = PNG_FORMAT_GRAY;
    std::string path = folder.file("grey.png");
    ASSERT_TRUE(png_image_write_to_file(&png, path.c_str(), 0, grey, 0, nullptr));
    Image image;
    ASSERT_TRUE(image.initWithImageFile("grey.png"));
    ASSERT_EQ(image.getDataLen(), 16u);
    EXPECT_EQ(image.getData()[4 * 2 + 3], 255); // opaque
}

TEST_F(ImageTest, AMissingPictureGivesAnEmptyImageAndAWarning) {
    Image image;
    EXPECT_FALSE(image.initWithImageFile("nothing_here.png"));
    EXPECT_EQ(image.getDataLen(), 0u);
    EXPECT_TRUE(image.isEmpty());
    EXPECT_TRUE(sawWarningAbout("nothing_here.png"));
}

TEST_F(ImageTest, ABrokenPictureGivesAnEmptyImageAndAWarning) {
    std::ofstream(folder.file("broken.png")) << "this is not a png";
    Image image;
    EXPECT_FALSE(image.initWithImageFile("broken.png"));
    EXPECT_EQ(image.getDataLen(), 0u);
    EXPECT_TRUE(sawWarningAbout("broken.png"));
    EXPECT_FALSE(decodePng({}).error.empty());
}

TEST_F(ImageTest, WritingToAFolderThatDoesNotExistFailsCleanly) {
    Image* image = pattern(2, 2);
    EXPECT_FALSE(image->saveToFile(folder.file("no/such/folder/x.png")));
    Image empty;
    EXPECT_FALSE(empty.saveToFile(folder.file("empty.png")));
    image->release();
}

TEST_F(ImageTest, TexturesAreSharedPerFileName) {
    Image* image = pattern(4, 3);
    ASSERT_TRUE(image->saveToFile(folder.file("pic.png")));
    image->release();
    TextureCache& cache = director().getTextureCache();
    Texture2D* a = cache.addImage("pic.png");
    Texture2D* b = cache.addImage("pic.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a->getPixelsWide(), 4);
    EXPECT_EQ(a->getPixelsHigh(), 3);
    EXPECT_EQ(cache.addImage("missing.png"), nullptr);
    Sprite* s1 = Sprite::create("pic.png");
    Sprite* s2 = Sprite::create("pic.png");
    EXPECT_EQ(s1->getTexture(), s2->getTexture());
    EXPECT_EQ(s1->getContentSize(), Size(4, 3));
}

TEST_F(ImageTest, SettingASpritesPictureReplacesTheTextureAndTheSize) {
    Image* small = pattern(4, 3);
    Image* big = pattern(10, 20);
    ASSERT_TRUE(small->saveToFile(folder.file("small.png")));
    ASSERT_TRUE(big->saveToFile(folder.file("big.png")));
    small->release();
    big->release();
    Sprite* sprite = Sprite::create("small.png");
    EXPECT_EQ(sprite->getContentSize(), Size(4, 3));
    sprite->setTexture("big.png");
    EXPECT_EQ(sprite->getContentSize(), Size(10, 20));
    EXPECT_EQ(sprite->getPictureName(), "big.png");
    EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 10);
}

TEST_F(ImageTest, AMissingSpritePictureIsAnEmptySpriteAndAWarning) {
    Sprite* sprite = Sprite::create("ghost.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(0, 0));
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_TRUE(sawWarningAbout("ghost.png"));
    // Drawing it does nothing and does not crash.
    enginetest::RecordingRenderer renderer;
    sprite->visit(renderer, AffineTransform::identity());
    EXPECT_TRUE(renderer.calls.empty());
}

TEST_F(ImageTest, ATextureMadeFromAnImageKeepsItsPixels) {
    Image* image = pattern(5, 5);
    auto* texture = new Texture2D();
    ASSERT_TRUE(texture->initWithImage(image));
    std::uint64_t version = texture->getVersion();
    EXPECT_EQ(texture->getPixels().size(), 100u);
    EXPECT_EQ(texture->getPixels()[4 * 6 + 2], 2);
    image->getData()[0] = 77;
    ASSERT_TRUE(texture->updateWithData(image->getData(), 5, 5));
    EXPECT_EQ(texture->getPixels()[0], 77);
    EXPECT_GT(texture->getVersion(), version);
    Image empty;
    auto* none = new Texture2D();
    EXPECT_FALSE(none->initWithImage(&empty));
    none->release();
    texture->release();
    image->release();
}

namespace {

// A small valid PNG whose header claims width x height.
std::vector<std::uint8_t> pngClaiming(const std::string& path, std::uint32_t width, std::uint32_t height) {
    const std::uint8_t pixel[4] = {1, 2, 3, 255};
    EXPECT_EQ(encodePngFile(path, 1, 1, pixel), "");
    std::ifstream in(path, std::ios::binary);
    const std::string bytes = velvira_test::withClaimedSize(
        {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}, width, height);
    return {bytes.begin(), bytes.end()};
}

} // namespace

// A header past the documented size is refused before any pixel is allocated, with the size named.
TEST_F(ImageTest, APictureTooLargeIsRefusedFromItsHeader) {
    struct Case {
        std::uint32_t width, height;
        bool refused;
    } cases[] = {{65536, 16383, true}, {16385, 1, true}, {1, 16385, true}, {8193, 8192, true}, {1, 1, false}};
    for (const Case& c : cases) {
        DecodedPicture picture = decodePng(pngClaiming(folder.file("claim.png"), c.width, c.height));
        const std::string size = std::to_string(c.width) + " x " + std::to_string(c.height);
        EXPECT_EQ(picture.error.find(size + " pixels, past the limit") != std::string::npos, c.refused)
            << size << ": " << picture.error;
        EXPECT_EQ(picture.rgba.empty(), c.refused) << size;
    }
}

TEST_F(ImageTest, ATextureTakesOverTheDecodedPixels) {
    Image* image = pattern(3, 2);
    const std::uint8_t* pixels = image->getData();
    Texture2D texture;
    ASSERT_TRUE(texture.initWithPixels(image->takeData(), 3, 2));
    EXPECT_EQ(texture.getPixels().data(), pixels);
    EXPECT_TRUE(image->isEmpty());
    image->release();
}

// The cached pictures stay within the cache's budget: one nothing else holds makes room for the next,
// and a picture that does not fit beside those in use is refused with its file named.
TEST_F(ImageTest, TheTextureCacheKeepsItsPicturesWithinItsBudget) {
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        Image* image = pattern(16, 16);
        ASSERT_TRUE(image->saveToFile(folder.file(name)));
        image->release();
    }
    TextureCache cache;
    cache.setPictureBudget(2 * 16 * 16 * 4);
    Texture2D* a = cache.addImage("a.png");
    ASSERT_NE(a, nullptr);
    a->retain(); // on stage
    ASSERT_NE(cache.addImage("b.png"), nullptr);
    EXPECT_EQ(cache.pictureBytes(), 2u * 16 * 16 * 4);

    ASSERT_NE(cache.addImage("c.png"), nullptr); // b is held by nothing else: dropped
    EXPECT_EQ(cache.getTextureForKey("b.png"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("a.png"), a);
    EXPECT_FALSE(sawWarningAbout("c.png"));

    cache.getTextureForKey("c.png")->retain();
    EXPECT_EQ(cache.addImage("b.png"), nullptr);
    EXPECT_TRUE(sawWarningAbout("b.png"));
    EXPECT_EQ(cache.pictureBytes(), 2u * 16 * 16 * 4);
    cache.getTextureForKey("c.png")->release();
    a->release();
}

// Pictures decoded ahead together are the ones addImage then gives, decoded as it would; a broken one
// is told once, when it is asked for; one past the budget waits for the room addImage makes.
TEST_F(ImageTest, PicturesDecodedAheadAreTakenOverByTheCache) {
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        Image* image = pattern(8 + name[0] - 'a', 5);
        ASSERT_TRUE(image->saveToFile(folder.file(name)));
        image->release();
    }
    std::ofstream(folder.file("broken.png")) << "this is not a png";
    TextureCache cache;
    cache.preload({"a.png", "b.png", "broken.png", "c.png", "a.png", "nowhere.png"});
    EXPECT_EQ(cache.size(), 0u);
    EXPECT_FALSE(sawWarningAbout("broken.png"));
    for (const char* name : {"a.png", "b.png", "c.png"})
        std::filesystem::remove(folder.file(name)); // what addImage gives now was decoded ahead
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        Texture2D* texture = cache.addImage(name);
        ASSERT_NE(texture, nullptr) << name;
        Image* expected = pattern(8 + name[0] - 'a', 5);
        EXPECT_EQ(
            texture->getPixels(),
            std::vector<std::uint8_t>(expected->getData(), expected->getData() + expected->getDataLen()));
        expected->release();
        EXPECT_EQ(texture->getFileName(), name);
    }
    EXPECT_EQ(cache.addImage("broken.png"), nullptr);
    std::size_t warnings = 0;
    for (const LogLine& line : Log::lines())
        warnings += line.text.find("broken.png") != std::string::npos;
    EXPECT_EQ(warnings, 1u);

    for (const char* name : {"a.png", "b.png", "c.png"}) {
        Image* image = pattern(8 + name[0] - 'a', 5);
        ASSERT_TRUE(image->saveToFile(folder.file(name)));
        image->release();
    }
    TextureCache tight;
    tight.setPictureBudget(8 * 5 * 4 + 10 * 5 * 4); // a and c, not all three
    tight.preload({"a.png", "b.png", "c.png"});
    Texture2D* a = tight.addImage("a.png");
    ASSERT_NE(a, nullptr);
    a->retain();
    EXPECT_NE(tight.addImage("b.png"), nullptr);
    EXPECT_NE(tight.addImage("c.png"), nullptr); // b dropped to make room
    EXPECT_EQ(tight.getTextureForKey("b.png"), nullptr);
    EXPECT_LE(tight.pictureBytes(), 8u * 5 * 4 + 10 * 5 * 4);
    a->release();
}

// Each prefetch names all that is wanted next: what an earlier one decoded and nothing took is
// dropped, and what would take the cache past its budget is left to addImage.
TEST_F(ImageTest, APrefetchDropsWhatTheLastOneDecodedAndStaysWithinTheBudget) {
    for (const char* name : {"a.png", "b.png", "c.png"}) {
        Image* image = pattern(8 + name[0] - 'a', 5);
        ASSERT_TRUE(image->saveToFile(folder.file(name)));
        image->release();
    }
    TextureCache cache;
    cache.setPictureBudget(8 * 5 * 4 + 10 * 5 * 4); // a and c, not all three
    cache.prefetch({"a.png", "b.png", "c.png", "nowhere.png"});
    cache.waitForPrefetched();
    EXPECT_EQ(cache.prefetchedCount(), 2u); // a and b; c would not fit beside them
    EXPECT_EQ(cache.prefetchedBytes(), 8u * 5 * 4 + 9u * 5 * 4);

    cache.prefetch({"b.png", "c.png"});
    cache.waitForPrefetched();
    EXPECT_EQ(cache.prefetchedCount(), 1u) << "a is dropped; c still does not fit beside b";
    std::filesystem::remove(folder.file("b.png"));
    Texture2D* b = cache.addImage("b.png");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getPixelsWide(), 9);
    EXPECT_EQ(cache.prefetchedCount(), 0u);

    cache.prefetch({"a.png"});
    std::filesystem::remove(folder.file("a.png"));
    cache.prefetch({});
    EXPECT_EQ(cache.prefetchedCount(), 0u);
    EXPECT_EQ(cache.addImage("a.png"), nullptr) << "dropped, so read again";
    EXPECT_TRUE(sawWarningAbout("a.png"));
}

// A texture made from prefetched pixels knows its transparent and opaque parts as one made here does.
TEST_F(ImageTest, APrefetchedTextureKnowsItsCellsAsOneDecodedHere) {
    auto* image = new Image();
    image->initWithSize(40, 20); // transparent, with an opaque block in its first cells
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image->getData()[(y * 40 + x) * 4 + 3] = 255;
    ASSERT_TRUE(image->saveToFile(folder.file("cells.png")));
    image->release();
    TextureCache here;
    Texture2D* decodedHere = here.addImage("cells.png");
    TextureCache ahead;
    ahead.prefetch({"cells.png"});
    ahead.waitForPrefetched();
    Texture2D* prefetched = ahead.addImage("cells.png");
    ASSERT_NE(decodedHere, nullptr);
    ASSERT_NE(prefetched, nullptr);
    EXPECT_EQ(prefetched->getPixels(), decodedHere->getPixels());
    const PictureCells& expected = decodedHere->getCells();
    const PictureCells& cells = prefetched->getCells();
    ASSERT_EQ(cells.columns(), expected.columns());
    ASSERT_EQ(cells.rows(), expected.rows());
    for (int row = 0; row < cells.rows(); ++row)
        for (int column = 0; column < cells.columns(); ++column)
            EXPECT_EQ(cells.at(column, row), expected.at(column, row)) << column << ", " << row;
    EXPECT_EQ(cells.shownTexels(), expected.shownTexels());
    EXPECT_NE(cells.at(0, 0), CellCover::Transparent);
}
