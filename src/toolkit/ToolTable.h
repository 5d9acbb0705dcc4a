#pragma once

#include "engine/base/Geometry.h"
#include "paint/DrawTypes.h"

#include <optional>
#include <string>
#include <vector>

// What each tool does when it is picked up, dragged and released, decided by its node name. Each
// table is read in order and its first matching row wins.
namespace ToolTable {

// One test on a tool's name: it is, or contains, `text`; optionally with the number after `text`
// below or at least some bound.
struct NameTest {
    enum class Kind { Is, Contains };
    Kind kind;
    const char* text;
    int bound = 0; // the number compared when numberBound is not None
    enum class Bound { None, Below, AtLeast } numberBound = Bound::None;

    bool matches(const std::string& name) const;
};

using Tests = std::vector<NameTest>; // a row matches when any of its tests does

inline NameTest is(const char* text) {
    return {NameTest::Kind::Is, text};
}
inline NameTest contains(const char* text) {
    return {NameTest::Kind::Contains, text};
}
bool any(const Tests& tests, const std::string& name);

struct DragPicture {
    std::string file;
    std::optional<engine::Vec2> anchor;
    bool flipX = false;
};

struct Turn {
    std::optional<float> degrees;
    std::optional<engine::Vec2> anchor;
};

// Where the number in a stroke's draw picture comes from.
enum class PictureNumber { None, EyelinerIndex, AfterPrefix, EndNumber };

struct Stroke {
    bool onGirlNode; // true: a sprite of the girl node (with sound and closed eyes); false: a face layer
    const char* sprite;
    const char* initFile;
    const char* drawPattern; // a printf pattern when `number` is not None
    PictureNumber number;
    const char* prefix; // the name part the number is read after
    DRAWTYPE type;
    int radius;
    bool fillGaps;
    const char* sound; // girl-node strokes only
    bool washesMask;   // the sprayer: also slides the lemon slices off and closes the eyes again
};

bool staysVisibleWhileDragged(const std::string& name);
// Null when the copy is a clone of the tool.
std::optional<DragPicture> dragPicture(const std::string& name);
// The turn table, then the grip table (which may turn too); the later setting wins.
std::vector<Turn> turnsAndGrips(const std::string& name);
std::optional<Stroke> stroke(const std::string& name);
// The draw picture of a stroke for this tool.
std::string drawPicture(const Stroke& stroke, const std::string& name, int eyelinerIndex);

bool vanishesAtOnce(const std::string& name);
bool staysWhereDropped(const std::string& name);
bool staysHiddenAfterUse(const std::string& name);

// The integer right after `prefix` in `name` (digits up to the first non-digit; 0 when none).
int numberAfter(const std::string& name, const std::string& prefix);
// One character when the name is one longer than the prefix, else the last two characters.
int endNumber(const std::string& name, const std::string& prefix);

} // namespace ToolTable
