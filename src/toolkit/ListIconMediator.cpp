/*
 * Assembles a list icon from a copy of an item's sprite plus optional overlay, top and bottom
 * pictures, and sizes itself to fit. The touch handlers are empty defaults for subclasses to
 * override. addFileName may be called repeatedly: each call adds another layer of sprites, and the
 * last one decides the name and size.
 */
#include "toolkit/ListIconMediator.h"

#include "app/GameData.h"
#include "engine/scene/Sprite.h"
#include "toolkit/GameOther.h"

#include <string_view>

using namespace engine;

void ListIconMediator::onBeginTouch(Touch*) {}
void ListIconMediator::onMoveTouch(Touch*) {}
void ListIconMediator::onEndTouch(Touch*) {}
void ListIconMediator::onClick() {}

void ListIconMediator::onEnter() {
    Layer::onEnter();
}

void ListIconMediator::onExit() {
    Layer::onExit();
}

void ListIconMediator::addFileName(Sprite* sprite, const char* overlay, const char* top, const char* bottom) {
    if (!sprite)
        return;
    const std::string_view overlayName = overlay ? overlay : "";
    const std::string_view topName = top ? top : "";
    const std::string_view bottomName = bottom ? bottom : "";
    setFileName(sprite->getName());

    Sprite* copy = GameOther::cloneSprite(sprite);
    addChild(copy, 3, kPictureTag);
    // The picture sits at the icon's origin, not in the middle of its content box; the badge and
    // the plate are placed relative to that origin.
    copy->setPosition(0, 0);
    const Size picture = copy->getContentSize();
    setAnchorPoint({0.5f, 0.5f});
    // For a 200 × 100 picture this gives 170 × 150. A 60 wide overlay changes it to 200 × 150, and
    // with no extra pictures at all it ends as 240 × 150.
    setContentSize({picture.width * 0.5f + 70, picture.height + 50});

    if (!overlayName.empty()) {
        Sprite* over = Sprite::create(std::string(overlayName));
        over->setName(std::string(overlayName));
        over->setAnchorPoint({0.5f, 0.5f});
        // The badge goes above the picture and at its position; other overlays go to the centre of
        // the box as sized so far, before the overlay's width is added.
        if (overlayName == kBadgePicture) {
            addChild(over, 4, kBadgeTag);
            over->setPosition(copy->getPosition());
        } else {
            addChild(over, 3, kOverlayTag);
            over->setPosition(getContentSize().width * 0.5f,
                              getContentSize().height * 0.5f + copy->getPositionY());
        }
        setContentSize({picture.width * 0.5f + 40 + over->getContentSize().width, picture.height + 50});
        GameData::getInstance()->_iconTextSprites.pushBack(over);
    }
    if (!topName.empty()) {
        Sprite* topSprite = Sprite::create(std::string(topName));
        topSprite->setName(std::string(topName));
        topSprite->setAnchorPoint({0.5f, 1.0f});
        // Uses the size after any overlay has widened it; the top-centre anchor makes the sprite
        // hang from the upper edge.
        topSprite->setPosition(getContentSize().width * 0.5f, getContentSize().height);
        addChild(topSprite, 1);
    }
    if (!bottomName.empty()) {
        // The plate under the item.
        Sprite* plate = Sprite::create(std::string(bottomName));
        plate->setName(std::string(bottomName));
        plate->setAnchorPoint({0.5f, 0.5f});
        // Centred on the lower edge of a picture anchored at its middle: height 100 gives y -50.
        // Order 1 keeps it behind the picture at 3.
        plate->setPosition(0, -picture.height * 0.5f);
        addChild(plate, 1);
    }
    if (overlayName.empty() && topName.empty() && bottomName.empty())
        setContentSize({picture.width + 40, picture.height + 50});
}
