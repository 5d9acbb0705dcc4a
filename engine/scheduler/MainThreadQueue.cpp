/*
 * Passes calls from other threads to the thread that runs the frames. The bound thread id is
 * atomic and read without the lock, while the queue and the two log flags are guarded by the
 * mutex. Queued tasks wait until drain takes the whole batch and runs it.
 */
#include "engine/scheduler/MainThreadQueue.h"

#include "engine/base/Log.h"

#include <string>
#include <utility>

namespace engine {

MainThreadQueue& MainThreadQueue::getInstance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::bindToCurrentThread() {
    _mainThread.store(std::this_thread::get_id());
}

bool MainThreadQueue::isMainThread() const {
    // Before any thread is bound the stored id is the default one, which equals no running
    // thread's, so each call is queued.
    return _mainThread.load() == std::this_thread::get_id();
}

void MainThreadQueue::runOnMainThread(Task task, int mergeKey) {
    if (isMainThread()) {
        task();
        return;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    switch (_tasks.push(std::move(task), mergeKey)) {
    case BoundedQueue<Task>::Pushed::Added:
        break;
    case BoundedQueue<Task>::Pushed::Merged:
        if (!std::exchange(_saidMerged, true))
            Log::warning("host", "more than " + std::to_string(BoundedQueue<Task>::kMergeAbove) +
                                     " host calls wait for a frame: a finger's moves are merged");
        break;
    case BoundedQueue<Task>::Pushed::Refused:
        if (!std::exchange(_saidRefused, true))
            Log::warning("host", std::to_string(BoundedQueue<Task>::kMost) +
                                     " host calls wait for a frame: further calls are refused");
        break;
    }
}

void MainThreadQueue::drain() {
    std::deque<Task> due;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        due = _tasks.takeAll();
        _saidMerged = false;
        _saidRefused = false;
    }
    // Run with the lock released: a task that calls pendingCount or clear would otherwise block on
    // the mutex its own thread holds.
    for (Task& task : due)
        task();
}

void MainThreadQueue::clear() {
    std::lock_guard<std::mutex> lock(_mutex);
    _tasks.clear();
}

std::size_t MainThreadQueue::pendingCount() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _tasks.size();
}

} // namespace engine
