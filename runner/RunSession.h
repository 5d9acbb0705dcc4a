#pragma once

#include "DesktopHost.h"
#include "EventRecord.h"
#include "RunnerOptions.h"

#include <memory>

// The engine's backends for one run, put back to their defaults when the run ends.
class RunSession {
  public:
    explicit RunSession(const RunnerOptions& options);
    ~RunSession();
    RunSession(const RunSession&) = delete;
    RunSession& operator=(const RunSession&) = delete;

    DesktopHost& host() { return *_host; }
    EventRecord& record() { return *_record; }

  private:
    DesktopHost* _host = nullptr;
    std::unique_ptr<EventRecord> _record;
};

// Start-up as the host does it: the native start hook makes the application, then the surface
// attributes, the view (so the window carries the game's name), then the launch.
void launchGame();
