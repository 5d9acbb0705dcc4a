// The six painting tools, each feeding the stroke manager at its brush tip, and the layer resets.
#include "engine/events/Touch.h"
#include "engine/scene/Sprite.h"
#include "paint/DrawImageManager.h"
#include "rooms/makeup/MakeUpMediator.h"
#include "rooms/makeup/MakeupLayout.h"
#include "toolkit/GameOther.h"
#include "toolkit/RoomLayout.h"
#include "toolkit/ToolTable.h"

#include <cmath>

using namespace engine;

namespace {

// Sine and cosine of 45° and 30°, as single-precision constants.
constexpr float SIN_45 = 0.70710677f;
constexpr float SIN_30 = 0.5f;
constexpr float COS_30 = 0.8660254f;

// The lean of a blush brush, in radians as the brushes are drawn: 20° for the small ones, 90° for
// those numbered 6 and up.
float radians(double degrees) {
    return static_cast<float>(degrees / 180.0 * M_PI);
}

} // namespace

// Looks up the layer in two steps, first the face under the girl and then the layer under the
// face. The result can be null, which paintAt and resetLayer both check.
Sprite* MakeUpMediator::faceLayer(const char* name) const {
    Node* face = RoomLayout::child(getReaderUINode(), MakeupLayout::FACE, MakeupLayout::GIRL);
    return RoomLayout::sprite(face, name, MakeupLayout::GIRL);
}

// The shared last step of the six tools: each works out how far its tip lies from the finger, and
// this turns that into a point on the layer. Without a lifted copy or without the layer nothing is
// painted.
void MakeUpMediator::paintAt(Touch* touch, const char* layer, float dx, float dy) {
    Sprite* copy = getDropIcon();
    Sprite* sprite = faceLayer(layer);
    if (!copy || !sprite)
        return;
    // The offsets are in the copy's unscaled units, so they shrink or grow with it. With scale
    // 0.5, a finger at (400, 300) and offsets of 100 each, the tip is at (350, 350).
    Vec2 scale = GameOther::getNodeToParentScale(copy);
    Vec2 tip = touch->getLocation();
    tip.x -= dx * scale.x;
    tip.y += dy * scale.y;
    // The stroke manager gets the point in the layer's own coordinates, so the tip must be
    // converted after the offset is applied on screen.
    DrawImageManager::getInstance()->onMovedTouch(sprite->convertToNodeSpace(tip), true);
}

void MakeUpMediator::toolsFuncYanxian(Touch* touch) {
    Sprite* copy = getDropIcon();
    if (!copy)
        return;
    // The length from the anchor to the top edge, split equally to the left and upwards by the 45°
    // lean. Height 200 with anchor y 0.25 leaves 150, so about 106 each way.
    float reach = copy->getContentSize().height * (1 - copy->getAnchorPoint().y) * SIN_45;
    paintAt(touch, "eyeliner_kongbai", reach, reach);
}

void MakeUpMediator::toolsFuncYanmei(Touch* touch) {
    Sprite* copy = getDropIcon();
    if (!copy)
        return;
    float h = copy->getContentSize().height;
    // Both offsets come from the height: the anchor's x sets the sideways share and its y the
    // upward one. Height 200 with the anchor at (0.5, 0.5) gives about 71 each way.
    paintAt(touch, "brow_makeup", h * copy->getAnchorPoint().x * SIN_45,
            h * copy->getAnchorPoint().y * SIN_45);
}

void MakeUpMediator::toolsFuncJiemao(Touch* touch) {
    Sprite* copy = getDropIcon();
    if (!copy)
        return;
    float reach = copy->getContentSize().height * (1 - copy->getAnchorPoint().y) * SIN_45;
    paintAt(touch, "brow_kongbai", reach, reach);
}

void MakeUpMediator::toolsFuncYanying(Touch* touch) {
    Sprite* copy = getDropIcon();
    if (!copy)
        return;
    float reach = copy->getContentSize().height * (1 - copy->getAnchorPoint().y) * SIN_45;
    paintAt(touch, "eye_shadow_kongbai", reach, reach);
}

void MakeUpMediator::toolsFuncSaihong(Touch* touch) {
    Sprite* copy = getDropIcon();
    if (!copy)
        return;
    float h = copy->getContentSize().height;
    float ay = copy->getAnchorPoint().y;
    // The brush number picks the lean, so blush_brush3 takes the first branch and blush_brush7 the
    // second. A drop target must be set here; onTouchMoved checks that before it calls
    // decodeGameEffect.
    if (ToolTable::numberAfter(getDropTargetNode()->getName(), "blush_brush") <= 5) {
        float lean = radians(20);
        // Height 200 with anchor y 0.5 gives about 34 to the left and 94 upwards.
        paintAt(touch, "blush_kongbai", h * ay * std::sin(lean), h * ay * std::cos(lean));
    } else {
        paintAt(touch, "blush_kongbai", h * (1 - ay) * std::sin(radians(90)), h * ay);
    }
}

void MakeUpMediator::toolsFuncChuncai(Touch* touch) {
    Sprite* copy = getDropIcon();
    if (!copy)
        return;
    // A steeper lean than the pencils, 30° from upright: a reach of 100 becomes 50 to the left and
    // about 87 upwards.
    float reach = copy->getContentSize().height * (1 - copy->getAnchorPoint().y);
    paintAt(touch, "mouth_makeup", reach * SIN_30, reach * COS_30);
}

void MakeUpMediator::resetLayer(const char* layer, const char* blank) {
    if (Sprite* sprite = faceLayer(layer))
        sprite->setTexture(blank);
    // Runs even when the layer was not found, so the stroke manager is given the blank picture
    // either way.
    DrawImageManager::getInstance()->initDrawImage(blank);
}

void MakeUpMediator::refresh() {
    // Covers the blush, eye shadow, brow_kongbai and mouth layers, in that order; the layers of
    // the eyeliner and eyebrow pencils are not among them. The stroke manager is initialised last
    // with the mouth picture.
    clearSaihong();
    clearEye();
    cleaMouth();
}

void MakeUpMediator::clearSaihong() {
    resetLayer("blush_kongbai", "blush_kongbai.png");
}

void MakeUpMediator::clearEye() {
    resetLayer("eye_shadow_kongbai", "eye_shadow_kongbai.png");
    resetLayer("brow_kongbai", "brow_kongbai.png");
}

void MakeUpMediator::cleaMouth() {
    resetLayer("mouth_makeup", "mouth_makeup.png");
}
