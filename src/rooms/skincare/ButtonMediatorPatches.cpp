// Tools that put something on the face and take it off again (lemon slices, eye pads, the nose strip,
// eyelid stickers), the spot tools (acne needle and cream) and the brow tools (tweezers and razor).
#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "rooms/skincare/ButtonMediator.h"
#include "rooms/skincare/DraggedCopy.h"
#include "rooms/skincare/SkincareEffects.h"
#include "rooms/skincare/SkincareLayout.h"
#include "toolkit/GameOther.h"
#include "toolkit/NameMatch.h"
#include "toolkit/RoomHost.h"
#include "toolkit/RoomLayout.h"

using namespace engine;
using SkincareEffects::hit;

namespace {

// Marks the timer that runs on the room itself, so checkYanmoVisible() can cancel it when the pads
// come off early.
constexpr int PAD_TIMER_TAG = 5401;
// A fixed reach for a single hair, used for both tweezers and razor whatever the size of the tool.
constexpr int BROW_HAIR_SIDE = 30;

// Takes null, so a piece that the layout lacks counts as not shown.
bool isShown(Node* node) {
    return node && node->isVisible();
}

// The tool comes back on its page: it grows from nothing in a second.
void growBack(Node* tool) {
    if (!tool)
        return;
    tool->setVisible(true);
    tool->setScale(0);
    // Ends at scale 1 whatever scale the tool had before.
    tool->runAction(ScaleTo::create(1.0f, 1.0f));
}

using NameMatch::contains;

} // namespace

// Sticks a lemon slice or an eye pad on the face. The tool on the page and the piece on the face
// carry the same name, so the dragged tool's name finds the piece. Touching either eye area is
// enough; the piece shows at its own place, not where the finger was.
void ButtonMediator::toolsFuncYanmo(Touch* touch, bool isEyeMask) {
    Node* girl = getReaderUINode();
    const std::string name = getDropTargetNode()->getName();
    Node* onFace = RoomLayout::child(girl, name.c_str(), SkincareLayout::GIRL);
    if (!onFace)
        return;
    // Read before the drag is ended below, while the drop target is certain to be there.
    int side = static_cast<int>(getDropTargetNode()->getContentSize().width);
    for (const char* eyeArea : {"yanjing1_touming", "yanjing2_touming"}) {
        Node* eye = RoomLayout::child(girl, eyeArea, SkincareLayout::GIRL);
        // A piece already on the face is refused, so it cannot be stuck twice nor start a second
        // timer.
        if (!hit(eye, touch->getLocation(), side) || onFace->isVisible())
            continue;
        GameSoundManager::getInstance()->playEffect("tiedongxi.mp3");
        onEndCallBackManural();
        // With no click target, touchEnd() returns early when the finger lifts, so the finished
        // drag gets no second release.
        setClickTargetNode(nullptr);
        RoomHost::get().closeGirlEyes();
        onFace->setVisible(true);
        // The timer fades the pads to 0 before hiding them, so making one visible again would show
        // nothing without this.
        onFace->setOpacity(255);
        Node* pad1 = RoomLayout::child(girl, "yanmo1_mask", SkincareLayout::GIRL);
        Node* pad2 = RoomLayout::child(girl, "yanmo2_mask", SkincareLayout::GIRL);
        // The first pad alone starts nothing and waits for its partner. Lemon slices pass
        // isEyeMask as false and stay until the page changes.
        if (isEyeMask && isShown(pad1) && isShown(pad2)) {
            Node* bags = RoomLayout::child(girl, "pouch_mask", SkincareLayout::GIRL);
            Node* page = RoomLayout::child(_node, "page4", SkincareLayout::PANEL);
            // Counted from the second pad: at 3.0 seconds the pads and the bags start to fade, at
            // 3.5 the pads are hidden, their tools start growing back on page4 and the eyes open,
            // and at 4.5 the tools are full size.
            auto* timer =
                Sequence::create(DelayTime::create(3.0f), CallFunc::create([pad1, pad2, bags] {
                                     pad1->runAction(FadeOut::create(0.5f));
                                     pad2->runAction(FadeOut::create(0.5f));
                                     if (bags)
                                         bags->runAction(FadeOut::create(0.5f));
                                 }),
                                 DelayTime::create(0.5f), CallFunc::create([pad1, pad2, page] {
                                     // Hiding matters beyond the looks: both the refusal of a worn
                                     // piece and the test for a complete pair read visibility, not
                                     // opacity.
                                     pad1->setVisible(false);
                                     pad2->setVisible(false);
                                     growBack(RoomLayout::child(page, "yanmo1_mask", SkincareLayout::PANEL));
                                     growBack(RoomLayout::child(page, "yanmo2_mask", SkincareLayout::PANEL));
                                     RoomHost::get().openGirlEyes();
                                 }));
            timer->setTag(PAD_TIMER_TAG);
            runAction(timer);
        }
        // One placement ends the drag, so the other eye area must not be tried with the same tool.
        return;
    }
}

