#include "WebHostDialogs.h"

#include "WebPage.h"

void WebHostDialogs::notify(const std::string& title, const std::string& text) {
    web_page::showNotice(title + ": " + text);
}

bool WebHostDialogs::askToQuit() {
    return web_page::ask("Do you want to quit the game?");
}

void WebHostDialogs::offerPhoto(const std::string& path) {
    web_page::offerDownload(path);
}
