// The side panel at the right edge: it slides in with a list and out again.
#include "engine/events/Touch.h"
#include "rooms/dressup/DressUpMediator.h"
#include "toolkit/SidePanel.h"

using namespace engine;

bool DressUpMediator::jiaziMoveIn() {
    if (!_rightPanel)
        return false;
    if (SidePanel::isMoving(_rightPanel)) {
        refreshButton();
        return false;
    }
    if (_isPanelIn)
        return true;
    _isPanelIn = true;
    SidePanel::slideIn(_rightPanel);
    return true;
}

bool DressUpMediator::jiaziMoveOut(Touch* touch) {
    if (!_isPanelIn || !_rightPanel || !_rightPanel->isVisible())
        return false;
    if (touch) {
        int kind = -1;
        if (Node* button = buttonAt(touch->getLocation(), kind)) {
            if (initListContent(kind))
                touchDownButton(button);
            return true;
        }
    }
    if (SidePanel::isMoving(_rightPanel))
        return true;
    _isPanelIn = false;
    SidePanel::slideOut(_rightPanel, _listArea, nullptr);
    refreshButton();
    return true;
}

void DressUpMediator::panelOutForShow() {
    if (_isPanelIn && _rightPanel && SidePanel::isMoving(_rightPanel)) {
        // It would still be sliding in when asked out: it is in at once, so that it can go.
        _rightPanel->stopAllActionsByTag(SidePanel::kSlideActionTag);
        _rightPanel->setPositionX(_panelInX);
    }
    jiaziMoveOut(nullptr);
}
