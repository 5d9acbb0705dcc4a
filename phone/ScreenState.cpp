/*
 * Puts the state of the running game into text that can be compared between runs.
 * describeScreenState reads the director and the game's static values, and passes the running
 * scene to a SceneDigest, which walks the nodes recursively and folds their fields into one 64-bit
 * hash.
 */
#include "ScreenState.h"

#include "app/ADManager.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "scenes/GameScene.h"

#include <cstdint>
#include <cstdio>
#include <sstream>

using namespace engine;

namespace {
// FNV-1a over the scene graph: each node's class, name, place, size, scale, turn, colour, opacity,
// visibility and running actions, depth first. Two runs that show the same scene give the same digest.
class SceneDigest {
  public:
    // The order of the fields is part of the digest, so adding, dropping or moving one changes the
    // results. The number of children goes in ahead of them, so that the same nodes nested
    // differently feed in different bytes.
    void add(const Node& node) {
        const char* className = node.getClassName();
        text(className ? className : node.getTypeName());
        text(node.getName());
        number(node.getPositionX());
        number(node.getPositionY());
        number(node.getContentSize().width);
        number(node.getContentSize().height);
        number(node.getScaleX());
        number(node.getScaleY());
        number(node.getRotation());
        // Packs the three channels into one number: red 255, green 128, blue 0 gives 16744448.
        number(node.getColor().r * 65536 + node.getColor().g * 256 + node.getColor().b);
        number(node.getOpacity());
        number(node.isVisible() ? 1 : 0);
        number(static_cast<double>(node.getNumberOfRunningActions()));
        number(static_cast<double>(node.getChildrenCount()));
        for (const Node* child : node.getChildren())
            add(*child);
    }
    std::string hex() const {
        // Sixteen digits and the closing zero; leading zeros are kept, so the width is fixed.
        char out[17];
        std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(_hash));
        return out;
    }

  private:
    void text(const std::string& value) {
        for (char c : value)
            byte(static_cast<unsigned char>(c));
        // The zero marks the end of the value: without it "ab", "c" and "a", "bc" would hash
        // alike.
        byte(0);
    }
    void number(double value) {
        // Nine significant digits tell any two different float values apart, and the longest such
        // text fits the buffer.
        char out[32];
        const int length = std::snprintf(out, sizeof out, "%.9g", value);
        for (int i = 0; i < length; ++i)
            byte(static_cast<unsigned char>(out[i]));
        byte(0);
    }
    void byte(unsigned char value) { _hash = (_hash ^ value) * 0x100000001b3ULL; }
    std::uint64_t _hash = 0xcbf29ce484222325ULL;
};
} // namespace

std::string describeScreenState() {
    Director& director = Director::getInstance();
    std::ostringstream out;
    out << "screen=";
    SceneDigest digest;
    // Without a running scene the list of layers stays empty and the digest is its starting value,
    // cbf29ce484222325.
    if (Scene* scene = director.getRunningScene()) {
        bool first = true;
        for (Node* child : scene->getChildren()) {
            const char* name = child->getClassName();
            out << (first ? "" : ",") << (name ? name : "Node");
            first = false;
        }
        digest.add(*scene);
    }
    out << "\nhouseIndex=" << GameScene::_houseIndex;
    out << "\nisRewardCacheDone=" << (ADManager::getCacheRewardState() ? "true" : "false");
    out << "\nrewardCount=" << ADManager::rewardCount;
    out << "\nmenuOffY=" << GameScene::menuOffY;
    out << "\nframes=" << director.getFrameCount();
    out << "\nwindow=" << director.getWinSize().width << "x" << director.getWinSize().height;
    out << "\nscene=" << digest.hex() << "\n";
    return out.str();
}
