// The room's touch protocol: a touch on the panel becomes a tap, a page swipe or the drag of a tool.
#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "paint/DrawImageManager.h"
#include "rooms/skincare/ButtonMediator.h"
#include "rooms/skincare/SkincareLayout.h"
#include "rooms/skincare/SkincareTools.h"
#include "toolkit/GameOther.h"
#include "toolkit/LiftGesture.h"
#include "toolkit/NameMatch.h"
#include "toolkit/RoomHost.h"

#include <cmath>
#include <utility>

using namespace engine;

namespace {

constexpr const char* FRAME = LiftGesture::FRAME;
constexpr float BOTTLE_TAP_RANGE = 50.0f;

using Handler = void (*)(ButtonMediator&, Touch*);

const std::vector<std::pair<const char*, Handler>>& moveHandlers() {
    using B = ButtonMediator;
    static const std::vector<std::pair<const char*, Handler>> handlers = {
        {"puff1_mask", [](B& b, Touch* t) { b.toolsFuncMianmo(t); }},
        {"puff3_mask", [](B& b, Touch* t) { b.toolsFuncMianmo(t); }},
        {"puff2_mask", [](B& b, Touch* t) { b.toolsFuncMianmo1(t); }},
        {"shower_mask1", [](B& b, Touch* t) { b.toolsFuncMianmopentou(t); }},
        {"lemon1_mask", [](B& b, Touch* t) { b.toolsFuncYanmo(t, false); }},
        {"lemon2_mask", [](B& b, Touch* t) { b.toolsFuncYanmo(t, false); }},
        {"yanmo1_mask", [](B& b, Touch* t) { b.toolsFuncYanmo(t, true); }},
        {"yanmo2_mask", [](B& b, Touch* t) { b.toolsFuncYanmo(t, true); }},
        {"xiumeidao_JQ", [](B& b, Touch* t) { b.toolsFuncXiumeidao(t); }},
        {"bitiehe_JQ", [](B& b, Touch* t) { b.toolsFuncBitie(t); }},
        {"qubanpu", [](B& b, Touch* t) { b.toolsFuncQuebanFenpu(t); }},
        {"yanbujinghuashuazi_JQ", [](B& b, Touch* t) { b.toolsFuncYanbujinghua(t); }},
        {"shuangyanpi_1_JQ", [](B& b, Touch* t) { b.toolsFuncShuangyanpi(t); }},
        {"shuangyanpi_2_JQ", [](B& b, Touch* t) { b.toolsFuncShuangyanpi(t); }},
        {"mianbang_JQ", [](B& b, Touch* t) { b.toolsFuncZhi(t); }},
        {"runchungao_JQ", [](B& b, Touch* t) { b.toolsFuncRunchungao(t); }},
        {"ear_mianqian_JQ", [](B& b, Touch* t) { b.toolsFuncEarMianbang(t); }},
        {"haimian_JQ", [](B& b, Touch* t) { b.toolsFuncRunfulu(t); }},
        {"acne_needle3_mask", [](B& b, Touch* t) { b.toolsFuncAcne(t, true); }},
        {"qudougao_mask", [](B& b, Touch* t) { b.toolsFuncAcne(t, false); }},
        {"steamer3_mask", [](B& b, Touch* t) { b.toolsFuncZhenglianqi(t); }},
        {"browclipper1_mask", [](B& b, Touch* t) { b.toolsFuncNiezi(t); }},
        {"puff4_mask", [](B& b, Touch* t) { b.toolsFuncQuebanFenpu(t); }},
        {"brush_mask", [](B& b, Touch* t) { b.toolsFuncFendi(t); }},
    };
    return handlers;
}

using NameMatch::contains;

} // namespace

