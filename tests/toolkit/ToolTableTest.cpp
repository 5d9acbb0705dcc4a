/*
 * Feeds tool names to the ToolTable lookups and compares the rotation, grip point, stroke, picture
 * and release rule each name yields with expected values. Turns and strokes run through case
 * tables, one traced name at a time, while number parsing and the yes-or-no rules are checked
 * directly. Many names come with a near neighbour, such as one more digit, so that a match that
 * grows too wide or too narrow shows up.
 */
#include "toolkit/ToolTable.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace ToolTable;

namespace {

// NAN serves as the "nothing expected" mark, and anchorX alone carries it for the anchor: anchorY
// is compared only when anchorX is a number.
struct TurnCase {
    const char* name;
    float degrees; // NAN: no turn
    float anchorX; // NAN: anchor untouched
    float anchorY;
};

// The last turn and the last anchor set, as addDropIcon leaves the copy.
void finalTurn(const std::string& name, float& degrees, engine::Vec2& anchor, bool& turned, bool& gripped) {
    // Both flags are cleared before the loop, but degrees and anchor keep the caller's values when
    // no entry sets them, so a caller has to look at the flags first.
    turned = gripped = false;
    for (const Turn& t : turnsAndGrips(name)) {
        // Angle and anchor are overwritten independently: an entry holding only one of them leaves
        // the other as an earlier entry set it.
        if (t.degrees) {
            degrees = *t.degrees;
            turned = true;
        }
        if (t.anchor) {
            anchor = *t.anchor;
            gripped = true;
        }
    }
}

} // namespace

TEST(ToolTableTest, TurnsAndGripsFirstMatchWinsPerTable) {
    const TurnCase cases[] = {
        {"browclipper1_mask", 60, 0.84f, 0.5f},
        {"browclipper2_mask", NAN, NAN, NAN}, // "is" does not match a neighbour
        {"lipstick2", -30, 0.5f, 0.2f},        // turn row 2, then grip row 4
        {"puff2_mask", -30, NAN, NAN},
        {"haimian_JQ", 10, NAN, NAN},
        {"shower_mask1", -20, NAN, NAN},
        {"ear_mianqian_JQ", -60, NAN, NAN},
        {"mianbang_JQ", -45, NAN, NAN},
        {"eyebrow_pencil3", -45, NAN, NAN},
        {"eye_shadow_brush4", -45, 0.5f, 0.2f},
        {"acne_needle3_mask", 45, 0.73f, 0.48f},
        {"qudougao_mask", 45, 0.8f, 0.5f},
        {"browbrush2", -45, 0.5f, 0.15f},
        {"eyeliner_pencil1", -45, 0.5f, 0.15f},
        {"blush_brush5", 20, 0.5f, 0.15f},
        {"blush_brush6", 90, 0.8f, 0.7f},
        {"blush_brush", 20, 0.5f, 0.15f}, // no digits: number 0
        {"steamer3_mask", NAN, 0.5f, 0.15f},
        {"brush_mask", -45, 0.45f, 0.13f}, // turned only by the grip table
        {"towel", NAN, NAN, NAN},
    };
    for (const TurnCase& c : cases) {
        SCOPED_TRACE(c.name);
        float degrees = 0;
        engine::Vec2 anchor;
        bool turned, gripped;
        finalTurn(c.name, degrees, anchor, turned, gripped);
        // NAN compares unequal even to itself, so the mark has to be tested with isnan. For
        // "towel" both flags must stay false and no value is compared.
        EXPECT_EQ(turned, !std::isnan(c.degrees));
        if (turned) {
            EXPECT_FLOAT_EQ(degrees, c.degrees);
        }
        EXPECT_EQ(gripped, !std::isnan(c.anchorX));
        if (gripped) {
            EXPECT_FLOAT_EQ(anchor.x, c.anchorX);
            EXPECT_FLOAT_EQ(anchor.y, c.anchorY);
        }
    }
}

