/*
 * Builds node trees from layout JSON, given as text or as files in a temporary asset folder, and
 * checks both the nodes and the log lines that come out. Text goes through the fixture's load(),
 * which names it "test.json" in messages; files go through createNode(), which takes the ".csb"
 * name and finds the ".json" file. Malformed layouts must give null and an error with its place,
 * while a missing picture or particle file only warns. The loader, the Director and the log are
 * shared by the tests, so the fixture resets the latter two after each one, and loops clear the
 * log before reading its last line.
 */
#include "engine/layout/LayoutLoader.h"

#include "TempAssets.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/layout/LayoutDescription.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Resets the Director and the log after each test, so that cached pictures or old messages do not
// reach the next one.
class LayoutLoaderTest : public ::testing::Test {
  protected:
    void TearDown() override {
        Director::getInstance().reset();
        Log::clear();
    }

    // Builds straight from text without a file on disk; "test.json" only serves as the name that
    // messages begin with.
    static Node* load(const std::string& text) {
        return LayoutLoader::getInstance().createNodeFromString(text, "test.json");
    }
    // Null when nothing was logged, which is why the tests assert on it before reading a field. It
    // points into the log itself, so it must not be used after the log is cleared.
    static const LogLine* lastLine() { return Log::lines().empty() ? nullptr : &Log::lines().back(); }

    // Files written here are found by the loader under their bare names.
    TempAssets assets;
};

} // namespace

// One layout sets the fields of each node kind to values that differ from the defaults, so a field
// the loader forgets shows up.
TEST_F(LayoutLoaderTest, EveryFieldReachesTheNode) {
    assets.writePicture("face.png", 6, 4);
    assets.write("glow.plist", "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>"
                               "<key>maxParticles</key><real>10</real></dict></plist>");
    assets.write("girl.json", R"({
        "type": "node", "name": "root", "tag": 7, "z": 3, "position": [10.5, -20],
        "anchor": [0.25, 0.75], "size": [768, 1024], "scale": [2, 3], "rotation": 30,
        "visible": false, "opacity": 128, "color": [10, 20, 30], "comment": "for people",
        "children": [
            {"type": "sprite", "name": "face", "picture": "face.png", "flipX": true, "flipY": true,
             "anchor": [0, 1], "scale": 0.5},
            {"type": "layer", "name": "cover", "size": [100, 50], "position": [1, 2]},
            {"type": "colorLayer", "name": "white", "color": [255, 255, 255], "opacity": 200,
             "size": [30, 40]},
            {"type": "particleSystem", "name": "glow", "particles": "glow.plist", "position": [5, 6]}
        ]
    })");

    // Asked for as "girl.csb" and answered from "girl.json".
    Node* root = LayoutLoader::getInstance().createNode("girl.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_STREQ(root->getTypeName(), "Node");
    EXPECT_EQ(root->getName(), "root");
    EXPECT_EQ(root->getTag(), 7);
    EXPECT_EQ(root->getLocalZOrder(), 3);
    EXPECT_EQ(root->getPosition(), Vec2(10.5f, -20));
    EXPECT_EQ(root->getAnchorPoint(), Vec2(0.25f, 0.75f));
    EXPECT_EQ(root->getContentSize(), Size(768, 1024));
    EXPECT_EQ(root->getScaleX(), 2);
    EXPECT_EQ(root->getScaleY(), 3);
    EXPECT_EQ(root->getRotation(), 30);
    EXPECT_FALSE(root->isVisible());
    EXPECT_EQ(root->getOpacity(), 128);
    EXPECT_EQ(root->getColor(), Color3B(10, 20, 30));
    // Stops the test here if a child is lacking, before the look-ups below use the children.
    ASSERT_EQ(root->getChildrenCount(), 4u);

    // The cast gives null for another kind of node, so this also proves that "sprite" makes a
    // Sprite.
    auto* face = nodeCast<Sprite>(root->getChildByName("face"));
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getPictureName(), "face.png");
    // Taken from the 6 × 4 picture; a layout may not give a sprite a "size" of its own.
    EXPECT_EQ(face->getContentSize(), Size(6, 4));
    EXPECT_TRUE(face->isFlippedX());
    EXPECT_TRUE(face->isFlippedY());
    EXPECT_EQ(face->getAnchorPoint(), Vec2(0, 1));
    // A single number sets both axes, whereas the root's pair [2, 3] set them apart.
    EXPECT_EQ(face->getScaleX(), 0.5f);
    EXPECT_EQ(face->getScaleY(), 0.5f);

    Node* cover = root->getChildByName("cover");
    EXPECT_STREQ(cover->getTypeName(), "Layer");
    EXPECT_EQ(cover->getContentSize(), Size(100, 50));
    EXPECT_EQ(cover->getPosition(), Vec2(1, 2));

    Node* white = root->getChildByName("white");
    // "colorLayer" in a layout stands for the engine's LayerColor, and "layer" for Layer.
    EXPECT_STREQ(white->getTypeName(), "LayerColor");
    EXPECT_EQ(white->getColor(), Color3B(255, 255, 255));
    EXPECT_EQ(white->getOpacity(), 200);
    EXPECT_EQ(white->getContentSize(), Size(30, 40));

    auto* glow = nodeCast<ParticleSystem>(root->getChildByName("glow"));
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->getFileName(), "glow.plist");
    // Read from the plist, so the particle file was really parsed and not just named.
    EXPECT_EQ(glow->getDescription().maxParticles, 10);
    EXPECT_EQ(glow->getPosition(), Vec2(5, 6));
    // An empty log also shows that "comment" is an accepted field: an unknown one would be an
    // error. The first line's text is only fetched when the check fails, when there is one.
    EXPECT_TRUE(Log::lines().empty()) << Log::lines().front().text;
}

