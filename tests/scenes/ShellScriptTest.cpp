// Scripted runs of the real game on the placeholder pack: logo, title, the play scene of every room,
// the menu with its moves between rooms, the show state and the photo screen.
#include "engine/base/Geometry.h"
#include "tests/support/ScriptRun.h"

#include <gtest/gtest.h>

using nlohmann::json;
using velvira_test::runScript;
using velvira_test::ScriptRun;

namespace {

// From the logo to the skin-care room: the logo's 1.5 s, the start button's spin, the loading picture
// and the room's 3-second intro scroll, during which it refuses every touch.
const char* kToSkinCare = "wait 1.7\n"
                          "tap @begin2_start\n"
                          "wait 4.0\n";
// Next-room buttons from the skin-care room to the dress-up room, behind the white fades.
const char* kToDressUp = "tap @pic:anniu2.png\n"
                         "wait 1.0\n"
                         "tap @pic:anniu2.png\n"
                         "wait 1.2\n";

// Walks the tree depth first, taking a node before its children, so matches come out in the order
// of the dump. It stores pointers into the dump instead of copies, which lets callers read the
// other fields of a match.
void collect(const json& node, const std::string& key, const json& value, std::vector<const json*>& out) {
    // The key is looked for first because reading a missing key of a const json object is not
    // allowed, and not every node has a picture, a name or a tag. The value is compared as json,
    // so the same search serves strings and numbers.
    if (node.contains(key) && node[key] == value)
        out.push_back(&node);
    // Read without a check, so each node of a dump must carry a children entry, an empty one on a
    // leaf.
    for (const json& child : node["children"])
        collect(child, key, value, out);
}

// Searches from the root of the dumped scene. The result points into the dump, so the dump must
// outlive it; the tests keep theirs in a ScriptRun for the whole test body.
std::vector<const json*> nodesWith(const json& dump, const std::string& key, const json& value) {
    std::vector<const json*> found;
    collect(dump["scene"], key, value, found);
    return found;
}

// For checks that make sense on a single node. With several matches it records a failure and still
// returns the first one, so the test goes on and reports its other checks as well.
const json& only(const json& dump, const std::string& key, const json& value) {
    // Static, since the function returns a reference that must stay valid after the call even when
    // nothing matched.
    static const json none = json::object();
    auto found = nodesWith(dump, key, value);
    EXPECT_EQ(found.size(), 1u) << key << " = " << value;
    return found.empty() ? none : *found[0];
}

std::size_t countHostCalls(const ScriptRun& run, const std::string& method) {
    std::size_t n = 0;
    // A comparison is a bool and adds 0 or 1. Host events that carry another method name add
    // nothing.
    for (const json& e : run.eventsOf("host"))
        n += e["method"] == method;
    return n;
}

// Effects played and background music started with this file (preloads do not count).
std::size_t countPlayed(const ScriptRun& run, const std::string& file) {
    std::size_t n = 0;
    // The file alone would not do: sound events of other operations can carry the same file name,
    // so the operation has to be one of the two that start playing.
    for (const json& e : run.eventsOf("sound"))
        n += e["file"] == file && (e["operation"] == "playEffect" || e["operation"] == "playBackgroundMusic");
    return n;
}

// Runs a script with the default options. A bad exit status is recorded without ending the test,
// so callers assert the number of dumps before they index them. Tests that need their own window
// size call runScript themselves and check the status there.
ScriptRun play(const std::string& script) {
    ScriptRun run = runScript(script);
    EXPECT_EQ(run.exitStatus, 0) << run.error;
    return run;
}

} // namespace

