#include "Runner.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int main(int argc, char** argv) {
#if defined(__GLIBC__)
    // Pictures, their read-backs and the decoder's buffers come and go in blocks of megabytes. glibc
    // would raise its mmap threshold after the first is freed and carve the next ones out of the heap,
    // which then grows with every visit to a room; a fixed threshold keeps each in its own mapping,
    // given back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
    return velviraMain(std::vector<std::string>(argv + 1, argv + argc));
}
