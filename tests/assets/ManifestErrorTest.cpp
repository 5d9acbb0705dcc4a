/*
 * Feeds broken input to the asset generator at three levels and pins down what it says about it. A
 * table of bad manifests goes through loadManifest one row at a time, two clashing manifests go
 * through buildPack, and bad files or arguments go through runGenerator, where the exit status and
 * the error stream are checked. The messages are part of what is tested, so a change of wording in
 * the generator means a change here.
 */
#include "assets/generator/GeneratorCommand.h"
#include "assets/generator/Manifest.h"
#include "assets/generator/PackBuilder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

namespace {

// One row of the table: a manifest text and the complaint it must cause.
struct BadManifest {
    // Also becomes the test's name, so it has to be unique and hold only letters, digits and
    // spaces.
    const char* what;
    const char* text;
    // Looked for as a substring, so a row may give the whole line from the file's name on, or just
    // the telling part.
    const char* message; // what the error must say after the file's name
};

// Limits are tested by values beyond them. For "corner too round" the box is 4 x 2, so half its
// smaller side is 1 and a radius of 3 must be refused. In "inaudible note" the first note, 440, is
// fine and 12000 is above the limit of 10000, so every note has to be checked, not just the first.
const BadManifest kBadManifests[] = {
    {"not JSON", R"({"pictures": [)", "bad.json: not valid JSON"},
    {"not an object", R"([1, 2])", "bad.json: must be a JSON object"},
    {"typo at the top", R"({"picture": []})", "bad.json: unknown field \"picture\""},
    {"empty", R"({})", "bad.json: lists no \"pictures\" and no \"sounds\""},
    {"no size", R"({"pictures": [{"file": "a.png", "label": "a"}]})",
     "bad.json: pictures[0] \"a.png\": \"size\" is missing"},
    {"fractional size", R"({"pictures": [{"file": "a.png", "size": [10.5, 4], "label": "a"}]})",
     "\"size\" must be [width, height] in whole pixels"},
    {"zero size", R"({"pictures": [{"file": "a.png", "size": [0, 4], "label": "a"}]})",
     "\"size\" must be between 1 and 4096"},
    {"path in the name", R"({"pictures": [{"file": "x/a.png", "size": [4, 4], "label": "a"}]})",
     "\"x/a.png\" must be a plain file name"},
    {"picture as sound", R"({"pictures": [{"file": "a.mp3", "size": [4, 4], "label": "a"}]})",
     "\"a.mp3\" must end in one of .png, .jpg"},
    {"draws nothing", R"({"pictures": [{"file": "a.png", "size": [4, 4]}]})", "draws nothing"},
    {"unknown shape",
     R"({"pictures": [{"file": "a.png", "size": [4, 4], "shapes": [{"type": "hexagon", "fill": "#fff"}]}]})",
     "pictures[0] \"a.png\": shapes[0]: unknown shape type \"hexagon\""},
    {"bad colour", R"({"pictures": [{"file": "a.png", "size": [4, 4], "background": "pink"}]})",
     "\"background\": colour must be \"#rrggbb\" or \"#rrggbbaa\", not \"pink\""},
    {"bad hex digit", R"({"pictures": [{"file": "a.png", "size": [4, 4], "background": "#ff00zz"}]})",
     "not \"#ff00zz\""},
    {"no paint",
     R"({"pictures": [{"file": "a.png", "size": [4, 4], "shapes": [{"type": "ellipse", "center": [2, 2], "radius": 1}]}]})",
     "shapes[0]: needs a \"fill\" or an \"outline\""},
    {"bad gradient",
     R"({"pictures": [{"file": "a.png", "size": [4, 4], "background": {"gradient": ["#ffffff", "#000000"], "direction": "up"}}]})",
     "\"direction\" must be \"vertical\", \"horizontal\" or \"radial\""},
    {"corner too round",
     R"({"pictures": [{"file": "a.png", "size": [4, 4], "shapes": [{"type": "rect", "box": [0, 0, 4, 2], "radius": 3, "fill": "#fff"}]}]})",
     "\"radius\" must be between 0 and half the box's smaller side"},
    {"sound without duration", R"({"sounds": [{"name": "a.mp3", "frequency": 440}]})",
     "bad.json: sounds[0] \"a.mp3\": \"duration\" is missing"},
    {"inaudible", R"({"sounds": [{"name": "a.mp3", "frequency": 5, "duration": 0.1}]})",
     "frequencies must be between 20 and 10000 Hz"},
    {"too long", R"({"sounds": [{"name": "a.mp3", "frequency": 440, "duration": 60}]})",
     "\"duration\" must be at most 10 s"},
    {"notes and a frequency",
     R"({"sounds": [{"name": "a.mp3", "notes": [440, 660], "frequency": 440, "duration": 1}]})",
     "give either \"notes\" or \"frequency\""},
    {"one note", R"({"sounds": [{"name": "a.mp3", "notes": [440], "duration": 1}]})",
     "\"notes\" must list at least 2 frequencies"},
    {"inaudible note", R"({"sounds": [{"name": "a.mp3", "notes": [440, 12000], "duration": 1}]})",
     "frequencies must be between 20 and 10000 Hz"},
    {"negative volume", R"({"sounds": [{"name": "a.mp3", "frequency": 440, "duration": 1, "volume": -1}]})",
     "\"volume\" must be greater than 0"},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BadManifest. Without it a failing row would be printed as raw bytes.
void PrintTo(const BadManifest& bad, std::ostream* out) {
    *out << bad.what;
}

class ManifestErrors : public ::testing::TestWithParam<BadManifest> {};

} // namespace

// Each row is written to a file named bad.json, the name that the expected messages use.
TEST_P(ManifestErrors, NameTheFileAndTheProblem) {
    velvira_test::TempFolder folder;
    auto file = folder.write("bad.json", GetParam().text);
    try {
        assetgen::loadManifest(file);
        // Reached only when loadManifest returned normally. An exception of another type isn't
        // caught here and fails the test by itself.
        FAIL() << "accepted a manifest with " << GetParam().what;
    } catch (const assetgen::ManifestError& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
        // rfind with position 0 can match only at the very start, so this is a "starts with" test.
        // The message must open with the bare file name, not with the temporary folder's path.
        EXPECT_EQ(std::string(e.what()).rfind("bad.json: ", 0), 0u) << e.what();
    }
}

// Test names may not contain spaces, so "no size" becomes no_size.
INSTANTIATE_TEST_SUITE_P(Table, ManifestErrors, ::testing::ValuesIn(kBadManifests),
                         [](const ::testing::TestParamInfo<BadManifest>& info) {
                             std::string name = info.param.what;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// The two entries differ in extension, x.png and x.jpg, yet clash because pictures are stored as
// .png. The message therefore speaks of x.png even though room.json asked for x.jpg.
TEST(PackBuilder, TwoManifestsMakingOneFileNameBoth) {
    velvira_test::TempFolder sources, out;
    auto first =
        sources.write("logo.json", R"({"pictures": [{"file": "x.png", "size": [2, 2], "label": "x"}]})");
    auto second =
        sources.write("room.json", R"({"pictures": [{"file": "x.jpg", "size": [2, 2], "label": "x"}]})");
    EXPECT_THROW(
        {
            try {
                // The order matters: logo.json comes first and owns the name, so room.json is the
                // one blamed.
                assetgen::buildPack({out.path(), "", {first, second}, {}});
            } catch (const assetgen::ManifestError& e) {
                EXPECT_STREQ(e.what(), "room.json: \"x.png\" is already made by logo.json");
                // Thrown on so that EXPECT_THROW sees it; the inner catch is there just to check
                // the text.
                throw;
            }
        },
        assetgen::ManifestError);
}

TEST(GeneratorCommand, BadManifestExitsNonZeroWithTheReason) {
    velvira_test::TempFolder sources, out;
    auto file = sources.write("broken.json", R"({"sounds": [{"name": "a.mp3", "duration": 1}]})");
    std::ostringstream said, complained;
    int status = assetgen::runGenerator({"--out", out.path().string(), "--manifests", file.string()}, said,
                                        complained);
    EXPECT_EQ(status, assetgen::kExitBadManifest);
    // The whole output is compared, from the program's name to the line end, so a second message
    // would fail the test too.
    EXPECT_EQ(complained.str(),
              "velvira_asset_gen: broken.json: sounds[0] \"a.mp3\": \"frequency\" is missing\n");
}

TEST(GeneratorCommand, UsageErrorsExitWithTwo) {
    // In turn: no arguments, an option without its value, a stray word, and an unknown option.
    for (std::vector<std::string> args : {std::vector<std::string>{},
                                          {"--out"},
                                          {"--out", "x", "stray"},
                                          {"--out", "x", "--colour", "red"}}) {
        std::ostringstream said, complained;
        EXPECT_EQ(assetgen::runGenerator(args, said, complained), assetgen::kExitUsage);
        EXPECT_NE(complained.str().find("usage: velvira_asset_gen"), std::string::npos);
    }
}
