#include "scenes/RoomTable.h"

#include "app/ADManager.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "rooms/dressup/DressUpMediator.h"
#include "rooms/magicwand/MagicStick.h"
#include "rooms/makeup/MakeUpMediator.h"
#include "rooms/skincare/ButtonMediator.h"
#include "scenes/GameMain.h"
#include "scenes/GameScene.h"
#include "scenes/HouseIndex.h"
#include "scenes/MenuLayer.h"
#include "scenes/RoomPictures.h"

#include <array>

using namespace engine;

namespace {

constexpr int ROOM_MEDIATOR_TAG = 100;

CallFunc* replaceWithRoom(int house) {
    return CallFunc::create(
        [house] { Director::getInstance().replaceScene(GameScene::createScene(house, false)); });
}

// The skin-care room.
void addMaskRoom(GameScene* scene, bool isrefresh) {
    ButtonMediator* room = ButtonMediator::create();
    room->_isRefresh = isrefresh;
    scene->addChild(room);
    room->setTag(ROOM_MEDIATOR_TAG);
    room->setReaderUINode(GameMain::currentGirlNode());
}
void maskNext(GameScene*, MenuLayer* menu) {
    ADManager::hideBanner();
    prefetchRoomPictures(HOUSE_MAKEUP);
    menu->whiteFade(Sequence::create(DelayTime::create(0.2f), replaceWithRoom(HOUSE_MAKEUP),
                                     FadeOut::create(1.0f), RemoveSelf::create()));
}

// The makeup room.
void addMakeupRoom(GameScene* scene, bool isrefresh) {
    MakeUpMediator* room = MakeUpMediator::create();
    room->setReaderUINode(GameMain::currentGirlNode());
    room->_isRefresh = isrefresh;
    scene->addChild(room, 0, ROOM_MEDIATOR_TAG);
}
void makeupLeave() {
    if (MakeUpMediator::makeupMediatorInstance)
        MakeUpMediator::makeupMediatorInstance->decodePrintScreenFace();
}
void makeupNext(GameScene*, MenuLayer* menu) {
    prefetchRoomPictures(HOUSE_DRESSUP);
    menu->whiteFade(Sequence::create(DelayTime::create(0.2f), CallFunc::create([] { makeupLeave(); }),
                                     DelayTime::create(0.2f), CallFunc::create([menu] { menu->callback(); }),
                                     FadeOut::create(1.0f), RemoveSelf::create()));
}
void makeupPrevious(GameScene*, MenuLayer* menu) {
    ADManager::hideBanner();
    prefetchRoomPictures(HOUSE_MASK);
    menu->whiteFade(Sequence::create(replaceWithRoom(HOUSE_MASK), FadeOut::create(1.0f)));
}
bool makeupListClick(Sprite* picture, int num) {
    MakeUpMediator* room = MakeUpMediator::makeupMediatorInstance;
    if (room)
        room->onListClick(picture, num);
    return room;
}
void makeupRewardsReady() {
    MakeUpMediator::addRewardIcon();
    MakeUpMediator::listRewardIconRefresh();
}

// The dress-up room.
void addDressupRoom(GameScene* scene, bool) {
    DressUpMediator* room = DressUpMediator::create();
    room->setReaderUINode(GameMain::currentGirlNode());
    scene->addChild(room, 0, ROOM_MEDIATOR_TAG);
}
void dressupNext(GameScene* scene, MenuLayer*) {
    prefetchRoomPictures(HOUSE_SHOW);
    scene->showRoom();
}
void dressupPrevious(GameScene*, MenuLayer* menu) {
    ADManager::hideBanner();
    prefetchRoomPictures(HOUSE_MAKEUP);
    menu->whiteFade(Sequence::create(replaceWithRoom(HOUSE_MAKEUP), FadeOut::create(1.0f)));
}
bool dressupListClick(Sprite* picture, int num) {
    DressUpMediator* room = DressUpMediator::dressupMediatorInstance;
    if (room)
        room->onVerticalListClick(picture, num);
    return room;
}
void dressupShowStarts() {
    DressUpMediator* room = DressUpMediator::dressupMediatorInstance;
    if (!room)
        return;
    if (Node* buttons = room->getLeftPanel())
        buttons->setVisible(false);
    room->panelOutForShow();
}
void dressupShowEnds() {
    DressUpMediator* room = DressUpMediator::dressupMediatorInstance;
    if (room && room->getLeftPanel())
        room->getLeftPanel()->setVisible(true);
}

// The show state of the dress-up scene.
void showPrevious(GameScene* scene, MenuLayer*) {
    scene->makeupRoom();
}

// The magic-wand room.
void addStickRoom(GameScene* scene, bool) {
    MagicStick* room = MagicStick::create();
    scene->addChild(room);
    room->setTag(ROOM_MEDIATOR_TAG);
    room->setReaderUINode(GameMain::currentGirlNode());
}
void stickPrevious(GameScene* scene, MenuLayer*) {
    scene->leaveStickRoom();
}
void stickLeave() {
    if (MagicStick* room = MagicStick::magicStickMediatorInstance)
        room->decodePrintScreenFace();
}
bool stickListClick(Sprite* picture, int num) {
    MagicStick* room = MagicStick::magicStickMediatorInstance;
    if (room)
        room->onListClick(picture, num);
    return room;
}
bool stickPullBegin(Sprite* picture, Touch* touch, int num) {
    MagicStick* room = MagicStick::magicStickMediatorInstance;
    if (room)
        room->onBeginTouch(picture, touch, num);
    return room;
}
bool stickPullMoved(Sprite* picture, Touch* touch, int num) {
    MagicStick* room = MagicStick::magicStickMediatorInstance;
    if (room)
        room->onMoveTouch(touch, picture, num);
    return room;
}
bool stickPullEnded(Sprite* picture, Touch* touch, int num) {
    MagicStick* room = MagicStick::magicStickMediatorInstance;
    if (room)
        room->onEndTouch(touch, picture, num);
    return room;
}
Node* stickPhotoPart() {
    return MagicStick::magicStickMediatorInstance;
}
void stickEnterWith(int stickIndex) {
    MagicStick::magicStickIndex = stickIndex;
}

// Indexed by room number.
const std::array<RoomRow, 5> ROOMS = {{
    {.addMediator = addMakeupRoom,
     .prev = true,
     .next = true,
     .girlFile = "makeup.csb",
     .background = "BG_mask.csb",
     .nextStep = makeupNext,
     .previousStep = makeupPrevious,
     .leave = makeupLeave,
     .listClick = makeupListClick,
     .rewardsReady = makeupRewardsReady},
    {.addMediator = addMaskRoom,
     .next = true,
     .girlFile = "mask.csb",
     .background = "BG_mask.csb",
     .nextStep = maskNext},
    {.addMediator = addDressupRoom,
     .prev = true,
     .next = true,
     .girlFile = "dressup.csb",
     .girlPlacing = 1,
     .wings = "girl_kb_dressup",
     .girlSways = true,
     .background = "BG_dressup.csb",
     .showBackground = true,
     .nextStep = dressupNext,
     .previousStep = dressupPrevious,
     .listClick = dressupListClick,
     .rewardsReady = DressUpMediator::listRewardIconRefresh,
     .showStarts = dressupShowStarts,
     .showEnds = dressupShowEnds},
    {.background = "BG_dressup.csb",
     .showBackground = true,
     .restartHouse = HOUSE_DRESSUP,
     .previousStep = showPrevious},
    {.addMediator = addStickRoom,
     .prev = true,
     .prevPicture = "anniu11.png",
     .background = "BG_mofabang.csb",
     .previousStep = stickPrevious,
     .leave = stickLeave,
     .listClick = stickListClick,
     .pullBegin = stickPullBegin,
     .pullMoved = stickPullMoved,
     .pullEnded = stickPullEnded,
     .photoPart = stickPhotoPart,
     .enterWith = stickEnterWith},
}};

} // namespace

int roomCount() {
    return static_cast<int>(ROOMS.size());
}

const RoomRow& roomRow(int houseIndex) {
    static const RoomRow none;
    if (houseIndex < 0 || houseIndex >= roomCount())
        return none;
    return ROOMS[static_cast<std::size_t>(houseIndex)];
}

Node* capturedRoomPart() {
    for (const RoomRow& row : ROOMS) {
        if (Node* part = row.photoPart ? row.photoPart() : nullptr)
            return part;
    }
    return nullptr;
}
