// Putting the items on the girl: a choice from a list, the outfit chosen earlier on entry, the face
// painted in the makeup room and the wand built in the magic-wand room.
#include "app/GameData.h"
#include "app/GameSoundManager.h"
#include "engine/base/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "rooms/dressup/DressUpKinds.h"
#include "rooms/dressup/DressUpMediator.h"
#include "toolkit/GameOther.h"
#include "toolkit/RoomHost.h"
#include "toolkit/RoomLayout.h"

#include <cstring>

using namespace engine;

namespace {

// Holds no %d, so the number formatted with it has no effect on the picture name.
constexpr const char* NOTHING = "touming.png";

// The render texture fills the slot exactly, centred in it.
void fillSlot(Node* slot, RenderTexture* picture) {
    // The pixel sizes are divisors in the scale below, so an empty picture has to be turned away
    // here.
    if (!slot || !picture || picture->getPixelsWide() <= 0 || picture->getPixelsHigh() <= 0)
        return;
    slot->removeAllChildren();
    // The picture may still hang under another node from an earlier use; it has to be detached
    // before it gets a new parent.
    if (picture->getParent())
        picture->removeFromParentAndCleanup(false);
    slot->addChild(picture);
    const Size& size = slot->getContentSize();
    picture->setAnchorPoint({0.5f, 0.5f});
    picture->setPosition(size.width * 0.5f, size.height * 0.5f);
    // Width and height scale separately, so the proportions follow the slot: a 400 by 400 picture
    // in a 200 by 300 slot gets scales 0.5 and 0.75.
    picture->setScale(size.width / static_cast<float>(picture->getPixelsWide()),
                      size.height / static_cast<float>(picture->getPixelsHigh()));
}

void wear(Sprite* part, const std::string& picture, bool highlight) {
    if (!part)
        return;
    part->setTexture(picture);
    if (highlight)
        GameOther::changeGRAYNodeToWhite(part);
}

} // namespace

// Puts one item on the girl by giving the part called `name` the picture that `format` and
// `number` make. `withSound` governs more than the sound: it also turns on the part's highlight
// and the particle effect for a dress. `sprite` is the tapped list item, or null when no list is
// involved.
void DressUpMediator::dressUp(Node* sprite, const char* name, const char* format, int number,
                              bool withSound) {
    if (withSound)
        GameSoundManager::getInstance()->playEffect("liftbutton.mp3");
    Node* girl = body();
    std::string picture = formatString(format, number);
    // This item is worn on two sprites that share one picture, and `name` itself is no part to
    // look up, hence the early return.
    if (std::strcmp(name, "chibang") == 0) {
        wear(RoomLayout::sprite(girl, "chibang_zuo", DressUpKinds::GIRL), picture, withSound);
        wear(RoomLayout::sprite(girl, "chibang_you", DressUpKinds::GIRL), picture, withSound);
        if (sprite)
            GameOther::changeGRAYNodeToWhite(sprite);
        return;
    }
    Sprite* part = RoomLayout::sprite(girl, name, DressUpKinds::GIRL);
    wear(part, picture, withSound);
    if (sprite)
        GameOther::changeGRAYNodeToWhite(sprite);
    // The part's position is in its parent's space, so the parent converts it to world space and
    // this node then converts it to its own, where the effect is placed.
    if (part && withSound && std::strcmp(name, "dress") == 0) {
        Vec2 world = part->getParent()->convertToWorldSpace(part->getPosition());
        GameDropMediator::yanhuaParticleEffect(this, convertToNodeSpace(world), 2.0f);
    }
}