TEST(ShellScriptTest, LogoThenTitleThenTheSkinCareRoom) {
    // The first dump, at 1.4 s, falls just before the logo's 1.5 s are over and the second, at 1.7
    // s, just after. The second tap comes 0.1 s after the first, while the button still spins, and
    // the last dump 0.7 s after that.
    ScriptRun run = play("wait 1.4\ndump logo.json\nwait 0.3\ndump title.json\n"
                         "tap @begin2_start\nwait 0.1\ntap @begin2_start\nwait 0.7\ndump room.json\n");
    // Fatal, because the lines below index the dumps and a script that stopped early would leave
    // fewer.
    ASSERT_EQ(run.dumps.size(), 3u);
    EXPECT_EQ(nodesWith(run.dumps[0], "class", "LogoMediator").size(), 1u);
    EXPECT_EQ(nodesWith(run.dumps[1], "class", "StartScene").size(), 1u);
    const json& room = run.dumps[2];
    // The skin-care room has index 1 and the makeup room 0, so the index does not tell the order
    // in which the rooms are visited.
    EXPECT_EQ(room["state"]["houseIndex"], 1);
    EXPECT_EQ(room["state"]["isrefresh"], false);
    for (const char* part : {"GameScene", "GameBGLayer", "GameMain", "MenuLayer"})
        EXPECT_EQ(nodesWith(room, "class", part).size(), 1u) << part;
    // The second tap during the spin did nothing more: one button sound, one room.
    EXPECT_EQ(countPlayed(run, "buttonup.mp3"), 1u);
    EXPECT_EQ(countPlayed(run, "bg_makeup.mp3"), 1u);
}

// Goes two rooms forward and two back with a dump in each, so the makeup room is checked when
// reached from either side.
TEST(ShellScriptTest, NextAndPreviousButtonsFollowTheRooms) {
    ScriptRun run = play(std::string(kToSkinCare) + "dump mask.json\n" +
                         "tap @pic:anniu2.png\nwait 1.0\ndump makeup.json\n" +
                         "tap @pic:anniu2.png\nwait 1.2\ndump dressup.json\n" +
                         "tap @pic:anniu1.png\nwait 1.0\ndump back-makeup.json\n" +
                         "tap @pic:anniu1.png\nwait 1.0\ndump back-mask.json\n");
    ASSERT_EQ(run.dumps.size(), 5u);
    // Skin care, makeup, dress-up, then makeup and skin care again: the indexes the five dumps
    // must show, in script order.
    const int rooms[] = {1, 0, 2, 0, 1};
    for (std::size_t i = 0; i < 5; ++i) {
        const json& dump = run.dumps[i];
        // Adds the dump's number to each failure message, since the same checks run for all five
        // rooms.
        SCOPED_TRACE(i);
        EXPECT_EQ(dump["state"]["houseIndex"], rooms[i]);
        auto next = nodesWith(dump, "picture", "anniu2.png");
        auto prev = nodesWith(dump, "picture", "anniu1.png");
        EXPECT_EQ(next.size(), 1u);
        // The skin-care room is the first one and has nothing before it, so there the previous
        // button must be missing altogether, not just hidden.
        EXPECT_EQ(prev.size(), rooms[i] == 1 ? 0u : 1u);
        // Fatal, because the next button's size and scale are the base for both position checks
        // below.
        ASSERT_FALSE(next.empty());
        float w = (*next[0])["size"][0];
        float s = (*next[0])["scale"][0];
        // The next button stands half its scaled width plus 10 in from 768. With a width of 100
        // and a scale of 1 that gives 768 - 50 - 10 = 708.
        EXPECT_FLOAT_EQ((*next[0])["position"][0].get<float>(), 768 - w / 2 * s - 10);
        if (!prev.empty()) {
            float pw = (*prev[0])["size"][0];
            // One and a half widths instead of a half put the previous button one full button
            // further left: 768 - 150 - 10 = 608 for the same width of 100, which leaves no gap
            // between the two. The scale is taken from the next button, so both must share it.
            EXPECT_FLOAT_EQ((*prev[0])["position"][0].get<float>(), 768 - 1.5f * pw * s - 10);
            EXPECT_EQ((*prev[0])["position"][1], (*next[0])["position"][1]);
        }
    }
}

