/*
 * Runs one drag of a tool, from touch to release, and expects _dropTargetNode to have been set
 * beforehand. onBegin hides that tool unless ToolTable keeps it visible, puts a copy under the
 * finger and, if the table has a stroke for its name, starts painting through DrawImageManager.
 * onMove moves the copy. onEnd finishes at once, leaves the tool where it was dropped or flies the
 * copy home, each way ending in onEndCallBack, which removes the copy and clears the target. With
 * no target set, these three handlers do nothing.
 */
#include "toolkit/GameDropMediator.h"

#include "app/GameSoundManager.h"
#include "app/GameStatics.h"
#include "engine/actions/Actions.h"
#include "engine/events/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "paint/DrawImageManager.h"
#include "scenes/GameReaderManager.h"
#include "toolkit/GameOther.h"
#include "toolkit/RoomHost.h"
#include "toolkit/ToolTable.h"

using namespace engine;

int GameDropMediator::_verticleCurListType = 0;
int GameDropMediator::_horizontalCurListType = 0;
static const GameStatics::Join joinDropMediator([] {
    GameDropMediator::_verticleCurListType = 0;
    GameDropMediator::_horizontalCurListType = 0;
});

namespace {

// Registers a stroke on `sprite` and queues its first point; nothing when the sprite is missing.
void startStroke(Sprite* sprite, const char* initFile, const char* drawFile, DRAWTYPE type, int radius,
                 bool isAuto, Touch* touch) {
    if (!sprite)
        return;
    DrawImageManager* painter = DrawImageManager::getInstance();
    painter->addDrawImage(sprite, initFile, drawFile, "", type, radius, isAuto);
    // The painter is given the point in the sprite's own coordinates, and after addDrawImage so
    // that a stroke is there to receive it.
    painter->onBeganTouch(sprite->convertToNodeSpace(touch->getLocation()));
}

} // namespace

GameDropMediator::~GameDropMediator() = default;

void GameDropMediator::onEnter() {
    GameMediator::onEnter();
}
void GameDropMediator::onExit() {
    GameMediator::onExit();
}

void GameDropMediator::onBegin(Touch* touch) {
    if (!_dropTargetNode)
        return;
    if (!ToolTable::staysVisibleWhileDragged(_dropTargetNode->getName()))
        _dropTargetNode->setVisible(false);
    addDropIcon(touch->getLocation());
    onMakeBegin(touch);
}

// Reads the name of _dropTargetNode, so a target must be set before the call. A copy left from an
// earlier drag is removed first, so that one copy at most is tracked.
void GameDropMediator::addDropIcon(const Vec2& position) {
    if (_dropIcon) {
        _dropIcon->removeFromParent();
        _dropIcon = nullptr;
    }
    const std::string& name = _dropTargetNode->getName();
    Sprite* copy;
    if (auto picture = ToolTable::dragPicture(name)) {
        copy = Sprite::create(picture->file);
        if (picture->anchor)
            copy->setAnchorPoint(*picture->anchor);
        copy->setFlippedX(picture->flipX);
    } else {
        copy = cloneSprite(nodeCast<Sprite>(_dropTargetNode));
    }
    // Turns take 0.3 seconds while anchors apply at once; a later entry's anchor replaces an
    // earlier one.
    for (const ToolTable::Turn& turn : ToolTable::turnsAndGrips(name)) {
        if (turn.degrees)
            copy->runAction(RotateTo::create(0.3f, *turn.degrees));
        if (turn.anchor)
            copy->setAnchorPoint(*turn.anchor);
    }
    addChild(copy, 1);
    copy->setPosition(position);
    // Overwrites both scales that cloneSprite copied, so the tool's own scale does not reach the
    // dragged copy.
    copy->setScale(GameOther::getWindowBigScale());
    copy->setName(name);
    _dropIcon = copy;
}

Sprite* GameDropMediator::cloneSprite(Sprite* sprite) {
    if (!sprite)
        return Sprite::create();
    // Position and visibility are not copied from the top sprite. That matters because onBegin may
    // have hidden the tool before this runs, and the copy has to be visible.
    Sprite* copy = Sprite::createWithTexture(sprite->getTexture());
    copy->setRotation(sprite->getRotation());
    copy->setFlippedX(sprite->isFlippedX());
    copy->setFlippedY(sprite->isFlippedY());
    copy->setAnchorPoint(sprite->getAnchorPoint());
    copy->setScaleX(sprite->getScaleX());
    copy->setScaleY(sprite->getScaleY());
    for (Node* child : sprite->getChildren()) {
        auto* childSprite = nodeCast<Sprite>(child);
        // A child that is not a sprite becomes one without a texture, keeping its name and place.
        // Deeper descendants are not copied.
        Sprite* childCopy = Sprite::createWithTexture(childSprite ? childSprite->getTexture() : nullptr);
        childCopy->setName(child->getName());
        childCopy->setRotation(child->getRotation());
        childCopy->setPosition(child->getPosition());
        childCopy->setScale(child->getScale());
        childCopy->setAnchorPoint(child->getAnchorPoint());
        childCopy->setVisible(child->isVisible());
        childCopy->setFlippedX(childSprite && childSprite->isFlippedX());
        copy->addChild(childCopy);
    }
    return copy;
}