namespace {

// Takes the visible, resting pieces off the face (they slide down) and grows their tools back on
// `pageName`. True when one was taken off.
bool takeOffFace(Node* girl, Node* strip, const char* pageName, std::initializer_list<const char*> names) {
    Node* page = RoomLayout::child(strip, pageName, SkincareLayout::PANEL);
    bool tookOff = false;
    for (const char* name : names) {
        Node* piece = RoomLayout::child(girl, name, SkincareLayout::GIRL);
        // A piece with a running action is already leaving, either sliding down or fading under
        // the timer. Skipping it avoids a second slide and a second growing tool, and lets the
        // timer finish its own work.
        if (!piece || !piece->isVisible() || piece->getNumberOfRunningActions() != 0)
            continue;
        Vec2 home = piece->getPosition();
        // The piece slides until its y is minus its height, so one 120 high stops at -120. It is
        // then hidden and put back at its home position, ready to be stuck in the right spot next
        // time.
        piece->runAction(Sequence::create(MoveTo::create(1.0f, Vec2(home.x, -piece->getContentSize().height)),
                                          Hide::create(), Place::create(home)));
        growBack(RoomLayout::child(page, name, SkincareLayout::PANEL));
        tookOff = true;
    }
    // Runs even when no piece came off, so the eyes open on any call.
    RoomHost::get().openGirlEyes();
    return tookOff;
}

} // namespace

void ButtonMediator::checkLemonVisible() {
    // The result is not needed, since lemon slices have no timer to cancel.
    takeOffFace(getReaderUINode(), _node, "page2", {"lemon1_mask", "lemon2_mask"});
}

void ButtonMediator::checkYanmoVisible() {
    // Pads taken off before their time are not faded later, nor their tools grown a second time.
    if (takeOffFace(getReaderUINode(), _node, "page4", {"yanmo1_mask", "yanmo2_mask"}))
        stopActionByTag(PAD_TIMER_TAG);
}

// The outline blinking since the tool was touched marks the target. A hit ends the drag and plays
// the strip's whole course; a miss leaves the drag going, and the release row then hides the
// outline.
void ButtonMediator::toolsFuncBitie(Touch* touch) {
    Node* girl = getReaderUINode();
    Node* outline = RoomLayout::child(girl, "_bitie_xuxian_sqj", SkincareLayout::GIRL);
    int side = static_cast<int>(getDropTargetNode()->getContentSize().width / 10);
    if (!hit(outline, touch->getLocation(), side))
        return;
    onEndCallBack();
    GameSoundManager::getInstance()->playEffect("tiedongxi.mp3");
    // touchEnd() will now return before it reaches the release row, which is why the outline is
    // hidden here as well.
    setClickTargetNode(nullptr);
    outline->setVisible(false);
    Node* strip = RoomLayout::child(girl, "_bitie_sqj", SkincareLayout::GIRL);
    if (!strip)
        return;
    Node* blackheads = RoomLayout::child(girl, "biziheitou_lxy", SkincareLayout::GIRL);
    setNodeOpcacity(strip, 0);
    // The strip takes 0.5 seconds to appear and stays for 3. At 3.5 it starts to fade together
    // with the blackheads, and at 4.0 both are gone. The strip remains visible with opacity 0, and
    // the next use sets it up again.
    strip->runAction(Sequence::create(FadeTo::create(0.5f, 255), DelayTime::create(3.0f),
                                      CallFunc::create([blackheads] {
                                          if (blackheads)
                                              blackheads->runAction(FadeTo::create(0.5f, 0));
                                      }),
                                      FadeTo::create(0.5f, 0)));
}

