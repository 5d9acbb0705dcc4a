// What a tool does when the finger is lifted: strokes end, boxes and bottles make their applicator
// hop, eye boxes recolour the eyes, the comb and the jewellery boxes open their lists.
#include "app/GameSoundManager.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "paint/DrawImageManager.h"
#include "rooms/makeup/MakeUpMediator.h"
#include "rooms/makeup/MakeupLayout.h"
#include "rooms/makeup/MakeupTools.h"
#include "toolkit/GameOther.h"
#include "toolkit/LiftGesture.h"
#include "toolkit/NameMatch.h"

using namespace engine;

namespace {

using MakeupLayout::EARRING_LIST;
using MakeupLayout::HAIR_LIST;
using MakeupLayout::NECKLACE_LIST;
using NameMatch::contains;

} // namespace

int MakeUpMediator::touchEndFunc(Touch* touch, const std::string& name, int) {
    if (_isPageChanged)
        return 0;
    DrawImageManager* painter = DrawImageManager::getInstance();
    Node* tool = getClickTargetNode();
    bool near = !moveJudge(touch);
    if (contains(name, "eyeliner_pencil") || contains(name, "eyebrow_pencil")) {
        painter->onEndTouch();
    } else if (contains(name, "eye_box")) {
        if (near) {
            GameSoundManager::getInstance()->playEffect("liftbutton.mp3");
            Node* face = MakeupLayout::child(getReaderUINode(), MakeupLayout::FACE, MakeupLayout::GIRL);
            if (Sprite* eyes = MakeupLayout::sprite(face, "eye_makeup", MakeupLayout::GIRL)) {
                eyes->setTexture(formatString("eye%d.png", MakeupTools::numberAfterFirst(name, 7)));
                GameOther::changeGRAYNodeToWhite(eyes);
            }
            GameOther::changeGRAYNodeToWhite(tool);
        }
    } else if (contains(name, "eyeliner_bottle")) {
        if (near) {
            hopApplicator(tool,
                          formatString("eyeliner_pencil%d", MakeupTools::numberOf(name, "eyeliner_bottle")));
            GameOther::changeGRAYNodeToWhite(tool);
        }
    } else if (name == "comb_makeup") {
        if (near) {
            initListContent(HAIR_LIST);
            GameOther::changeGRAYNodeToWhite(tool);
        }
    } else if (name == "earring_box_makeup") {
        initListContent(EARRING_LIST);
        GameOther::changeGRAYNodeToWhite(tool);
    } else if (name == "necklace_box_makeup") {
        if (near) {
            initListContent(NECKLACE_LIST);
            GameOther::changeGRAYNodeToWhite(tool);
        }
    } else if ((contains(name, "browbrush") && !contains(name, "browbrushred")) ||
               contains(name, "eye_shadow_brush") || contains(name, "blush_brush") ||
               contains(name, "lipstick")) {
        painter->onEndTouch();
    } else if (contains(name, "browbrushred")) {
        if (near) {
            hopApplicator(tool, formatString("browbrush%d", MakeupTools::numberAfterFirst(name, 12)));
            GameOther::changeGRAYNodeToWhite(tool);
        }
    } else if (contains(name, "eye_shadow_box")) {
        if (near) {
            hopApplicator(tool,
                          formatString("eye_shadow_brush%d", MakeupTools::numberOf(name, "eye_shadow_box")));
            GameOther::changeGRAYNodeToWhite(tool);
        }
    } else if (contains(name, "blush_box")) {
        if (near) {
            hopApplicator(tool, formatString("blush_brush%d", MakeupTools::numberOf(name, "blush_box")));
            GameOther::changeGRAYNodeToWhite(tool);
        }
    }
    return 0;
}

void MakeUpMediator::hopApplicator(Node* box, const std::string& applicator) {
    if (!box || !box->getParent())
        return;
    if (Node* brush = box->getParent()->getChildByName(applicator))
        onClickToJump(brush);
}

void MakeUpMediator::onClickToJump(Node* node) {
    decodeYingZi(node, false);
    const std::string& name = node->getName();
    if (name != "eyeliner_bottle1" && name != "eyeliner_pencil1")
        GameSoundManager::getInstance()->playEffect("jump.mp3");
    LiftGesture::hop(node, [this, node] { onClickToJumpCallBack(node); });
}

void MakeUpMediator::onClickToJumpCallBack(Node* node) {
    decodeYingZi(node, true);
    // An applicator's hop may end after its box's touch is over: a later touch keeps its target.
    if (getClickTargetNode() == node)
        setClickTargetNode(nullptr);
}
