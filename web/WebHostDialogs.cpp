/*
 * Notices, questions and downloads are passed to the page, and both callbacks run before the call
 * returns, quit only after a yes.
 */
#include "WebHostDialogs.h"

#include "WebPage.h"

void WebHostDialogs::notify(const std::string& title, const std::string& text) {
    web_page::showNotice(title + ": " + text);
}

void WebHostDialogs::askToQuit(std::function<void()> quit) {
    if (web_page::ask("Do you want to quit the game?"))
        quit();
}

void WebHostDialogs::showRewardVideo(std::function<void()> watched) {
    watched();
}

void WebHostDialogs::offerPhoto(const std::string& path) {
    web_page::offerDownload(path);
}
