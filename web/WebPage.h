#pragma once

#include <string>

// What the game asks of the page around its canvas (web/page/velvira-page.js).
namespace web_page {

// A notice over the game that fades by itself.
void showNotice(const std::string& text);
// A yes-or-no question; true for yes.
bool ask(const std::string& question);
// Offers a file of the page's file system as a download.
void offerDownload(const std::string& path);
// The script given in the address has been played: `error` is empty when it went well.
void scriptEnded(const std::string& error);
// The game has ended (the player chose to quit, or it could not start).
void gameEnded(const std::string& why);
// The point of the page (CSS pixels from the viewport's top left) in the canvas's pixels.
void canvasPoint(double clientX, double clientY, double& x, double& y);

} // namespace web_page
