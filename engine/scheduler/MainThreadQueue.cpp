#include "engine/scheduler/MainThreadQueue.h"

namespace engine {

MainThreadQueue& MainThreadQueue::getInstance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::bindToCurrentThread() {
    _mainThread.store(std::this_thread::get_id());
}

bool MainThreadQueue::isMainThread() const {
    return _mainThread.load() == std::this_thread::get_id();
}

void MainThreadQueue::runOnMainThread(Task task) {
    if (isMainThread()) {
        task();
        return;
    }
    std::lock_guard<std::mutex> lock(_mutex);
    _tasks.push_back(std::move(task));
}

void MainThreadQueue::drain() {
    std::deque<Task> due;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        due.swap(_tasks);
    }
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
