#pragma once

namespace engine {

// Whether the engine starts threads of its own (the picture writer, the picture decoders). A page built
// without threads has none: the same work is done on the thread that hands it over or waits for it.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kWorkThreads = false;
#else
inline constexpr bool kWorkThreads = true;
#endif

// Called first on each of those threads: they work ahead of need, so on a phone with fewer cores than
// threads they take the time the game's own thread leaves, never a share of its frame.
void runBehindTheGame();

} // namespace engine
