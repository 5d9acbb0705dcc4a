#include "toolkit/SidePanel.h"

#include "engine/actions/Actions.h"
#include "toolkit/RoomList.h"

using namespace engine;

namespace SidePanel {

bool isMoving(Node* panel) {
    return panel && panel->getActionByTag(kSlideActionTag);
}

void slideIn(Node* panel) {
    panel->setVisible(true);
    Action* slide =
        Sequence::create(MoveBy::create(kSlideDuration, {-panel->getContentSize().width * 0.5f, 0}));
    slide->setTag(kSlideActionTag);
    panel->runAction(slide);
}

void slideOut(Node* panel, Node* listArea, std::function<void()> whenOut) {
    Action* slide =
        Sequence::create(MoveBy::create(kSlideDuration, {panel->getContentSize().width * 0.5f, 0}),
                         CallFunc::create([panel, listArea, whenOut = std::move(whenOut)] {
                             if (ListMediator* list = RoomList::listIn(listArea))
                                 list->removeFromParent();
                             panel->setVisible(false);
                             if (whenOut)
                                 whenOut();
                         }));
    slide->setTag(kSlideActionTag);
    panel->runAction(slide);
}

} // namespace SidePanel
