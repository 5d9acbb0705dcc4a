// The side panel at the right edge: it slides in with a list and out again.
#include "engine/events/Touch.h"
#include "rooms/dressup/DressUpMediator.h"

using namespace engine;

bool DressUpMediator::jiaziMoveIn() {
    if (!_sidePanel.panel())
        return false;
    if (_sidePanel.isMoving()) {
        refreshButton();
        return false;
    }
    _sidePanel.slideIn();
    return true;
}

bool DressUpMediator::jiaziMoveOut(Touch* touch) {
    if (!_sidePanel.isIn() || !_sidePanel.isShown())
        return false;
    if (touch) {
        int kind = -1;
        if (Node* button = buttonAt(touch->getLocation(), kind)) {
            if (initListContent(kind))
                touchDownButton(button);
            return true;
        }
    }
    if (_sidePanel.slideOut(nullptr))
        refreshButton();
    return true;
}

void DressUpMediator::panelOutForShow() {
    // It would still be sliding in when asked out: it is in at once, so that it can go.
    _sidePanel.finishSlidingIn();
    jiaziMoveOut(nullptr);
}
