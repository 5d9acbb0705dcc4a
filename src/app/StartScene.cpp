#include "app/StartScene.h"

#include "engine/scene/Scene.h"

using namespace engine;

StartScene* StartScene::create() {
    return createAutoreleased<StartScene>();
}

// The animated title arrives with the title screen's layouts; until then it is an empty stage.
Scene* StartScene::createScene(bool) {
    Scene* scene = Scene::create();
    scene->addChild(create());
    return scene;
}
