/*
 * Looks up nodes and sprites by name under a given node and logs a warning, with the layout's
 * name, when a lookup finds nothing. A null parent gives null without a log line, so lookups can
 * be chained: one missing panel gives one warning, not another for each node sought inside it.
 * listArea goes through child and then also checks the size of the node it found.
 */
#include "toolkit/RoomLayout.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "scenes/GameReaderManager.h"
#include "toolkit/GameOther.h"

#include <cmath>

namespace RoomLayout {
namespace {

void warnMissing(const char* layout, const std::string& name) {
    engine::Log::warning("layout", engine::formatString("%s: no node \"%s\"", layout, name.c_str()));
}

} // namespace

engine::Node* child(engine::Node* parent, const char* name, const char* layout) {
    if (!parent)
        return nullptr;
    engine::Node* found = GameReaderManager::getNodeFromParent(parent, name);
    if (!found)
        warnMissing(layout, name);
    return found;
}

engine::Sprite* sprite(engine::Node* parent, const char* name, const char* layout) {
    if (!parent)
        return nullptr;
    engine::Sprite* found = GameReaderManager::getSpriteFromParent(parent, name);
    if (!found)
        warnMissing(layout, name);
    return found;
}

engine::Node* seek(engine::Node* root, const std::string& name, const char* layout) {
    if (!root)
        return nullptr;
    engine::Node* found = GameOther::seekNodeByName(root, name);
    if (!found)
        warnMissing(layout, name);
    return found;
}

engine::Node* listArea(engine::Node* parent, const char* name, const char* layout,
                       const engine::Size& designed) {
    engine::Node* area = child(parent, name, layout);
    if (!area)
        return nullptr;
    const engine::Size size = area->getContentSize();
    // Exactly 4096 passes, while 0, a negative side or an infinite one fails.
    auto fits = [](float side) { return std::isfinite(side) && side > 0 && side <= kMostListSide; };
    if (!fits(size.width) || !fits(size.height)) {
        engine::Log::warning(
            "layout",
            engine::formatString("%s: the list area \"%s\" is %g x %g, not a size a list can have (more "
                                 "than 0 and at most %g a side): shown at %g x %g",
                                 layout, name, size.width, size.height, kMostListSide, designed.width,
                                 designed.height));
        // Both sides are replaced even if one was good: 300 x 0 becomes the whole of `designed`.
        // The node itself is resized, so later readers of its content size, such as
        // RoomList::openPanelList, get the usable size.
        area->setContentSize(designed);
    }
    return area;
}

} // namespace RoomLayout