void ButtonMediator::toolsFuncShuangyanpi(Touch* touch) {
    Node* girl = getReaderUINode();
    Node* outline = RoomLayout::seek(girl, "_shuangyanpitie_xuxian_sqj", SkincareLayout::GIRL);
    int side = static_cast<int>(getDropTargetNode()->getContentSize().width / 10);
    if (!hit(outline, touch->getLocation(), side))
        return;
    GameSoundManager::getInstance()->playEffect("tiedongxi.mp3");
    // Stays set until yanyingZhengyan() consumes it with a chosen shadow, which tells that method
    // to change the right eye too.
    _isEyelidStickerOn = true;
    // The release row that would open the eyes is skipped once the click target is cleared below,
    // so they are opened here.
    RoomHost::get().openGirlEyes();
    setBiziXuyingVisiable(XUXIAN_EYELID_STICKER, false);
    onEndCallBack();
    setClickTargetNode(nullptr);
    outline->setVisible(false);
    Node* sticker = RoomLayout::seek(girl, "_shuangyanpitie_sqj", SkincareLayout::GIRL);
    if (!sticker)
        return;
    setNodeOpcacity(sticker, 0);
    // The new lid appears at 3.5 seconds, while the sticker still covers it, and the sticker fades
    // during the half second after.
    sticker->runAction(
        Sequence::create(FadeTo::create(0.5f, 255), DelayTime::create(3.0f), CallFunc::create([this, girl] {
                             // The lid must be shown before yanyingZhengyan() runs, because that
                             // method picks the double-lid pictures by testing whether it is
                             // visible.
                             if (Node* lid = RoomLayout::seek(girl, "shuangyanpi_zb", SkincareLayout::GIRL))
                                 lid->setVisible(true);
                             // The index is read when this runs, not when the sticker was put on,
                             // so a shadow chosen in the 3.5 seconds between counts.
                             yanyingZhengyan(_eyeShadowIndex);
                         }),
                         FadeTo::create(0.5f, 0)));
}

void ButtonMediator::setBiziXuyingVisiable(xuxianKinds kind, bool visible) {
    const char* name = kind == XUXIAN_NOSE_STRIP ? "_bitie_xuxian_sqj" : "_shuangyanpitie_xuxian_sqj";
    Node* outline = RoomLayout::seek(getReaderUINode(), name, SkincareLayout::GIRL);
    if (!outline)
        return;
    // One blink at a time, however often the tool is touched.
    outline->stopAllActions();
    if (!visible) {
        outline->setVisible(false);
        return;
    }
    // A visible child of a hidden parent is not drawn, so the parent has to be shown too.
    outline->getParent()->setVisible(true);
    outline->setVisible(true);
    // One blink lasts a second, half of it fading out and half fading in, until the next call for
    // this outline stops it.
    outline->runAction(
        RepeatForever::create(Sequence::create(FadeTo::create(0.5f, 0), FadeTo::create(0.5f, 255))));
}

// Sets visibility and opacity together, since a node needs both to be seen. The callers test for
// null first.
void ButtonMediator::setNodeOpcacity(Node* node, std::uint8_t opacity) {
    node->setVisible(true);
    node->setOpacity(opacity);
}

