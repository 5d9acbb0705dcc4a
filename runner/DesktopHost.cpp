/*
 * Plays the host's part on a computer: the constructor registers a handler for each method the
 * game calls, and the handlers share the flags, the photo state and the list of call-backs. Banner
 * and reward calls only add to that list, which deliverCallbacks later hands to the game. A photo
 * takes two calls: getSDPictures reserves a file through nextPhotoPath, and a save, share or
 * e-mail call then checks that file through acknowledge. Only the last photo is remembered.
 */
#include "DesktopHost.h"

#include "GameInput.h"
#include "app/ADManager.h"
#include "engine/base/Log.h"
#include "engine/image/PictureFileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

// The handlers look at _dialogs when they are called, so dialogs given later through setDialogs
// are used as well.
DesktopHost::DesktopHost(std::string photoDir, HostDialogs* dialogs)
    : _photoDir(std::move(photoDir)), _dialogs(dialogs) {
    const char* helper = ADManager::HOST_HELPER;
    addVoidMethod(helper, "showAdmobJNI", [this] {
        // Only a banner that was not already shown is reported: show, show, hide, show makes two
        // call-backs.
        if (_makesCallbacks && !_bannerShown)
            _callbacks.push_back({HostCallback::Kind::Banner});
        _bannerShown = true;
    });
    addVoidMethod(helper, "hideAdmobJNI", [this] { _bannerShown = false; });
    addVoidMethod(helper, "showChartBoostJNI", [] {});
    addVoidMethod(helper, "showAdmobInterstitialAdJNI", [] {});
    addVoidMethod(helper, "showMessage", [this] {
        if (_dialogs)
            _dialogs->askToQuit([this] { _quitRequested = true; });
    });
    addStringMethod(helper, "getSDPictures", [this] { return nextPhotoPath(); });
    addVoidMethod(helper, "savePrintScreen", [this] { acknowledge("Saved to your photos", "Not saved"); });
    addVoidMethod(helper, "sharePrintScreen", [this] { acknowledge("Shared", "Not shared"); });
    addVoidMethod(helper, "sendEmailPrintScreen",
                  [this] { acknowledge("Ready to send by e-mail", "Not ready to send"); });
    addVoidMethod(ADManager::HOST_ACTIVITY, "showCBRewardJNI", [this] {
        if (!_makesCallbacks)
            return;
        if (_dialogs)
            _dialogs->showRewardVideo([this] { rewardVideoWatched(); });
        else
            rewardVideoWatched();
    });
}

void DesktopHost::rewardVideoWatched() {
    // The video is used up before it is reported, and the count stops at zero: with 2 cached, the
    // reports are (true, 1), (false, 0) and again (false, 0).
    if (_rewardVideos > 0)
        --_rewardVideos;
    _callbacks.push_back({HostCallback::Kind::Reward, _rewardVideos > 0, _rewardVideos});
}

void DesktopHost::makeCallbacks(int rewardVideos) {
    _makesCallbacks = true;
    _rewardVideos = rewardVideos;
}

std::vector<HostCallback> DesktopHost::takeCallbacks() {
    std::vector<HostCallback> made;
    // The swap leaves an empty list behind, so a call-back made during delivery waits for the next
    // round and does not disturb the loop.
    made.swap(_callbacks);
    return made;
}

void DesktopHost::deliverCallbacks(GameInput& input) {
    for (const HostCallback& callback : takeCallbacks()) {
        if (callback.kind == HostCallback::Kind::Banner)
            input.hostBanner();
        else
            input.hostReward(callback.cached, callback.count);
    }
}

std::string DesktopHost::nextPhotoPath() {
    std::error_code ec;
    // A photo that could not be written left no file: its number is free again.
    if (!_lastPhotoPath.empty() && !fs::exists(fs::symlink_status(_lastPhotoPath, ec)))
        --_photoNumber;
    // Forgets the last photo's outcome, so that a failure below is reported as this photo's own.
    _lastPhotoPath.clear();
    _photoProblem.clear();
    fs::path folder = fs::absolute(_photoDir, ec);
    fs::create_directories(folder, ec);
    if (ec)
        engine::Log::warning("host",
                             "cannot make the photo folder \"" + folder.string() + "\": " + ec.message());
    // The number is taken by creating its file: another run sharing the folder takes the next one,
    // and a link already standing under the name is passed over, never written through.
    for (int tries = 0; tries < kMostPhotoTries; ++tries) {
        char name[32];
        // The number goes up before use: the first photo tried is velvira-0001.png, and after 9999
        // the name simply grows a digit.
        std::snprintf(name, sizeof name, "velvira-%04d.png", ++_photoNumber);
        const fs::path path = folder / name;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            // The file stays behind empty to hold the number; lastPhotoProblem reads a size of
            // zero as a photo the game never wrote.
            _lastPhotoPath = path.string();
            return _lastPhotoPath;
        }
        // A name already taken leads to the next number. Other errors, such as a missing
        // permission, end the search, and the number is given back.
        if (errno != EEXIST) {
            _photoProblem = "cannot make the photo \"" + path.string() + "\": " + std::strerror(errno);
            --_photoNumber;
            break;
        }
    }
    if (_photoProblem.empty())
        _photoProblem = "no free photo number in \"" + folder.string() + "\"";
    engine::Log::warning("host", _photoProblem);
    return {};
}

// The reason found is kept in _photoProblem, so a share after a failed save gets the same answer
// without asking the picture writer again.
std::string DesktopHost::lastPhotoProblem() {
    if (!_photoProblem.empty())
        return _photoProblem;
    if (_lastPhotoPath.empty())
        return "no photo was taken";
    // Has to come before the size is read: a picture still being written could look empty and be
    // removed below.
    std::string why = engine::PictureFileWriter::shared().takeFailure(_lastPhotoPath); // waits for it
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(_lastPhotoPath, ec);
    if (why.empty() && !ec && size > 0)
        return {};
    if (why.empty() && !ec) {
        // Never written: the empty file that held the number goes.
        fs::remove(_lastPhotoPath, ec);
        why = "the game wrote nothing to it";
    }
    // If `why` is still empty here, reading the size failed and `ec` says how.
    _photoProblem =
        "cannot write the photo \"" + _lastPhotoPath + "\": " + (why.empty() ? ec.message() : why);
    return _photoProblem;
}

// The log is written before the dialogs are looked at, so a headless run reports the problem too.
void DesktopHost::acknowledge(const std::string& done, const std::string& notDone) {
    const std::string problem = lastPhotoProblem();
    if (!problem.empty())
        engine::Log::warning("host", notDone + ": " + problem);
    if (!_dialogs)
        return;
    if (!problem.empty()) {
        _dialogs->notify("Velvira", notDone + ": " + problem);
        return;
    }
    _dialogs->offerPhoto(_lastPhotoPath);
    _dialogs->notify("Velvira", done + ": " + _lastPhotoPath);
}
