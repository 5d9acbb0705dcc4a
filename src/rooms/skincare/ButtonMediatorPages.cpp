// The page strip: its intro scroll, the page dots and the snap to a page after a swipe.
#include "engine/scene/Node.h"
#include "rooms/skincare/ButtonMediator.h"
#include "toolkit/PageStrip.h"

using namespace engine;

void ButtonMediator::onInitPage() {
    setPageMaxNum(5);
    if (getPageMaxNum() == 1)
        return;
    PageStrip::runIntro(_node, 5, [this] { _isTouchEnabled = true; });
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
        PageStrip::buildDots(_pageDots, getPageMaxNum(), PageStrip::DotSpacing::FullWidth);
    }
    PageStrip::colourDots(_pageDots, _pageIndex);
}

void ButtonMediator::decodePage(bool movedRight) {
    int newIndex = PageStrip::snap(_node, _pageCount, _pageIndex, movedRight);
    if (newIndex != _pageIndex) {
        clearMianMo();
        checkLemonVisible();
        checkYanmoVisible();
    }
    _pageIndex = newIndex;
    decodePageFlag();
}
