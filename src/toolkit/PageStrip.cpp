#include "toolkit/PageStrip.h"

#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace PageStrip {
namespace {

constexpr int PAGE_WIDTH_UNITS = 768;
// How far into the next page the view must be to turn to it, swiping left and swiping right.
constexpr int TURN_FORWARD = 109;
constexpr int TURN_BACK = 653;

// The strip's x kept within a page past either end.
float withinReach(float x, int pageCount) {
    return std::clamp(x, -static_cast<float>(pageCount) * PAGE_WIDTH, PAGE_WIDTH);
}

} // namespace

void runIntro(Node* strip, int pageCount, std::function<void()> arrived) {
    // Without its strip (a damaged layout, warned about) the room is still played, and left by its menu.
    if (!strip) {
        if (arrived)
            arrived();
        return;
    }
    float y = strip->getPositionY();
    strip->setPositionX(static_cast<float>(1 - pageCount) * PAGE_WIDTH);
    strip->runAction(
        Sequence::create(MoveTo::create(INTRO_SECONDS, Vec2(0, y)), CallFunc::create(std::move(arrived))));
}

void buildDots(Node* dots, int pageCount, DotSpacing spacing) {
    float windowWidth = Director::getInstance().getWinSize().width;
    float x = 0;
    for (int i = 0; i < pageCount; ++i) {
        Sprite* dot = Sprite::create(DOT_PICTURE);
        dots->addChild(dot);
        dot->setAnchorPoint(Vec2(0.5f, 0));
        dot->setPosition(x, 5);
        if (windowWidth < 1000)
            dot->setScale(dot->getScale() * 0.5f);
        float width = dot->getContentSize().width;
        x += spacing == DotSpacing::ScaledWidth ? width * dot->getScaleX() : width;
    }
    dots->setContentSize(Size(x, 0));
    dots->setPosition((windowWidth - x) * 0.5f, 0);
}

void colourDots(Node* dots, int pageIndex) {
    const auto& children = dots->getChildren();
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->setColor(static_cast<int>(i) == pageIndex ? Color3B::GRAY : Color3B::WHITE);
}

int snap(Node* strip, int pageCount, int pageIndex, bool movedRight) {
    if (!strip || strip->getNumberOfRunningActions() != 0)
        return pageIndex;
    float x = strip->getPositionX();
    float y = strip->getPositionY();
    float lastPageX = -static_cast<float>(pageCount - 1) * PAGE_WIDTH;
    if (std::isnan(x)) {
        strip->setPositionX(-PAGE_WIDTH * static_cast<float>(pageIndex));
        return pageIndex;
    }
    if (x != withinReach(x, pageCount)) {
        x = withinReach(x, pageCount);
        strip->setPositionX(x);
    }
    if (x > 0) {
        strip->runAction(MoveTo::create(SNAP_SECONDS, Vec2(0, y)));
        return pageIndex;
    }
    if (x < lastPageX) {
        strip->runAction(MoveTo::create(SNAP_SECONDS, Vec2(lastPageX, y)));
        return pageIndex;
    }
    // Here 0 ≥ x ≥ lastPageX, so the travel fits an int.
    int travelled = -static_cast<int>(x);
    int intoNext = travelled % PAGE_WIDTH_UNITS;
    int page = travelled / PAGE_WIDTH_UNITS;
    int threshold = movedRight ? TURN_BACK : TURN_FORWARD;
    int target = intoNext > threshold ? page + 1 : page;
    strip->runAction(MoveTo::create(SNAP_SECONDS, Vec2(-PAGE_WIDTH * static_cast<float>(target), y)));
    return target;
}

void swipe(Node* strip, int pageCount, float fingerDx, float girlScale) {
    float step = fingerDx / girlScale;
    if (!strip || !std::isfinite(step))
        return;
    float x = strip->getPositionX();
    // A strip already out of reach (set so by hand) comes back within it at the first step.
    strip->setPositionX(withinReach(std::isfinite(x) ? x + step : step, pageCount));
}

} // namespace PageStrip
