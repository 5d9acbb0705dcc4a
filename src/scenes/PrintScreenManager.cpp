/*
 * Draws the room into one reusable texture, then has it written and passed to the host
 * application. printScreen comes first; the save, share and e-mail calls each set _mode and go
 * through beginSavePrintScreen. That writes the file if this capture has not been written yet and,
 * after a short delay, savePrintScreening tells the host what to do with it.
 */
#include "scenes/PrintScreenManager.h"

#include "app/ADManager.h"
#include "app/GameStatics.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "scenes/GameBGLayer.h"
#include "scenes/GameMain.h"
#include "scenes/GameScene.h"
#include "scenes/MenuLayer.h"
#include "scenes/RoomTable.h"

using namespace engine;

// Lets the shared reset drop the picture along with the other statics. The manager object itself
// stays.
static const GameStatics::Join joinPrintScreen([] { PrintScreenManager::getInstance()->reset(); });

void PrintScreenManager::reset() {
    if (_renderTexture)
        _renderTexture->release();
    _renderTexture = nullptr;
    _isSaved = false;
    _mode = 0;
}

// Created on first use and never deleted, so the delayed call-back below can hold on to this.
PrintScreenManager* PrintScreenManager::getInstance() {
    static PrintScreenManager* instance = new PrintScreenManager();
    return instance;
}

// Each call starts a new picture, so the saved mark is cleared first. The texture is reused while
// its size still matches the window.
RenderTexture* PrintScreenManager::printScreen() {
    _isSaved = false;
    Size win = Director::getInstance().getWinSize();
    const int width = static_cast<int>(win.width);
    const int height = static_cast<int>(win.height);
    // The capture is as large as the window, which the phone's host may have resized since the last one.
    if (_renderTexture &&
        (_renderTexture->getPixelsWide() != width || _renderTexture->getPixelsHigh() != height)) {
        _renderTexture->release();
        _renderTexture = nullptr;
    }
    if (!_renderTexture) {
        _renderTexture = RenderTexture::create(width, height);
        // This reference keeps the texture from one capture to the next, whether or not a screen
        // is showing it. It is given back on a change of size or in reset.
        _renderTexture->retain();
    }
    MenuLayer* menu = GameScene::gameScene ? GameScene::gameScene->getMenuLayer() : nullptr;
    _renderTexture->begin();
    // Later visits paint over earlier ones: background, then girl, then the wand room's part if
    // that room exists.
    if (GameBGLayer::gameBGLayer)
        _renderTexture->visit(GameBGLayer::gameBGLayer);
    // The menu is hidden so that its buttons stay out of the picture, and shown again after end.
    if (menu)
        menu->setVisible(false);
    if (GameScene::gameMediator)
        _renderTexture->visit(GameScene::gameMediator);
    if (Node* wand = capturedRoomPart())
        _renderTexture->visit(wand);
    _renderTexture->end();
    if (menu)
        menu->setVisible(true);
    return _renderTexture;
}

void PrintScreenManager::savePrintScreen() {
    _mode = 1;
    beginSavePrintScreen();
}

void PrintScreenManager::sharePrintScreen() {
    _mode = 2;
    beginSavePrintScreen();
}

void PrintScreenManager::sendEmailPrintScreen() {
    _mode = 3;
    beginSavePrintScreen();
}

void PrintScreenManager::beginSavePrintScreen() {
    if (!_isSaved && _renderTexture) {
        std::string path = ADManager::callHostString(ADManager::HOST_HELPER, "getSDPictures");
        if (!path.empty())
            _renderTexture->saveToFile(path);
    }
    // The host is asked 0.2 s later, through the running scene. _mode is read when the delay ends,
    // not when it starts.
    if (Scene* scene = Director::getInstance().getRunningScene())
        scene->runAction(
            Sequence::create(DelayTime::create(0.2f), CallFunc::create([this] { savePrintScreening(); })));
    _isSaved = true;
}

void PrintScreenManager::savePrintScreening() {
    switch (_mode) {
    case 1:
        ADManager::callHostVoid(ADManager::HOST_HELPER, "savePrintScreen");
        break;
    case 2:
        ADManager::callHostVoid(ADManager::HOST_HELPER, "sharePrintScreen");
        break;
    case 3:
        ADManager::callHostVoid(ADManager::HOST_HELPER, "sendEmailPrintScreen");
        break;
    default:
        break;
    }
}
