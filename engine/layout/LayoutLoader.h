#pragma once

#include <string>

namespace engine {

class Node;

// The layout-file loader. The game asks for layouts by the names of its layout editor ("mask_UI.csb");
// the asset look-up finds our JSON file of the same stem. The format is described in docs/layout-format.md.
class LayoutLoader {
  public:
    static LayoutLoader& getInstance();

    // The root of the layout (autoreleased, no parent), or null after an error in the log naming the
    // file and the place in it.
    Node* createNode(const std::string& file);
    // The same from layout text held in memory; `source` names it in messages.
    Node* createNodeFromString(const std::string& text, const std::string& source);

  private:
    LayoutLoader() = default;
};

} // namespace engine
