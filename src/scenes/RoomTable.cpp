/*
 * Keeps what differs between the rooms in one constant table indexed by room number. The small
 * functions above the table are stored in its rows as pointers: they add a room's mediator, run
 * the menu's moves, and pass taps and pulls to the open room through its static instance pointer.
 * The functions below the table read it to list a room's layouts and pictures and to start their
 * decoding, which the fading moves request before the white fade begins. Fields left out of a row
 * keep their defaults, so a pointer has to be checked before it is called.
 */
#include "scenes/RoomTable.h"

#include "app/ADManager.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/layout/LayoutLoader.h"
#include "rooms/dressup/DressUpKinds.h"
#include "rooms/dressup/DressUpMediator.h"
#include "rooms/magicwand/MagicStick.h"
#include "rooms/magicwand/WandLayout.h"
#include "rooms/magicwand/WandPictures.h"
#include "rooms/makeup/MakeUpMediator.h"
#include "rooms/makeup/MakeupLayout.h"
#include "rooms/skincare/ButtonMediator.h"
#include "rooms/skincare/SkincareLayout.h"
#include "scenes/GameMain.h"
#include "scenes/GameScene.h"
#include "scenes/HouseIndex.h"
#include "scenes/MenuLayer.h"
#include "scenes/PrintScreen.h"
#include "toolkit/PageStrip.h"
#include "toolkit/RoomList.h"

using namespace engine;

namespace {

constexpr int ROOM_MEDIATOR_TAG = 100;

// The scene is built when the action fires, not when the sequence is put together; the room number
// is captured by value because this function has returned by then.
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
    // Decoding gets a head start of 0.2 seconds before the swap builds the makeup scene; with the
    // one-second fade the sequence lasts 1.2 seconds.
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
    // makeupLeave runs at 0.2 seconds and menu->callback() at 0.4, ahead of the one-second fade.
    // The order matters: makeupLeave needs the makeup room still open, and does nothing once its
    // instance pointer is null. The menu is captured as a raw pointer and must stay valid until
    // its step has run.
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
    // The pointer converts to bool: null gives false, which tells the caller that the tap did not
    // find the makeup room open.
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
// onBeginTouch takes the picture first, while onMoveTouch and onEndTouch below take the touch
// first, so the arguments change places between these three forwards.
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
// Hands out the room node itself; a null instance pointer passes straight through, and
// capturedRoomPart takes it as nothing to add.
Node* stickPhotoPart() {
    return MagicStick::magicStickMediatorInstance;
}
// The index goes into a static member, so it can be set before a MagicStick exists.
void stickEnterWith(int stickIndex) {
    MagicStick::magicStickIndex = stickIndex;
}

// What the rooms show beyond their layouts.
std::vector<std::string> maskPictures() {
    return {PageStrip::DOT_PICTURE};
}
std::vector<std::string> makeupPictures() {
    std::vector<std::string> pictures = {PageStrip::DOT_PICTURE, RoomList::kPlate};
    for (int kind : {MakeupLayout::HAIR_LIST, MakeupLayout::EARRING_LIST, MakeupLayout::NECKLACE_LIST}) {
        const std::vector<std::string> icons = MakeUpMediator::listPictures(kind);
        pictures.insert(pictures.end(), icons.begin(), icons.end());
    }
    return pictures;
}
std::vector<std::string> dressupPictures() {
    std::vector<std::string> pictures = DressUpMediator::outfitPictures();
    pictures.emplace_back(RoomList::kPlate);
    const std::vector<std::string> lists = DressUpKinds::listPictures();
    pictures.insert(pictures.end(), lists.begin(), lists.end());
    return pictures;
}

// In room-number order: a room's number is its place here.
constexpr RoomRow ROOMS[] = {
    {.house = HOUSE_MAKEUP,
     .addMediator = addMakeupRoom,
     .prev = true,
     .next = true,
     .girlFile = MakeupLayout::GIRL,
     .background = "BG_mask.csb",
     .layouts = {MakeupLayout::PANEL, MakeupLayout::SIDE_PANEL},
     .morePictures = makeupPictures,
     .nextStep = makeupNext,
     .previousStep = makeupPrevious,
     .leave = makeupLeave,
     .listClick = makeupListClick,
     .rewardsReady = makeupRewardsReady},
    {.house = HOUSE_MASK,
     .addMediator = addMaskRoom,
     .next = true,
     .girlFile = SkincareLayout::GIRL,
     .background = "BG_mask.csb",
     .layouts = {SkincareLayout::PANEL},
     .morePictures = maskPictures,
     .nextStep = maskNext},
    {.house = HOUSE_DRESSUP,
     .addMediator = addDressupRoom,
     .prev = true,
     .next = true,
     .girlFile = DressUpKinds::GIRL,
     .girlPlacing = 1,
     .wings = "girl_kb_dressup",
     .girlSways = true,
     .background = "BG_dressup.csb",
     .showBackground = true,
     .layouts = {DressUpKinds::BUTTONS, DressUpKinds::PANEL},
     .morePictures = dressupPictures,
     .nextStep = dressupNext,
     .previousStep = dressupPrevious,
     .listClick = dressupListClick,
     .rewardsReady = DressUpMediator::listRewardIconRefresh,
     .showStarts = dressupShowStarts,
     .showEnds = dressupShowEnds},
    {.house = HOUSE_SHOW,
     .background = "BG_dressup.csb",
     .showBackground = true,
     .restartHouse = HOUSE_DRESSUP,
     .previousStep = showPrevious},
    {.house = HOUSE_MOFABANG,
     .addMediator = addStickRoom,
     .prev = true,
     .prevPicture = "anniu11.png",
     .background = "BG_mofabang.csb",
     .layouts = {WandLayout::WAND, WandLayout::PANEL},
     .decodedWith = HOUSE_DRESSUP,
     .morePictures = WandPictures::listPictures,
     .previousStep = stickPrevious,
     .leave = stickLeave,
     .listClick = stickListClick,
     .pullBegin = stickPullBegin,
     .pullMoved = stickPullMoved,
     .pullEnded = stickPullEnded,
     .photoPart = stickPhotoPart,
     .enterWith = stickEnterWith},
};

// Walks the rows at compile time, comparing house with 0, 1, 2 and so on. For the build to pass,
// HOUSE_MAKEUP must be 0, HOUSE_MASK 1, HOUSE_DRESSUP 2, HOUSE_SHOW 3 and HOUSE_MOFABANG 4.
consteval bool numberedByPlace() {
    int place = 0;
    for (const RoomRow& row : ROOMS) {
        if (row.house != place++)
            return false;
    }
    return true;
}
static_assert(numberedByPlace(), "a room's row stands at its number's place");

// Null fields are skipped because a std::string cannot be made from a null pointer. The dress-up
// row gives five entries: its background, the show background, the girl, the buttons and the
// panel.
void addOwnLayouts(const RoomRow& row, std::vector<std::string>& layouts) {
    if (row.background)
        layouts.emplace_back(row.background);
    if (row.showBackground)
        layouts.emplace_back(kShowBackground);
    if (row.girlFile)
        layouts.emplace_back(row.girlFile);
    layouts.insert(layouts.end(), row.layouts.begin(), row.layouts.end());
}

} // namespace