void GameDropMediator::onMove(Touch* touch) {
    if (!_dropTargetNode)
        return;
    if (_dropIcon)
        _dropIcon->setPosition(touch->getLocation());
}

void GameDropMediator::onEnd(Touch*) {
    if (!_dropTargetNode || !_dropIcon)
        return;
    const std::string& name = _dropTargetNode->getName();
    if (ToolTable::vanishesAtOnce(name)) {
        onEndCallBack();
    } else if (ToolTable::staysWhereDropped(name)) {
        // The copy's position is in this mediator's space and the tool's in its parent's, so it is
        // converted through world space.
        Vec2 world = convertToWorldSpace(_dropIcon->getPosition());
        _dropTargetNode->setPosition(_dropTargetNode->getParent()->convertToNodeSpace(world));
        onEndCallBack();
    } else {
        // The tool itself has not moved, so its position is still its home. _dropTargetNode stays
        // set for the 0.3 seconds of the flight, until onEndCallBack clears it.
        Vec2 home = _dropTargetNode->getParent()->convertToWorldSpace(_dropTargetNode->getPosition());
        _dropIcon->runAction(
            Sequence::create(MoveTo::create(0.3f, home), CallFunc::create([this] { onEndCallBack(); })));
        GameOther::arrowRemoveFunc();
    }
}

void GameDropMediator::onEndCallBack() {
    if (_dropIcon) {
        _dropIcon->removeFromParent();
        _dropIcon = nullptr;
    }
    // A missing target also takes this branch, hence the second check before hiding it.
    if (!_dropTargetNode || ToolTable::staysHiddenAfterUse(_dropTargetNode->getName())) {
        if (_dropTargetNode)
            _dropTargetNode->setVisible(false);
    } else {
        _dropTargetNode->setVisible(true);
    }
    _dropTargetNode = nullptr;
}

// Leaves the tool's visibility as it is: one hidden by onBegin stays hidden unless the caller
// shows it.
void GameDropMediator::onEndCallBackManural() {
    if (_dropIcon) {
        _dropIcon->removeFromParent();
        _dropIcon = nullptr;
    }
    _dropTargetNode = nullptr;
}

void GameDropMediator::onMakeBegin(Touch* touch) {
    if (!_dropTargetNode)
        return;
    const std::string& name = _dropTargetNode->getName();
    auto stroke = ToolTable::stroke(name);
    if (!stroke)
        return;
    // Kept in a local string because the pointer from c_str() has to stay valid through the calls
    // below.
    std::string drawFile = ToolTable::drawPicture(*stroke, name, eyelinerIndex());
    // A stroke on the girl's node finds its sprite there and gets a looping sound; the others look
    // under face_kongbai_makeup and start no sound here.
    if (stroke->onGirlNode) {
        initMianmo(stroke->sprite, stroke->initFile, drawFile.c_str(), stroke->type, stroke->radius,
                   stroke->fillGaps, stroke->sound, touch);
        if (stroke->washesMask) {
            checkLemonVisible();
            RoomHost::get().closeGirlEyes();
        }
        return;
    }
    Node* face = GameReaderManager::getNodeFromParent(RoomHost::get().girlNode(), "face_kongbai_makeup");
    initTumo(GameReaderManager::getSpriteFromParent(face, stroke->sprite), stroke->initFile, drawFile.c_str(),
             stroke->type, stroke->radius, stroke->fillGaps, touch);
}

void GameDropMediator::initMianmo(const char* spriteName, const char* initFile, const char* drawFile,
                                  DRAWTYPE type, int radius, bool isAuto, const char* soundName,
                                  Touch* touch) {
    startStroke(GameReaderManager::getSpriteFromParent(RoomHost::get().girlNode(), spriteName), initFile,
                drawFile, type, radius, isAuto, touch);
    GameSoundManager::getInstance()->playLoopEffect(soundName, true);
    RoomHost::get().closeGirlEyes();
}

void GameDropMediator::initTumo(Sprite* sprite, const char* initFile, const char* drawFile, DRAWTYPE type,
                                int radius, bool isAuto, Touch* touch) {
    startStroke(sprite, initFile, drawFile, type, radius, isAuto, touch);
}

void GameDropMediator::yanhuaParticleEffect(Node* node, const Vec2& position, float divisor) {
    if (!node)
        return;
    ParticleSystem* stars = ParticleSystem::create("cloth_stars.plist");
    if (!stars)
        return;
    stars->setAutoRemoveOnFinish(true); // one burst each time: nothing looks at it again
    node->addChild(stars, 100);
    // A larger divisor makes a smaller burst: with a window scale of 1, a divisor of 2 gives 0.5.
    // It must not be 0.
    stars->setScale(GameOther::getWindowSmallScale() / divisor);
    GameSoundManager::getInstance()->playEffect("buttonclothes.mp3");
    stars->setPosition(position);
}

void GameDropMediator::setMenuLayerTouch(MenuLayer* menuLayer, Touch* touch) {
    if (menuLayer)
        RoomHost::get().menuButton(menuLayer, touch, true, true, true);
}
