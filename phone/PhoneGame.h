#pragma once

#include "engine/scheduler/FixedStepClock.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

// The game as the phone's host runs it: started, drawn frame by frame on the host's rendering thread
// (the engine's main thread), told of its surface, paused, resumed and shut down. Every call checks what
// the host passes and refuses, with a line in the log, what would harm the game: a call before the
// start or after the shutdown, a view size out of bounds, a touch at no real position, a call on the
// rendering side while another thread is inside one.
class PhoneGame {
  public:
    // The view's sides, in pixels, that the game starts on and follows.
    static constexpr int kMinViewSide = 16;
    static constexpr int kMaxViewSide = 8192;

    static PhoneGame& instance();

    // The rendering side: the host's rendering thread, one call at a time.
    // `archiveFolder`: the pack's folder inside the zip archive `assetPath`, or nothing when `assetPath`
    // is a folder of the file system.
    void start(const std::string& assetPath, const std::optional<std::string>& archiveFolder, int width,
               int height);
    void surfaceCreated();
    void surfaceChanged(int width, int height, float density);
    void frame(std::int64_t frameTimeNanos);
    void shutdown();
    // Nothing when refused or off the rendering thread.
    std::optional<std::string> describeState();

    // Any thread: handed to the rendering thread's next frame.
    void touch(int phase, int pointerId, float x, float y);
    void backKey();
    void pause();
    void resume();

  private:
    class RenderingCall;
    bool isRunning(const char* call);
    static bool viewSizeIsSane(const char* call, int width, int height);
    void resizeView(int width, int height);

    std::atomic<bool> _running{false};
    std::atomic<bool> _inRenderingCall{false};
    std::atomic<bool> _saidBadTouch{false};
    engine::FixedStepClock _clock;
    float _density = 1.0f;
};
