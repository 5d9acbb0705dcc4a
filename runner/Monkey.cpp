/*
 * Plays the game with random input drawn from one seeded generator. play() rolls an action, the
 * action sends its input through GameInput, and waitFrames() lets the frames pass. When a frame
 * reports the end of the run, false travels back through the action to play(), which stops. Draws
 * are taken from _random in sequence, so adding, dropping or reordering one changes all later play
 * for the same seed.
 */
#include "Monkey.h"

#include "FrameDriver.h"
#include "GameInput.h"
#include "NodeFinder.h"
#include "engine/director/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "scenes/GameScene.h"

#include <string>

using namespace engine;

namespace {

bool isMenuPicture(const std::string& picture) {
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    return picture.rfind("anniu", 0) == 0;
}

// Visible named nodes and menu buttons, in drawing order.
void collectTargets(const Node& node, const Size& window, std::vector<Vec2>& menu, std::vector<Vec2>& named) {
    // A hidden node hides its whole subtree, so its children are not visited.
    if (!node.isVisible())
        return;
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    const bool menuButton = sprite && isMenuPicture(sprite->getPictureName());
    const std::string& name = node.getName();
    // Names that start with an underscore, and "noclick", are not aimed at.
    const bool tool = !name.empty() && name[0] != '_' && name != "noclick";
    if (menuButton || tool) {
        Vec2 at = boxCentreInWorld(node);
        if (at.x >= 0 && at.y >= 0 && at.x <= window.width && at.y <= window.height)
            (menuButton ? menu : named).push_back(at);
    }
    // Children are visited even when the node's own centre lies outside the window.
    for (const Node* child : node.getChildren())
        collectTargets(*child, window, menu, named);
}

} // namespace

MonkeyPlayer::MonkeyPlayer(FrameDriver& frames, GameInput& input, std::uint32_t seed)
    : _frames(frames), _input(input), _random(seed) {}

int MonkeyPlayer::chance(int below) {
    // Gives 0 to below - 1, so `below` must be at least 1; chance(5) == 0 is true one time in
    // five.
    return std::uniform_int_distribution<int>(0, below - 1)(_random);
}

std::vector<MonkeyPlayer::Target> MonkeyPlayer::targets() const {
    std::vector<Vec2> menu, named;
    if (const Scene* scene = Director::getInstance().getRunningScene())
        collectTargets(*scene, Director::getInstance().getWinSize(), menu, named);
    std::vector<Target> out;
    for (const Vec2& at : menu)
        out.push_back({at, true});
    for (const Vec2& at : named)
        out.push_back({at, false});
    return out;
}

Vec2 MonkeyPlayer::randomPoint() {
    Size window = Director::getInstance().getWinSize();
    std::uniform_real_distribution<float> x(0, window.width), y(0, window.height);
    return {x(_random), y(_random)};
}

// Most often a menu button or a tool on stage, now and then anywhere.
Vec2 MonkeyPlayer::pointToAim() {
    std::vector<Target> found = targets();
    if (found.empty() || chance(5) == 0)
        return randomPoint();
    std::vector<Target> menu;
    for (const Target& t : found)
        if (t.isMenuButton)
            menu.push_back(t);
    // `found` holds the menu buttons too. With 2 buttons among 10 targets, an aimed point is a
    // button with probability 1/3 + 2/3 × 0.2, about 47%.
    const std::vector<Target>& pool = !menu.empty() && chance(3) == 0 ? menu : found;
    return pool[static_cast<std::size_t>(chance(static_cast<int>(pool.size())))].at;
}

// A move nearby, across the window, or far past its edge.
Vec2 MonkeyPlayer::jump(const Vec2& from) {
    switch (chance(4)) {
    case 0: {
        std::uniform_real_distribution<float> step(-40, 40);
        return {from.x + step(_random), from.y + step(_random)};
    }
    case 1: {
        std::uniform_real_distribution<float> far(-1e7f, 1e7f);
        return {far(_random), far(_random)};
    }
    default:
        return randomPoint();
    }
}

bool MonkeyPlayer::waitFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        // Noted before each frame, and only while a game scene exists; a wait of 0 frames notes
        // nothing and succeeds.
        if (GameScene::gameScene)
            _rooms.insert(GameScene::_houseIndex);
        if (!_frames.advanceFrame())
            return false;
    }
    return true;
}

bool MonkeyPlayer::tap() {
    Vec2 at = pointToAim();
    _input.touch(TouchPhase::Began, at);
    _input.touch(TouchPhase::Ended, at);
    _events += 2;
    return waitFrames(chance(3));
}

// Down on a target, held still for a while or not, moved about, then lifted or cancelled.
bool MonkeyPlayer::drag() {
    Vec2 at = pointToAim();
    _input.touch(TouchPhase::Began, at);
    ++_events;
    // One drag in three moves at once; the others hold for 5 to 44 frames first.
    if (!waitFrames(chance(3) == 0 ? 0 : 5 + chance(40)))
        return false;
    const int moves = 1 + chance(12);
    for (int i = 0; i < moves; ++i) {
        at = jump(at);
        _input.touch(TouchPhase::Moved, at);
        ++_events;
        if (!waitFrames(chance(4)))
            return false;
    }
    _input.touch(chance(5) == 0 ? TouchPhase::Cancelled : TouchPhase::Ended, at);
    ++_events;
    return waitFrames(chance(10));
}

// Across the bottom of the window, where the rooms keep their page strips.
bool MonkeyPlayer::swipe() {
    Size window = Director::getInstance().getWinSize();
    std::uniform_real_distribution<float> y(0, window.height * 0.2f), x(0, window.width);
    Vec2 from{x(_random), y(_random)};
    // Both ends share one height, so the swipe is level.
    Vec2 to{x(_random), from.y};
    _input.touch(TouchPhase::Began, from);
    _input.touch(TouchPhase::Moved, {(from.x + to.x) * 0.5f, from.y});
    if (!waitFrames(1))
        return false;
    _input.touch(TouchPhase::Moved, to);
    _input.touch(TouchPhase::Ended, to);
    _events += 4;
    return waitFrames(chance(20));
}

bool MonkeyPlayer::backKey() {
    _input.backKey(true);
    if (!waitFrames(chance(3)))
        return false;
    _input.backKey(false);
    _events += 2;
    return true;
}

void MonkeyPlayer::hostCallback() {
    if (chance(3) == 0)
        _input.hostBanner();
    else
        _input.hostReward(chance(2) == 0, chance(4));
    ++_events;
}

bool MonkeyPlayer::play(long events) {
    // Actions are not cut short, so the count can overshoot: a drag with 12 moves adds 14 events.
    // Plain waits add none.
    while (_events < events) {
        const int roll = chance(100);
        bool going = true;
        if (roll < 30)
            going = tap();
        else if (roll < 50)
            going = drag();
        else if (roll < 60)
            going = swipe();
        else if (roll < 64)
            going = backKey();
        else if (roll < 69)
            hostCallback();
        else
            going = waitFrames(chance(10) == 0 ? 60 + chance(240) : chance(30));
        if (!going)
            return false;
    }
    // Touches and keys wait in the queue until the next frame, so one more frame delivers the last
    // of them.
    return waitFrames(1);
}
