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
#include "toolkit/ReleaseTable.h"
#include "toolkit/RoomHost.h"
#include "toolkit/RoomLayout.h"

#include <cmath>
#include <utility>

using namespace engine;

namespace {

// A click target with this name means that the touch fell on the panel and not on a tool, so it
// can swipe the pages but cannot be lifted or hop.
constexpr const char* FRAME = LiftGesture::FRAME;
constexpr float BOTTLE_TAP_RANGE = 50.0f;

using Handler = void (*)(ButtonMediator&, Touch*);

// What a release's actions read.
struct Release {
    // The references are good for one touchEndFunc() call, which builds this on its stack; an
    // action that runs later must copy what it needs.
    ButtonMediator& room;
    DrawImageManager* painter;
    GameSoundManager* sound;
    engine::Node* eye; // the girl's eye layout
    const std::string& name;
    // Counts from 0; touchEnd() passes -1, so an action that uses it as a subscript has to test it
    // first.
    int index;
    bool tapped; // lifted within a bottle's tap range of where it went down
};

// Ties a dragged tool's full name to the method that runs on each of its moves. The lambdas
// capture nothing, so they fit the plain function pointer. A tool that starts a particle or a
// sound here also needs a row in touchEndFunc() to end it.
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

Node* ButtonMediator::pageStrip() const {
    return _node;
}

Node* ButtonMediator::pagesFrame() const {
    return RoomLayout::child(_bottomNode, FRAME, SkincareLayout::PANEL);
}

bool ButtonMediator::isTappedOnly(const std::string& name) const {
    return SkincareTools::isBottle(name);
}

// Runs when the finger goes down, before any lift, so the player sees the blinking outline or the
// arrow while still choosing where to drag. The release rows turn the outlines off again.
bool ButtonMediator::touchOwnTool(Node* tool) {
    const std::string& name = tool->getName();
    if (SkincareTools::isEyelidSticker(name)) {
        setBiziXuyingVisiable(XUXIAN_EYELID_STICKER, true);
        RoomHost::get().closeGirlEyes();
    } else if (name == "bitiehe_JQ") {
        setBiziXuyingVisiable(XUXIAN_NOSE_STRIP, true);
    }
    setClickTargetNode(tool);
    decodeTouch();
    // The smear's arrow belongs to this one tool, and setZhiArrowPosition() shows nothing once the
    // smear has been wiped away.
    if (name == "mianbang_JQ")
        setZhiArrowPosition();
    return true;
}

void ButtonMediator::pickUpClickTarget(Touch* touch) {
    PagedRoomMediator::pickUpClickTarget(touch);
    // Has to follow the base call, since it reads the drop target that lifting sets.
    startOwnStroke(touch);
}

// A move is taken by the first case that fits: a tool already lifted is dragged and works, a jewel
// is lifted at once, another free tool is lifted by an upward flick, and what remains swipes the
// pages. A locked tool therefore still swipes.
void ButtonMediator::onTouchMoved(Touch* touch, Event*) {
    Vec2 location = touch->getLocation();
    if (LiftGesture::hasMovedBothWays(_beginPoint, location))
        _hasMoved = true;

    if (Node* dragged = getDropTargetNode()) {
        // These tools keep their place, and their effect handler is not called either.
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
    // A jewel needs no flick: the first move in any direction lifts it.
    if (SkincareTools::isJewel(name) && !locked) {
        pickUpClickTarget(touch);
        Node* girl = getReaderUINode();
        // Half the girl's own scale, so the jewel fits her size: a girl at 1.2 gives 0.6.
        if (getDropIcon() && girl)
            getDropIcon()->setScale(0.5f * girl->getScaleX(), 0.5f * girl->getScaleY());
        return;
    }
    if (name != FRAME && !SkincareTools::isBottle(name) && !locked &&
        LiftGesture::isFlickUp(_beginPoint, location)) {
        pickUpClickTarget(touch);
        // The moves before the flick may have pushed the strip aside, so it is snapped to a page
        // before the drag goes on.
        decodePage(location.x > _beginPoint.x);
        return;
    }
    swipePages(_node, _pageCount, location, 0);
}

int ButtonMediator::decodeGameEffect(Touch* touch) {
    const std::string& name = getDropTargetNode()->getName();
    for (const auto& [tool, handler] : moveHandlers())
        if (name == tool) {
            // A handler can end the drag, as the patches do when they stick. `name` refers to the
            // drop target's own string, so the loop stops here and does not read it again.
            handler(*this, touch);
            break;
        }
    return 0;
}

// The strip snaps first, whatever was touched. Without a click target nothing more follows, as
// after a patch has stuck. Otherwise the tool's release row runs, and then either the hop of a tap
// or the common ending.
void ButtonMediator::touchEnd(Touch* touch) {
    _hasMoved = true;
    Vec2 location = touch->getLocation();
    decodePage(location.x > _beginPoint.x);
    Node* click = getClickTargetNode();
    if (!click)
        return;
    bool tap = LiftGesture::isTap(_beginPoint, location);
    const std::string name = click->getName();
    // Runs before the hop or the shadow's return, so strokes, sounds and particles are over by
    // then. No index is known here, hence -1.
    touchEndFunc(touch, name, -1);
    if (tap) {
        // A tool that is still moving does not hop again, and huasa1_mask and the frame do not hop
        // at all; they take the common ending below.
        if (name != FRAME && click->getNumberOfRunningActions() == 0 && name != "huasa1_mask") {
            onClickToJump(click);
            // The hop's callback brings back the shadow and clears the target, so the common
            // ending is left out.
            return;
        }
        GameOther::arrowRemoveFunc();
    }
    endWithShadowBack(click, SkincareTools::isBottle(name));
}

// Looks the name up in one table of release actions, so that what a move handler began is ended in
// one place. The rows are static and built once; what changes between calls reaches them through
// the Release and not through captures.
int ButtonMediator::touchEndFunc(Touch* touch, const std::string& name, int index) {
    using ToolTable::contains;
    using ToolTable::is;
    using Row = ReleaseTable::Row<Release>;
    static constexpr auto endStroke = [](Release& r) { r.painter->onEndTouch(); };
    static const std::vector<Row> rows = {
        {.names = {is("puff1_mask"), is("puff2_mask"), is("puff3_mask")},
         .act =
             [](Release& r) {
                 r.painter->onEndTouch();
                 RoomHost::get().openGirlEyes();
                 r.sound->stopLoopEffect("mianmo.mp3");
             }},
        {.names = {contains("yanyingbi_")},
         .act =
             [](Release& r) {
                 r.painter->onEndTouch();
                 RoomHost::get().openGirlEyes();
                 // Passes the index on even when it is -1, which yanyingZhengyan() stores without
                 // redrawing.
                 r.room.yanyingZhengyan(r.index);
             }},
        {.names = {contains("yanxianbi_")},
         .act =
             [](Release& r) {
                 static const char* const LINERS[] = {"yanxian%d_2_hei_zb.png", "yanxian%d_2_zong_zb.png",
                                                      "yanxian%d_2_zi_zb.png", "yanxian%d_2_lan_zb.png",
                                                      "yanxian%d_2_lv_zb.png"};
                 // A negative index would reach before the array, as -1 % 5 is -1 in C++.
                 if (r.room._isEyelinerPending && r.index >= 0) {
                     if (Sprite* liner = RoomLayout::sprite(r.eye, "yanxian_right_zb", SkincareLayout::GIRL))
                         liner->setTexture(formatString(LINERS[r.index % 5], r.index / 5 + 1));
                     r.room._isEyelinerPending = false;
                 }
                 r.painter->onEndTouch();
             }},
        {.names = {contains("jiemaoshua_")},
         .act =
             [](Release& r) {
                 if (r.room._isMascaraPending) {
                     if (Sprite* lashes = RoomLayout::sprite(r.eye, "chushijiemao2_zb", SkincareLayout::GIRL))
                         lashes->setTexture(formatString("jiemao%d_2_zb.png", r.index + 1));
                     r.room._isMascaraPending = false;
                 }
                 r.painter->onEndTouch();
             }},
        {.names = {is("shower_mask1")},
         .act =
             [](Release& r) {
                 // Clearing the flag lets the next stroke make a new particle system; the old
                 // pointer stays but is overwritten then.
                 r.room._isSprayOn = false;
                 r.room.stopParticle(r.room._sprayParticle);
                 r.painter->onEndTouch();
                 RoomHost::get().openGirlEyes();
                 r.sound->stopLoopEffect("penshui.mp3");
             }},
        {.names = {is("bitiehe_JQ")},
         .act = [](Release& r) { r.room.setBiziXuyingVisiable(XUXIAN_NOSE_STRIP, false); }},
        // Released off the outline: the outline stops blinking and the eyes open again.
        {.names = {},
         .recognises = SkincareTools::isEyelidSticker,
         .act =
             [](Release& r) {
                 // A sticker that has stuck does not come here, because its handler cleared the
                 // click target.
                 r.room.setBiziXuyingVisiable(XUXIAN_EYELID_STICKER, false);
                 RoomHost::get().openGirlEyes();
             }},
        {.names = {is("puff4_mask"), is("brush_mask"), is("qubanpu")},
         .act =
             [](Release& r) {
                 // One flag and one particle serve the three powder tools, so they share this row.
                 r.room._isPowderOn = false;
                 r.room.stopParticle(r.room._powderParticle);
                 r.sound->stopLoopEffect("fenpu.wav");
             }},
        {.names = {contains("saihongshua_"), contains("meibi_"), contains("chungaobishua_"),
                   contains("chunbuliangpian_"), contains("erbuhuawenshua_"), contains("chuncaicun_"),
                   contains("chungaobishua"), contains("chuncaituan_"), is("runchungao_JQ"),
                   is("haimian_JQ")},
         .act = endStroke},
        {.names = {is("yanbujinghuashuazi_JQ")},
         .act =
             [](Release& r) {
                 r.painter->onEndTouch();
                 RoomHost::get().openGirlEyes();
             }},
        {.names = {is("steamer3_mask")},
         .act =
             [](Release& r) {
                 if (Node* mist =
                         RoomLayout::child(r.room.getReaderUINode(), "shuimo_mask", SkincareLayout::GIRL))
                     mist->runAction(Sequence::create(DelayTime::create(2.0f), FadeOut::create(1.0f)));
                 r.room._isSteamOn = false;
                 r.room.stopParticle(r.room._steamParticle);
             }},
        // A bottle tapped where it lies makes its applicator hop.
        {.names = {},
         .recognises = SkincareTools::isBottle,
         .onlyOnTap = true,
         .act =
             [](Release& r) {
                 // Relies on the click target still being the bottle, which holds because
                 // touchEnd() runs the rows before clearing it.
                 Node* bottle = r.room.getClickTargetNode();
                 GameOther::changeGRAYNodeToWhite(bottle);
                 // The applicator is looked up beside the bottle, under the same parent, by a name
                 // derived from the bottle's.
                 if (Node* applicator = RoomLayout::child(
                         bottle->getParent(), SkincareTools::applicatorOf(r.name), SkincareLayout::PANEL))
                     r.room.onClickToJump(applicator);
             }},
    };
    DrawImageManager* painter = DrawImageManager::getInstance();
    GameSoundManager* sound = GameSoundManager::getInstance();
    Node* eye = RoomLayout::child(getReaderUINode(), "eye", SkincareLayout::GIRL);
    // Measures sideways movement only: 49 units in either direction is still a tap however far the
    // finger went up or down, while 50 is not. This is separate from the tap test in touchEnd().
    bool tapped = std::fabs(touch->getLocation().x - _beginPoint.x) < BOTTLE_TAP_RANGE;
    Release release{*this, painter, sound, eye, name, index, tapped};
    ReleaseTable::run(rows, release);
    return 0;
}

void ButtonMediator::stopParticle(ParticleSystem* particle) {
    // Stops new particles, while those already in the air may live out their time.
    if (particle)
        particle->stopSystem();
}

void ButtonMediator::onClickToJump(Node* node) {
    // The shadow is hidden while the node is off the ground; onClickToJumpCallBack() shows it
    // again on landing.
    decodeYingZi(node, false);
    GameSoundManager::getInstance()->playEffect("jump.mp3");
    // This bottle plays the sound but does not hop, so its ending is called at once to restore the
    // shadow and free the click target.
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
