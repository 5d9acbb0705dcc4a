// The room's object, its entry and exit, and its two panels.
#include "rooms/dressup/DressUpMediator.h"

#include "app/ADManager.h"
#include "engine/actions/Actions.h"
#include "engine/events/Touch.h"
#include "rooms/dressup/DressUpKinds.h"
#include "scenes/GameReaderManager.h"
#include "toolkit/RoomLayout.h"
#include "toolkit/RoomOnStage.h"

using namespace engine;

DressUpMediator* DressUpMediator::dressupMediatorInstance = nullptr;
// Tied to the static pointer above through its template argument; onEnter, onExit and the
// destructor each report to it.
static const RoomOnStage<DressUpMediator, DressUpMediator::dressupMediatorInstance> dressUpOnStage;

DressUpMediator* DressUpMediator::create() {
    return createAutoreleased<DressUpMediator>();
}

DressUpMediator::~DressUpMediator() {
    dressUpOnStage.ended(this);
}

void DressUpMediator::onEnter() {
    // The room is registered first and its contents are built next, so the base class enters with
    // the panels and the outfit already in place.
    dressUpOnStage.enter(this);
    onRun();
    GameDropMediator::onEnter();
}

void DressUpMediator::onExit() {
    dressUpOnStage.leave();
    GameDropMediator::onExit();
}

void DressUpMediator::onRun() {
    // Assigned rather than appended, so entering the room again does not make the lists longer.
    // They must be filled before a list is opened, since initListContent reads them to mark locked
    // items.
    _shoesRewardIndex = {3, 6, 9, 12};
    _dressRewardIndex = {2, 5, 8, 11};
    _necklaceRewardIndex = {4, 8};
    _hairRewardIndex = {2, 5, 8};

    _leftPanel = GameReaderManager::getNodeReaderFile(DressUpKinds::BUTTONS, "left_center", 2);
    if (_leftPanel)
        addChild(_leftPanel);
    DressUpKinds::warnMissingButtons(_leftPanel);
    _sidePanel.load(this, DressUpKinds::PANEL);
    _sidePanel.findListArea("quyu_dressup", DressUpKinds::PANEL, Size(180, 736));

    addFace();
    addJewel();

    // The callback captures nothing, so it does not depend on the room's members when it runs half
    // a second later.
    runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([] {
                                   ADManager::showBanner();
                                   ADManager::showCBInterstial();
                               })));
}

void DressUpMediator::onKeyReleased(KeyCode code, Event*) {
    if (code == KeyCode::BACK)
        ADManager::showAlert();
}

// Looked up by name on every call instead of being kept in a member.
Node* DressUpMediator::body() const {
    return RoomLayout::child(getReaderUINode(), "girl_kb_dressup", DressUpKinds::GIRL);
}

const std::vector<int>& DressUpMediator::lockablePositions(int kind) const {
    // The method returns a reference, so the empty answer must be an object that outlives the
    // call.
    static const std::vector<int> none;
    switch (kind) {
    case DressUpKinds::HAIR:
        return _hairRewardIndex;
    case DressUpKinds::JEWEL:
        return _necklaceRewardIndex;
    // Dresses and wings share the positions 2, 5, 8 and 11, but unlockFlags keeps a separate set
    // of flags for each.
    case DressUpKinds::DRESS:
    case DressUpKinds::WINGS:
        return _dressRewardIndex;
    case DressUpKinds::SHOES:
        return _shoesRewardIndex;
    default:
        return none;
    }
}