// Enters the show state, leaves it and enters it again. The dump made before the first entry is
// the reference: after the return, the buttons and the girl must stand where they stood in it.
TEST(ShellScriptTest, ShowStateFlashesOnceAndRestoresTheDressUpRoom) {
    // The second tap comes 0.1 s after the first, while the flash is still on screen; the dump
    // follows 0.1 s later. The longer waits let the flash end before the next dump.
    ScriptRun run = play(std::string(kToSkinCare) + kToDressUp + "dump dressup.json\n" +
                         "tap @pic:anniu2.png\nwait 0.1\ntap @pic:anniu2.png\nwait 0.1\ndump flash.json\n" +
                         "wait 1.0\ndump show.json\n" + "tap @pic:anniu1.png\nwait 1.2\ndump back.json\n" +
                         "tap @pic:anniu2.png\nwait 1.2\ndump show-again.json\n");
    ASSERT_EQ(run.dumps.size(), 5u);
    const json& dressup = run.dumps[0];
    const json& flash = run.dumps[1];
    const json& show = run.dumps[2];
    const json& back = run.dumps[3];
    EXPECT_EQ(nodesWith(flash, "tag", 1001).size(), 1u); // the second press found the flash running
    // The show state has an index of its own, 3, although it is reached from the dress-up room by
    // the same next button as a room.
    EXPECT_EQ(show["state"]["houseIndex"], 3);
    EXPECT_EQ(only(show, "picture", "anniu2.png")["visible"], false);
    // With the next button hidden, the previous button moves into its place. The return has to
    // undo both, which the checks on the back dump cover.
    EXPECT_EQ(only(show, "picture", "anniu1.png")["position"],
              only(dressup, "picture", "anniu2.png")["position"]);
    EXPECT_EQ(nodesWith(show, "tag", 1002).size(), 1u);
    EXPECT_EQ(nodesWith(show, "tag", 1001).size(), 0u);

    EXPECT_EQ(back["state"]["houseIndex"], 2);
    EXPECT_EQ(only(back, "picture", "anniu1.png")["position"],
              only(dressup, "picture", "anniu1.png")["position"]);
    EXPECT_EQ(only(back, "picture", "anniu2.png")["visible"], true);
    // Compares the place in the world, not the position in the parent, so a parent that was left
    // moved or scaled would be noticed too.
    EXPECT_EQ(only(back, "name", "grilNode")["world"], only(dressup, "name", "grilNode")["world"]);
    EXPECT_EQ(nodesWith(back, "tag", 1002).size(), 0u);
    EXPECT_EQ(nodesWith(run.dumps[4], "tag", 1002).size(), 1u); // at most one firefly system
    // Once for each of the two entries; the second press during the first flash must not start the
    // music again.
    EXPECT_EQ(countPlayed(run, "bg_show.mp3"), 2u);
    // The dress-up room's own, 0.5 s after it opened, then one 0.5 s into each show state.
    std::size_t interstitials = 0;
    // Calls up to the time of the first dump belong to the way there and are left out. What
    // remains is one from the dress-up room and two from the show state, three in all.
    for (const json& e : run.eventsOf("host"))
        interstitials += e["method"] == "showChartBoostJNI" && e["t"] > dressup["time"];
    EXPECT_EQ(interstitials, 3u);
}

TEST(ShellScriptTest, RestartFromTheShowStateRebuildsTheDressUpRoom) {
    // The menu toggle is tapped first, and the 1.1 s give the menu time to unfold before its
    // restart button is tapped. The dump comes 0.1 s later, soon after the rebuild.
    ScriptRun run = play(std::string(kToSkinCare) + kToDressUp + "tap @pic:anniu2.png\nwait 1.2\n" +
                         "tap @pic:anniu3.png\nwait 1.1\ntap @pic:anniu7.png\nwait 0.1\ndump restart.json\n");
    ASSERT_EQ(run.dumps.size(), 1u);
    // The restart leaves the show state: the index falls from 3 to 2. The refresh flag tells this
    // rebuilt room from one entered in the normal way, where it is false.
    EXPECT_EQ(run.dumps[0]["state"]["houseIndex"], 2);
    EXPECT_EQ(run.dumps[0]["state"]["isrefresh"], true);
    EXPECT_EQ(nodesWith(run.dumps[0], "tag", 1002).size(), 0u);
}

