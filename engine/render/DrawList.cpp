#include "engine/render/DrawList.h"

#include "engine/image/Texture2D.h"

#include <algorithm>

namespace engine {
namespace {

// Covers smaller than this (in world units each way) hide too little to be worth the look.
constexpr float kLeastCoverSide = 24;
// Covers looked at, at most, for each draw.
constexpr std::size_t kMostCovers = 64;

} // namespace

void DrawList::begin(Renderer& target, const Size& frameSize) {
    _target = &target;
    _frameSize = frameSize;
    _kept.clear();
    _firstShown = 0;
    _passingOn = false;
    _targetClips.assign(1, 0);
    _views.assign(1, frameSize);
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
    keep({Kind::Texture, &texture, nodeToWorld, size, tint, flipX, flipY, blend, isClipping(), getClip(),
          reach(nodeToWorld, size), 0, false, false},
         cover);
}

void DrawList::drawSolidRect(const AffineTransform& nodeToWorld, const Size& size, const Color4B& color) {
    const bool cover = color.a == 255 && coversTheFrame(nodeToWorld, size);
    keep({Kind::SolidRect, nullptr, nodeToWorld, size, color, false, false, BlendMode::Alpha, isClipping(),
          getClip(), reach(nodeToWorld, size), 0, false, false},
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
    _views.push_back({static_cast<float>(width), static_cast<float>(height)});
    beginClipScope();
}

void DrawList::endOffscreen(Image& pixels) {
    if (!_target || _targetClips.size() < 2) {
        Renderer::endOffscreen(pixels);
        return;
    }
    popTargetClips();
    _targetClips.pop_back();
    _views.pop_back();
    _target->endOffscreen(pixels);
    endClipScope(); // and the clip in force around the picture again
}

void DrawList::clipChanged() {
    keep({Kind::Clip,
          nullptr,
          {},
          {},
          {},
          false,
          false,
          BlendMode::Alpha,
          isClipping(),
          getClip(),
          {},
          0,
          false,
          false},
         false);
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

Rect DrawList::reach(const AffineTransform& nodeToWorld, const Size& size) const {
    const Vec2 corners[4] = {nodeToWorld.apply({0, 0}), nodeToWorld.apply({size.width, 0}),
                             nodeToWorld.apply({size.width, size.height}),
                             nodeToWorld.apply({0, size.height})};
    const Rect box = boundsOf(corners);
    return isClipping() ? throughClip(box, getClip()) : box;
}

void DrawList::keep(Command command, bool cover) {
    if (command.kind != Kind::Clip && _target) {
        const Size& view = _views.back();
        // Outside the frame, the picture or the clip: kept in its place all the same, so that textures
        // are kept in the order they come.
        command.offView = holdsNoPixel(overlap(command.box, {0, 0, view.width, view.height}));
    }
    if (_passingOn) {
        if (!command.offView)
            play(command);
        else {
            ++_leftOut;
            passOverKept(command);
        }
        return;
    }
    if (cover)
        _firstShown = _kept.size();
    _kept.push_back(command);
}

// From the last draw back: each one is hidden when it lies wholly under one of the covers of the draws
// after it.
void DrawList::findHidden() {
    _covers.clear();
    for (std::size_t i = _kept.size(); i-- > _firstShown;) {
        Command& command = _kept[i];
        if (command.kind == Kind::Clip)
            continue;
        command.hidden = command.offView || LaterCovers{_covers.data(), _covers.size()}.hide(command.box);
        command.laterCovers = _covers.size();
        if (!command.hidden && _covers.size() < kMostCovers)
            addCovers(command);
    }
}

void DrawList::addCovers(const Command& command) {
    if (!command.nodeToWorld.upright() || command.color.a != 255 || command.blend != BlendMode::Alpha)
        return;
    auto add = [&](Rect cover) {
        if (command.clipping)
            cover = overlap(cover, command.clip);
        if (cover.size.width >= kLeastCoverSide && cover.size.height >= kLeastCoverSide &&
            _covers.size() < kMostCovers)
            _covers.push_back(cover);
    };
    if (command.kind == Kind::SolidRect) {
        add(command.box);
        return;
    }
    const Texture2D& texture = *command.texture;
    if (texture.getPixels().empty() || command.box.size.width < kLeastCoverSide ||
        command.box.size.height < kLeastCoverSide)
        return;
    if (texture.getCells().allOpaque()) {
        add(command.box);
        return;
    }
    _cellQuads.build(texture,
                     {command.nodeToWorld, command.size, 0, command.color, command.flipX, command.flipY},
                     true, Sampling::FilteredAlongTriangles);
    for (const PixelRect& texels : _cellQuads.opaqueTexels())
        add(_cellQuads.worldBox(texels));
}

void DrawList::drawKept() {
    if (!_target)
        return;
    findHidden();
    // Every picture first, in the order the loop below takes them.
    for (std::size_t i = _firstShown; i < _kept.size(); ++i) {
        const Command& command = _kept[i];
        if (command.kind == Kind::Texture)
            _target->uploadAhead(*command.texture, command.nodeToWorld, command.size, command.color);
        else if (command.kind == Kind::SolidRect && !command.hidden)
            _target->uploadAheadSolidRect(command.color);
    }
    for (std::size_t i = 0; i < _kept.size(); ++i)
        if (i >= _firstShown && !_kept[i].hidden) {
            play(_kept[i]);
        } else if (_kept[i].kind != Kind::Clip) {
            ++_leftOut;
            if (i >= _firstShown)
                passOverKept(_kept[i]);
        }
    _kept.clear();
    _firstShown = 0;
}

void DrawList::play(const Command& command) {
    // The covers of the draws after it: the last ones found, from the far end back.
    if (!_passingOn && command.kind != Kind::Clip)
        _target->setLaterCovers({_covers.data(), command.laterCovers});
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
    _target->setLaterCovers({});
}

// Its texture kept as if it were drawn: what it shows when it comes into sight stays the same.
void DrawList::passOverKept(const Command& command) {
    if (command.kind == Kind::Texture)
        _target->passOver(*command.texture, command.nodeToWorld, command.size, command.color);
}

void DrawList::popTargetClips() {
    for (; _targetClips.back() > 0; --_targetClips.back())
        _target->popClip();
}

} // namespace engine