// Called with the chosen shadow on release and again after an eyelid sticker has worked, so the
// pictures match the lid in either order. The index counts from 0 while the file names count from
// 1. With -1 the value is stored and nothing is redrawn, which also leaves a waiting sticker flag
// in place.
void ButtonMediator::yanyingZhengyan(int index) {
    _eyeShadowIndex = index;
    if (index == -1)
        return;
    Node* eye = RoomLayout::child(getReaderUINode(), "eye", SkincareLayout::GIRL);
    Node* lid = RoomLayout::child(RoomLayout::child(eye, "shuangyanpi", SkincareLayout::GIRL),
                                  "shuangyanpi_zb", SkincareLayout::GIRL);
    bool doubleLid = isShown(lid);
    if (doubleLid) {
        if (auto* layer = RoomLayout::sprite(eye, "yanying_shuang_touming_zb", SkincareLayout::GIRL)) {
            // Index 2 gives yanying3_1_shuang_zb.png.
            std::string file = formatString("yanying%d_1_shuang_zb.png", index + 1);
            layer->runAction(FadeTo::create(2.0f, 0));
            // A temporary sprite with the new picture fades in over the old layer as that fades
            // out, which a plain texture change could not do.
            Sprite* next = Sprite::create(file);
            eye->addChild(next);
            next->setPosition(layer->getPosition());
            next->setOpacity(0);
            // Both fades last 2 seconds, so the old layer is invisible when it takes the new
            // picture. Opacity, texture and removal change in one callback, and the named layer
            // stays in the tree for later lookups.
            next->runAction(Sequence::create(FadeTo::create(2.0f, 255), CallFunc::create([layer, next, file] {
                                                 layer->setOpacity(255);
                                                 layer->setTexture(file);
                                                 next->removeFromParent();
                                             })));
        }
    }
    if (!_isEyelidStickerOn)
        return;
    // Cleared here so that later shadow changes leave the right eye alone until another sticker is
    // used.
    _isEyelidStickerOn = false;
    if (doubleLid)
        if (auto* right = RoomLayout::sprite(eye, "yanying_right_shuang_zb", SkincareLayout::GIRL)) {
            right->setTexture(formatString("yanying%d_2_shuang_zb.png", index + 1));
            right->setVisible(true);
        }
    // The open-eye picture is changed whether or not the double lid shows, unlike the one above.
    if (auto* open = RoomLayout::sprite(eye, "yanying_right_zhengyan_zb", SkincareLayout::GIRL)) {
        open->setTexture(formatString("yanying%d_2_zhengyan_zb.png", index + 1));
        open->setVisible(true);
    }
}

// The needle and the cream share this method because they work in sequence on the same six spots:
// the needle fades the pimple, and the cream then fades the mark beneath. Spots or parts that the
// layout lacks are passed over.
void ButtonMediator::toolsFuncAcne(Touch* touch, bool isNeedle) {
    DraggedCopy c = DraggedCopy::of(getDropIcon());
    // Both offsets are equal at 45 degrees: with c.w 100, c.ax 0.5 and c.sx and c.sy 1, each is 50
    // * 0.707 = 35.4.
    Vec2 end =
        workingEnd(touch->getLocation(), c.w * c.ax * Tilt::SIN45 * c.sx, c.w * c.ax * Tilt::SIN45 * c.sy);
    int side = static_cast<int>(GameOther::getWindowSmallScale() * 10);
    for (int i = 0; i < 6; ++i) {
        Node* spot = RoomLayout::child(getReaderUINode(), formatString("ance_Copy_%d", i).c_str(),
                                       SkincareLayout::GIRL);
        Node* pimple = RoomLayout::child(spot, "acne_mask1", SkincareLayout::GIRL);
        if (!pimple)
            continue;
        if (isNeedle) {
            // Full opacity means untreated. A pimple already fading is left alone, so further
            // moves do not restart its fade or the shaking.
            if (!hit(pimple, end, side) || pimple->getOpacity() != 255)
                continue;
            if (Sprite* copy = getDropIcon()) {
                // One shake goes out and back in 0.21 seconds, so three take 0.63 and add no net
                // shift.
                auto* shake = Sequence::create(MoveBy::create(0.1f, Vec2(10, 10)), DelayTime::create(0.01f),
                                               MoveBy::create(0.1f, Vec2(-10, -10)));
                copy->runAction(Repeat::create(shake, 3));
            }
            // Lowered by one at once, because the fade changes the opacity later and another move
            // could come first and find 255 again.
            pimple->setOpacity(254);
            pimple->runAction(FadeOut::create(1.0f));
            continue;
        }
        // The cream has no effect until the needle has been used on this spot, which the pimple's
        // opacity tells.
        if (pimple->getOpacity() == 255)
            continue;
        Node* mark = RoomLayout::child(spot, "acne_mask2", SkincareLayout::GIRL);
        // The same 255 and 254 marking as for the pimple, so the mark's fade starts once.
        if (hit(mark, end, side) && mark->getOpacity() == 255) {
            mark->setOpacity(254);
            mark->runAction(FadeOut::create(1.0f));
        }
    }
}