// A node loaded with nothing but its "type" must equal the one the engine's own create function
// makes.
TEST_F(LayoutLoaderTest, FieldsLeftOutKeepTheEngineDefaultsOfTheKind) {
    // Set before the table below creates its nodes, so that both sides see the same window. It
    // differs from the 768 × 1024 design size, so a default following the window cannot be
    // mistaken for a fixed one.
    Director::getInstance().setWinSize({720, 1280});
    struct Case {
        const char* type;
        Node* engineMade;
    } cases[] = {
        {"node", Node::create()},
        {"sprite", Sprite::create()},
        {"layer", Layer::create()},
        {"colorLayer", LayerColor::create()},
        {"particleSystem", ParticleSystem::createWithDescription({})},
    };
    for (const Case& c : cases) {
        // Gives {"type": "node"} for the first case, and likewise for the others.
        Node* loaded = load(std::string(R"({"type": ")") + c.type + "\"}");
        ASSERT_NE(loaded, nullptr) << c.type;
        Node* expected = c.engineMade;
        EXPECT_STREQ(loaded->getTypeName(), expected->getTypeName()) << c.type;
        EXPECT_EQ(loaded->getAnchorPoint(), expected->getAnchorPoint()) << c.type;
        EXPECT_EQ(loaded->getContentSize(), expected->getContentSize()) << c.type;
        EXPECT_EQ(loaded->getPosition(), expected->getPosition()) << c.type;
        EXPECT_EQ(loaded->getOpacity(), expected->getOpacity()) << c.type;
        EXPECT_EQ(loaded->getColor(), expected->getColor()) << c.type;
        // From here on most values are written out instead of compared, as they are the same for
        // the five kinds.
        EXPECT_EQ(loaded->getTag(), Node::INVALID_TAG) << c.type;
        EXPECT_EQ(loaded->getName(), "") << c.type;
        EXPECT_EQ(loaded->getScaleX(), 1) << c.type;
        EXPECT_EQ(loaded->getScaleY(), 1) << c.type;
        EXPECT_TRUE(loaded->isVisible()) << c.type;
        EXPECT_EQ(loaded->isIgnoreAnchorPointForPosition(), expected->isIgnoreAnchorPointForPosition())
            << c.type;
    }
    // The fixture's TearDown does not set the window size, so the test puts it back itself.
    Director::getInstance().setWinSize({768, 1024});
}

// Children are sorted by z, and equal z keeps the order of the file. A child without "z" counts as
// 0, so "a", "c" and "e" stay in a row between "b" at -1 and "d" at 2.
TEST_F(LayoutLoaderTest, ChildrenKeepFileOrderWithinTheirZ) {
    Node* root = load(R"({"type": "node", "children": [
        {"type": "node", "name": "a"},
        {"type": "node", "name": "b", "z": -1},
        {"type": "node", "name": "c", "z": 0},
        {"type": "node", "name": "d", "z": 2},
        {"type": "node", "name": "e", "children": [
            {"type": "node", "name": "e1"}, {"type": "sprite", "name": "e2"}]}
    ]})");
    ASSERT_NE(root, nullptr);
    std::string order;
    for (Node* child : root->getChildren())
        order += child->getName() + " ";
    EXPECT_EQ(order, "b a c e d ");
    Node* e = root->getChildByName("e");
    ASSERT_EQ(e->getChildrenCount(), 2u);
    EXPECT_EQ(e->getChildren()[0]->getName(), "e1");
    EXPECT_EQ(e->getChildren()[1]->getName(), "e2");
}

