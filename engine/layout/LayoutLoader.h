#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Node;
struct LayoutNodeDescription;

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

    // The pictures a layout's sprites name, read without building its nodes; empty after an error in
    // the log, as createNode.
    std::vector<std::string> picturesOf(const std::string& file);
    // Starts decoding the pictures of `layouts`, and `morePictures` beside them, on the engine's
    // threads and returns at once, so that loading them later only takes the pixels over
    // (TextureCache::prefetch: what an earlier call asked for and was not taken is dropped).
    void prefetchPictures(const std::vector<std::string>& layouts,
                          const std::vector<std::string>& morePictures = {});

  private:
    LayoutLoader() = default;
    // The description of a layout file, or nothing after an error in the log; `path` is set to the
    // file found.
    std::optional<LayoutNodeDescription> describe(const std::string& file, std::string& path);
};

} // namespace engine
