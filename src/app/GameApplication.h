#pragma once

#include "engine/platform/Application.h"

// The library's application: configures the surface and the frame rate, and shows the logo.
class GameApplication : public engine::Application {
  public:
    GameApplication() = default;
    // The game shuts down: its process-wide state is reset and what it held let go.
    ~GameApplication() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
    void initGLContextAttrs() override;
};
