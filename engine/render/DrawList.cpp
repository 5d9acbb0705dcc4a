#include "engine/render/DrawList.h"

#include "engine/image/Texture2D.h"

namespace engine {

void DrawList::begin(Renderer& target, const Size& frameSize) {
    _target = &target;
    _frameSize = frameSize;
    _kept.clear();
    _firstShown = 0;
    _passingOn = false;
    _targetClips.assign(1, 0);
    _leftOut = 0;
}

void DrawList::end() {
    if (!_target)
        return;
    drawKept();
    popTargetClips();
    _target = nullptr;
}

void DrawList::drawTexture(const Texture2D& texture, const AffineTransform& nodeToWorld, const Size& size,
                           const Color4B& tint, bool flipX, bool flipY, BlendMode blend) {
    const bool cover = tint.a == 255 && blend == BlendMode::Alpha && !texture.getPixels().empty() &&
                       texture.getCells().allOpaque() && coversTheFrame(nodeToWorld, size);
    keep({Kind::Texture, &texture, nodeToWorld, size, tint, flipX, flipY, blend, false, {}}, cover);
}

void DrawList::drawSolidRect(const AffineTransform& nodeToWorld, const Size& size, const Color4B& color) {
    const bool cover = color.a == 255 && coversTheFrame(nodeToWorld, size);
    keep({Kind::SolidRect, nullptr, nodeToWorld, size, color, false, false, BlendMode::Alpha, false, {}},
         cover);
}

void DrawList::beginOffscreen(int width, int height) {
    if (!_target) {
        Renderer::beginOffscreen(width, height);
        return;
    }
    drawKept();
    _passingOn = true;
    _target->beginOffscreen(width, height);
    _targetClips.push_back(0);
    beginClipScope();
}

void DrawList::endOffscreen(Image& pixels) {
    if (!_target || _targetClips.size() < 2) {
        Renderer::endOffscreen(pixels);
        return;
    }
    popTargetClips();
    _targetClips.pop_back();
    _target->endOffscreen(pixels);
    endClipScope(); // and the clip in force around the picture again
}

void DrawList::clipChanged() {
    keep({Kind::Clip, nullptr, {}, {}, {}, false, false, BlendMode::Alpha, isClipping(), getClip()}, false);
}

// Every pixel centre of the frame lies in the node's box.
bool DrawList::coversTheFrame(const AffineTransform& nodeToWorld, const Size& size) const {
    if (isClipping() || size.width <= 0 || size.height <= 0)
        return false;
    const Vec2 box[4] = {nodeToWorld.apply({0, 0}), nodeToWorld.apply({size.width, 0}),
                         nodeToWorld.apply({size.width, size.height}), nodeToWorld.apply({0, size.height})};
    const double left = 0.5, bottom = 0.5, right = _frameSize.width - 0.5, top = _frameSize.height - 0.5;
    const double corners[4][2] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
    // A point is inside the convex box when it is on the same side of all four edges.
    for (const auto& corner : corners) {
        int positive = 0, negative = 0;
        for (int i = 0; i < 4; ++i) {
            const Vec2& from = box[i];
            const Vec2& to = box[(i + 1) % 4];
            const double side = (static_cast<double>(to.x) - from.x) * (corner[1] - from.y) -
                                (static_cast<double>(to.y) - from.y) * (corner[0] - from.x);
            positive += side > 0;
            negative += side < 0;
        }
        if (positive > 0 && negative > 0)
            return false;
    }
    return true;
}

void DrawList::keep(const Command& command, bool cover) {
    if (_passingOn) {
        play(command);
        return;
    }
    if (cover)
        _firstShown = _kept.size();
    _kept.push_back(command);
}

void DrawList::drawKept() {
    if (!_target)
        return;
    for (std::size_t i = 0; i < _kept.size(); ++i)
        if (i >= _firstShown)
            play(_kept[i]);
        else if (_kept[i].kind != Kind::Clip)
            ++_leftOut;
    _kept.clear();
    _firstShown = 0;
}

void DrawList::play(const Command& command) {
    switch (command.kind) {
    case Kind::Texture:
        _target->drawTexture(*command.texture, command.nodeToWorld, command.size, command.color,
                             command.flipX, command.flipY, command.blend);
        break;
    case Kind::SolidRect:
        _target->drawSolidRect(command.nodeToWorld, command.size, command.color);
        break;
    case Kind::Clip:
        // The clip kept is the one in force, already cut by the clips around it.
        popTargetClips();
        if (command.clipping) {
            _target->pushClip(command.clip);
            _targetClips.back() = 1;
        }
        break;
    }
}

void DrawList::popTargetClips() {
    for (; _targetClips.back() > 0; --_targetClips.back())
        _target->popClip();
}

} // namespace engine
