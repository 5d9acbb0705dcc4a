/*
 * Starts the game headless, brings it into the magic-wand room and plays script text there,
 * keeping each dump as parsed JSON. The constructor prepares the backends, the player and the
 * scenes, and play() feeds the player and gathers the dumps it wrote. The room can be read in two
 * ways: slot() and slotCentre() look at the live nodes, while the free functions search a dump,
 * which shows a past moment. Pointers they return lead into that dump, so it must outlive them.
 */
#include "rooms/magicwand/WandRoomRun.h"

#include "rooms/RoomScript.h"
#include "support/GameStatics.h"
#include "support/GraphicsDrivers.h"
#include "support/TempFolder.h"

#include "FrameDriver.h"
#include "NodeFinder.h"
#include "RunSession.h"
#include "RunnerOptions.h"
#include "Script.h"
#include "ScriptPlayer.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "rooms/magicwand/MagicStick.h"
#include "rooms/magicwand/WandPictures.h"
#include "scenes/GameReaderManager.h"
#include "scenes/GameScene.h"

using namespace engine;

namespace wand_test {

namespace {

RunnerOptions headlessInFolder(const velvira_test::TempFolder& folder) {
    RunnerOptions options;
    options.headless = true;
    options.photoDir = folder.file("photos");
    return options;
}

} // namespace

// Members are destroyed in reverse order, so the folder outlives the backends and the player,
// which were both given paths in it.
struct WandRoomRun::Session {
    velvira_test::TempFolder folder;
    std::unique_ptr<RunSession> backends;
    HeadlessFrames frames;
    std::unique_ptr<ScriptPlayer> player;
};

WandRoomRun::WandRoomRun(int wand, std::uint32_t seed) : _session(std::make_unique<Session>()), _wand(wand) {
    velvira_test::keepGraphicsDriversLoaded();
    velvira_test::resetGameStatics();
    // Seeded before the launch, so that random choices made while the game starts repeat from run
    // to run.
    Random::seed(seed);
    FileUtils::getInstance().setAssetRoot(defaultAssetFolder());
    _session->backends = std::make_unique<RunSession>(headlessInFolder(_session->folder));
    _session->player = std::make_unique<ScriptPlayer>(_session->frames, _session->backends->record(),
                                                      _session->folder.path().string());
    launchGame();
    Director& director = Director::getInstance();
    director.setDrawsEveryFrame(false);
    director.step(); // the logo goes on stage
    // The new scene goes on stage in the step that follows, which must come before gameScene is
    // used to enter the wand room.
    director.replaceScene(GameScene::createScene(HOUSE_DRESSUP, false));
    director.step();
    GameScene::gameScene->enterStickRoom(wand);
    play("wait 1.1\n"); // the slide of 1 s
}

WandRoomRun::~WandRoomRun() {
    // The player goes before the backends because it was built on their record. The statics, log
    // and asset root are then put back for the next test in the process.
    _session->player.reset();
    _session->backends.reset();
    velvira_test::resetGameStatics();
    Log::clear();
    FileUtils::getInstance().setAssetRoot(".");
}

bool WandRoomRun::play(const std::string& text) {
    Script script;
    script.fileName = "wand.script";
    ScriptError parseError;
    // The whole text is parsed first, so a bad line anywhere means that none of it is played.
    if (!parseScript(text, script, parseError)) {
        _error = describeScriptError(script.fileName, parseError);
        return false;
    }
    // The player's list grows over all scripts: with two dumps already there and one more written,
    // only index 2 is read below.
    std::size_t before = _session->player->dumps().size();
    ScriptPlayer::Outcome outcome = _session->player->play(script);
    const auto& written = _session->player->dumps();
    // Done before the outcome is checked, so a script that fails halfway still hands over its
    // dumps. Growing the vector can move its elements, so take references from dumps() again after
    // each play().
    for (std::size_t i = before; i < written.size(); ++i)
        _dumps.push_back(nlohmann::json::parse(std::ifstream(written[i], std::ios::binary)));
    if (outcome != ScriptPlayer::Outcome::Done) {
        _error = _session->player->error();
        return false;
    }
    return true;
}

std::string WandRoomRun::file(const std::string& name) const {
    return _session->folder.file(name);
}

std::vector<std::string> WandRoomRun::effectsPlayed() const {
    // Each dump holds the events since the one before; the record, those since the last dump.
    std::vector<std::string> out;
    auto collect = [&out](const auto& events) {
        for (const auto& event : events)
            if (event["kind"] == "sound" && event["operation"] == "playEffect")
                out.push_back(event.value("file", ""));
    };
    // Dumps first and the live record last keeps the effects in playing order and counts none
    // twice.
    for (const nlohmann::json& dump : _dumps)
        collect(dump["events"]);
    collect(_session->backends->record().events());
    return out;
}

MagicStick* WandRoomRun::room() const {
    return MagicStick::magicStickMediatorInstance;
}

// Walks the live tree by name from the room's first child down to the group named after the wand's
// number. The result is null without a room or group, or when k, counted from 0, is outside the
// group.
Sprite* WandRoomRun::slot(int k) const {
    MagicStick* stick = room();
    if (!stick)
        return nullptr;
    Node* wand = stick->getChildren().empty() ? nullptr : stick->getChildren().front();
    Node* body = GameReaderManager::getNodeFromParent(wand, "mofabang_touming");
    Node* groups = GameReaderManager::getNodeFromParent(body, "zuan");
    Node* group = GameReaderManager::getNodeFromParent(groups, std::to_string(_wand).c_str());
    if (!group || k < 0 || k >= static_cast<int>(group->getChildrenCount()))
        return nullptr;
    return nodeCast<Sprite>(group->getChildren()[static_cast<std::size_t>(k)]);
}

// A slot's position is relative to its group, hence the conversion through the parent. A missing
// slot gives (0, 0), and the point is a snapshot that does not follow the wand when it moves.
Vec2 WandRoomRun::slotCentre(int k) const {
    Sprite* s = slot(k);
    return s ? s->getParent()->convertToWorldSpace(s->getPosition()) : Vec2();
}

std::string at(const char* command, const Vec2& point) {
    return formatString("%s %.3f %.3f\n", command, static_cast<double>(point.x),
                        static_cast<double>(point.y));
}

// Only builds the text, but finds the icon at once, so the stone list must already be open and
// still when this is called, not just when the text is played.
std::string WandRoomRun::dragStone(int item, const Vec2& drop) const {
    Node* scene = Director::getInstance().getRunningScene();
    Node* icon = findSpriteShowing(scene, WandPictures::iconPicture(MagicStick::LIST_ZUAN, item + 1));
    if (!icon)
        return "tap @no_icon_of_item_" + std::to_string(item) + "_on_screen\n";
    Vec2 from = boxCentreInWorld(*icon);
    // Straight up first, because the list itself scrolls sideways. From (300, 174) to a drop at
    // (400, 600) the finger passes (300, 204) and (350, 387).
    return at("down", from) + at("move", from + Vec2(0, 30)) + at("move", (from + drop) * 0.5f) +
           at("move", drop) + at("up", drop) + "wait 1 frames\n"; // the release reaches the room
}

// Searches depth first, so of several nodes with one name the first in tree order wins.
const nlohmann::json* named(const nlohmann::json& node, const std::string& name) {
    if (node.is_object() && node.value("name", "") == name)
        return &node;
    // A whole dump is searched through its "scene" alone; a plain node has no such key and goes on
    // to its children.
    const nlohmann::json& children = node.is_object() && node.contains("scene") ? node["scene"] : node;
    if (&children != &node)
        return named(children, name);
    if (!node.is_object() || !node.contains("children"))
        return nullptr;
    for (const auto& child : node["children"])
        if (const nlohmann::json* found = named(child, name))
            return found;
    return nullptr;
}

std::vector<nlohmann::json> slotsOf(const nlohmann::json& dump, int wand) {
    std::vector<nlohmann::json> out;
    const nlohmann::json* groups = named(dump, "zuan");
    if (!groups)
        return out;
    for (const auto& group : (*groups)["children"])
        if (group["name"] == std::to_string(wand))
            for (const auto& slot : group["children"])
                out.push_back(slot);
    return out;
}

std::vector<std::string> slotPictures(const nlohmann::json& dump, int wand) {
    std::vector<std::string> out;
    // A slot without a picture gives an empty string, so that indexes still match the slot
    // numbers.
    for (const auto& slot : slotsOf(dump, wand))
        out.push_back(slot["picture"].is_string() ? slot["picture"].get<std::string>() : "");
    return out;
}

const nlohmann::json* drawerList(const nlohmann::json& dump) {
    return room_test::taggedIn(dump["scene"], "quyu2_mofabang", 1000);
}

// The scrolled node is the first child of the list's first child; null if the list or either level
// is absent.
const nlohmann::json* listContainer(const nlohmann::json& dump) {
    const nlohmann::json* list = drawerList(dump);
    if (!list || (*list)["children"].empty() || (*list)["children"][0]["children"].empty())
        return nullptr;
    return &(*list)["children"][0]["children"][0];
}

namespace {
void collectShowing(const nlohmann::json& node, const std::string& picture,
                    std::vector<const nlohmann::json*>& out) {
    // The JSON default lets a null or absent picture simply compare unequal, where a string
    // default would throw on null.
    if (node.value("picture", nlohmann::json()) == picture)
        out.push_back(&node);
    for (const auto& child : node["children"])
        collectShowing(child, picture, out);
}
} // namespace

std::vector<const nlohmann::json*> showing(const nlohmann::json& dump, const std::string& picture) {
    std::vector<const nlohmann::json*> out;
    collectShowing(dump["scene"], picture, out);
    return out;
}

// Types count from 0 and the buttons from 1: kStones, 3, taps dibiananniu4_mofabang.
std::string openCategory(int type) {
    return "tap @dibiananniu" + std::to_string(type + 1) + "_mofabang\nwait 1.2\n";
}

// The finger travels 300 units in three steps and rests before lifting.
const char* const SCROLL_LIST_LEFT =
    "down 600 174\nmove 500 174\nmove 400 174\nmove 300 174\nwait 0.2\nup 300 174\nwait 1\n";

} // namespace wand_test