int roomCount() {
    return static_cast<int>(std::size(ROOMS));
}

// An unknown number gets a default row whose function pointers are null and whose house is -1. It
// is static because the caller receives a reference that must outlive the call.
const RoomRow& roomRow(int houseIndex) {
    static const RoomRow none;
    if (houseIndex < 0 || houseIndex >= roomCount())
        return none;
    return ROOMS[houseIndex];
}

std::vector<std::string> roomPictureLayouts(int house) {
    std::vector<std::string> layouts;
    // The range check cannot be left to roomRow: the loop below would match -1 with the four rows
    // whose decodedWith kept its default. A room with decodedWith set returns nothing, since its
    // layouts travel with the other room's.
    if (house < 0 || house >= roomCount() || roomRow(house).decodedWith >= 0)
        return layouts;
    addOwnLayouts(roomRow(house), layouts);
    // For the dress-up room this adds the magic-wand background, wand and panel, three more after
    // its own five, making eight.
    for (const RoomRow& row : ROOMS) {
        if (row.decodedWith == house)
            addOwnLayouts(row, layouts);
    }
    return layouts;
}

std::vector<std::string> roomMorePictures(int house) {
    std::vector<std::string> pictures;
    if (roomPictureLayouts(house).empty())
        return pictures;
    // The menu is in every room, and its photo button opens the photo screen.
    pictures = MenuLayer::pictures();
    const std::vector<std::string> photo = PrintScreen::pictures();
    pictures.insert(pictures.end(), photo.begin(), photo.end());
    for (const RoomRow& row : ROOMS) {
        // A row takes part when it is the room itself or is decoded with it. A row without
        // morePictures is passed over, and its prevPicture with it; the show state therefore ends
        // with the menu's and the photo screen's pictures alone.
        if (!row.morePictures || (row.house != house && row.decodedWith != house))
            continue;
        if (row.prevPicture)
            pictures.emplace_back(row.prevPicture);
        const std::vector<std::string> more = row.morePictures();
        pictures.insert(pictures.end(), more.begin(), more.end());
    }
    return pictures;
}

// For the magic-wand room the layout list is empty, so its number starts nothing; its pictures are
// part of the dress-up room's request.
void prefetchRoomPictures(int house) {
    // An empty request would drop what an earlier move asked for.
    if (std::vector<std::string> layouts = roomPictureLayouts(house); !layouts.empty())
        LayoutLoader::getInstance().prefetchPictures(layouts, roomMorePictures(house));
}

// Asks the rows in table order and stops at the first node. A row without photoPart counts as
// null; in the present table the magic-wand row is the one that has it.
Node* capturedRoomPart() {
    for (const RoomRow& row : ROOMS) {
        if (Node* part = row.photoPart ? row.photoPart() : nullptr)
            return part;
    }
    return nullptr;
}
