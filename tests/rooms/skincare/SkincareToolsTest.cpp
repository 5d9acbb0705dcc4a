// The tools at work on the girl's face.
#include "rooms/skincare/SkincareScript.h"

#include <gtest/gtest.h>

using namespace skincare_test;
using velvira_test::closeTo;
using velvira_test::ScriptRun;
using velvira_test::worldPixel;

namespace {

std::string start() {
    return std::string(ENTER_ROOM) + AFTER_INTRO;
}

// Moves to (x, y) and back to one unit beside it, `count` times, one frame apart.
std::string rub(float x, float y, int count) {
    std::string out;
    for (int i = 0; i < count; ++i)
        out += moveTo(x + static_cast<float>(i % 2), y) + "wait 0.02\n";
    return out;
}

const nlohmann::json& onGirl(const nlohmann::json& dump, const std::string& name) {
    return *named(girl(dump), name);
}

// The puff paints the mask under the finger; the sprayer, whose mist lands 51 units left of the
// finger, washes it back to the skin.
TEST(SkincareMask, PuffPaintsItAndTheSprayerWashesItOff) {
    std::string script = start() + "screenshot clean.png\n" + holdAt(165, 110) + rub(384, 600, 6) +
                         "up 384 600\nwait 0.4\nscreenshot masked.png\n" + holdAt(680, 140) +
                         rub(435, 599, 30) + "up 435 599\nwait 0.4\nscreenshot washed.png\n";
    ScriptRun r = play(script);
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    engine::Image clean, masked, washed;
    velvira_test::readPicture(r.file("clean.png"), clean);
    velvira_test::readPicture(r.file("masked.png"), masked);
    velvira_test::readPicture(r.file("washed.png"), washed);
    engine::Color4B skin = worldPixel(clean, 384, 600);
    EXPECT_FALSE(closeTo(worldPixel(masked, 384, 600), skin, 20));
    EXPECT_PRED3(closeTo, worldPixel(washed, 384, 600), skin, 6);
}

// The smear loses 5 of its opacity per hit: 255 − 5 × 47 = 20 is still shown, the 48th hit clears it.
TEST(SkincareTissue, ClearsTheSmearOnThe48thHit) {
    // The tissue wipes 28 units left of and above the finger, on the lips at (384, 512).
    std::string script = start() + swipeToPage(2) + holdAt(330, 130) + rub(412.3f, 483.7f, 47) +
                         "dump d47.json\n" + rub(412.3f, 483.7f, 1) + "dump d48.json\n";
    ScriptRun r = play(script);
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    const nlohmann::json& before = *namedIn(girl(r.dumps[0]), "zuichun", "zhi_lxy");
    EXPECT_EQ(before["visible"], true);
    EXPECT_EQ(before["opacity"], 20);
    EXPECT_EQ((*namedIn(girl(r.dumps[1]), "zuichun", "zhi_lxy"))["visible"], false);
    EXPECT_NE(velvira_test::findDumpedNode(girl(r.dumps[1]), "tag", 1102), nullptr);
    EXPECT_EQ(playCount(r, "buttonclothes.mp3"), 1);
}

// The swab cleans 61 units left of and 35 above the finger: the middle dirt patch at (244, 585).
TEST(SkincareEarSwab, HidesDirtOnTheMoveAfterItReaches15) {
    std::string script = start() + swipeToPage(3) + holdAt(70, 140) + rub(304.6f, 550, 48) +
                         "dump d48.json\n" + rub(304.6f, 550, 1) + "dump d49.json\n";
    ScriptRun r = play(script);
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    const nlohmann::json& dirt = *namedIn(girl(r.dumps[0]), "erduo", "erbuwugou2_lxy");
    EXPECT_EQ(dirt["visible"], true);
    EXPECT_EQ(dirt["opacity"], 15);
    EXPECT_EQ((*namedIn(girl(r.dumps[1]), "erduo", "erbuwugou2_lxy"))["visible"], false);
    EXPECT_EQ((*namedIn(girl(r.dumps[1]), "erduo", "erbuwugou1_lxy"))["opacity"], 255);
}

// Each move over the freckles restarts their 2-second fade; still, they keep fading and are gone
// 2 seconds after the last move.
TEST(SkincareFrecklePuff, FadesTheFreckles) {
    std::string script = start() + swipeToPage(1) + holdAt(80, 115) + rub(300, 560, 30) +
                         "dump moving.json\n" + "wait 2.1\ndump after.json\n";
    ScriptRun r = play(script);
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    int moving = onGirl(r.dumps[0], "freckles_mask")["opacity"];
    EXPECT_LT(moving, 255);
    EXPECT_GT(moving, 0);
    EXPECT_EQ(onGirl(r.dumps[1], "freckles_mask")["opacity"], 0);
}

// Like the other powder tools, the freckle puff's powder and its looping sound stop at release: the
// next stroke starts a fresh emitter.
TEST(SkincareFrecklePuff, StopsItsPowderAndLoopAtRelease) {
    std::string stroke = holdAt(80, 115) + rub(300, 560, 4) + "up 300 560\nwait 0.3\n";
    ScriptRun r =
        play(start() + swipeToPage(1) + stroke + "dump released.json\n" + stroke + "dump again.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    int stops = 0;
    for (const auto& event : r.eventsOf("sound"))
        stops += event["operation"] == "stopEffect" && event["t"] <= r.dumps[0]["time"];
    EXPECT_GE(stops, 1);
    const nlohmann::json* room = velvira_test::findDumpedNode(r.dumps[1]["scene"], "class", "ButtonMediator");
    ASSERT_NE(room, nullptr);
    int emitters = 0;
    for (const auto& child : (*room)["children"])
        emitters += child["type"] == "ParticleSystem";
    EXPECT_EQ(emitters, 2);
}

// yanmo1_mask at (80, 120) and yanmo2_mask at (200, 120) on the last page.
struct PadCase {
    const char* name;
    bool both;
};

class SkincareEyePads : public ::testing::TestWithParam<PadCase> {};

TEST_P(SkincareEyePads, BothStartTheFadeOfTheEyeBags) {
    std::string script =
        start() + swipeToPage(4) + holdAt(80, 120) + moveTo(334, 614) + "up 334 614\nwait 0.3\n";
    if (GetParam().both)
        script += holdAt(200, 120) + moveTo(434, 614) + "up 434 614\n";
    script += "wait 2.5\ndump early.json\nwait 1.5\ndump late.json\n";
    ScriptRun r = play(script);
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    EXPECT_EQ(onGirl(r.dumps[0], "yanmo1_mask")["visible"], true);
    EXPECT_EQ(onGirl(r.dumps[0], "pouch_mask")["opacity"], 255);
    bool both = GetParam().both;
    EXPECT_EQ(onGirl(r.dumps[1], "yanmo1_mask")["visible"], !both);
    EXPECT_EQ(onGirl(r.dumps[1], "pouch_mask")["opacity"], both ? 0 : 255);
    EXPECT_EQ((*namedIn(r.dumps[1]["scene"], "page4", "yanmo1_mask"))["visible"], both);
}

INSTANTIATE_TEST_SUITE_P(Pads, SkincareEyePads,
                         ::testing::Values(PadCase{"both", true}, PadCase{"one", false}),
                         [](const ::testing::TestParamInfo<PadCase>& info) {
                             return std::string(info.param.name);
                         });

// The nose strip and the eyelid sticker stick only when dropped on their blinking outline.
struct PatchCase {
    const char* name;
    float toolX, toolY;
    float outlineX, outlineY;
    const char* outline;
    const char* patch;
};

class SkincarePatch : public ::testing::TestWithParam<PatchCase> {};

TEST_P(SkincarePatch, SticksOnlyOnItsOutline) {
    const PatchCase& c = GetParam();
    std::string script = start() + swipeToPage(3) + holdAt(c.toolX, c.toolY) + "dump held.json\n" +
                         moveTo(384, 800) + "wait 1 frames\ndump off.json\n" +
                         moveTo(c.outlineX, c.outlineY) + "wait 1 frames\ndump on.json\n" + "up " +
                         std::to_string(c.outlineX) + " " + std::to_string(c.outlineY) + "\n";
    ScriptRun r = play(script);
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    const nlohmann::json* outline = named(girl(r.dumps[0]), c.outline);
    EXPECT_EQ((*outline)["visible"], true);
    EXPECT_EQ((*outline)["actions"], 1); // blinking
    EXPECT_EQ((*named(girl(r.dumps[1]), c.patch))["visible"], false);
    EXPECT_EQ(playCount(r, "tiedongxi.mp3"), 1);
    EXPECT_EQ((*named(girl(r.dumps[2]), c.patch))["visible"], true);
    EXPECT_EQ((*named(girl(r.dumps[2]), c.outline))["visible"], false);
}

INSTANTIATE_TEST_SUITE_P(
    Patches, SkincarePatch,
    ::testing::Values(PatchCase{"nose_strip", 310, 125, 384, 565, "_bitie_xuxian_sqj", "_bitie_sqj"},
                      PatchCase{"eyelid_sticker", 430, 125, 434, 640, "_shuangyanpitie_xuxian_sqj",
                                "_shuangyanpitie_sqj"}),
    [](const ::testing::TestParamInfo<PatchCase>& info) { return std::string(info.param.name); });

// Released off its outline, the eyelid sticker leaves no outline blinking and the eyes open again.
TEST(SkincareEyelidSticker, PutBackLeavesNoOutlineBlinking) {
    ScriptRun r = play(start() + swipeToPage(3) + holdAt(430, 125) + moveTo(384, 800) +
                       "up 384 800\nwait 0.1\n" + "dump d.json\n");
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    EXPECT_EQ(onGirl(r.dumps[0], "biyan_mask")["visible"], false);
    EXPECT_EQ((*named(girl(r.dumps[0]), "_shuangyanpitie_xuxian_sqj"))["visible"], false);
}

// The spot ance_Copy_2 at (300, 520): the needle works 15.5 units left of and above the finger, the
// cream 28.3.
TEST(SkincareAcne, NeedlePopsThePimpleThenTheCreamTakesTheMark) {
    std::string cream = holdAt(410, 130) + moveTo(328.3f, 491.7f) + "up 328.3 491.7\nwait 0.5\n";
    std::string script = start() + swipeToPage(4) + cream + "dump cream_first.json\n" + holdAt(520, 140) +
                         moveTo(315.5f, 504.5f) +
                         "wait 1 frames\ndump needle.json\nup 315.5 504.5\nwait 1.2\n" + cream +
                         "dump cream_after.json\n";
    ScriptRun r = play(script);
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    auto part = [&](int dump, const char* name) {
        return *namedIn(girl(r.dumps[dump]), "ance_Copy_2", name);
    };
    EXPECT_EQ(part(0, "acne_mask1")["opacity"], 255);
    EXPECT_EQ(part(0, "acne_mask2")["opacity"], 255);
    EXPECT_EQ(part(1, "acne_mask1")["opacity"], 249); // popped (254), then one frame of its 1-second fade
    EXPECT_EQ((*draggedCopy(r.dumps[1], "acne_needle3_mask"))["actions"].get<int>(), 2); // turn and shake
    EXPECT_EQ(part(2, "acne_mask1")["opacity"], 0);
    EXPECT_LT(part(2, "acne_mask2")["opacity"].get<int>(), 255);
    EXPECT_EQ((*namedIn(girl(r.dumps[2]), "ance_Copy_3", "acne_mask1"))["opacity"], 255);
}

// The tweezers pluck 16.8 units left of and 29.1 above the finger; both hairs of the left group lie
// under that point. One hair per pluck animation of 0.2 s, and a plucked hair is not plucked again.
TEST(SkincareTweezers, PluckOneHairPerAnimation) {
    std::string script = start() + swipeToPage(3) + holdAt(660, 140) + "wait 0.3\n" + moveTo(343.8f, 624.4f) +
                         "wait 1 frames\ndump first.json\n" + moveTo(344.8f, 624.4f) +
                         "wait 1 frames\ndump at_once.json\nwait 0.25\n" + moveTo(343.8f, 624.4f) +
                         "wait 1 frames\ndump later.json\n";
    ScriptRun r = play(script);
    ASSERT_EQ(r.exitStatus, 0) << r.error;
    auto hair = [&](int dump, const char* name) {
        return (*namedIn(girl(r.dumps[dump]), "zamei1", name))["actions"];
    };
    EXPECT_EQ(hair(0, "brow1"), 1);
    EXPECT_EQ(hair(0, "brow2"), 0);
    EXPECT_EQ(hair(1, "brow2"), 0);
    EXPECT_EQ(hair(2, "brow2"), 1);
    EXPECT_EQ(playCount(r, "jianzi.mp3"), 2);
}

} // namespace
