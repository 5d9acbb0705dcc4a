#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// How a portrait game of a fixed size is shown in a desktop window of any size: scaled to fit whole
// and centred, with bars beside or above it. Window points count from the top-left corner, in the
// window's own units; game points are the game's world (y up from the bottom).
class WindowFit {
  public:
    WindowFit(const Size& game, const Size& window);

    // Where the game is drawn in the window, and by how much it is scaled.
    const Rect& shown() const { return _shown; }
    float scale() const { return _scale; }

    // A window point in the game's world, clamped to the game as a finger is to its screen.
    Vec2 toGame(const Vec2& windowPoint) const;
    Vec2 toWindow(const Vec2& gamePoint) const;

    // The game's size for a window asked for at `requested`: the game is a portrait one, so a landscape
    // request gives the portrait of the same size.
    static Size portraitGame(const Size& requested);
    // A window size of the same shape as `wanted`, scaled down (never up) to lie within `display`.
    static Size windowWithin(const Size& wanted, const Size& display);

  private:
    Size _game;
    Rect _shown;
    float _scale = 1;
};

} // namespace engine