// The title's and the show state's stars are let go of by a restart and at shutdown: a run that ended
// keeps no node alive.
TEST(ShellScriptTest, NoStarOutlivesARestartOrTheEndOfTheGame) {
    // Covers both owners of stars: this run restarts out of the show state, the one below ends
    // while the title is still up.
    ScriptRun show = play(std::string(kToSkinCare) + kToDressUp + "tap @pic:anniu2.png\nwait 1.2\n" +
                          "tap @pic:anniu3.png\nwait 1.1\ntap @pic:anniu7.png\nwait 0.5\n");
    // Stops here after a failed run, because the count of nodes left says something only about a
    // run that ended normally.
    ASSERT_EQ(show.exitStatus, 0) << show.error;
    EXPECT_EQ(show.nodesLeft, 0u);
    ScriptRun title = play("wait 2\n");
    ASSERT_EQ(title.exitStatus, 0) << title.error;
    EXPECT_EQ(title.nodesLeft, 0u);
}

TEST(ShellScriptTest, SoundOffSilencesBothAndSurvivesARoomChange) {
    // Sound is turned off in the skin-care room's menu, and the menu of the next room is opened
    // afterwards. That menu is built anew, so its sound button shows whether the setting was
    // carried over.
    ScriptRun run = play(std::string(kToSkinCare) + "tap @pic:anniu3.png\nwait 1.1\ntap @pic:anniu5.png\n" +
                         "wait 0.5\ndump off.json\ntap @pic:anniu2.png\nwait 1.0\n" +
                         "tap @pic:anniu3.png\nwait 1.1\ndump makeup.json\n");
    ASSERT_EQ(run.dumps.size(), 2u);
    const json& off = run.dumps[0];
    EXPECT_EQ(off["state"]["isSound"], false);
    // Both volumes are checked beside the flag, since the flag alone would not prove that music
    // and effects went silent.
    EXPECT_EQ(off["state"]["musicVolume"], 0);
    EXPECT_EQ(off["state"]["effectsVolume"], 0);
    EXPECT_EQ(nodesWith(off, "picture", "anniu10.png").size(), 0u); // the menu folded away
    const json& makeup = run.dumps[1];
    EXPECT_EQ(makeup["state"]["houseIndex"], 0);
    EXPECT_EQ(makeup["state"]["isSound"], false);
    // With sound off the menu must hold the anniu6 button in place of anniu5, the one tapped to
    // turn it off.
    EXPECT_EQ(nodesWith(makeup, "picture", "anniu6.png").size(), 1u);
    EXPECT_EQ(nodesWith(makeup, "picture", "anniu5.png").size(), 0u);
}

TEST(ShellScriptTest, BannerMovesTheMenuDown) {
    velvira_test::ScriptRunOptions options;
    options.width = 1080;
    options.height = 1920;
    ScriptRun run =
        runScript(std::string(kToSkinCare) + "host banner\nwait 0.1\ndump banner.json\n", options);
    ASSERT_EQ(run.exitStatus, 0) << run.error;
    const json& menu = only(run.dumps[0], "class", "MenuLayer");
    // The node's position and the offset kept in the game's state must agree, so both are compared
    // with the same value.
    EXPECT_FLOAT_EQ(menu["position"][1].get<float>(), -140.625f);
    EXPECT_FLOAT_EQ(run.dumps[0]["state"]["menuOffY"].get<float>(), -140.625f);
}

