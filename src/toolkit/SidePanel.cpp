/*
 * Keeps a panel parked beside its place at the room's edge and moves it in and out with tagged
 * actions. attach records the resting position and must run before findListArea, because it clears
 * the list area. The slides are relative moves, so each one is refused while another runs;
 * finishSlidingIn cuts a slide in short so that slideOut is accepted.
 */
#include "toolkit/SidePanel.h"

#include "engine/actions/Actions.h"
#include "scenes/GameReaderManager.h"
#include "toolkit/RoomLayout.h"
#include "toolkit/RoomList.h"

using namespace engine;

void SidePanel::load(Node* room, const char* layout) {
    attach(room, GameReaderManager::getNodeReaderFile(layout, "right_center", 2));
}

void SidePanel::attach(Node* room, Node* panel) {
    _rightPanel = panel;
    _listArea = nullptr;
    _isPanelIn = false;
    if (!panel)
        return;
    room->addChild(panel);
    panel->setVisible(false);
    // The layout's own x is the "in" position and must be read before the shift. With x 800 and
    // width 300 the panel is parked at 950, and slideIn's move of -150 brings it back to 800.
    _inX = panel->getPositionX();
    panel->setPositionX(_inX + panel->getContentSize().width * 0.5f);
}

void SidePanel::findListArea(const char* name, const char* layout, const Size& designed) {
    _listArea = RoomLayout::listArea(_rightPanel, name, layout, designed);
}

bool SidePanel::isShown() const {
    return _rightPanel && _rightPanel->isVisible();
}

bool SidePanel::isMoving() const {
    return _rightPanel && _rightPanel->getActionByTag(kSlideActionTag);
}

void SidePanel::slideIn() {
    if (!_rightPanel || isMoving() || _isPanelIn)
        return;
    _isPanelIn = true;
    _rightPanel->setVisible(true);
    Action* slide =
        Sequence::create(MoveBy::create(kSlideDuration, {-_rightPanel->getContentSize().width * 0.5f, 0}));
    slide->setTag(kSlideActionTag);
    _rightPanel->runAction(slide);
}

bool SidePanel::slideOut(std::function<void()> whenOut) {
    if (!_rightPanel || isMoving())
        return false;
    _isPanelIn = false;
    // Local copies let the callback finish with the panel and area it started with, even if attach
    // changes the members meanwhile.
    Node* panel = _rightPanel;
    Node* area = _listArea;
    Action* slide =
        Sequence::create(MoveBy::create(kSlideDuration, {panel->getContentSize().width * 0.5f, 0}),
                         CallFunc::create([panel, area, whenOut = std::move(whenOut)] {
                             // The list is gone and the panel hidden before `whenOut` runs, so it
                             // may already prepare the next list.
                             if (ListMediator* list = RoomList::listIn(area))
                                 list->removeFromParent();
                             panel->setVisible(false);
                             if (whenOut)
                                 whenOut();
                         }));
    slide->setTag(kSlideActionTag);
    panel->runAction(slide);
    return true;
}

void SidePanel::finishSlidingIn() {
    // slideOut clears _isPanelIn as it starts, so moving while in means sliding in. A slide out is
    // left to run, since stopping it would lose the callback that removes the list and calls
    // `whenOut`.
    if (!_isPanelIn || !isMoving())
        return;
    _rightPanel->stopAllActionsByTag(kSlideActionTag);
    // Stopping leaves the panel partway, say at 870. Setting x to 800 outright makes the next
    // relative move out end at 950 again.
    _rightPanel->setPositionX(_inX);
}
