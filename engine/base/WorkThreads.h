#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Whether the engine starts threads of its own (the picture writer, the picture decoders). A page built
// without threads has none: the same work is done on the calling thread, in the same order.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kWorkThreads = false;
#else
inline constexpr bool kWorkThreads = true;
#endif

// Runs work(0) .. work(shares - 1) and returns when all are done: share 0 on the caller, the others
// each on a thread of its own, or one after the other on the caller without threads.
void runShares(std::size_t shares, const std::function<void(std::size_t share)>& work);

} // namespace engine
