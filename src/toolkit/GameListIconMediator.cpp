/*
 * Builds a list icon out of two passes of the base class's addFileName and passes its taps and
 * drags to OpenRoomList, along with the picture and the stored index. The picture is looked up by
 * tag at the time of each event, so no pointer to it is kept.
 */
#include "toolkit/GameListIconMediator.h"

#include "engine/scene/Sprite.h"
#include "toolkit/OpenRoomList.h"

using namespace engine;

GameListIconMediator* GameListIconMediator::create() {
    return createAutoreleased<GameListIconMediator>();
}

GameListIconMediator* GameListIconMediator::initSprite(int num, Sprite* sprite, const char* overlay,
                                                       const char* top, const char* bottom,
                                                       const char* plate) {
    GameListIconMediator* icon = create();
    // Goes first so that the second pass, which resizes the icon again, decides the final content
    // size.
    icon->addFileName(sprite, "", "", plate);
    icon->addFileName(sprite, overlay, top, bottom);
    icon->setnum(num);
    // The icon comes autoreleased from create; this reference keeps it alive until its holder
    // releases it.
    icon->retain();
    return icon;
}

Sprite* GameListIconMediator::picture() const {
    return nodeCast<Sprite>(getChildByTag(kPictureTag));
}

void GameListIconMediator::onClick() {
    OpenRoomList::listClick(picture(), _num);
}

void GameListIconMediator::onBeginTouch(Touch* touch) {
    if (Sprite* sprite = picture())
        OpenRoomList::pullBegin(sprite, touch, _num);
}

void GameListIconMediator::onMoveTouch(Touch* touch) {
    OpenRoomList::pullMoved(picture(), touch, _num);
}

void GameListIconMediator::onEndTouch(Touch* touch) {
    OpenRoomList::pullEnded(picture(), touch, _num);
}

void GameListIconMediator::onEnter() {
    ListIconMediator::onEnter();
}

void GameListIconMediator::onExit() {
    ListIconMediator::onExit();
}
