/*
 * Builds the JSON picture of a moment of the game: dumpScene gathers the time, window, state and
 * events, and dumpNode descends from the running scene through all its children. Keys keep the
 * order in which they are assigned, and every coordinate goes through dumpNumber, so dumps can be
 * compared as text.
 */
#include "SceneDump.h"

#include "EventRecord.h"

#include "StateDump.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <cmath>

using namespace engine;
using nlohmann::ordered_json;

double dumpNumber(double value) {
    // 1.23456 becomes 12345.6, then 12346, then 1.2346. -0.00001 rounds to negative zero, which
    // equals 0 and is replaced below.
    double rounded = std::round(value * 1e4) / 1e4;
    return rounded == 0 ? 0.0 : rounded; // no "-0.0"
}

std::string jsonText(const ordered_json& value, int indent) {
    return value.dump(indent, ' ', false, ordered_json::error_handler_t::replace);
}

namespace {

ordered_json pair(double x, double y) {
    return ordered_json::array({dumpNumber(x), dumpNumber(y)});
}

} // namespace

ordered_json dumpNode(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    const char* className = node.getClassName();
    // The anchor is given in the node's own space, which is what convertToWorldSpace takes.
    Vec2 world = node.convertToWorldSpace(node.getAnchorPointInPoints());
    ordered_json out;
    out["type"] = node.getTypeName();
    // A null name must not reach the JSON string constructor, so it is written as a JSON null.
    out["class"] = className ? ordered_json(className) : ordered_json(nullptr);
    out["name"] = node.getName();
    out["tag"] = node.getTag();
    out["z"] = node.getLocalZOrder();
    out["position"] = pair(node.getPositionX(), node.getPositionY());
    out["world"] = pair(world.x, world.y);
    out["anchor"] = pair(node.getAnchorPoint().x, node.getAnchorPoint().y);
    out["size"] = pair(node.getContentSize().width, node.getContentSize().height);
    out["scale"] = pair(node.getScaleX(), node.getScaleY());
    out["rotation"] = dumpNumber(node.getRotation());
    out["visible"] = node.isVisible();
    out["opacity"] = node.getOpacity();
    // A braced list of plain numbers becomes a JSON array, here of red, green and blue.
    out["color"] = {node.getColor().r, node.getColor().g, node.getColor().b};
    out["picture"] = sprite && !sprite->getPictureName().empty() ? ordered_json(sprite->getPictureName())
                                                                 : ordered_json(nullptr);
    // Nodes that are not sprites get two false values, so every node has the same keys.
    out["flip"] = {sprite && sprite->isFlippedX(), sprite && sprite->isFlippedY()};
    out["actions"] = node.getNumberOfRunningActions();
    ordered_json children = ordered_json::array();
    for (const Node* child : node.getChildren())
        children.push_back(dumpNode(*child));
    out["children"] = std::move(children);
    return out;
}

ordered_json dumpScene(EventRecord& record) {
    Director& director = Director::getInstance();
    const Scene* scene = director.getRunningScene();
    ordered_json out;
    out["time"] = dumpNumber(director.getTotalTime());
    out["window"] = pair(director.getWinSize().width, director.getWinSize().height);
    // Without a running scene the key stays, with null as its value.
    out["scene"] = scene ? dumpNode(*scene) : ordered_json(nullptr);
    out["state"] = dumpState();
    if (std::size_t leftOut = record.eventsLeftOut())
        out["eventsLeftOut"] = leftOut;
    out["events"] = record.takeEvents();
    return out;
}
