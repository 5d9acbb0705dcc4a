#pragma once

#include <functional>

namespace engine {
class Node;
}

// A horizontal strip of tool pages under the girl, as the rooms with pages share it: the intro scroll
// from the last page back to the first, the row of page dots and the snap to a page after a swipe.
// Page k is shown when the strip stands at x = −768·k.
namespace PageStrip {

constexpr float PAGE_WIDTH = 768.0f;
constexpr float INTRO_SECONDS = 3.0f;
constexpr float SNAP_SECONDS = 0.2f;
constexpr const char* DOT_PICTURE = "dotBlue.png";

// Puts the strip on its last page and scrolls it back to the first; `arrived` runs when it is there, at
// once when there is no strip.
void runIntro(engine::Node* strip, int pageCount, std::function<void()> arrived);

// How the dots are spaced on a narrow window, where they are drawn at half size.
enum class DotSpacing { FullWidth, ScaledWidth };

// Fills `dots` (already a child of the room) with one DOT_PICTURE per page and centres the row along
// the bottom of the window.
void buildDots(engine::Node* dots, int pageCount, DotSpacing spacing);
// The dot of the page shown is grey, the others white.
void colourDots(engine::Node* dots, int pageIndex);

// Snaps a strip that is not already moving to a page and gives the page index after the snap;
// `pageIndex` when the strip is missing, moving, or pulled past either end (it springs back there).
// A strip whose position is not a number snaps back to `pageIndex`; one further out than a page past
// either end is first brought to that distance.
int snap(engine::Node* strip, int pageCount, int pageIndex, bool movedRight);

// One step of a swipe: the strip follows the finger's travel `fingerDx`, scaled down by the girl's
// scale, up to a page past either end. A step that is not a finite number is dropped.
void swipe(engine::Node* strip, int pageCount, float fingerDx, float girlScale);

} // namespace PageStrip
