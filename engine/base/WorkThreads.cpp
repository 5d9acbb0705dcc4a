#include "engine/base/WorkThreads.h"

#include <thread>
#include <vector>

namespace engine {

void runShares(std::size_t shares, const std::function<void(std::size_t share)>& work) {
    if (!kWorkThreads) {
        for (std::size_t share = 0; share < shares; ++share)
            work(share);
        return;
    }
    std::vector<std::thread> workers;
    for (std::size_t share = 1; share < shares; ++share)
        workers.emplace_back(work, share);
    if (shares > 0)
        work(0);
    for (std::thread& worker : workers)
        worker.join();
}

} // namespace engine
