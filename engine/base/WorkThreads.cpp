#include "engine/base/WorkThreads.h"

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace engine {

void runBehindTheGame() {
#if defined(__linux__)
    // Linux and Android give each thread its own nice value; 10 is Android's background priority. A
    // failure leaves the thread as it was: it only works sooner.
    (void)setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 10);
#endif
}

} // namespace engine