// Plucks at most one hair per call: the first resting hair near the point, in the groups whose
// name contains "zamei". The fading hair and the busy tool serve as the state, so no flags are
// kept.
void ButtonMediator::decodeZaMei(const Vec2& point, Node* tool) {
    Node* girl = getReaderUINode();
    if (!girl || !tool)
        return;
    for (Node* group : girl->getChildren()) {
        if (!contains(group->getName(), "zamei"))
            continue;
        for (Node* hair : group->getChildren()) {
            // A hair already fading out has been plucked.
            if (!contains(hair->getName(), "brow") || hair->getNumberOfRunningActions() != 0 ||
                !hit(hair, point, BROW_HAIR_SIDE))
                continue;
            // The tool's own 0.2-second action sets the pace: while it runs, no further hair is
            // taken, however quickly the finger moves.
            if (tool->getNumberOfRunningActions() != 0)
                return;
            // Hidden after the fade, so the plucked hair does not stay as a visible node with
            // opacity 0.
            hair->runAction(Sequence::create(FadeOut::create(1.0f), Hide::create()));
            if (ParticleSystem* bits = ParticleSystem::create(GameOther::getPlatformPlist("eyebrow"))) {
                bits->setAutoRemoveOnFinish(true);
                group->getParent()->addChild(bits);
                bits->setPosition(hair->getPosition());
            }
            GameSoundManager::getInstance()->playEffect("jianzi.mp3");
            // The cast may give null for a node that is no sprite; the action still runs then, and
            // keeps its pacing, but swaps no picture.
            auto* sprite = nodeCast<Sprite>(tool);
            tool->runAction(Sequence::create(
                CallFunc::create([sprite] {
                    if (sprite)
                        sprite->setTexture(Sprite::create("browclipper2_mask.png")->getTexture());
                }),
                DelayTime::create(0.2f), CallFunc::create([sprite] {
                    if (sprite)
                        sprite->setTexture(Sprite::create("browclipper1_mask.png")->getTexture());
                })));
            return;
        }
    }
}

void ButtonMediator::toolsFuncNiezi(Touch* touch) {
    DraggedCopy c = DraggedCopy::of(getDropIcon());
    // With c.w 100, c.ax 0.5 and c.sx and c.sy 1, the offsets are 50 * 0.5 = 25 and 50 * 0.866 =
    // 43.3.
    Vec2 tip =
        workingEnd(touch->getLocation(), c.w * c.ax * Tilt::SIN30 * c.sx, c.w * c.ax * Tilt::COS30 * c.sy);
    decodeZaMei(tip, getDropIcon());
}

void ButtonMediator::toolsFuncXiumeidao(Touch* touch) {
    DraggedCopy c = DraggedCopy::of(getDropIcon());
    // Takes half of c.w whatever c.ax is: with c.w 80 and c.sx and c.sy 1, the offsets are 20 and
    // 34.6.
    Vec2 blade =
        workingEnd(touch->getLocation(), c.w * 0.5f * Tilt::SIN30 * c.sx, c.w * 0.5f * Tilt::COS30 * c.sy);
    decodeZaMei(blade, getDropIcon());
}
