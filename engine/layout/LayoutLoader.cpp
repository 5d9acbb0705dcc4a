#include "engine/layout/LayoutLoader.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/image/Texture2D.h"
#include "engine/layout/LayoutBuilder.h"
#include "engine/layout/LayoutDescription.h"

namespace engine {
namespace {

void collectPictures(const LayoutNodeDescription& node, std::vector<std::string>& pictures) {
    if (node.picture)
        pictures.push_back(*node.picture);
    for (const LayoutNodeDescription& child : node.children)
        collectPictures(child, pictures);
}

} // namespace

LayoutLoader& LayoutLoader::getInstance() {
    static LayoutLoader instance;
    return instance;
}

Node* LayoutLoader::createNode(const std::string& file) {
    FileUtils& files = FileUtils::getInstance();
    std::string path = files.fullPathForFilename(file);
    if (path.empty()) {
        Log::error("layout", "missing layout \"" + file + "\" (no file of that stem under \"" +
                                 files.getAssetRoot() + "\")");
        return nullptr;
    }
    return createNodeFromString(files.getStringFromFile(path), path);
}

Node* LayoutLoader::createNodeFromString(const std::string& text, const std::string& source) {
    std::string error;
    std::optional<LayoutNodeDescription> description = parseLayout(text, source, error);
    if (!description) {
        Log::error("layout", error);
        return nullptr;
    }
    // The layout's pictures are decoded together, on a few threads, before its sprites take them.
    std::vector<std::string> pictures;
    collectPictures(*description, pictures);
    Director::getInstance().getTextureCache().preload(pictures);
    return buildLayout(*description, source);
}

} // namespace engine
