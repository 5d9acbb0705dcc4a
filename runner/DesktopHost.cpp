#include "DesktopHost.h"

#include "app/ADManager.h"
#include "engine/base/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

DesktopHost::DesktopHost(std::string photoDir, HostDialogs* dialogs)
    : _photoDir(std::move(photoDir)), _dialogs(dialogs) {
    const char* helper = ADManager::HOST_HELPER;
    addVoidMethod(helper, "showAdmobJNI", [this] {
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
    addVoidMethod(helper, "savePrintScreen", [this] { acknowledge("Saved to your photos"); });
    addVoidMethod(helper, "sharePrintScreen", [this] { acknowledge("Shared"); });
    addVoidMethod(helper, "sendEmailPrintScreen", [this] { acknowledge("Ready to send by e-mail"); });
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
    made.swap(_callbacks);
    return made;
}

std::string DesktopHost::nextPhotoPath() {
    std::error_code ec;
    fs::path folder = fs::absolute(_photoDir, ec);
    fs::create_directories(folder, ec);
    if (ec)
        engine::Log::warning("host",
                             "cannot make the photo folder \"" + folder.string() + "\": " + ec.message());
    // The number is taken by creating its file: another run sharing the folder takes the next one,
    // and a link already standing under the name is passed over, never written through.
    for (int tries = 0; tries < kMostPhotoTries; ++tries) {
        char name[32];
        std::snprintf(name, sizeof name, "velvira-%04d.png", ++_photoNumber);
        const fs::path path = folder / name;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) {
            ::close(fd);
            _lastPhotoPath = path.string();
            return _lastPhotoPath;
        }
        if (errno != EEXIST) {
            engine::Log::warning("host",
                                 "cannot make the photo \"" + path.string() + "\": " + std::strerror(errno));
            break;
        }
    }
    _lastPhotoPath.clear();
    return {};
}

void DesktopHost::acknowledge(const std::string& done) {
    if (_dialogs)
        _dialogs->notify("Velvira", done + ": " + _lastPhotoPath);
}
