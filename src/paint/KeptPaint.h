#pragma once

namespace engine {
class Node;
} // namespace engine
class DrawManager;

// The painted pictures a room keeps from one visit to the next. Each scene has a painting surface of its
// own that starts from the blank files; a room that leaves hands its painted pictures over here and takes
// them back on its next entry, until the game starts over.
namespace KeptPaint {

// Keeps every picture the surface has painted on (or taken back), by file name.
void keep(const DrawManager& painter);
// Gives the kept pictures back to the running scene's surface and shows each on the sprites under
// `layers` that show its file: painting goes on where it stopped.
void restore(engine::Node* layers);
// The game starts over: the next visit starts from the blank files.
void forget();

} // namespace KeptPaint
