/*
 * Lets the rooms and the advertising code reach the play scene without including it. PlaySceneHost
 * answers the rooms' questions from GameScene, MenuLayer and GameMain, and passes list taps and
 * drags on through the room table. Two free functions do the same for the banner's offset and the
 * cached rewards. Everything takes effect through installPlaySceneHooks.
 */
#include "scenes/PlaySceneHost.h"

#include "app/ADManager.h"
#include "scenes/GameMain.h"
#include "scenes/GameScene.h"
#include "scenes/MenuLayer.h"
#include "scenes/RoomTable.h"
#include "toolkit/RoomHost.h"

using namespace engine;

namespace {

// The first open room, in room-number order, that takes a list's tap or drag hears it.
template <typename Handler, typename... Args> void toOpenRoom(Handler RoomRow::*handler, Args... args) {
    for (int house = 0; house < roomCount(); ++house) {
        // The member pointer picks one column of the table, so one loop serves taps and all three
        // drag phases. A null entry is skipped, a handler returning false passes the event on, and
        // if none takes it the event is dropped.
        Handler handle = roomRow(house).*handler;
        if (handle && handle(args...))
            return;
    }
}

class PlaySceneHost final : public RoomHost {
  public:
    int houseIndex() const override { return GameScene::_houseIndex; }

    // Null while there is no play scene, so callers must check before passing the result to
    // menuButton, which uses it unchecked.
    MenuLayer* menuLayer() const override {
        return GameScene::gameScene ? GameScene::gameScene->getMenuLayer() : nullptr;
    }
    bool menuButton(MenuLayer* menu, Touch* touch, bool closeOnly, bool prev, bool next) override {
        return menu->menuButton(touch, closeOnly, prev, next);
    }
    bool isPrevButton() const override {
        return GameScene::gameScene && GameScene::gameScene->isPrevButton();
    }
    bool isNextButton() const override {
        return GameScene::gameScene && GameScene::gameScene->isNextButton();
    }
    // Tells whether the button exists in the menu now, whereas isPrevButton reports the flag kept
    // by the scene.
    bool showsPrevButton() const override { return MenuLayer::_backMenuSprite; }
    bool showsNextButton() const override { return MenuLayer::backMenuSprite; }

    Node* girlNode() const override { return GameMain::currentGirlNode(); }
    void openGirlEyes() override { GameMain::openGirlEyes(); }
    void closeGirlEyes() override { GameMain::closeGirlEyes(); }

    void enterStickRoom(int stickIndex) override {
        if (GameScene::gameScene)
            GameScene::gameScene->enterStickRoom(stickIndex);
    }

    void listClick(Sprite* picture, int num) override { toOpenRoom(&RoomRow::listClick, picture, num); }
    void pullBegin(Sprite* picture, Touch* touch, int num) override {
        toOpenRoom(&RoomRow::pullBegin, picture, touch, num);
    }
    void pullMoved(Sprite* picture, Touch* touch, int num) override {
        toOpenRoom(&RoomRow::pullMoved, picture, touch, num);
    }
    void pullEnded(Sprite* picture, Touch* touch, int num) override {
        toOpenRoom(&RoomRow::pullEnded, picture, touch, num);
    }
};

void bannerShown(float menuOffset) {
    // Stored even without a scene, because a menu built later reads it in menuButton.
    GameScene::menuOffY = menuOffset;
    if (GameScene::gameScene)
        GameScene::gameScene->moveMenuTo(menuOffset);
}

void rewardsCached() {
    for (int house = 0; house < roomCount(); ++house) {
        if (void (*ready)() = roomRow(house).rewardsReady)
            ready();
    }
}

} // namespace

void installPlaySceneHooks() {
    // Static, because the host is installed by address and must outlive this call.
    static PlaySceneHost host;
    RoomHost::install(&host);
    ADManager::bannerShown = bannerShown;
    ADManager::rewardsCached = rewardsCached;
}
