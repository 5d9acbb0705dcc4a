#include "support/GameStatics.h"

#include "app/GameSoundManager.h"
#include "app/GameStatics.h"

namespace velvira_test {

void resetGameStatics() {
    GameSoundManager::getInstance()->stopAllEffect(); // a test may have played without a run
    GameStatics::reset();
}

} // namespace velvira_test
