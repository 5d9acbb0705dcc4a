/*
 * Each web_page function hands its arguments to a JavaScript function defined with EM_JS. Text
 * crosses as a pointer to UTF-8 bytes, which UTF8ToString turns into a JavaScript string during
 * the call.
 */
#include "WebPage.h"

#include <emscripten/em_js.h>

// The page defines window.velviraPage (velvira-page.js) before the game starts.
EM_JS(void, pageShowNotice, (const char* text), { window.velviraPage.notice(UTF8ToString(text)); });
// window.confirm blocks, so the game stands still until the player answers.
EM_JS(int, pageAsk, (const char* question), { return window.confirm(UTF8ToString(question)) ? 1 : 0; });
// The download is named after the last part of the path: "/a/b.png" gives "b.png", and a path
// without a slash is used whole.
EM_JS(void, pageOfferDownload, (const char* path), {
    const file = UTF8ToString(path);
    window.velviraPage.download(file.substring(file.lastIndexOf('/') + 1), FS.readFile(file));
});
EM_JS(void, pageScriptEnded, (const char* error), { window.velviraPage.scriptEnded(UTF8ToString(error)); });
EM_JS(void, pageGameEnded, (const char* why), { window.velviraPage.gameEnded(UTF8ToString(why)); });
// Scales from the displayed size to the canvas's own: 1280 pixels shown 640 wide from left 100 put
// clientX 420 at 640. A canvas of no width gives 0 instead of a division by zero.
EM_JS(double, pageCanvasX, (double clientX), {
    const canvas = Module.canvas;
    const box = canvas.getBoundingClientRect();
    return box.width > 0 ? (clientX - box.left) * canvas.width / box.width : 0;
});
EM_JS(double, pageCanvasY, (double clientY), {
    const canvas = Module.canvas;
    const box = canvas.getBoundingClientRect();
    return box.height > 0 ? (clientY - box.top) * canvas.height / box.height : 0;
});

namespace web_page {

void showNotice(const std::string& text) {
    pageShowNotice(text.c_str());
}

bool ask(const std::string& question) {
    return pageAsk(question.c_str()) != 0;
}

void offerDownload(const std::string& path) {
    pageOfferDownload(path.c_str());
}

void scriptEnded(const std::string& error) {
    pageScriptEnded(error.c_str());
}

void gameEnded(const std::string& why) {
    pageGameEnded(why.c_str());
}

void canvasPoint(double clientX, double clientY, double& x, double& y) {
    x = pageCanvasX(clientX);
    y = pageCanvasY(clientY);
}

} // namespace web_page
