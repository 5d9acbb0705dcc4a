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
#include "toolkit/ReleaseTable.h"
#include "toolkit/RoomLayout.h"

using namespace engine;

namespace {

// Everything a row needs for one release. The rows are built once and capture nothing, so the room
// and the tool reach them through this. The name is held by reference and must outlive the run.
struct Release {
    MakeUpMediator& room;
    DrawImageManager* painter;
    const std::string& name;
    Node* tool;
    bool tapped;
};

} // namespace

int MakeUpMediator::touchEndFunc(Touch* touch, const std::string& name, int) {
    // touchEnd runs decodePage first, which sets this flag, so a release that turned the page
    // triggers no row. The result is 0 on every path.
    if (_isPageChanged)
        return 0;
    using ToolTable::contains;
    using ToolTable::is;
    using Row = ReleaseTable::Row<Release>;
    // Static constexpr, like the two helpers below, so that the row lambdas can use them without
    // capturing.
    static constexpr auto endStroke = [](Release& r) { r.painter->onEndTouch(); };
    // A box or bottle makes its applicator hop.
    static constexpr auto hop = [](Release& r, const char* applicator, int number) {
        // The applicator shares its box's number: eyeliner_bottle3 makes eyeliner_pencil3 hop.
        r.room.hopApplicator(r.tool, formatString("%s%d", applicator, number));
        GameOther::changeGRAYNodeToWhite(r.tool);
    };
    static constexpr auto openList = [](Release& r, int kind) {
        r.room.initListContent(kind);
        GameOther::changeGRAYNodeToWhite(r.tool);
    };
    // Static, so the table is built on the first release and reused. Rows that end a stroke carry
    // no onlyOnTap, since a stroke ends after a drag; the earring box row has none either, unlike
    // the comb and the necklace box.
    static const std::vector<Row> rows = {
        {.names = {contains("eyeliner_pencil"), contains("eyebrow_pencil")}, .act = endStroke},
        {.names = {contains("eye_box")},
         .onlyOnTap = true,
         .act =
             [](Release& r) {
                 GameSoundManager::getInstance()->playEffect("liftbutton.mp3");
                 Node* face =
                     RoomLayout::child(r.room.getReaderUINode(), MakeupLayout::FACE, MakeupLayout::GIRL);
                 if (Sprite* eyes = RoomLayout::sprite(face, "eye_makeup", MakeupLayout::GIRL)) {
                     // The 7 is the length of "eye_box", so eye_box12 puts eye12.png on the eyes.
                     eyes->setTexture(formatString("eye%d.png", MakeupTools::numberAfterFirst(r.name, 7)));
                     GameOther::changeGRAYNodeToWhite(eyes);
                 }
                 // Outside the check above, so the box turns white again even if the eye layer is
                 // missing.
                 GameOther::changeGRAYNodeToWhite(r.tool);
             }},
        {.names = {contains("eyeliner_bottle")},
         .onlyOnTap = true,
         .act =
             [](Release& r) { hop(r, "eyeliner_pencil", MakeupTools::numberOf(r.name, "eyeliner_bottle")); }},
        {.names = {is("comb_makeup")},
         .onlyOnTap = true,
         .act = [](Release& r) { openList(r, MakeupLayout::HAIR_LIST); }},
        {.names = {is("earring_box_makeup")},
         .act = [](Release& r) { openList(r, MakeupLayout::EARRING_LIST); }},
        {.names = {is("necklace_box_makeup")},
         .onlyOnTap = true,
         .act = [](Release& r) { openList(r, MakeupLayout::NECKLACE_LIST); }},
        // Before the brushes: the red brow box is no brow brush.
        {.names = {contains("browbrushred")},
         .onlyOnTap = true,
         .act = [](Release& r) { hop(r, "browbrush", MakeupTools::numberAfterFirst(r.name, 12)); }},
        {.names = {contains("browbrush"), contains("eye_shadow_brush"), contains("blush_brush"),
                   contains("lipstick")},
         .act = endStroke},
        {.names = {contains("eye_shadow_box")},
         .onlyOnTap = true,
         .act =
             [](Release& r) { hop(r, "eye_shadow_brush", MakeupTools::numberOf(r.name, "eye_shadow_box")); }},
        {.names = {contains("blush_box")},
         .onlyOnTap = true,
         .act = [](Release& r) { hop(r, "blush_brush", MakeupTools::numberOf(r.name, "blush_box")); }},
    };
    // A tap here means less than 50 of sideways travel; vertical travel does not count. From x
    // 300, a release at 349 is a tap and one at 350 is not. This is a separate test from the isTap
    // check in touchEnd.
    Release release{*this, DrawImageManager::getInstance(), name, getClickTargetNode(), !moveJudge(touch)};
    ReleaseTable::run(rows, release);
    return 0;
}

void MakeUpMediator::hopApplicator(Node* box, const std::string& applicator) {
    if (!box || !box->getParent())
        return;
    // The search starts at the box's parent, so an applicator must sit under the same parent as
    // its box. If it is not found, nothing hops.
    if (Node* brush = RoomLayout::child(box->getParent(), applicator.c_str(), MakeupLayout::PANEL))
        onClickToJump(brush);
}

void MakeUpMediator::onClickToJump(Node* node) {
    // Paired with the call in onClickToJumpCallBack, which passes true once the hop is over.
    decodeYingZi(node, false);
    const std::string& name = node->getName();
    // Only these two names hop without the jump sound; eyeliner_bottle2, for example, plays it.
    if (name != "eyeliner_bottle1" && name != "eyeliner_pencil1")
        GameSoundManager::getInstance()->playEffect("jump.mp3");
    // The callback keeps plain pointers to the room and the node, so both must still exist when
    // the hop ends.
    LiftGesture::hop(node, [this, node] { onClickToJumpCallBack(node); });
}

void MakeUpMediator::onClickToJumpCallBack(Node* node) {
    // Undoes the false that onClickToJump passed before the hop. It comes first and for any node,
    // whether or not the node is still the click target.
    decodeYingZi(node, true);
    // An applicator's hop may end after its box's touch is over: a later touch keeps its target.
    if (getClickTargetNode() == node)
        setClickTargetNode(nullptr);
}