bool ButtonMediator::onTouchBegan(Touch* touch, Event*) {
    if (!takeTouch(touch) || !_isTouchEnabled)
        return false;
    if (offerToMenu(touch))
        return true;

    Vec2 location = touch->getLocation();
    if (!_node)
        return false;
    if (touchStrip(_node, location))
        return true;

    if (Node* tool = LiftGesture::touchedTool(_node, location)) {
        const std::string& name = tool->getName();
        if (SkincareTools::isBottle(name)) {
            setClickTargetNode(tool);
            return true;
        }
        if (GameOther::isRewardLock(tool)) {
            _hasMoved = false;
            setClickTargetNode(tool);
            return true;
        }
        if (name[0] == '_')
            return false;
        if (SkincareTools::isEyelidSticker(name)) {
            setBiziXuyingVisiable(XUXIAN_EYELID_STICKER, true);
            RoomHost::get().closeGirlEyes();
        } else if (name == "bitiehe_JQ") {
            setBiziXuyingVisiable(XUXIAN_NOSE_STRIP, true);
        }
        setClickTargetNode(tool);
        decodeTouch();
        if (name == "mianbang_JQ")
            setZhiArrowPosition();
        return true;
    }

    return touchFrameOrMenu(SkincareLayout::child(_bottomNode, FRAME, SkincareLayout::PANEL), touch);
}

void ButtonMediator::pickUpClickTarget(Touch* touch) {
    PagedRoomMediator::pickUpClickTarget(touch);
    startOwnStroke(touch);
}

void ButtonMediator::onTouchMoved(Touch* touch, Event*) {
    Vec2 location = touch->getLocation();
    if (LiftGesture::hasMovedBothWays(_beginPoint, location))
        _hasMoved = true;

    if (Node* dragged = getDropTargetNode()) {
        if (SkincareTools::isStillWhileDragged(dragged->getName()))
            return;
        onMove(touch);
        decodeGameEffect(touch);
        return;
    }
    Node* click = getClickTargetNode();
    if (!click)
        return;
    const std::string& name = click->getName();
    bool locked = GameOther::isRewardLock(click);
    if (SkincareTools::isJewel(name) && !locked) {
        pickUpClickTarget(touch);
        Node* girl = getReaderUINode();
        if (getDropIcon() && girl)
            getDropIcon()->setScale(0.5f * girl->getScaleX(), 0.5f * girl->getScaleY());
        return;
    }
    if (name != FRAME && !SkincareTools::isBottle(name) && !locked &&
        LiftGesture::isFlickUp(_beginPoint, location)) {
        pickUpClickTarget(touch);
        decodePage(location.x > _beginPoint.x);
        return;
    }
    swipePages(_node, _pageCount, location, 0);
}

int ButtonMediator::decodeGameEffect(Touch* touch) {
    const std::string& name = getDropTargetNode()->getName();
    for (const auto& [tool, handler] : moveHandlers())
        if (name == tool) {
            handler(*this, touch);
            break;
        }
    return 0;
}

void ButtonMediator::touchEnd(Touch* touch) {
    _hasMoved = true;
    Vec2 location = touch->getLocation();
    decodePage(location.x > _beginPoint.x);
    Node* click = getClickTargetNode();
    if (!click)
        return;
    bool tap = LiftGesture::isTap(_beginPoint, location);
    const std::string name = click->getName();
    touchEndFunc(touch, name, -1);
    if (tap) {
        if (name != FRAME && click->getNumberOfRunningActions() == 0 && name != "huasa1_mask") {
            onClickToJump(click);
            return;
        }
        GameOther::arrowRemoveFunc();
    }
    endWithShadowBack(click, SkincareTools::isBottle(name));
}