// Each text has one fault, and the message names its place: line and column where the JSON cannot
// be parsed, otherwise a JSON Pointer, in which "/children/2/scale" is the third child's scale and
// a key "a/b~" becomes "a~1b~0". Number faults differ by size: 1e999 is too large for a double and
// fails in the parser, 1e300 fits a double but not a float, and 3000000000 is above the largest
// 32-bit int.
TEST_F(LayoutLoaderTest, BadInputIsLoggedWithItsPlaceAndGivesNull) {
    struct Case {
        std::string text;
        // Only the beginning of the expected line, so the parser's own wording and the lists of
        // allowed types may change without breaking the test.
        std::string message;
    } cases[] = {
        {"", "test.json: line 1, column 1: malformed JSON: "},
        {"{\n  \"type\": \"node\",\n  \"name\": oops\n}", "test.json: line 3, column 11: malformed JSON: "},
        {R"({"type": "node", "x": 1e999})", "test.json: line 1, column 27: malformed JSON: number overflow"},
        {"[1, 2]", "test.json: /: a node must be a JSON object"},
        {R"({"name": "girl"})", "test.json: /: missing \"type\" (one of \"node\", \"sprite\", \"layer\", "
                                "\"colorLayer\", \"particleSystem\")"},
        {R"({"type": 3})", "test.json: /type: must be a string, one of"},
        {R"({"type": "node", "children": [{"type": "button"}]})",
         "test.json: /children/0/type: unknown node type \"button\", expected one of"},
        {R"({"type": "node", "children": [{"type": "node"}, {"type": "node"}, {"type": "node", "scale": "big"}]})",
         "test.json: /children/2/scale: must be a number or [x, y]"},
        {R"({"type": "node", "position": [1]})", "test.json: /position: must be [x, y]"},
        {R"({"type": "node", "position": [1, "2"]})", "test.json: /position/1: must be a number"},
        {R"({"type": "node", "size": [1, 2, 3]})", "test.json: /size: must be [width, height]"},
        {R"({"type": "node", "opacity": 256})", "test.json: /opacity: must be a whole number from 0 to 255"},
        {R"({"type": "node", "opacity": 0.5})", "test.json: /opacity: must be a whole number from 0 to 255"},
        {R"({"type": "node", "color": [1, 2, -3]})",
         "test.json: /color/2: must be a whole number from 0 to 255"},
        {R"({"type": "node", "color": "red"})", "test.json: /color: must be [r, g, b]"},
        {R"({"type": "node", "tag": 3000000000})", "test.json: /tag: must be a whole number"},
        {R"({"type": "node", "z": "top"})", "test.json: /z: must be a whole number"},
        {R"({"type": "node", "rotation": 1e300})", "test.json: /rotation: is out of range"},
        {R"({"type": "node", "visible": 1})", "test.json: /visible: must be true or false"},
        {R"({"type": "node", "name": 5})", "test.json: /name: must be a string"},
        {R"({"type": "node", "children": {"type": "node"}})",
         "test.json: /children: must be an array of nodes"},
        {R"({"type": "node", "postion": [1, 2]})", "test.json: /postion: unknown field \"postion\""},
        {R"({"type": "node", "a/b~": 1})", "test.json: /a~1b~0: unknown field \"a/b~\""},
        {R"({"type": "sprite", "picture": "a.png", "size": [10, 10]})",
         "test.json: /size: a sprite takes its picture's size; remove \"size\""},
        {R"({"type": "node", "picture": "a.png"})",
         "test.json: /picture: \"picture\" belongs to sprites, not to a node"},
        {R"({"type": "layer", "flipX": true})",
         "test.json: /flipX: \"flipX\" belongs to sprites, not to a layer"},
        {R"({"type": "sprite", "particles": "a.plist"})",
         "test.json: /particles: \"particles\" belongs to particle systems, not to a sprite"},
    };
    for (const Case& c : cases) {
        // Without this, a case that logs nothing would be judged by the line of the case before.
        Log::clear();
        // One bad node refuses the whole layout: with a fault in the third child, the first two
        // are not returned either.
        EXPECT_EQ(load(c.text), nullptr) << c.text;
        const LogLine* line = lastLine();
        ASSERT_NE(line, nullptr) << c.text;
        EXPECT_EQ(line->level, LogLevel::Error) << c.text;
        EXPECT_EQ(line->tag, "layout");
        // A logged line shorter than the expected beginning is compared whole and so fails, as
        // substr cuts at the end of the text.
        EXPECT_EQ(line->text.substr(0, c.message.size()), c.message) << c.text;
    }
}

