#pragma once

#include "DesktopHost.h"
#include "EventRecord.h"
#include "FrameDriver.h"
#include "GameInput.h"
#include "RunnerOptions.h"
#include "Script.h"
#include "ScriptPlayer.h"
#include "WebHostDialogs.h"
#include "WebInput.h"
#include "engine/scheduler/FixedStepClock.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// One frame of 1/60 s in the page: the host's call-backs, then the game.
class WebFrames : public FrameDriver {
  public:
    WebFrames(DesktopHost& host, GameInput& input) : _host(host), _input(input) {}
    bool advanceFrame() override;

  private:
    DesktopHost& _host;
    GameInput& _input;
};

// What the frames of the page cost, for the page's tests and for whoever measures.
struct WebFrameStats {
    std::uint64_t ticks = 0; // animation frames of the browser
    std::uint64_t steps = 0; // game frames of 1/60 s
    double busyMs = 0;       // time spent in the game's steps and drawing
    double longestMs = 0;
};

// The game in the page: started as the host starts it, with the desktop host's answers, then advanced by
// the browser's animation frames in whole steps of 1/60 s (FixedStepClock) and drawn once a frame. A
// script given in the address is played first, frame by frame as the headless runner plays it (and
// without the window's host call-backs, so its screenshots match the desktop's); the page's input waits
// until it has ended, then the game goes on with the mouse, touches and the back key.
class WebGame {
  public:
    // Null with `error` set when the options or the script are bad or the page gives no WebGL context.
    static std::unique_ptr<WebGame> start(const RunnerOptions& options, std::string& error);
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // One animation frame of the browser, at `nowMs` on the page's clock.
    void tick(double nowMs);
    // The page was hidden or shown again: the game pauses and its time away is not played.
    void setVisible(bool visible);

    const WebFrameStats& stats() const { return _stats; }
    EventRecord& record() { return *_record; }
    bool hasEnded() const { return _ended; }

  private:
    WebGame(const RunnerOptions& options, std::optional<Script> script);
    static DesktopHost* installHost(const std::string& photoDir, HostDialogs& dialogs);
    bool launch(std::string& error);
    void endScript(ScriptPlayer::Outcome outcome);

    RunnerOptions _options;
    std::optional<Script> _script;
    WebHostDialogs _dialogs;
    DesktopHost* _host = nullptr; // owned by the native bridge
    std::unique_ptr<EventRecord> _record;
    GameInput _input;
    WebFrames _frames;
    ScriptPlayer _player;
    std::unique_ptr<WebInput> _webInput;
    engine::FixedStepClock _clock;
    WebFrameStats _stats;
    int _rewardCount = 0;
    bool _playingScript = false;
    bool _visible = true;
    bool _ended = false;
};

// The game the page runs; null before it has started.
WebGame* runningWebGame();
