/*
 * Shows the splash and moves on by itself. Entering the scene hides the banner, starts decoding
 * the title's pictures and puts up the logo, so the 1.5 second wait also serves for loading; an
 * action then replaces the scene with the title.
 */
#include "app/LogoMediator.h"

#include "app/ADManager.h"
#include "app/StartScene.h"
#include "engine/actions/Actions.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

// The node references start cleared; a plain layer initialisation.
LogoMediator* LogoMediator::create() {
    return engine::createAutoreleased<LogoMediator>();
}

Scene* LogoMediator::createScene() {
    LogoMediator* logo = create();
    Scene* scene = Scene::create();
    scene->addChild(logo);
    return scene;
}

void LogoMediator::onEnter() {
    onRun();
    Node::onEnter();
}

void LogoMediator::onExit() {
    Node::onExit();
}

void LogoMediator::onRun() {
    ADManager::hideBanner();
    StartScene::prefetchPictures();
    Sprite* logo = Sprite::create("Default.png");
    Size win = Director::getInstance().getWinSize();
    logo->setPosition(win.width * 0.5f, win.height * 0.5f);
    addChild(logo);
    float byWidth = win.width / 640.0f;
    float byHeight = win.height / 960.0f;
    // The larger ratio wins, so the window is covered and the overhang cut off: 750 by 1334 gives
    // 1.17 and 1.39, and 1.39 is used.
    logo->setScale(byWidth > byHeight ? byWidth : byHeight);
    runAction(Sequence::create(DelayTime::create(1.5f), CallFunc::create([this] { endCallBack(); })));
}

void LogoMediator::endCallBack() {
    // False, as no room was left; the banner is already hidden by onRun().
    Director::getInstance().replaceScene(StartScene::createScene(false));
}
