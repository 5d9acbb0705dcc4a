/*
 * Fits the game picture into a window at one scale, centred, and converts points between the two.
 * The constructor fixes the shown rectangle that toGame() and toWindow() both work from. Game
 * points count y upwards from the bottom, window points downwards from the top.
 */
#include "engine/platform/WindowFit.h"

#include <algorithm>
#include <cmath>

namespace engine {

WindowFit::WindowFit(const Size& game, const Size& window) : _game(game) {
    if (game.width <= 0 || game.height <= 0 || window.width <= 0 || window.height <= 0) {
        _shown = {0, 0, std::max(window.width, 0.0f), std::max(window.height, 0.0f)};
        _scale = 1;
        return;
    }
    // The smaller ratio lets both sides fit: 400x800 in a 1000x1000 window gives 1.25, so a
    // 500x1000 picture at (250, 0).
    _scale = std::min(window.width / game.width, window.height / game.height);
    // Whole pixels, so that the picture is not smeared across a half pixel at its edges.
    const float width = std::round(game.width * _scale);
    const float height = std::round(game.height * _scale);
    _shown = {std::floor((window.width - width) * 0.5f), std::floor((window.height - height) * 0.5f), width,
              height};
}

Vec2 WindowFit::toGame(const Vec2& windowPoint) const {
    if (_shown.size.width <= 0 || _shown.size.height <= 0)
        return {};
    const float x = (windowPoint.x - _shown.origin.x) * _game.width / _shown.size.width;
    const float yDown = (windowPoint.y - _shown.origin.y) * _game.height / _shown.size.height;
    // A point beside the picture lands on its nearest edge: in that example, window point (100,
    // 250) becomes (0, 600).
    return {std::clamp(x, 0.0f, _game.width), std::clamp(_game.height - yDown, 0.0f, _game.height)};
}

Vec2 WindowFit::toWindow(const Vec2& gamePoint) const {
    if (_game.width <= 0 || _game.height <= 0)
        return {};
    return {_shown.origin.x + gamePoint.x * _shown.size.width / _game.width,
            _shown.origin.y + (_game.height - gamePoint.y) * _shown.size.height / _game.height};
}

Size WindowFit::portraitGame(const Size& requested) {
    if (requested.width > requested.height)
        return {requested.height, requested.width};
    return requested;
}

Size WindowFit::windowWithin(const Size& wanted, const Size& display) {
    if (wanted.width <= 0 || wanted.height <= 0 || display.width <= 0 || display.height <= 0)
        return wanted;
    // The 1.0 prevents enlarging: 1000x2000 on a 1500x1000 display gives 0.5, so 500x1000.
    const float scale = std::min({1.0f, display.width / wanted.width, display.height / wanted.height});
    if (scale >= 1)
        return wanted;
    return {std::max(1.0f, std::floor(wanted.width * scale)),
            std::max(1.0f, std::floor(wanted.height * scale))};
}

} // namespace engine
