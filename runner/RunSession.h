#pragma once

#include "DesktopHost.h"
#include "EventRecord.h"
#include "LaunchGame.h"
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
