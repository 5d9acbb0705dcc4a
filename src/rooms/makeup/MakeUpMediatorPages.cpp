// The page strip with its intro scroll, dots and snap, and the side panel sliding in and out.
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/scene/Layer.h"
#include "rooms/makeup/MakeUpMediator.h"
#include "toolkit/LiftGesture.h"
#include "toolkit/PageStrip.h"
#include "toolkit/SidePanel.h"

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
    if (!_rightPanel || SidePanel::isMoving(_rightPanel) || _isPanelIn)
        return;
    _isPanelIn = true;
    SidePanel::slideIn(_rightPanel);
}

bool MakeUpMediator::jiaziMoveOut(Touch* touch) {
    if (!_isPanelIn || !_rightPanel || !_rightPanel->isVisible())
        return false;
    if (touch) {
        Node* opener = LiftGesture::findTool(_node, touch->getLocation(),
                                             [](Node* tool) { return keepsPanelIn(tool->getName()); });
        if (opener) {
            setClickTargetNode(opener);
            return true;
        }
    }
    if (SidePanel::isMoving(_rightPanel))
        return true;
    _isPanelIn = false;
    SidePanel::slideOut(_rightPanel, _listArea, [this] { _isTouchEnabled = true; });
    return true;
}
