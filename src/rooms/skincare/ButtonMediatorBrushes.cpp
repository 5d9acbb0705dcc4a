// Tools that act where their working end is: painting brushes and puffs, the sprayer, the powder and
// steam tools, the tissue and the ear swab.
#include "app/GameSoundManager.h"
#include "engine/actions/Actions.h"
#include "engine/events/Touch.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "rooms/skincare/ButtonMediator.h"
#include "rooms/skincare/DraggedCopy.h"
#include "rooms/skincare/SkincareEffects.h"
#include "rooms/skincare/SkincareLayout.h"
#include "toolkit/GameOther.h"
#include "toolkit/RoomHost.h"
#include "toolkit/RoomLayout.h"

#include <array>

using namespace engine;
using SkincareEffects::hit;
using SkincareEffects::paint;

namespace {

// The tag lets a later move find and stop this fade without touching other actions on the
// freckles.
constexpr int FRECKLE_FADE_TAG = 5301;
// With 5 taken off 255 per hit, 47 hits leave 20, which is above the limit of 19, and the 48th
// leaves 15, which counts as wiped.
constexpr int WIPE_STEP = 5;
constexpr int WIPED_OPACITY = 19;

// The pick-up table starts no stroke for these three; the room gives each its own, so that their
// layers show what they put on: a pearly essence under the eyes, a glossy balm on the lips and a
// lotion on the ear.
struct OwnStroke {
    // Compared with the whole name of the lifted tool, so a longer name that merely starts like
    // this gets no stroke.
    const char* tool;
    const char* layer;  // null: a sprite of the girl node itself
    const char* sprite; // the painted layer
    const char* initFile;
    const char* drawFile;
    DRAWTYPE type;
    int radius;
};

constexpr std::array<OwnStroke, 3> OWN_STROKES = {{
    {"yanbujinghuashuazi_JQ", nullptr, "yanbujinghua_touming_lxy", "yanbujinghua_touming_lxy.png",
     "yanbujinghua_lxy.png", DRAW_COVER, 22},
    {"runchungao_JQ", "zuichun", "runchungao_touming", "runchungao_touming.png", "runchungao_lxy.png",
     DRAW_COPY, 12},
    {"haimian_JQ", "erduo", "erduorunfulu_touming", "erduorunfulu_touming.png", "erduorunfulu_lxy.png",
     DRAW_COVER, 16},
}};

// Drops the fraction towards zero, so 87.9 gives 87.
int truncated(float value) {
    return static_cast<int>(value);
}

} // namespace

// Must run after the tool has been lifted, because it reads the drop target's name without a null
// test; pickUpClickTarget() calls it after the base class's pick-up for this reason. A tool
// outside the table leaves without effect.
void ButtonMediator::startOwnStroke(Touch* touch) {
    const std::string& name = getDropTargetNode()->getName();
    for (const OwnStroke& stroke : OWN_STROKES) {
        if (name != stroke.tool)
            continue;
        Node* girl = getReaderUINode();
        // The essence layer hangs directly on the girl, while the balm and lotion layers sit one
        // level down, under the lips and the ear.
        Node* parent = stroke.layer ? RoomLayout::child(girl, stroke.layer, SkincareLayout::GIRL) : girl;
        if (Sprite* layer = RoomLayout::sprite(parent, stroke.sprite, SkincareLayout::GIRL))
            initTumo(layer, stroke.initFile, stroke.drawFile, stroke.type, stroke.radius, true, touch);
        return;
    }
}

// Serves puff1_mask and puff3_mask, which paint right under the finger; puff2_mask goes through
// toolsFuncMianmo1() because it needs an offset.
void ButtonMediator::toolsFuncMianmo(Touch* touch) {
    paint(RoomLayout::sprite(getReaderUINode(), "mianmo_kongbai", SkincareLayout::GIRL),
          touch->getLocation());
}

void ButtonMediator::toolsFuncMianmo1(Touch* touch) {
    DraggedCopy c = DraggedCopy::of(getDropIcon());
    // The two offsets turn the tool's length by 30 degrees. With c.h 200, c.ay 0.5 and c.sx and
    // c.sy 1, they are 100 * 0.5 = 50 across and 100 * 0.866 = 86.6 along the other axis.
    Vec2 end = workingEnd(touch->getLocation(), c.h * (1 - c.ay) * Tilt::SIN30 * c.sx,
                          c.h * (1 - c.ay) * Tilt::COS30 * c.sy);
    paint(RoomLayout::sprite(getReaderUINode(), "mianmo_kongbai", SkincareLayout::GIRL), end);
}

