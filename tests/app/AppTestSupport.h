#pragma once

// The game's step-1 tests: a fresh engine (see tests/engine/EngineTestSupport.h), cleared game
// statics, and a recording host that has every method the game calls and notes every look-up.

#include "tests/engine/EngineTestSupport.h"

#include "app/ADManager.h"
#include "engine/host/RecordingHost.h"
#include "scenes/GameScene.h"

#include <memory>
#include <tuple>

namespace apptest {

struct Lookup {
    std::string className, methodName, signature;
    bool operator==(const Lookup&) const = default;
};

// Notes every method look-up (class, name, signature) besides recording the calls.
class LookupRecordingHost : public engine::RecordingHost {
  public:
    std::optional<engine::NativeMethod> getStaticMethodInfo(const std::string& className,
                                                            const std::string& methodName,
                                                            const std::string& signature) override {
        lookups.push_back({className, methodName, signature});
        return RecordingHost::getStaticMethodInfo(className, methodName, signature);
    }
    std::vector<Lookup> lookups;
};

// The host methods the game calls.
inline void addAllHostMethods(engine::RecordingHost& host, const std::string& photoPath = "/tmp/photo.png") {
    for (const char* name :
         {"showAdmobJNI", "hideAdmobJNI", "showChartBoostJNI", "showAdmobInterstitialAdJNI", "showMessage",
          "savePrintScreen", "sharePrintScreen", "sendEmailPrintScreen"})
        host.addVoidMethod("HostHelper", name, [] {});
    host.addVoidMethod("HostActivity", "showCBRewardJNI", [] {});
    host.addStringMethod("HostHelper", "getSDPictures", [photoPath] { return photoPath; });
}

class AppTest : public enginetest::EngineTest {
  protected:
    LookupRecordingHost* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        resetGame();
        installHost(true);
    }
    void TearDown() override {
        EngineTest::TearDown();
        resetGame();
    }
    // Installs a new recording host, with or without the game's methods.
    void installHost(bool withMethods) {
        auto bridge = std::make_unique<LookupRecordingHost>();
        if (withMethods)
            addAllHostMethods(*bridge);
        host = bridge.get();
        engine::NativeBridge::setInstance(std::move(bridge));
    }
    static void resetGame() {
        ADManager::_isRewardCacheDone = false;
        ADManager::rewardCount = 0;
        GameScene::menuOffY = 0.0f;
        GameScene::gameScene = nullptr;
    }
    // Sets the window as a view of that size would.
    void window(float width, float height) {
        director().setOpenGLView(enginetest::RecordingView::create({width, height}));
    }
};

// The game class of a scene's first child, or "" (the mediator a scene was built around).
inline const char* classOfFirstChild(engine::Scene* scene) {
    if (!scene || scene->getChildren().empty())
        return "";
    const char* name = scene->getChildren()[0]->getClassName();
    return name ? name : "";
}

} // namespace apptest
