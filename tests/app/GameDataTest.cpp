/*
 * Checks the record of the player's dress-up choices, unlock flags and deployment strings: its
 * starting values, its setters, what survives a room restart, and who owns the sprites it lists.
 * Apart from the check of the shared instance, the tests work on a FreshGameData, which runs
 * init() itself, so that changes die with the test. The eight index fields are driven through one
 * table of member-function pointers, used both for the defaults and for the independence of the
 * setters. The sprite test also relies on the Director, whose reset empties the pool that holds
 * newly created sprites.
 */
#include "app/GameData.h"

#include "engine/director/Director.h"
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A record made the way the first getInstance() makes one, so that tests never see or leave the
// choices of other tests in the process-wide one.
class FreshGameData : public GameData {
  public:
    FreshGameData() { init(); }
    ~FreshGameData() = default;
    // Gives the stored vector itself by reference, past the public getter, which returns a copy; a
    // test can thus see whether a change to a copy reached the record.
    const std::vector<bool>& huazhuangFlags() const { return _huazhuangADVector; }
};

using Getter = int (GameData::*)() const;
using Setter = void (GameData::*)(int);

// One row per index: the name is used in failure messages, the two pointers are called with
// (data.*get)() and (data.*set)(value), and initial is the value after init().
struct IndexField {
    const char* name;
    Getter get;
    Setter set;
    int initial;
};

// Not all defaults are zero: hair and dress start at 5 and wings at 2. A new index field needs a
// row here to be covered by both table tests.
const IndexField kIndexFields[] = {
    {"hair", &GameData::getHairIndex, &GameData::setHairIndex, 5},
    {"hat", &GameData::getHatIndex, &GameData::setHatIndex, 0},
    {"necklace", &GameData::getNecklaceIndex, &GameData::setNecklaceIndex, 0},
    {"earring", &GameData::getearringIndex, &GameData::setearringIndex, 0},
    {"dress", &GameData::getDressIndex, &GameData::setDressIndex, 5},
    {"shoes", &GameData::getShoseIndex, &GameData::setShoseIndex, 0},
    {"pendant", &GameData::getGuashiIndex, &GameData::setGuashiIndex, 0},
    {"wings", &GameData::getChibangIndex, &GameData::setChibangIndex, 2},
};

class GameDataTest : public ::testing::Test {
  protected:
    // Clears the engine state a test leaves behind, including sprites still waiting in the pool.
    void TearDown() override { Director::getInstance().reset(); }
};

} // namespace

TEST_F(GameDataTest, OneInstanceForTheWholeProcess) {
    GameData* data = GameData::getInstance();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(GameData::getInstance(), data);
}

TEST_F(GameDataTest, AFreshRecordDressesTheDefaultGirl) {
    FreshGameData data;
    for (const IndexField& field : kIndexFields)
        EXPECT_EQ((data.*field.get)(), field.initial) << field.name;
    EXPECT_EQ(data.getMakeUpRender(), nullptr);
    EXPECT_EQ(data.getStickRender(), nullptr);
    EXPECT_EQ(data.getappname(), "Velvira");
    EXPECT_EQ(data.getapppicname(), "velvira");
    EXPECT_TRUE(data._rewardLockSprites.empty());
    EXPECT_TRUE(data._huazhuangRewardNodes.empty());
    EXPECT_TRUE(data._iconTextSprites.empty());
    EXPECT_TRUE(data._listIcons.empty());
}

TEST_F(GameDataTest, EveryFlagVectorHoldsFiftyLockedEntries) {
    FreshGameData data;
    // Comparing whole vectors checks the length and the values together: 49 or 51 entries fail
    // just as one unlocked entry does.
    const std::vector<bool> locked(50, false);
    EXPECT_EQ(data.gethuazhuangADVector(), locked);
    EXPECT_EQ(data._hairADVector, locked);
    EXPECT_EQ(data._necklaceADVector, locked);
    EXPECT_EQ(data._dressADVector, locked);
    EXPECT_EQ(data._shoseADVector, locked);
    EXPECT_EQ(data._chibangADVector, locked);
}

TEST_F(GameDataTest, EachIndexSetterWritesOnlyItsOwnField) {
    FreshGameData data;
    // Each field gets a different number, 100 for hair up to 107 for wings, and reading starts
    // only after all are written. If the hat setter wrote to the hair field, hair would read 101
    // instead of 100.
    int value = 100;
    for (const IndexField& field : kIndexFields)
        (data.*field.set)(value++);
    value = 100;
    for (const IndexField& field : kIndexFields)
        EXPECT_EQ((data.*field.get)(), value++) << field.name;
    data.setHairIndex(-3); // no range check
    EXPECT_EQ(data.getHairIndex(), -3);
}

