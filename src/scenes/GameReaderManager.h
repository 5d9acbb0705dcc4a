#pragma once

namespace engine {
class Node;
class Sprite;
} // namespace engine

// Turns a layout file into a node tree fitted to the window against the 768 × 1024 design, and finds
// named children inside loaded trees.
class GameReaderManager {
  public:
    // Loads `file`, scales its root by `scaleMode` (0 small scale, 1 big scale, 2 width, 3 height, 4 both
    // axes apart, others none) and places it by `anchor` ("center", "bottom", "bottom_left",
    // "right_center", "left_center", others leave it). Null when the layout cannot be loaded.
    static engine::Node* getNodeReaderFile(const char* file, const char* anchor, int scaleMode);
    // The direct child of `parent` named `name`, or null.
    static engine::Node* getNodeFromParent(engine::Node* parent, const char* name);
    // The same child if it is a sprite, else null.
    static engine::Sprite* getSpriteFromParent(engine::Node* parent, const char* name);
};