TEST_F(LayoutLoaderTest, NestingIsAcceptedUpToTheLimitAndRefusedBeyond) {
    // Wraps a lone node in the given number of parents. nested(2) is a node in a node in the root,
    // so the number counts levels below the root and the text holds one node more than that.
    auto nested = [](int levels) {
        std::string text;
        for (int i = 0; i < levels; ++i)
            text += R"({"type": "node", "children": [)";
        text += R"({"type": "node"})";
        // Closes the children array and the object of each parent opened above.
        for (int i = 0; i < levels; ++i)
            text += "]}";
        return text;
    };
    // The limit itself still passes; one level more is the first to be refused.
    EXPECT_NE(load(nested(kMaxLayoutDepth)), nullptr);
    EXPECT_EQ(load(nested(kMaxLayoutDepth + 1)), nullptr);
    ASSERT_NE(lastLine(), nullptr);
    // Searched for inside the line, because the place in front of it is a long path through the
    // nested children.
    EXPECT_NE(lastLine()->text.find(": nodes nested deeper than 64 levels"), std::string::npos);
}

// A layout of a million nodes would take hundreds of megabytes: it is refused before any node is built.
TEST_F(LayoutLoaderTest, NodesAreAcceptedUpToTheBudgetAndRefusedBeyond) {
    // A root with nodes - 1 children, so the root counts towards the total: flat(3) gives two
    // children. The first child goes without the leading comma, which would make the JSON
    // malformed.
    auto flat = [](std::size_t nodes) {
        std::string text = R"({"type": "node", "children": [)";
        for (std::size_t i = 1; i < nodes; ++i)
            text += i == 1 ? R"({"type": "node"})" : R"(, {"type": "node"})";
        return text + "]}";
    };
    Node* full = load(flat(kMaxLayoutNodes));
    ASSERT_NE(full, nullptr);
    // The root takes one place of the budget, leaving 4095 of 4096 for its children.
    EXPECT_EQ(full->getChildrenCount(), kMaxLayoutNodes - 1);
    // Just past the budget, and far past it.
    for (std::size_t nodes : {kMaxLayoutNodes + 1, std::size_t{1000000}}) {
        Log::clear();
        EXPECT_EQ(load(flat(nodes)), nullptr) << nodes;
        ASSERT_NE(lastLine(), nullptr);
        // Compared whole: the message gives no place, as the fault lies in the number of nodes and
        // not in one of them.
        EXPECT_EQ(lastLine()->text, "test.json: more than 4096 nodes, the most a layout may hold: refused");
    }
}

TEST_F(LayoutLoaderTest, MissingFileIsAnErrorNamingIt) {
    EXPECT_EQ(LayoutLoader::getInstance().createNode("nowhere.csb"), nullptr);
    ASSERT_NE(lastLine(), nullptr);
    EXPECT_EQ(lastLine()->level, LogLevel::Error);
    // rfind with start 0 can only match at the beginning, so this tests for a prefix.
    EXPECT_EQ(lastLine()->text.rfind("missing layout \"nowhere.csb\"", 0), 0u) << lastLine()->text;
}

TEST_F(LayoutLoaderTest, ErrorsInAFileNameTheFileFound) {
    // write() returns the path of the file, which the message is expected to begin with.
    std::string path = assets.write("mask_UI.json", R"({"type": "node", "tag": "one"})");
    EXPECT_EQ(LayoutLoader::getInstance().createNode("mask_UI.csb"), nullptr);
    ASSERT_NE(lastLine(), nullptr);
    // The path of the ".json" file that was read, not the ".csb" name asked for, so the message
    // leads to the file to edit.
    EXPECT_EQ(lastLine()->text, path + ": /tag: must be a whole number");
}