TEST(ShellScriptTest, SaveThenEmailWritesOnceAndCallsTheHostAfterEachPress) {
    // Saves, then e-mails 0.5 s later, and at last taps the menu toggle that lies under the photo
    // screen.
    ScriptRun run =
        play(std::string(kToSkinCare) + "tap @pic:anniu3.png\nwait 1.1\ntap @pic:anniu8.png\n" +
             "wait 0.6\ndump photo.json\ntap @pic:print_photos.png\nwait 0.5\n" +
             "tap @pic:print_email.png\nwait 0.5\ntap @pic:anniu3.png\nwait 1.1\ndump after.json\n");
    ASSERT_EQ(run.dumps.size(), 2u);
    EXPECT_EQ(nodesWith(run.dumps[0], "class", "PrintScreen").size(), 1u);
    EXPECT_EQ(nodesWith(run.dumps[0], "type", "RenderTexture").size(), 1u);
    // Two presses but one file event: the e-mail press uses the picture that the save press has
    // already written.
    EXPECT_EQ(run.eventsOf("file").size(), 1u);
    std::vector<json> calls;
    for (const json& e : run.eventsOf("host"))
        if (e["method"] == "savePrintScreen" || e["method"] == "sendEmailPrintScreen" ||
            e["method"] == "getSDPictures")
            calls.push_back(e);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0]["method"], "getSDPictures");
    EXPECT_EQ(calls[1]["method"], "savePrintScreen");
    EXPECT_EQ(calls[2]["method"], "sendEmailPrintScreen");
    // The tolerance is one frame at 60 frames a second, as calls can only fall on a frame, plus a
    // little for rounding.
    EXPECT_NEAR(calls[1]["t"].get<double>() - calls[0]["t"].get<double>(), 0.2, 1.0 / 60 + 1e-6);
    // The script leaves 0.5 s between the two presses, and the calls must keep that distance, so
    // saving and e-mailing answer after the same delay.
    EXPECT_NEAR(calls[2]["t"].get<double>() - calls[1]["t"].get<double>(), 0.5, 1.0 / 60 + 1e-6);
    // The overlay swallowed the tap on the menu toggle under it.
    EXPECT_EQ(nodesWith(run.dumps[1], "picture", "anniu10.png").size(), 0u);
    EXPECT_EQ(nodesWith(run.dumps[1], "class", "PrintScreen").size(), 1u);
}

// Each run starts from what a new process has: the photo picture of an earlier run, made at that run's
// window size, is not reused.
TEST(ShellScriptTest, APhotoIsMadeAtTheWindowSizeOfItsOwnRun) {
    const std::string photo = std::string(kToSkinCare) +
                              "tap @pic:anniu3.png\nwait 1.1\ntap @pic:anniu8.png\n" +
                              "wait 0.6\ndump photo.json\n";
    // This run is there only to leave a photo picture behind at the default window size; nothing
    // in its dump is looked at.
    ASSERT_EQ(play(photo).exitStatus, 0);
    velvira_test::ScriptRunOptions small;
    small.width = 384;
    small.height = 512;
    ScriptRun run = runScript(photo, small);
    ASSERT_EQ(run.dumps.size(), 1u);
    // The photo must have the size given in the options; a picture kept from the run above would
    // show the earlier size.
    EXPECT_EQ(only(run.dumps[0], "type", "RenderTexture")["size"], json::array({384.0, 512.0}));
}

TEST(ShellScriptTest, BackKeyOnTheTitleAsksTheHostAndStays) {
    // 1.7 s is past the logo, so the key reaches the title. The dump 0.2 s later shows that the
    // title was not left.
    ScriptRun run = play("wait 1.7\nkey back\nwait 0.2\ndump title.json\n");
    EXPECT_EQ(countHostCalls(run, "showMessage"), 1u);
    EXPECT_EQ(nodesWith(run.dumps[0], "class", "StartScene").size(), 1u);
}

