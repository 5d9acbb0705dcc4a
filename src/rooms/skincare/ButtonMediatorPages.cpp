// The page strip: its intro scroll, the page dots and the snap to a page after a swipe.
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"
#include "rooms/skincare/ButtonMediator.h"

using namespace engine;

namespace {

constexpr float PAGE_WIDTH = 768.0f;
constexpr int PAGE_WIDTH_UNITS = 768;
// How far into the next page the view must be to turn to it, swiping left and swiping right.
constexpr int TURN_FORWARD = 109;
constexpr int TURN_BACK = 653;

} // namespace

void ButtonMediator::onInitPage() {
    setPageMaxNum(5);
    if (getPageMaxNum() == 1)
        return;
    if (_node) {
        float y = _node->getPositionY();
        _node->setPositionX((1 - 5) * PAGE_WIDTH);
        _node->runAction(Sequence::create(MoveTo::create(3.0f, Vec2(0, y)),
                                          CallFunc::create([this] { _isTouchEnabled = true; })));
    }
    _pageIndex = 0;
    _pageDots = nullptr;
    decodePageFlag();
}

void ButtonMediator::decodePageFlag() {
    if (getPageMaxNum() == 1)
        return;
    if (!_pageDots) {
        _pageDots = Node::create();
        addChild(_pageDots);
        float windowWidth = Director::getInstance().getWinSize().width;
        float x = 0;
        for (int i = 0; i < getPageMaxNum(); ++i) {
            Sprite* dot = Sprite::create("dotBlue.png");
            _pageDots->addChild(dot);
            dot->setAnchorPoint(Vec2(0.5f, 0));
            dot->setPosition(x, 5);
            if (windowWidth < 1000)
                dot->setScale(dot->getScale() * 0.5f);
            x += dot->getContentSize().width;
        }
        _pageDots->setContentSize(Size(x, 0));
        _pageDots->setPosition((windowWidth - x) * 0.5f, 0);
    }
    const auto& dots = _pageDots->getChildren();
    for (std::size_t i = 0; i < dots.size(); ++i)
        dots[i]->setColor(static_cast<int>(i) == _pageIndex ? Color3B::GRAY : Color3B::WHITE);
}

void ButtonMediator::decodePage(bool movedRight) {
    int newIndex = _pageIndex;
    if (_node && _node->getNumberOfRunningActions() == 0) {
        float x = _node->getPositionX();
        float y = _node->getPositionY();
        float lastPageX = -static_cast<float>(_pageCount - 1) * PAGE_WIDTH;
        if (x > 0) {
            _node->runAction(MoveTo::create(0.2f, Vec2(0, y)));
        } else if (x < lastPageX) {
            _node->runAction(MoveTo::create(0.2f, Vec2(lastPageX, y)));
        } else {
            int travelled = -static_cast<int>(x);
            int intoNext = travelled % PAGE_WIDTH_UNITS;
            int page = travelled / PAGE_WIDTH_UNITS;
            int threshold = movedRight ? TURN_BACK : TURN_FORWARD;
            int target = intoNext > threshold ? page + 1 : page;
            _node->runAction(MoveTo::create(0.2f, Vec2(-PAGE_WIDTH * static_cast<float>(target), y)));
            newIndex = target;
        }
    }
    if (newIndex != _pageIndex) {
        clearMianMo();
        checkLemonVisible();
        checkYanmoVisible();
    }
    _pageIndex = newIndex;
    decodePageFlag();
}
