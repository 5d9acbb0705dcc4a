// The page strip: its intro scroll, the page dots and the snap to a page after a swipe.
#include "engine/scene/Node.h"
#include "rooms/skincare/ButtonMediator.h"
#include "toolkit/PageStrip.h"

using namespace engine;

void ButtonMediator::onInitPage() {
    initPages(_node, _pageCount, Node::create(), PageStrip::DotSpacing::FullWidth);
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
