// The finished wand, captured into the game data when the room is left.
#include "rooms/magicwand/MagicStick.h"

#include "app/GameData.h"
#include "engine/render/RenderTexture.h"
#include "rooms/magicwand/WandLayout.h"
#include "toolkit/RoomLayout.h"

using namespace engine;

void MagicStick::decodePrintScreenFace() {
    Node* body = wandBody();
    if (!body)
        return;
    if (Node* pendant = RoomLayout::child(_wandNode, "guashi", WandLayout::WAND))
        pendant->setVisible(false);

    const Size size = body->getContentSize();
    RenderTexture* texture =
        RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    // The body alone, its lower-left corner on the picture's: taken off the floating wand for the moment,
    // so that neither the wand's place nor its scale moves it in the picture.
    body->retain();
    const int z = body->getLocalZOrder();
    body->removeFromParentAndCleanup(false);
    body->setAnchorPoint({0, 0});
    body->setPosition(0, 0);
    texture->begin();
    texture->visit(body);
    body->setVisible(false);
    texture->end();
    _wandNode->addChild(body, z);
    body->release();
    texture->retain();

    GameData* data = GameData::getInstance();
    if (RenderTexture* earlier = data->getStickRender())
        earlier->release();
    data->setStickRender(texture);
}
