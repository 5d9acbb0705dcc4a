// The page strip with its intro scroll, dots and snap, and the side panel sliding in and out.
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/scene/Layer.h"
#include "rooms/makeup/MakeUpMediator.h"
#include "toolkit/LiftGesture.h"
#include "toolkit/PageStrip.h"

using namespace engine;

namespace {

// The tools a touch on which keeps the side panel in: they open (or reopen) its lists.
bool keepsPanelIn(const std::string& name) {
    return name == "eyeliner_bottle" || name == "comb_makeup" || name == "earring_box_makeup" ||
           name == "necklace_box_makeup";
}

} // namespace

void MakeUpMediator::onInitPage() {
    initPages(_node, _pageCount, Layer::create(), PageStrip::DotSpacing::ScaledWidth);
}

void MakeUpMediator::decodePage(bool movedRight) {
    Log::debug("MakeUpMediator", "706");
    if (_node && _node->getNumberOfRunningActions() == 0)
        Log::debug("MakeUpMediator", "710");
    int newIndex = PageStrip::snap(_node, _pageCount, _pageIndex, movedRight);
    _isPageChanged = newIndex != _pageIndex;
    if (_isPageChanged)
        jiaziMoveOut(nullptr);
    _pageIndex = newIndex;
    decodePageFlag();
}

void MakeUpMediator::jiaziMoveIn() {
    _sidePanel.slideIn();
}

bool MakeUpMediator::jiaziMoveOut(Touch* touch) {
    if (!_sidePanel.isIn() || !_sidePanel.isShown())
        return false;
    if (touch) {
        Node* opener = LiftGesture::findTool(_node, touch->getLocation(),
                                             [](Node* tool) { return keepsPanelIn(tool->getName()); });
        if (opener) {
            setClickTargetNode(opener);
            return true;
        }
    }
    _sidePanel.slideOut([this] { _isTouchEnabled = true; });
    return true;
}
