// What the page's tests and measurements ask the running game, from JavaScript (Module.ccall).
#include "NodeFinder.h"
#include "SceneDump.h"
#include "WebGame.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"

#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {
std::string answer; // kept until the next question: the caller copies it into a JavaScript string
}

extern "C" {

// The scene dump of this moment, as the script's `dump` writes it ("null" before the game runs).
EMSCRIPTEN_KEEPALIVE const char* velvira_state() {
    WebGame* game = runningWebGame();
    answer = game ? jsonText(dumpScene(game->record())) : "null";
    return answer.c_str();
}

// "X Y": the world position of the centre of the first node of that name, as a script's @NAME; empty
// when there is none.
EMSCRIPTEN_KEEPALIVE const char* velvira_node_centre(const char* name) {
    engine::Node* node = findNodeNamed(engine::Director::getInstance().getRunningScene(), name);
    if (!node) {
        answer.clear();
        return answer.c_str();
    }
    const engine::Vec2 centre = boxCentreInWorld(*node);
    answer = std::to_string(centre.x) + " " + std::to_string(centre.y);
    return answer.c_str();
}

// {"ticks", "steps", "busyMs", "longestMs"}: the browser's animation frames so far, the game's steps,
// the time spent in them and the longest one.
EMSCRIPTEN_KEEPALIVE const char* velvira_frame_stats() {
    WebGame* game = runningWebGame();
    WebFrameStats stats = game ? game->stats() : WebFrameStats{};
    answer = nlohmann::json{{"ticks", stats.ticks},
                            {"steps", stats.steps},
                            {"busyMs", stats.busyMs},
                            {"longestMs", stats.longestMs}}
                 .dump();
    return answer.c_str();
}

} // extern "C"