TEST(ToolTableTest, StrokesByNameWithTheirPictureNumbers) {
    // When hasStroke is false the fields after it are fillers that are never compared.
    struct Case {
        const char* name;
        bool hasStroke;
        bool onGirlNode;
        const char* sprite;
        const char* drawFile;
        DRAWTYPE type;
        int radius;
        bool fillGaps;
    } cases[] = {
        {"puff1_mask", true, true, "mianmo_kongbai", "mask1.png", DRAW_COPY, 30, true},
        {"puff3_mask", true, true, "mianmo_kongbai", "mask2_mask.png", DRAW_COPY, 30, true},
        {"puff4_mask", false, false, "", "", DRAW_COPY, 0, false},
        {"shower_mask1", true, true, "mianmo_kongbai", "mianmo_kongbai.png", DRAW_CLEAR, 30, false},
        {"eyeliner_pencil2", true, false, "eyeliner_kongbai", "eyeliner7.png", DRAW_COPY, 10, true},
        {"eyebrow_pencil12x", true, false, "brow_makeup", "eyebrows12.png", DRAW_COPY, 10, true},
        {"browbrush3", true, false, "brow_kongbai", "brow3.png", DRAW_COPY, 10, true},
        {"eye_shadow_brush4", true, false, "eye_shadow_kongbai", "eye_shadow4.png", DRAW_COPY, 20, true},
        {"blush_brush3", true, false, "blush_kongbai", "blush3.png", DRAW_COPY, 30, true},
        {"lipstick7", true, false, "mouth_makeup", "mouth7.png", DRAW_COPY, 15, true},
        {"lipstick12", true, false, "mouth_makeup", "mouth12.png", DRAW_COPY, 15, true},
        {"brush_mask", false, false, "", "", DRAW_COPY, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto s = stroke(c.name);
        // A mismatch here ends the whole test, later cases included, because the checks below
        // dereference s. An expected absence passes and is skipped by the next line.
        ASSERT_EQ(s.has_value(), c.hasStroke);
        if (!s)
            continue;
        EXPECT_EQ(s->onGirlNode, c.onGirlNode);
        EXPECT_STREQ(s->sprite, c.sprite);
        // The same 7 is passed for every name, which shows where the picture number comes from:
        // "eyeliner_pencil2" expects eyeliner7.png, from the argument, while "lipstick12" expects
        // mouth12.png, from the name.
        EXPECT_EQ(drawPicture(*s, c.name, 7), c.drawFile);
        EXPECT_EQ(s->type, c.type);
        EXPECT_EQ(s->radius, c.radius);
        EXPECT_EQ(s->fillGaps, c.fillGaps);
    }
}

TEST(ToolTableTest, NumbersAfterAPrefixAndAtTheEnd) {
    // Reading stops at the first character that is not a digit, so "10x" gives 10; a name with no
    // digits gives 0, and the prefix may start inside the name.
    EXPECT_EQ(numberAfter("blush_brush10x", "blush_brush"), 10);
    EXPECT_EQ(numberAfter("blush_brush", "blush_brush"), 0);
    EXPECT_EQ(numberAfter("xx_browbrush4", "browbrush"), 4);
    EXPECT_EQ(endNumber("lipstick7", "lipstick"), 7);
    // Two digits at the end must be read together: 12, not 2.
    EXPECT_EQ(endNumber("lipstick12", "lipstick"), 12);
    EXPECT_EQ(endNumber("blush_brush5", "blush_brush"), 5);
}

TEST(ToolTableTest, DragPicturesAndReleaseRules) {
    auto shower = dragPicture("shower_mask1");
    // Stops the test before an empty result is dereferenced; the anchor, optional in its own
    // right, gets the same guard below.
    ASSERT_TRUE(shower);
    EXPECT_EQ(shower->file, "shower_mask2.png");
    ASSERT_TRUE(shower->anchor);
    EXPECT_FLOAT_EQ(shower->anchor->x, 0.85f);
    EXPECT_TRUE(dragPicture("yanmo1_mask")->flipX);
    EXPECT_FALSE(dragPicture("yanmo2_mask")->flipX);
    EXPECT_EQ(dragPicture("lemon1_mask")->file, "lemon2_mask.png");
    EXPECT_EQ(dragPicture("shuangyanpi_2_JQ")->file, "_shuangyanpitie_sqj.png");
    EXPECT_FALSE(dragPicture("lemon3_mask"));

    // These rules take the exact name: one more character at the end, as in "bitiehe_JQ2", is
    // refused.
    EXPECT_TRUE(staysVisibleWhileDragged("bitiehe_JQ"));
    EXPECT_FALSE(staysVisibleWhileDragged("bitiehe_JQ2"));
    EXPECT_TRUE(vanishesAtOnce("PaperTowels"));
    EXPECT_FALSE(vanishesAtOnce("PaperTowels1"));
    // The streamed name tells which entry of the list failed. Numbered names are accepted here,
    // yet "girl_dress" matches only without a digit, as the check after the loop shows.
    for (const char* name : {"left_erding3", "erhuan1", "yan_shuizuan2", "zui_shuizuan", "ershi5", "girl_dress"})
        EXPECT_TRUE(staysWhereDropped(name)) << name;
    EXPECT_FALSE(staysWhereDropped("girl_dress2"));
    EXPECT_TRUE(staysHiddenAfterUse("chabei"));
    EXPECT_FALSE(staysHiddenAfterUse("chabei1"));
}