// A lacking asset, unlike a malformed layout, does not refuse the tree: the node stays, keeps its
// other fields and is merely empty.
TEST_F(LayoutLoaderTest, MissingPictureOrParticleFileWarnsAndKeepsTheNode) {
    Node* root = load(R"({"type": "node", "children": [
        {"type": "sprite", "name": "lost", "picture": "lost.png", "position": [3, 4]},
        {"type": "particleSystem", "name": "sparkle", "particles": "lost.plist"}]})");
    ASSERT_NE(root, nullptr);
    auto* lost = nodeCast<Sprite>(root->getChildByName("lost"));
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->getTexture(), nullptr);
    EXPECT_EQ(lost->getContentSize(), Size(0, 0));
    EXPECT_EQ(lost->getPosition(), Vec2(3, 4));
    auto* sparkle = nodeCast<ParticleSystem>(root->getChildByName("sparkle"));
    ASSERT_NE(sparkle, nullptr);
    // Without its file the emitter has a description that allows no particles.
    EXPECT_EQ(sparkle->getDescription().maxParticles, 0);
    EXPECT_TRUE(Log::contains(
        "layout", "test.json: /children/0/picture: missing picture \"lost.png\", the sprite stays empty"));
    EXPECT_TRUE(Log::contains(
        "layout", "test.json: /children/1/particles: cannot load \"lost.plist\", the emitter stays idle"));
    // The two messages above must be below Error level, the level used for layouts that are
    // refused.
    for (const LogLine& line : Log::lines())
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

// A layout's pictures are read without building it, and asked for ahead they are decoded by the time
// the layout is built, which then only takes them over.
TEST_F(LayoutLoaderTest, ALayoutsPicturesAreFoundAndDecodedAheadWithoutBuildingIt) {
    assets.writePicture("bg.png", 6, 4);
    assets.writePicture("hand.png", 3, 2);
    assets.write("room.json", R"({"type": "node", "children": [
        {"type": "sprite", "picture": "bg.png"},
        {"type": "node", "children": [{"type": "sprite", "name": "hand", "picture": "hand.png"}]}]})");
    // Names come in file order, including those of nested children: "hand.png" belongs to a sprite
    // two levels down.
    EXPECT_EQ(LayoutLoader::getInstance().picturesOf("room.csb"),
              (std::vector<std::string>{"bg.png", "hand.png"}));
    // An unknown layout gives an empty list and logs the same error as building it would.
    EXPECT_TRUE(LayoutLoader::getInstance().picturesOf("nowhere.csb").empty());
    ASSERT_NE(lastLine(), nullptr);
    EXPECT_EQ(lastLine()->text.rfind("missing layout \"nowhere.csb\"", 0), 0u) << lastLine()->text;

    TextureCache& cache = Director::getInstance().getTextureCache();
    // The unknown second name must not keep the first layout's pictures from being decoded.
    LayoutLoader::getInstance().prefetchPictures({"room.csb", "nowhere.csb"});
    // The counts below are only settled once the requested decoding has finished.
    cache.waitForPrefetched();
    EXPECT_EQ(cache.size(), 0u) << "nothing is cached before it is built";
    EXPECT_EQ(cache.prefetchedCount(), 2u);
    // Four bytes for each pixel: (24 + 6) × 4 = 120.
    EXPECT_EQ(cache.prefetchedBytes(), (6u * 4 + 3u * 2) * 4);
    // write() is used here for the path it returns, and the file is then deleted. With both
    // pictures gone from disk, the build can only succeed from what was decoded ahead.
    std::filesystem::remove(assets.write("bg.png", ""));
    std::filesystem::remove(assets.write("hand.png", "")); // what is built now was decoded ahead
    Node* root = LayoutLoader::getInstance().createNode("room.csb");
    ASSERT_NE(root, nullptr);
    // The second child has no name, so it is reached by its index.
    auto* hand = nodeCast<Sprite>(root->getChildren().at(1)->getChildByName("hand"));
    ASSERT_NE(hand, nullptr);
    ASSERT_NE(hand->getTexture(), nullptr);
    EXPECT_EQ(hand->getContentSize(), Size(3, 2));
    // Building takes the pictures out of the prefetched store, so none are left waiting.
    EXPECT_EQ(cache.prefetchedCount(), 0u);
}
