/*
 * Calls functions by game time, either at every update or at intervals, each filed under its
 * target's address. Entries live in two lists: _entries, which update walks by index, and _added,
 * which takes what is scheduled during that walk. Unscheduling only marks an entry dead; compact
 * removes the dead and joins the lists once the walk is over. Pausing is kept per target, not per
 * entry.
 */
#include "engine/scheduler/Scheduler.h"

#include <algorithm>

namespace engine {

Scheduler::Entry* Scheduler::find(const std::string& key, const void* target, bool isUpdate) {
    // Both lists are searched, so a key scheduled twice within one update stays a single entry.
    // Dead ones are passed over, so a key can be scheduled anew right after it was unscheduled.
    for (auto* list : {&_entries, &_added})
        for (Entry& e : *list)
            if (!e.dead && e.target == target && e.isUpdate == isUpdate && (isUpdate || e.key == key))
                return &e;
    return nullptr;
}

const Scheduler::Entry* Scheduler::find(const std::string& key, const void* target, bool isUpdate) const {
    return const_cast<Scheduler*>(this)->find(key, target, isUpdate);
}

void Scheduler::schedule(Callback callback, const void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    if (Entry* existing = find(key, target, false)) {
        // Rescheduling an existing key only changes its interval, like a mature engine does.
        existing->interval = interval;
        return;
    }
    Entry e;
    e.callback = std::move(callback);
    e.target = target;
    e.key = key;
    e.interval = interval;
    e.delay = delay;
    e.delayPending = delay > 0;
    // Counts the calls after the first: a repeat of 2 gives three calls in all.
    e.remaining = repeat;
    // Pauses all of the target's entries; passing false does not resume a paused target.
    if (paused)
        _pausedTargets.insert(target);
    (_updating ? _added : _entries).push_back(std::move(e));
}

void Scheduler::scheduleUpdate(Callback callback, const void* target, bool paused) {
    if (find({}, target, true))
        return;
    Entry e;
    e.callback = std::move(callback);
    e.target = target;
    e.isUpdate = true;
    e.remaining = REPEAT_FOREVER;
    if (paused)
        _pausedTargets.insert(target);
    (_updating ? _added : _entries).push_back(std::move(e));
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    if (Entry* e = find(key, target, false))
        e->dead = true;
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    return find(key, target, false) != nullptr;
}

void Scheduler::unscheduleUpdate(const void* target) {
    if (Entry* e = find({}, target, true))
        e->dead = true;
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    for (auto* list : {&_entries, &_added})
        for (Entry& e : *list)
            if (e.target == target)
                e.dead = true;
    // Otherwise a new object at the same address would start out paused.
    _pausedTargets.erase(target);
}

void Scheduler::pauseTarget(const void* target) {
    _pausedTargets.insert(target);
}

void Scheduler::resumeTarget(const void* target) {
    _pausedTargets.erase(target);
}

bool Scheduler::isTargetPaused(const void* target) const {
    return _pausedTargets.contains(target);
}

std::size_t Scheduler::countFor(const void* target) const {
    std::size_t n = 0;
    for (auto* list : {&_entries, &_added})
        for (const Entry& e : *list)
            n += (!e.dead && e.target == target) ? 1 : 0;
    return n;
}

void Scheduler::update(float dt) {
    _updating = true;
    // Index loops: call-backs may schedule (into _added) but never reallocate _entries.
    for (int pass = 0; pass < 2; ++pass) {
        // Per-frame updates run in the first pass, timed calls after them in the second.
        bool updates = pass == 0;
        for (std::size_t i = 0; i < _entries.size(); ++i) {
            Entry& e = _entries[i];
            // A paused target's time stands still: neither elapsed nor sinceFire grows.
            if (e.dead || e.isUpdate != updates || isTargetPaused(e.target))
                continue;
            if (updates) {
                Callback cb = e.callback; // the call-back may unschedule itself
                cb(dt);
                continue;
            }
            e.elapsed += dt;
            e.sinceFire += dt;
            // The delay stands in for the first interval: delay 2 and interval 0.5 fire at about
            // 2, 2.5 and 3 seconds.
            double due = e.delayPending ? e.delay : e.interval;
            // Float frame times and decimal intervals: a hair short of the interval counts as reached.
            if (e.elapsed + TIME_TOLERANCE < due)
                continue;
            // The excess is carried over. With interval 0.5 and frames of 0.2, elapsed reaches 0.6
            // in the third frame; the entry fires, keeps 0.1, and its call-back is told 0.6.
            e.elapsed -= due;
            e.delayPending = false;
            if (e.elapsed > e.interval)
                e.elapsed = e.interval; // never more than one fire a frame, and no backlog
            bool last = e.remaining == 0;
            if (!last && e.remaining != REPEAT_FOREVER)
                --e.remaining;
            Callback cb = e.callback;
            if (last)
                e.dead = true;
            // The call-back is told the time since it last fired (or since it was scheduled).
            float since = static_cast<float>(e.sinceFire);
            e.sinceFire = 0;
            cb(since);
        }
    }
    _updating = false;
    compact();
}

void Scheduler::compact() {
    std::erase_if(_entries, [](const Entry& e) { return e.dead; });
    // Entries added during the walk join here, so they first run in the next update.
    for (Entry& e : _added)
        if (!e.dead)
            _entries.push_back(std::move(e));
    _added.clear();
}

} // namespace engine
