// The side panel at the right edge: it slides in with a list and out again, half its width each way.
#include "engine/actions/Actions.h"
#include "engine/events/Touch.h"
#include "rooms/dressup/DressUpMediator.h"

using namespace engine;

namespace {
constexpr int SLIDE_TAG = 99;
constexpr int LIST_TAG = 100;
constexpr float SLIDE_SECONDS = 0.2f;
} // namespace

void DressUpMediator::slideRightPanel(bool out, std::function<void()> arrived) {
    float half = _rightPanel->getContentSize().width * 0.5f;
    FiniteTimeAction* move = MoveBy::create(SLIDE_SECONDS, Vec2(out ? half : -half, 0));
    Action* slide =
        arrived ? Sequence::create(move, CallFunc::create(std::move(arrived))) : Sequence::create(move);
    slide->setTag(SLIDE_TAG);
    _rightPanel->runAction(slide);
}

void DressUpMediator::removeList() {
    if (Node* list = _listArea ? _listArea->getChildByTag(LIST_TAG) : nullptr)
        list->removeFromParent();
}

bool DressUpMediator::jiaziMoveIn() {
    if (!_rightPanel)
        return false;
    if (_rightPanel->getActionByTag(SLIDE_TAG)) {
        refreshButton();
        return false;
    }
    if (_isPanelIn)
        return true;
    _rightPanel->setVisible(true);
    _isPanelIn = true;
    slideRightPanel(false, nullptr);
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
    if (_rightPanel->getActionByTag(SLIDE_TAG))
        return true;
    _isPanelIn = false;
    slideRightPanel(true, [this] {
        removeList();
        _rightPanel->setVisible(false);
    });
    refreshButton();
    return true;
}