void ButtonMediator::toolsFuncYanbujinghua(Touch* touch) {
    DraggedCopy c = DraggedCopy::of(getDropIcon());
    Vec2 end =
        workingEnd(touch->getLocation(), c.h * c.ax * Tilt::SIN45 * c.sx, c.h * c.ay * Tilt::SIN45 * c.sy);
    // The eyes stay closed for the length of the stroke; the tool's row in touchEndFunc() opens
    // them again on release.
    RoomHost::get().closeGirlEyes();
    paint(RoomLayout::sprite(getReaderUINode(), "yanbujinghua_touming_lxy", SkincareLayout::GIRL), end);
}

void ButtonMediator::toolsFuncRunchungao(Touch* touch) {
    DraggedCopy c = DraggedCopy::of(getDropIcon());
    Vec2 end =
        workingEnd(touch->getLocation(), c.h * c.ax * Tilt::SIN30 * c.sx, c.h * c.ay * Tilt::COS30 * c.sy);
    Node* lips = RoomLayout::child(getReaderUINode(), "zuichun", SkincareLayout::GIRL);
    paint(RoomLayout::sprite(lips, "runchungao_touming", SkincareLayout::GIRL), end);
}

void ButtonMediator::toolsFuncRunfulu(Touch* touch) {
    DraggedCopy c = DraggedCopy::of(getDropIcon());
    Vec2 end =
        workingEnd(touch->getLocation(), c.h * c.ax * Tilt::SIN10 * c.sx, c.h * c.ay * Tilt::COS10 * c.sy);
    Node* ear = RoomLayout::child(getReaderUINode(), "erduo", SkincareLayout::GIRL);
    paint(RoomLayout::sprite(ear, "erduorunfulu_touming", SkincareLayout::GIRL), end);
}

// Works with two points: `end`, where the mask is painted, and `mist`, where the particles come
// out. They are computed separately, so changing one leaves the other where it was.
void ButtonMediator::toolsFuncMianmopentou(Touch* touch) {
    DraggedCopy c = DraggedCopy::of(getDropIcon());
    float s = GameOther::getWindowSmallScale();
    Vec2 t = touch->getLocation();
    // With a touch at (300, 400), s, c.sx and c.sy 1, c.h 200, c.w 100 and c.ax and c.ay 0.5, x is
    // 300 - (0.342 * 150 - 20) = 268.7 and y is 400 + (94 - 17.1 - 20) = 456.9.
    Vec2 end(t.x - (Tilt::SIN20 * c.sx * (c.h * (1 - c.ay) + c.w * c.ax) - 20 * s),
             t.y + (Tilt::COS20 * c.h * (1 - c.ay) * c.sy - Tilt::SIN20 * c.w * c.ax * c.sx - 20 * s));
    Vec2 mist(t.x - 40 * s + (0.5f - c.ax) * c.w * s, t.y + 70 * s + (0.5f - c.ay) * c.h * s);
    paint(RoomLayout::sprite(getReaderUINode(), "mianmo_kongbai", SkincareLayout::GIRL), end);
    // The flag limits a stroke to one particle system, since this runs on each move. It is set
    // even if creation gives null, so a failed effect is not tried again until the release has
    // cleared it.
    if (!_isSprayOn) {
        _isSprayOn = true;
        _sprayParticle = SkincareEffects::particle(this, "penshui");
    }
    if (_sprayParticle)
        _sprayParticle->setPosition(mist);
}

// Serves both qubanpu and puff4_mask. The powder follows the finger wherever it goes, but the
// freckles react only when the finger comes near them.
void ButtonMediator::toolsFuncQuebanFenpu(Touch* touch) {
    if (!_isPowderOn) {
        _isPowderOn = true;
        _powderParticle = SkincareEffects::particle(this, "fenshua");
    }
    if (_powderParticle)
        _powderParticle->setPosition(touch->getLocation());
    GameSoundManager::getInstance()->playLoopEffect("fenpu.wav", true);
    Node* freckles = RoomLayout::child(getReaderUINode(), "freckles_mask", SkincareLayout::GIRL);
    // A tenth of the tool's width keeps the test tight: a tool 128 wide gives 12.8, cut to 12.
    int side = truncated(getDropTargetNode()->getContentSize().width / 10);
    if (hit(freckles, touch->getLocation(), side)) {
        // Each move over the freckles starts the 2-second fade afresh.
        freckles->stopActionByTag(FRECKLE_FADE_TAG);
        Action* fade = FadeTo::create(2.0f, 0);
        fade->setTag(FRECKLE_FADE_TAG);
        // The release row does not stop this fade, so a single hit is enough to clear the freckles
        // if no further move restarts it.
        freckles->runAction(fade);
    }
}

