/*
 * Turns layout files, or layout text held in memory, into node trees. Both routes parse the text
 * into a description, gather the picture names in it, have the texture cache preload them as one
 * batch and only then build the nodes. The picture queries stop at the description, so they read
 * and parse the file but create no nodes. A missing file or a parse error is logged here and
 * reaches the caller as null or an empty list.
 */
#include "engine/layout/LayoutLoader.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/image/Texture2D.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutDescription.h"

namespace engine {
namespace {

// Appends to the list depth first, a node before its children, so the order follows the file. A
// picture that two sprites name is listed twice.
void collectPictures(const LayoutNodeDescription& node, std::vector<std::string>& pictures) {
    if (node.picture)
        pictures.push_back(*node.picture);
    for (const LayoutNodeDescription& child : node.children)
        collectPictures(child, pictures);
}

// The layout's pictures are decoded together, on a few threads, before its sprites take them.
Node* build(const LayoutNodeDescription& description, const std::string& source) {
    std::vector<std::string> pictures;
    collectPictures(description, pictures);
    Director::getInstance().getTextureCache().preload(pictures);
    return buildLayout(description, source);
}

} // namespace

LayoutLoader& LayoutLoader::getInstance() {
    static LayoutLoader instance;
    return instance;
}

std::optional<LayoutNodeDescription> LayoutLoader::describe(const std::string& file, std::string& path) {
    FileUtils& files = FileUtils::getInstance();
    // Set before the check, so after a missing file the caller's path is empty. Otherwise the
    // found path, not the name asked for, stands in parse errors.
    path = files.fullPathForFilename(file);
    if (path.empty()) {
        Log::error("layout", "missing layout \"" + file + "\" (no file of that stem under \"" +
                                 files.getAssetRoot() + "\")");
        return std::nullopt;
    }
    std::string error;
    std::optional<LayoutNodeDescription> description =
        parseLayout(files.getStringFromFile(path), path, error);
    if (!description)
        Log::error("layout", error);
    return description;
}

Node* LayoutLoader::createNode(const std::string& file) {
    std::string path;
    std::optional<LayoutNodeDescription> description = describe(file, path);
    return description ? build(*description, path) : nullptr;
}

std::vector<std::string> LayoutLoader::picturesOf(const std::string& file) {
    std::string path;
    std::vector<std::string> pictures;
    if (std::optional<LayoutNodeDescription> description = describe(file, path))
        collectPictures(*description, pictures);
    return pictures;
}

void LayoutLoader::prefetchPictures(const std::vector<std::string>& layouts,
                                    const std::vector<std::string>& morePictures) {
    std::vector<std::string> pictures;
    // A layout that cannot be read adds no pictures and does not stop the others.
    for (const std::string& layout : layouts)
        for (std::string& picture : picturesOf(layout))
            pictures.push_back(std::move(picture));
    // The layouts' first: they are wanted first, when the room is built.
    pictures.insert(pictures.end(), morePictures.begin(), morePictures.end());
    // One call for the whole list: a call per layout would drop what the call before it had asked
    // for and nobody had taken yet.
    Director::getInstance().getTextureCache().prefetch(pictures);
}

Node* LayoutLoader::createNodeFromString(const std::string& text, const std::string& source) {
    std::string error;
    std::optional<LayoutNodeDescription> description = parseLayout(text, source, error);
    if (!description) {
        Log::error("layout", error);
        return nullptr;
    }
    return build(*description, source);
}

} // namespace engine
