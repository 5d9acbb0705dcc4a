// A room's static pointer follows it on and off the stage, keeps the next room's claim when an old room
// ends late, and is cleared with the game's statics.
#include "toolkit/RoomOnStage.h"
#include "app/GameStatics.h"

#include <gtest/gtest.h>

namespace {

struct StageRoom {};
StageRoom* stageRoomSlot = nullptr;
const RoomOnStage<StageRoom, stageRoomSlot> stageRoomOnStage;

TEST(RoomOnStageTest, PointsAtTheRoomOnlyWhileItIsOnStage) {
    StageRoom room;
    stageRoomOnStage.enter(&room);
    EXPECT_EQ(stageRoomSlot, &room);
    stageRoomOnStage.leave();
    EXPECT_EQ(stageRoomSlot, nullptr);
    stageRoomOnStage.enter(&room);
    stageRoomOnStage.ended(&room);
    EXPECT_EQ(stageRoomSlot, nullptr);
}

TEST(RoomOnStageTest, AnOldRoomEndingLeavesTheNextRoomInPlace) {
    StageRoom old;
    StageRoom next;
    stageRoomOnStage.enter(&old);
    stageRoomOnStage.enter(&next);
    stageRoomOnStage.ended(&old);
    EXPECT_EQ(stageRoomSlot, &next);
    stageRoomOnStage.leave();
}

TEST(RoomOnStageTest, IsClearedWithTheGameStatics) {
    StageRoom room;
    stageRoomOnStage.enter(&room);
    GameStatics::reset();
    EXPECT_EQ(stageRoomSlot, nullptr);
}

} // namespace