// Shares _isPowderOn and _powderParticle with toolsFuncQuebanFenpu(), which works because one tool
// is dragged at a time and both end in the same release row. This handler shows powder and plays
// the sound but changes nothing on the face.
void ButtonMediator::toolsFuncFendi(Touch* touch) {
    DraggedCopy c = DraggedCopy::of(getDropIcon());
    Vec2 end = workingEnd(touch->getLocation(), c.h * (1 - c.ax) * Tilt::SIN45 * c.sx,
                          c.h * (1 - c.ay) * Tilt::SIN45 * c.sy);
    if (!_isPowderOn) {
        _isPowderOn = true;
        _powderParticle = SkincareEffects::particle(this, "fendi");
    }
    if (_powderParticle)
        _powderParticle->setPosition(end);
    GameSoundManager::getInstance()->playLoopEffect("fenpu.wav", true);
}

void ButtonMediator::toolsFuncZhenglianqi(Touch* touch) {
    if (!_isSteamOn) {
        _isSteamOn = true;
        _steamParticle = SkincareEffects::particle(this, "zhenglianqi");
        if (Node* mist = RoomLayout::child(getReaderUINode(), "shuimo_mask", SkincareLayout::GIRL)) {
            // A mist that still has an action running, such as the fade-out of the previous
            // release, keeps its opacity instead of jumping to 0.
            if (mist->getNumberOfRunningActions() == 0)
                mist->setOpacity(0);
            mist->setVisible(true);
            // Inside the flag's branch, so the fade-in starts once per stroke and not on each
            // move.
            mist->runAction(FadeIn::create(2.0f));
        }
    }
    if (_steamParticle) {
        Vec2 t = touch->getLocation();
        // The steam comes out above the finger: 100 units at scale 1, 50 at scale 0.5.
        _steamParticle->setPosition(t.x, t.y + 100 * GameOther::getWindowSmallScale());
    }
}

// Wipes by lowering the smear's opacity a little on each move that hits it, so the speed of wiping
// depends on how many moves land there.
void ButtonMediator::toolsFuncZhi(Touch* touch) {
    DraggedCopy c = DraggedCopy::of(getDropIcon());
    Vec2 end = workingEnd(touch->getLocation(), c.h * c.ax * Tilt::SIN45 * c.sx,
                          c.h * (1 - c.ay) * Tilt::SIN45 * c.sy);
    Node* lips = RoomLayout::child(getReaderUINode(), "zuichun", SkincareLayout::GIRL);
    Node* smear = RoomLayout::child(lips, "zhi_lxy", SkincareLayout::GIRL);
    if (!hit(smear, end, truncated(getDropTargetNode()->getContentSize().width)))
        return;
    // The hint arrow has done its job once the smear is hit, so it goes at the first contact and
    // not at the end of the wipe.
    GameOther::arrowRemoveFunc();
    SkincareEffects::lowerOpacity(smear, WIPE_STEP);
    // Tested after the lowering, so the hit that reaches the limit also hides the smear. Hiding it
    // also keeps setZhiArrowPosition() from pointing at it again.
    if (smear->getOpacity() <= WIPED_OPACITY) {
        smear->setVisible(false);
        SkincareEffects::starBurst(getReaderUINode(), smear);
    }
}

void ButtonMediator::toolsFuncEarMianbang(Touch* touch) {
    DraggedCopy c = DraggedCopy::of(getDropIcon());
    Vec2 end =
        workingEnd(touch->getLocation(), c.h * c.ax * Tilt::COS30 * c.sx, c.h * c.ay * Tilt::SIN30 * c.sy);
    Node* ear = RoomLayout::child(getReaderUINode(), "erduo", SkincareLayout::GIRL);
    int side = truncated(getDropTargetNode()->getContentSize().width);
    // The loop goes on after a hit, so one move can lighten several spots if they lie within reach
    // together.
    for (const char* name : {"erbuwugou1_lxy", "erbuwugou2_lxy", "erbuwugou3_lxy"}) {
        Node* dirt = RoomLayout::child(ear, name, SkincareLayout::GIRL);
        if (!hit(dirt, end, side))
            continue;
        // The dirt lightens on the next action step; the test reads the opacity before that.
        std::uint8_t before = dirt->getOpacity();
        dirt->runAction(CallFunc::create([dirt] { SkincareEffects::lowerOpacity(dirt, WIPE_STEP); }));
        // Because the opacity was read before the queued step, hiding comes one hit later than for
        // the lips: 48 steps bring 255 down to 15, and the 49th hit sees that value.
        if (before <= WIPED_OPACITY) {
            dirt->setVisible(false);
            SkincareEffects::starBurst(getReaderUINode(), dirt);
        }
    }
}
