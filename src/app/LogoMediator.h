#pragma once

#include "toolkit/GameMediator.h"

namespace engine {
class Scene;
}

// The logo splash: one full-screen picture for 1.5 seconds, then the title screen.
class LogoMediator : public GameMediator {
  public:
    static LogoMediator* create();
    static engine::Scene* createScene();
    const char* getClassName() const override { return "LogoMediator"; }

    // Builds the splash before entering, and registers no touch or key listener.
    void onEnter() override;
    void onExit() override;
    void onRun();
    void endCallBack();

  public:
    LogoMediator() = default;
};