TEST_F(GameDataTest, RestartingARoomKeepsEveryChoiceAndUnlock) {
    FreshGameData data;
    data.setHairIndex(8);
    data.setDressIndex(11);
    data.setappname("other");
    data._dressADVector[7] = true;
    // The getter returns a copy, so the makeup flag has to be changed in that copy and handed
    // back; the dress flags above are a public field and are changed in place.
    std::vector<bool> flags = data.gethuazhuangADVector();
    flags[3] = true;
    data.sethuazhuangADVector(flags);

    // initData() is the restart step, unlike init(), which sets the defaults: hair would fall back
    // from 8 to 5 if it ran init() again.
    data.initData();
    EXPECT_EQ(data.getHairIndex(), 8);
    EXPECT_EQ(data.getDressIndex(), 11);
    EXPECT_EQ(data.getappname(), "other");
    EXPECT_TRUE(data._dressADVector[7]);
    EXPECT_TRUE(data.gethuazhuangADVector()[3]);
}

TEST_F(GameDataTest, MakeupFlagsAreHandedOutAsCopies) {
    FreshGameData data;
    std::vector<bool> copy = data.gethuazhuangADVector();
    copy[8] = true;
    EXPECT_FALSE(data.gethuazhuangADVector()[8]);
    EXPECT_FALSE(data.huazhuangFlags()[8]);
    data.sethuazhuangADVector(copy);
    EXPECT_TRUE(data.gethuazhuangADVector()[8]);
    copy[9] = true; // the record took its own copy
    EXPECT_FALSE(data.gethuazhuangADVector()[9]);
}

TEST_F(GameDataTest, DeploymentValuesReplaceThePlaceholders) {
    FreshGameData data;
    GameDeployment defaults;
    EXPECT_EQ(data.getbannerid(), defaults.bannerid);
    // Only the lengths of these placeholders are checked, not their text.
    EXPECT_EQ(data.getcbid().size(), 24u);
    EXPECT_EQ(data.getcbsig().size(), 40u);
    EXPECT_EQ(data.getmobilecoreid().size(), 29u);

    // The values are matched to GameDeployment's fields by position, so reordering that struct
    // changes what each one means. All seven strings differ, which makes a swapped pair show up
    // below.
    data.applyDeployment({"url", "banner", "interstitial", "cb", "sig", "mobilecore", "ua"});
    EXPECT_EQ(data.getappurl(), "url");
    EXPECT_EQ(data.getbannerid(), "banner");
    EXPECT_EQ(data.getamobid(), "interstitial");
    EXPECT_EQ(data.getcbid(), "cb");
    EXPECT_EQ(data.getcbsig(), "sig");
    EXPECT_EQ(data.getmobilecoreid(), "mobilecore");
    EXPECT_EQ(data.getUACode(), "ua");
    EXPECT_EQ(data.getappname(), "Velvira"); // the product's own strings are not deployment values
}

TEST_F(GameDataTest, IconOverlaysStayAliveWhileListed) {
    FreshGameData data;
    Sprite* badge = Sprite::create();
    Sprite* other = Sprite::create();
    // The test's own reference keeps badge readable after the pool and the list have let go; other
    // gets none, to show that the list alone is enough.
    badge->retain();
    data._iconTextSprites.pushBack(badge);
    data._iconTextSprites.pushBack(other);
    EXPECT_EQ(badge->getReferenceCount(), 3u); // the pool's, ours, the list's
    Director::getInstance().reset();           // the frame's pool lets go
    EXPECT_EQ(badge->getReferenceCount(), 2u);
    EXPECT_EQ(other->getReferenceCount(), 1u); // only the list keeps it

    // The first erase finds the sprite and drops the list's reference, taking the count from 2 to
    // 1; the second finds nothing, returns false and leaves the count alone.
    EXPECT_TRUE(data._iconTextSprites.eraseObject(badge));
    EXPECT_FALSE(data._iconTextSprites.eraseObject(badge));
    EXPECT_EQ(badge->getReferenceCount(), 1u);
    EXPECT_TRUE(data._iconTextSprites.contains(other));
    data._iconTextSprites.clear(); // frees `other`
    EXPECT_TRUE(data._iconTextSprites.empty());
    // Gives back the reference taken at the start, the last one left, so badge is freed here.
    badge->release();
}
