#include "toolkit/RoomLayout.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "scenes/GameReaderManager.h"
#include "toolkit/GameOther.h"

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

} // namespace RoomLayout
