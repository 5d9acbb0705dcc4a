#pragma once

#include <functional>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

// Per-frame updates and interval call-backs, keyed by (target, key). A call-back may unschedule
// itself, or anything else, while it runs. Targets are paused while their node is not running.
class Scheduler {
  public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned int REPEAT_FOREVER = std::numeric_limits<unsigned int>::max();
    // An interval counts as elapsed when at most this much short (frame times are floats).
    static constexpr double TIME_TOLERANCE = 1e-5;

    // Fires every `interval` seconds (0: every frame), once per elapsed interval and never more than
    // once a frame; `repeat` extra times after the first (REPEAT_FOREVER for ever); the first after
    // `delay` seconds when delay > 0, else after one interval. The call-back gets the time since it
    // last fired. Scheduling a key the target already has only changes that schedule's interval.
    void schedule(Callback callback, const void* target, float interval, unsigned int repeat, float delay,
                  bool paused, const std::string& key);
    void unschedule(const std::string& key, const void* target);
    bool isScheduled(const std::string& key, const void* target) const;
    void scheduleUpdate(Callback callback, const void* target, bool paused);
    void unscheduleUpdate(const void* target);
    void unscheduleAllForTarget(const void* target);

    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Per-frame updates first, then interval call-backs, each in the order they were scheduled.
    void update(float dt);
    std::size_t countFor(const void* target) const;

  private:
    struct Entry {
        Callback callback;
        const void* target = nullptr;
        std::string key;
        bool isUpdate = false;
        double interval = 0;
        double delay = 0;
        double elapsed = 0;
        double sinceFire = 0;
        unsigned int remaining = 0; // fires left after the next
        bool delayPending = false;
        bool dead = false;
    };
    Entry* find(const std::string& key, const void* target, bool isUpdate);
    const Entry* find(const std::string& key, const void* target, bool isUpdate) const;
    void compact();

    std::vector<Entry> _entries;
    std::vector<Entry> _added;                      // scheduled during update: join after this frame
    std::unordered_set<const void*> _pausedTargets; // only ever asked about, never walked
    bool _updating = false;
};

} // namespace engine
