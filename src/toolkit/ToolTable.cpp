/*
 * Answers questions about a tool from its node name alone, mostly by searching fixed tables. A
 * query hands the name to firstMatch, which tries each row's tests through any and
 * NameTest::matches and stops at the first row that fits. A name with no row gives an empty
 * optional or an empty vector. For strokes there is a second step: drawPicture takes the row found
 * by stroke and works the tool's number into the picture's file name.
 */
#include "toolkit/ToolTable.h"

#include "engine/base/Log.h"

#include <cctype>
#include <cstdlib>

namespace ToolTable {
namespace {

using Kind = NameTest::Kind;
using Bound = NameTest::Bound;

// Below is strict, so this and containsAtLeast with the same bound split the numbers with no gap
// and no overlap.
NameTest containsBelow(const char* text, int bound) {
    return {Kind::Contains, text, bound, Bound::Below};
}
NameTest containsAtLeast(const char* text, int bound) {
    return {Kind::Contains, text, bound, Bound::AtLeast};
}

// The result points into `rows`, so the vector must outlive it; the tables passed here are
// function statics, which do.
template <typename Row> const Row* firstMatch(const std::vector<Row>& rows, const std::string& name) {
    for (const Row& row : rows)
        if (any(row.tests, name))
            return &row;
    return nullptr;
}

struct PictureRow {
    Tests tests;
    DragPicture picture;
};

struct TurnRow {
    Tests tests;
    Turn turn;
};

struct StrokeRow {
    Tests tests;
    Stroke stroke;
};

const std::vector<PictureRow>& pictureRows() {
    // Built once, on the first call. yanmo1_mask and yanmo2_mask use the same picture and differ
    // only in the flip, which is why they need separate rows.
    static const std::vector<PictureRow> rows = {
        {{is("shower_mask1")}, {"shower_mask2.png", engine::Vec2(0.85f, 0.4f), false}},
        {{is("lemon1_mask"), is("lemon2_mask")}, {"lemon2_mask.png", std::nullopt, false}},
        {{is("yanmo1_mask")}, {"yanmo2_mask.png", std::nullopt, true}},
        {{is("yanmo2_mask")}, {"yanmo2_mask.png", std::nullopt, false}},
        {{is("bitiehe_JQ")}, {"_bitie_sqj.png", std::nullopt, false}},
        {{is("shuangyanpi_1_JQ"), is("shuangyanpi_2_JQ")}, {"_shuangyanpitie_sqj.png", std::nullopt, false}},
    };
    return rows;
}

const std::vector<TurnRow>& turnRows() {
    using engine::Vec2;
    // An empty optional means that the row does not set that value. The two blush_brush rows split
    // on the number: blush_brush3 turns by 20 degrees and blush_brush6 by 90, while a name without
    // digits after the text reads as 0 and takes the first of them.
    static const std::vector<TurnRow> rows = {
        {{is("browclipper1_mask")}, {60.0f, Vec2(0.84f, 0.5f)}},
        {{contains("lipstick"), contains("puff2_mask")}, {-30.0f, std::nullopt}},
        {{is("haimian_JQ")}, {10.0f, std::nullopt}},
        {{is("shower_mask1")}, {-20.0f, std::nullopt}},
        {{is("yanbujinghuashuazi_JQ"), is("ear_mianqian_JQ")}, {-60.0f, std::nullopt}},
        {{is("mianbang_JQ"), contains("eyebrow_pencil"), contains("eye_shadow_brush")},
         {-45.0f, std::nullopt}},
        {{is("acne_needle3_mask"), is("qudougao_mask")}, {45.0f, std::nullopt}},
        {{contains("browbrush"), contains("eyeliner_pencil")}, {-45.0f, Vec2(0.5f, 0.15f)}},
        {{containsBelow("blush_brush", 6)}, {20.0f, Vec2(0.5f, 0.15f)}},
        {{containsAtLeast("blush_brush", 6)}, {90.0f, Vec2(0.8f, 0.7f)}},
    };
    return rows;
}

const std::vector<TurnRow>& gripRows() {
    using engine::Vec2;
    // Searched in addition to turnRows, not instead of it: acne_needle3_mask gets its 45 degrees
    // there and its anchor here. brush_mask has no row there, so its turn stands here beside its
    // anchor.
    static const std::vector<TurnRow> rows = {
        {{is("acne_needle3_mask")}, {std::nullopt, Vec2(0.73f, 0.48f)}},
        {{is("steamer3_mask")}, {std::nullopt, Vec2(0.5f, 0.15f)}},
        {{is("brush_mask")}, {-45.0f, Vec2(0.45f, 0.13f)}},
        {{contains("eye_shadow_brush"), contains("lipstick")}, {std::nullopt, Vec2(0.5f, 0.2f)}},
        {{is("qudougao_mask")}, {std::nullopt, Vec2(0.8f, 0.5f)}},
    };
    return rows;
}

const std::vector<StrokeRow>& strokeRows() {
    // The initialisers follow the field order of Stroke. A pattern with %d needs a number source
    // other than None, and a plain file name needs None, because drawPicture chooses by that field
    // whether to format. AfterPrefix and EndNumber rows repeat the matched text as the prefix,
    // since the number is located from it; the eyeliner row leaves it empty because its number
    // comes from the caller.
    static const std::vector<StrokeRow> rows = {
        {{is("puff1_mask")},
         {true, "mianmo_kongbai", "mianmo_kongbai.png", "mask1.png", PictureNumber::None, "", DRAW_COPY, 30,
          true, "mianmo.mp3", false}},
        {{is("puff2_mask")},
         {true, "mianmo_kongbai", "mianmo_kongbai.png", "mask2.png", PictureNumber::None, "", DRAW_COPY, 30,
          true, "mianmo.mp3", false}},
        {{is("puff3_mask")},
         {true, "mianmo_kongbai", "mianmo_kongbai.png", "mask2_mask.png", PictureNumber::None, "", DRAW_COPY,
          30, true, "mianmo.mp3", false}},
        {{is("shower_mask1")},
         {true, "mianmo_kongbai", "mianmo_kongbai.png", "mianmo_kongbai.png", PictureNumber::None, "",
          DRAW_CLEAR, 30, false, "penshui.mp3", true}},
        {{contains("eyeliner_pencil")},
         {false, "eyeliner_kongbai", "eyeliner_kongbai.png", "eyeliner%d.png", PictureNumber::EyelinerIndex,
          "", DRAW_COPY, 10, true, "", false}},
        {{contains("eyebrow_pencil")},
         {false, "brow_makeup", "brow_makeup.png", "eyebrows%d.png", PictureNumber::AfterPrefix,
          "eyebrow_pencil", DRAW_COPY, 10, true, "", false}},
        {{contains("browbrush")},
         {false, "brow_kongbai", "brow_kongbai.png", "brow%d.png", PictureNumber::AfterPrefix, "browbrush",
          DRAW_COPY, 10, true, "", false}},
        {{contains("eye_shadow_brush")},
         {false, "eye_shadow_kongbai", "eye_shadow_kongbai.png", "eye_shadow%d.png", PictureNumber::EndNumber,
          "eye_shadow_brush", DRAW_COPY, 20, true, "", false}},
        {{contains("blush_brush")},
         {false, "blush_kongbai", "blush_kongbai.png", "blush%d.png", PictureNumber::EndNumber, "blush_brush",
          DRAW_COPY, 30, true, "", false}},
        {{contains("lipstick")},
         {false, "mouth_makeup", "mouth_makeup.png", "mouth%d.png", PictureNumber::EndNumber, "lipstick",
          DRAW_COPY, 15, true, "", false}},
    };
    return rows;
}

int leadingNumber(const char* text) {
    int value = 0;
    // The cast is needed because isdigit is undefined for negative char values. For "12_mask" the
    // value goes 1, then 12, and stops at the underscore; text with no leading digit gives 0.
    for (; std::isdigit(static_cast<unsigned char>(*text)); ++text)
        value = value * 10 + (*text - '0');
    return value;
}

} // namespace

// An empty set of tests matches nothing, so a row without tests would never be chosen.
bool any(const Tests& tests, const std::string& name) {
    for (const NameTest& t : tests)
        if (t.matches(name))
            return true;
    return false;
}

bool NameTest::matches(const std::string& name) const {
    // A whole-name test ignores the bound.
    if (kind == Kind::Is)
        return name == text;
    if (name.find(text) == std::string::npos)
        return false;
    // The text is known to be in the name here, so a 0 means a written zero or no digits after it,
    // not a missing text.
    int number = numberAfter(name, text);
    switch (numberBound) {
    case Bound::Below:
        return number < bound;
    case Bound::AtLeast:
        return number >= bound;
    case Bound::None:
        break;
    }
    return true;
}

int numberAfter(const std::string& name, const std::string& prefix) {
    std::size_t at = name.find(prefix);
    if (at == std::string::npos)
        return 0;
    // Only the first occurrence of the prefix counts. If the name ends with it, the pointer stands
    // on the terminating null and the result is 0.
    return leadingNumber(name.c_str() + at + prefix.size());
}

// Only the prefix's length is used, not its text, and the number must end the name. With
// "lipstick" (8 characters), "lipstick7" has 9 and gives 7, while "lipstick12" has 10 and gives
// 12. "lipstick7_mask" would read "sk" and give 0.
int endNumber(const std::string& name, const std::string& prefix) {
    if (name.size() == prefix.size() + 1)
        return leadingNumber(name.c_str() + name.size() - 1);
    // Stepping back two characters would leave a shorter string, so such a name is read from its
    // start; an empty one gives 0.
    if (name.size() < 2)
        return leadingNumber(name.c_str());
    return std::atoi(name.c_str() + name.size() - 2);
}

bool staysVisibleWhileDragged(const std::string& name) {
    return name == "bitiehe_JQ";
}

std::optional<DragPicture> dragPicture(const std::string& name) {
    if (const PictureRow* row = firstMatch(pictureRows(), name))
        return row->picture;
    return std::nullopt;
}

std::vector<Turn> turnsAndGrips(const std::string& name) {
    // Holds none, one or two entries. The turn goes in before the grip, so a caller applying them
    // in order lets the grip's values override.
    std::vector<Turn> result;
    if (const TurnRow* row = firstMatch(turnRows(), name))
        result.push_back(row->turn);
    if (const TurnRow* row = firstMatch(gripRows(), name))
        result.push_back(row->turn);
    return result;
}

std::optional<Stroke> stroke(const std::string& name) {
    if (const StrokeRow* row = firstMatch(strokeRows(), name))
        return row->stroke;
    return std::nullopt;
}

std::string drawPicture(const Stroke& stroke, const std::string& name, int eyelinerIndex) {
    // For browbrush3 the pattern "brow%d.png" becomes "brow3.png", and for lipstick12
    // "mouth%d.png" becomes "mouth12.png". `eyelinerIndex` matters only to the EyelinerIndex case.
    switch (stroke.number) {
    case PictureNumber::None:
        return stroke.drawPattern;
    case PictureNumber::EyelinerIndex:
        return engine::formatString(stroke.drawPattern, eyelinerIndex);
    case PictureNumber::AfterPrefix:
        return engine::formatString(stroke.drawPattern, numberAfter(name, stroke.prefix));
    case PictureNumber::EndNumber:
        return engine::formatString(stroke.drawPattern, endNumber(name, stroke.prefix));
    }
    return stroke.drawPattern;
}

bool vanishesAtOnce(const std::string& name) {
    return name == "PaperTowels";
}

bool staysWhereDropped(const std::string& name) {
    // Most entries match a part of the name, so numbered variants are covered as well; girl_dress
    // must be the whole name.
    static const Tests tests = {contains("yan_shuizuan"), contains("erding"), contains("erhuan"),
                                contains("zui_shuizuan"), contains("ershi"),  is("girl_dress")};
    return any(tests, name);
}

bool staysHiddenAfterUse(const std::string& name) {
    // These are whole names, so a numbered variant such as "chabei2" would not match.
    static const Tests tests = {is("guojiangban_quzi_cooking"), is("guojiangban_cooking"), is("chabei")};
    return any(tests, name);
}

} // namespace ToolTable