// Dresses the girl from the open list and stores the choice in the game data, where 0 stands for
// nothing worn. Lists with a "none" entry store the position itself, so position 0 stores 0; the
// others store position + 1, so their first item stores 1. wornOnEntry relies on this when it
// skips zeros.
void DressUpMediator::wearListChoice(Sprite* sprite, int position) {
    GameData* data = GameData::getInstance();
    switch (_verticleCurListType) {
    case DressUpKinds::HAIR:
        dressUp(sprite, "hair", "hair%d_dress.png", position + 1, true);
        data->setHairIndex(position + 1);
        break;
    case DressUpKinds::JEWEL:
        // One choice sets two parts with the same number: position 3 gives earring3_dress.png and
        // necklace3_dress.png, and position 0 clears both.
        dressUp(sprite, "earring", position == 0 ? NOTHING : "earring%d_dress.png", position, true);
        data->setearringIndex(position);
        dressUp(sprite, "necklace", position == 0 ? NOTHING : "necklace%d_dress.png", position, true);
        data->setNecklaceIndex(position);
        break;
    case DressUpKinds::DRESS:
        dressUp(sprite, "dress", "dress%d.png", position + 1, true);
        data->setDressIndex(position + 1);
        break;
    case DressUpKinds::SHOES:
        dressUp(sprite, "shose", position == 0 ? NOTHING : "shoes%d.png", position, true);
        data->setShoseIndex(position);
        break;
    case DressUpKinds::WINGS:
        dressUp(sprite, "chibang", "chibang%d_dressup.png", position + 1, true);
        data->setChibangIndex(position + 1);
        break;
    case DressUpKinds::WAND:
        // Nothing is put on or stored here; the choice only passes a number counted from 1 to the
        // other room.
        RoomHost::get().enterStickRoom(position + 1);
        break;
    default:
        break;
    }
}

namespace {

// One thing to put on: `name` is the part's node and `format` turns `number` into its picture,
// just as dressUp takes them.
struct Worn {
    int number;
    const char* name;
    const char* format;
};

// What the girl is dressed in on entry, from the game data: always her hair, then each item chosen.
std::vector<Worn> wornOnEntry() {
    GameData* data = GameData::getInstance();
    std::vector<Worn> worn = {{data->getHairIndex(), "hair", "hair%d_dress.png"}};
    // The formats must match those in wearListChoice, or the girl would look different after
    // coming back. The hat has no list in this room; its number is only read.
    const Worn outfit[] = {
        {data->getearringIndex(), "earring", "earring%d_dress.png"},
        {data->getNecklaceIndex(), "necklace", "necklace%d_dress.png"},
        {data->getDressIndex(), "dress", "dress%d.png"},
        {data->getShoseIndex(), "shose", "shoes%d.png"},
        {data->getHatIndex(), "hat", "head_wear%d_dress.png"},
        {data->getChibangIndex(), "chibang", "chibang%d_dressup.png"},
    };
    for (const Worn& item : outfit)
        if (item.number != 0)
            worn.push_back(item);
    return worn;
}

} // namespace

// The null sprite and the false flag keep this quiet: no sound, highlight or particles for items
// that were chosen earlier.
void DressUpMediator::addJewel() {
    for (const Worn& item : wornOnEntry())
        dressUp(nullptr, item.name, item.format, item.number, false);
}

// Shares wornOnEntry with addJewel, so both name the same pictures. It needs no room object, only
// the game data.
std::vector<std::string> DressUpMediator::outfitPictures() {
    std::vector<std::string> pictures;
    for (const Worn& item : wornOnEntry())
        pictures.push_back(formatString(item.format, item.number));
    return pictures;
}

// The steps build on each other: without a face picture the method ends before the wand, and
// without a wand the hand and the pendant stay as they are.
void DressUpMediator::addFace() {
    GameData* data = GameData::getInstance();
    RenderTexture* face = data->getMakeUpRender();
    if (!face)
        return;
    Node* girl = body();
    fillSlot(RoomLayout::child(girl, "girlface_kongbai_dressup", DressUpKinds::GIRL), face);

    RenderTexture* wand = data->getStickRender();
    if (!wand)
        return;
    fillSlot(RoomLayout::child(girl, "mofabang_quyu_dressup", DressUpKinds::GIRL), wand);
    // fillSlot has put the anchor in the middle, so the wand turns about its centre. Its scale was
    // worked out for the upright picture.
    wand->setRotation(-30.0f);
    if (Node* hand = RoomLayout::child(girl, "girl_shou_dressup", DressUpKinds::GIRL))
        hand->setVisible(true);
    // 0 means that no pendant was chosen, so the part keeps the picture it has.
    if (int pendant = data->getGuashiIndex())
        wear(RoomLayout::sprite(girl, "guashi", DressUpKinds::GIRL),
             formatString("guashi%d_mofabang_dressup.png", pendant), false);
}
