// The game in a web page: the page (page/index.html) passes the options it read from its address; the
// browser's animation frames then run the game.
#include "RunnerOptions.h"
#include "WebGame.h"
#include "WebPage.h"

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<WebGame> game;

void animationFrame(void*) {
    game->tick(emscripten_get_now());
    if (game->hasEnded())
        emscripten_cancel_main_loop();
}

EM_BOOL visibilityChanged(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    game->setVisible(!event->hidden);
    return false;
}

} // namespace

WebGame* runningWebGame() {
    return game.get();
}

int main(int argc, char** argv) {
    ParsedOptions parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        web_page::gameEnded("The page's address is not understood: " + parsed.error);
        return 2;
    }
    std::string error;
    game = WebGame::start(parsed.options, error);
    if (!game) {
        web_page::gameEnded("Velvira cannot start: " + error);
        return 1;
    }
    emscripten_set_visibilitychange_callback(nullptr, false, visibilityChanged);
    emscripten_set_main_loop_arg(animationFrame, nullptr, 0, false);
    return 0;
}
