/*
 * Puts the engine's singletons, log, random seed and journal back to a known state around each
 * test, and once more after the last one.
 */
#include "tests/engine/EngineTestSupport.h"

#include "engine/assets/FileUtils.h"

namespace enginetest {

void resetEngine() {
    engine::Director& director = engine::Director::getInstance();
    director.reset();
    director.setWinSize({768, 1024});
    director.setAnimationInterval(1.0 / 60.0);
    director.startAnimation();
    engine::GLView::setFactory(nullptr);
    engine::NativeBridge::setInstance(nullptr);
    engine::FileUtils::getInstance().setAssetRoot(".");
    engine::Random::seed(5489u);
    engine::Log::setEcho(nullptr);
    engine::Log::setObserver(nullptr);
    engine::Log::clear();
    // Emptied last, because probe nodes and scenes destroyed by the steps above write their
    // deletion into it.
    journal().clear();
}

namespace {
// After the last test nothing the engine holds is left for the leak checker.
class EngineEnvironment : public ::testing::Environment {
  public:
    void TearDown() override { resetEngine(); }
};
// GoogleTest takes ownership of the environment, so nothing here deletes it.
[[maybe_unused]] ::testing::Environment* const environment =
    ::testing::AddGlobalTestEnvironment(new EngineEnvironment);
} // namespace

} // namespace enginetest
