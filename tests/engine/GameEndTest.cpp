// The game's end takes everything down in the one order every host needs: the scene on stage leaves it
// and the application goes while the host and the sound still stand (their ways out call both), then
// what listens to them, then the host bridge (unless the host keeps it), the sound, the view factory and
// any work still handed over to the main thread.
#include "tests/engine/EngineTestSupport.h"

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingAudioEngine.h"
#include "engine/host/RecordingHost.h"
#include "engine/platform/Application.h"
#include "engine/platform/GameEnd.h"
#include "engine/scheduler/MainThreadQueue.h"

#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace engine;

namespace game_end_test {

std::vector<std::string> happened;

// The host and the sound say when they are called and when they go.
class EndingHost : public RecordingHost {
  public:
    EndingHost() {
        addVoidMethod("HostHelper", "hideAdmobJNI", [] { happened.push_back("host called"); });
    }
    ~EndingHost() override { happened.push_back("host gone"); }
};

class EndingSound : public RecordingAudioEngine {
  public:
    ~EndingSound() override { happened.push_back("sound gone"); }
};

// An application that, as the game's does, calls the host and stops the music on its way out.
class EndingApplication : public Application {
  public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
    ~EndingApplication() override {
        NativeBridge& bridge = NativeBridge::getInstance();
        if (auto method = bridge.getStaticMethodInfo("HostHelper", "hideAdmobJNI", "()V"))
            bridge.callStaticVoidMethod(*method);
        AudioEngine::getInstance().stopBackgroundMusic();
        happened.push_back("application gone");
    }
};

class Leaving : public Node {
  public:
    static Leaving* create() {
        auto* node = new Leaving();
        node->autorelease();
        return node;
    }
    void onExit() override {
        happened.push_back("scene left the stage");
        Node::onExit();
    }
};

struct EndCase {
    const char* name;
    HostBridgeAtEnd bridge;
};

class GameEnd : public enginetest::EngineTest, public testing::WithParamInterface<EndCase> {
  protected:
    void TearDown() override {
        NativeBridge::setInstance(nullptr);
        AudioEngine::setInstance(nullptr);
        EngineTest::TearDown();
    }
};

TEST_P(GameEnd, TakesTheGameDownInOneOrder) {
    happened.clear();
    auto host = std::make_unique<EndingHost>();
    EndingHost* hostSeen = host.get();
    NativeBridge::setInstance(std::move(host));
    AudioEngine::setInstance(std::make_unique<EndingSound>());
    GLView::setFactory([](const std::string& name) { return NullGLView::create(name, {64, 64}); });
    new EndingApplication();
    Scene* scene = Scene::create();
    scene->addChild(Leaving::create());
    director().runWithScene(scene);
    steps(1);
    MainThreadQueue::getInstance().bindToCurrentThread();

    endGame(GetParam().bridge, [] {
        happened.push_back("listeners let go");
        // Work handed over on the way out is for no later game.
        std::thread([] {
            MainThreadQueue::getInstance().runOnMainThread([] { happened.push_back("ran"); });
        }).join();
    });

    std::vector<std::string> expected = {"scene left the stage", "host called", "application gone",
                                         "listeners let go"};
    if (GetParam().bridge == HostBridgeAtEnd::Removed)
        expected.push_back("host gone");
    expected.push_back("sound gone");
    EXPECT_EQ(happened, expected);
    EXPECT_EQ(Application::getInstance(), nullptr);
    EXPECT_EQ(director().getRunningScene(), nullptr);
    GLView* after = GLView::create("after"); // the engine's own kind again, the window's size
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after->getFrameSize(), Size(64, 64));
    EXPECT_EQ(MainThreadQueue::getInstance().pendingCount(), 0u);
    EXPECT_EQ(&NativeBridge::getInstance() == hostSeen, GetParam().bridge == HostBridgeAtEnd::Kept);
    EXPECT_EQ(dynamic_cast<EndingSound*>(&AudioEngine::getInstance()), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Hosts, GameEnd,
                         testing::Values(EndCase{"DesktopOrPage", HostBridgeAtEnd::Removed},
                                         EndCase{"Phone", HostBridgeAtEnd::Kept}),
                         [](const testing::TestParamInfo<EndCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace game_end_test
