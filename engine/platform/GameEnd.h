#pragma once

#include <functional>

namespace engine {

// What becomes of the host bridge when the game ends.
enum class HostBridgeAtEnd {
    Removed, // a desktop run's or a page's host, made for that game
    Kept,    // the phone's, installed when the library was loaded: it serves the next start too
};

// Ends the game its host started, in the one order every host needs: the scenes leave the stage and the
// application goes first (on their way out both still call the host and the sound), then
// `whileBackendsStand` runs (whatever listens to the host or the sound lets go of them there), then the host
// bridge goes unless it is kept, then the sound output (closing its device), the view factory and anything
// still queued for the main thread.
void endGame(HostBridgeAtEnd bridge, const std::function<void()>& whileBackendsStand = {});

} // namespace engine
