#pragma once

#include "engine/base/BoundedQueue.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// The hand-over of work to the engine's main thread. The game runs on one thread only; the host may
// call back on any of its own (its user-interface thread, an advertisement network's thread). Such
// a call is queued here and run by the main loop at the start of its next frame, in the order the
// calls arrived. A call made on the main thread itself runs at once.
//
// The main thread is the one that runs the frames: the director binds it when it is made and at
// every frame. A call that comes before any thread is bound (the host called back before the engine
// started) waits for the first frame.
//
// While no frame takes them the calls pile up, held to a bound (BoundedQueue): past
// BoundedQueue::kMergeAbove calls a finger's move takes the place of the move queued just before it, and
// past BoundedQueue::kMost calls new ones are refused. Either is said once in the log until the next
// drain.
class MainThreadQueue {
  public:
    using Task = std::function<void()>;

    static MainThreadQueue& getInstance();

    void bindToCurrentThread();
    bool isMainThread() const;
    // Runs `task` now on the main thread, else queues it for the next frame. `mergeKey`: a task that only
    // updates the one before it of the same key >= 0 (a finger's move) may take its place.
    void runOnMainThread(Task task, int mergeKey = BoundedQueue<Task>::kKeep);
    // Runs the queued tasks on the calling thread, the main loop's; tasks queued meanwhile wait for
    // the next drain.
    void drain();
    // Drops what is queued (the engine is being reset).
    void clear();
    std::size_t pendingCount() const;

  private:
    std::atomic<std::thread::id> _mainThread{};
    mutable std::mutex _mutex;
    BoundedQueue<Task> _tasks;
    bool _saidMerged = false;
    bool _saidRefused = false;
};

} // namespace engine
