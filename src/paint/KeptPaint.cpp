/*
 * Carries painted pictures from scene to scene in one process-wide map. `keep` takes references to
 * a surface's init images, `restore` hands them to the running scene's surface and gives matching
 * sprites new textures, and `forget` lets them go. Map and surface share the same Image objects,
 * so painting after a restore changes the kept picture too.
 */
#include "paint/KeptPaint.h"

#include "app/GameStatics.h"
#include "engine/image/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "paint/DrawImageManager.h"

#include <map>
#include <string>

namespace KeptPaint {
namespace {

// By file name; each picture carries a reference of its own, let go at the latest when the process ends.
struct Kept {
    std::map<std::string, engine::Image*> pictures;
    ~Kept() {
        for (auto& [file, picture] : pictures)
            picture->release();
    }
};

std::map<std::string, engine::Image*>& pictures() {
    static Kept kept;
    return kept.pictures;
}

void show(engine::Sprite* sprite, engine::Image* picture) {
    auto* texture = new engine::Texture2D();
    if (texture->initWithImage(picture))
        sprite->setTexture(texture);
    texture->release();
}

void showOn(engine::Node* node) {
    if (!node)
        return;
    if (auto* sprite = engine::nodeCast<engine::Sprite>(node)) {
        auto found = pictures().find(sprite->getPictureName());
        if (found != pictures().end())
            show(sprite, found->second);
    }
    for (engine::Node* child : node->getChildren())
        showOn(child);
}

} // namespace

static const GameStatics::Join joinKeptPaint(forget);

void keep(const DrawManager& painter) {
    for (const DrawImageIcon& icon : painter.initIcons()) {
        // A new name gets a null slot here, which is why the release below is guarded.
        engine::Image*& slot = pictures()[icon.name];
        if (slot == icon.image)
            continue;
        icon.image->retain();
        if (slot)
            slot->release();
        slot = icon.image;
    }
}

void restore(engine::Node* layers) {
    // Returning here avoids creating a painting surface when there is nothing to give it.
    if (pictures().empty())
        return;
    DrawImageManager* painter = DrawImageManager::getInstance();
    for (const auto& [file, picture] : pictures())
        painter->adoptInitImage(file, picture);
    showOn(layers);
}

void forget() {
    for (auto& [file, picture] : pictures())
        picture->release();
    // Without clearing, `~Kept` would release the same pictures a second time.
    pictures().clear();
}

} // namespace KeptPaint