int ButtonMediator::touchEndFunc(Touch* touch, const std::string& name, int index) {
    DrawImageManager* painter = DrawImageManager::getInstance();
    GameSoundManager* sound = GameSoundManager::getInstance();
    Node* eye = SkincareLayout::child(getReaderUINode(), "eye", SkincareLayout::GIRL);
    if (name == "puff1_mask" || name == "puff2_mask" || name == "puff3_mask") {
        painter->onEndTouch();
        RoomHost::get().openGirlEyes();
        sound->stopLoopEffect("mianmo.mp3");
    } else if (contains(name, "yanyingbi_")) {
        painter->onEndTouch();
        RoomHost::get().openGirlEyes();
        yanyingZhengyan(index);
    } else if (contains(name, "yanxianbi_")) {
        static const char* const LINERS[] = {"yanxian%d_2_hei_zb.png", "yanxian%d_2_zong_zb.png",
                                             "yanxian%d_2_zi_zb.png", "yanxian%d_2_lan_zb.png",
                                             "yanxian%d_2_lv_zb.png"};
        if (_isEyelinerPending && index >= 0) {
            if (Sprite* liner = SkincareLayout::sprite(eye, "yanxian_right_zb", SkincareLayout::GIRL))
                liner->setTexture(formatString(LINERS[index % 5], index / 5 + 1));
            _isEyelinerPending = false;
        }
        painter->onEndTouch();
    } else if (contains(name, "jiemaoshua_")) {
        if (_isMascaraPending) {
            if (Sprite* lashes = SkincareLayout::sprite(eye, "chushijiemao2_zb", SkincareLayout::GIRL))
                lashes->setTexture(formatString("jiemao%d_2_zb.png", index + 1));
            _isMascaraPending = false;
        }
        painter->onEndTouch();
    } else if (name == "shower_mask1") {
        _isSprayOn = false;
        stopParticle(_sprayParticle);
        painter->onEndTouch();
        RoomHost::get().openGirlEyes();
        sound->stopLoopEffect("penshui.mp3");
    } else if (name == "bitiehe_JQ") {
        setBiziXuyingVisiable(XUXIAN_NOSE_STRIP, false);
    } else if (SkincareTools::isEyelidSticker(name)) {
        // Released off the outline: the outline stops blinking and the eyes open again.
        setBiziXuyingVisiable(XUXIAN_EYELID_STICKER, false);
        RoomHost::get().openGirlEyes();
    } else if (name == "puff4_mask" || name == "brush_mask" || name == "qubanpu") {
        _isPowderOn = false;
        stopParticle(_powderParticle);
        sound->stopLoopEffect("fenpu.wav");
    } else if (contains(name, "saihongshua_") || contains(name, "meibi_") ||
               contains(name, "chungaobishua_") || contains(name, "chunbuliangpian_") ||
               contains(name, "erbuhuawenshua_") || contains(name, "chuncaicun_") ||
               contains(name, "chungaobishua") || contains(name, "chuncaituan_")) {
        painter->onEndTouch();
    } else if (name == "runchungao_JQ" || name == "haimian_JQ") {
        painter->onEndTouch();
    } else if (name == "yanbujinghuashuazi_JQ") {
        painter->onEndTouch();
        RoomHost::get().openGirlEyes();
    } else if (name == "steamer3_mask") {
        if (Node* mist = SkincareLayout::child(getReaderUINode(), "shuimo_mask", SkincareLayout::GIRL))
            mist->runAction(Sequence::create(DelayTime::create(2.0f), FadeOut::create(1.0f)));
        _isSteamOn = false;
        stopParticle(_steamParticle);
    } else if (SkincareTools::isBottle(name) &&
               std::fabs(touch->getLocation().x - _beginPoint.x) < BOTTLE_TAP_RANGE) {
        Node* bottle = getClickTargetNode();
        GameOther::changeGRAYNodeToWhite(bottle);
        if (Node* applicator = SkincareLayout::child(bottle->getParent(), SkincareTools::applicatorOf(name),
                                                     SkincareLayout::PANEL))
            onClickToJump(applicator);
    }
    return 0;
}

void ButtonMediator::stopParticle(ParticleSystem* particle) {
    if (particle)
        particle->stopSystem();
}

void ButtonMediator::onClickToJump(Node* node) {
    decodeYingZi(node, false);
    GameSoundManager::getInstance()->playEffect("jump.mp3");
    if (node->getName() == "honeyBottle_cold") {
        onClickToJumpCallBack(node);
        return;
    }
    LiftGesture::hop(node, [this, node] { onClickToJumpCallBack(node); });
}

void ButtonMediator::onClickToJumpCallBack(Node* node) {
    decodeYingZi(node, true);
    // An applicator's hop ends after its bottle's touch is over: a later touch keeps its target.
    if (getClickTargetNode() == node)
        setClickTargetNode(nullptr);
}