namespace {

// One window size to try. The name becomes part of the test's name, so it may hold only letters,
// digits and underscores.
struct WindowCase {
    const char* name;
    int width, height;
};

// A node's box in the window, from its dump (the photo screen's nodes stand directly in the overlay).
engine::Rect boxOf(const json& node) {
    // The size in a dump is unscaled, and the position is that of the anchor point. A 40 by 20
    // node at (100, 50) with scale 0.5 and anchor (0.5, 0.5) gives a box of 20 by 10 with its
    // corner at (90, 45).
    const float w = node["size"][0].get<float>() * node["scale"][0].get<float>();
    const float h = node["size"][1].get<float>() * node["scale"][1].get<float>();
    const float x = node["position"][0].get<float>() - node["anchor"][0].get<float>() * w;
    const float y = node["position"][1].get<float>() - node["anchor"][1].get<float>() * h;
    return {x, y, w, h};
}

class PhotoScreenButtons : public ::testing::TestWithParam<WindowCase> {};

} // namespace

// On every window size the close, save and e-mail buttons lie wholly in the window, apart from each other,
// and each does its own job when tapped at its middle.
TEST_P(PhotoScreenButtons, AreAllInTheWindowApartAndEachDoesItsJob) {
    const WindowCase& c = GetParam();
    velvira_test::ScriptRunOptions options;
    options.width = c.width;
    options.height = c.height;
    const std::string open = "tap @pic:anniu3.png\nwait 1.1\ntap @pic:anniu8.png\nwait 0.6\n";
    // Close is tapped last because it takes the other two buttons away with the screen. E-mail
    // goes before save here, the reverse of the save test, so each is seen to work without
    // depending on that order.
    ScriptRun run =
        runScript(std::string(kToSkinCare) + open + "dump photo.json\n" +
                      "tap @pic:print_email.png\nwait 0.5\ntap @pic:print_photos.png\nwait 0.5\n" +
                      "tap @pic:print_close.png\nwait 0.1\ndump closed.json\n",
                  options);
    ASSERT_EQ(run.exitStatus, 0) << run.error;
    ASSERT_EQ(run.dumps.size(), 2u);
    const engine::Rect window(0, 0, static_cast<float>(c.width), static_cast<float>(c.height));
    std::vector<engine::Rect> boxes;
    for (const char* picture : {"print_close.png", "print_email.png", "print_photos.png"}) {
        engine::Rect box = boxOf(only(run.dumps[0], "picture", picture));
        // Two opposite corners are enough: the box is upright, so if both lie in the window the
        // rest does too.
        EXPECT_TRUE(window.containsPoint(box.origin) && window.containsPoint({box.getMaxX(), box.getMaxY()}))
            << picture << " reaches out of the window";
        // Each box is compared with those before it and added only afterwards, so it never meets
        // itself, and the three buttons give three pairs.
        for (const engine::Rect& other : boxes)
            EXPECT_FALSE(box.intersectsRect(other)) << picture << " lies over another button";
        boxes.push_back(box);
    }
    std::vector<std::string> calls;
    for (const json& e : run.eventsOf("host"))
        if (e["method"] == "savePrintScreen" || e["method"] == "sendEmailPrintScreen")
            calls.push_back(e["method"]);
    // The calls must come in the order of the taps, one for each. A button that lay under another
    // or did its neighbour's job would change this list.
    EXPECT_EQ(calls, (std::vector<std::string>{"sendEmailPrintScreen", "savePrintScreen"}));
    EXPECT_TRUE(nodesWith(run.dumps[1], "class", "PrintScreen").empty());
}

// Upright and wide windows, small and large, because a layout that fits one shape can push buttons
// out of the window or over each other in another.
INSTANTIATE_TEST_SUITE_P(Windows, PhotoScreenButtons,
                         ::testing::Values(WindowCase{"portrait", 768, 1024}, WindowCase{"small", 320, 480},
                                           WindowCase{"landscape", 1024, 768},
                                           WindowCase{"tall_phone", 1080, 1920},
                                           WindowCase{"wide_small", 480, 320}),
                         [](const ::testing::TestParamInfo<WindowCase>& info) {
                             return std::string(info.param.name);
                         });
