#include "ScreenState.h"

#include "app/ADManager.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "scenes/GameScene.h"

#include <sstream>

using namespace engine;

std::string describeScreenState() {
    Director& director = Director::getInstance();
    std::ostringstream out;
    out << "screen=";
    if (Scene* scene = director.getRunningScene()) {
        bool first = true;
        for (Node* child : scene->getChildren()) {
            const char* name = child->getClassName();
            out << (first ? "" : ",") << (name ? name : "Node");
            first = false;
        }
    }
    out << "\nhouseIndex=" << GameScene::_houseIndex;
    out << "\nisRewardCacheDone=" << (ADManager::getCacheRewardState() ? "true" : "false");
    out << "\nrewardCount=" << ADManager::rewardCount;
    out << "\nmenuOffY=" << GameScene::menuOffY;
    out << "\nframes=" << director.getFrameCount() << "\n";
    return out.str();
}
