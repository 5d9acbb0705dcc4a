// The desktop game from a zip of the asset pack (`velvira --assets pack.zip`) plays as it does from the
// pack's folder: the same dumps, the same screenshot.
#include "support/ScriptRun.h"
#include "support/TempFolder.h"
#include "support/ZipWriter.h"

#include "Runner.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace velvira_test;

namespace {
// The title, the skin-care room's start and a stroke of the face mask.
const std::string kScript = "wait 2\n"
                            "dump title.json\n"
                            "tap @begin2_start\n"
                            "wait 4\n"
                            "down 165 110\n"
                            "wait 0.2\n"
                            "move 330 560\n"
                            "move 384 600\n"
                            "up 384 600\n"
                            "wait 0.5\n"
                            "dump room.json\n"
                            "screenshot room.png\n";
} // namespace

// Plays the same script twice, first from an archive made here and then with the default options,
// and compares the results whole.
TEST(ZipPackRun, TheGameFromAZipOfThePackPlaysAsFromItsFolder) {
    TempFolder folder("zip-pack");
    const std::string archive = folder.file("pack.zip");
    {
        ZipWriter zip(archive);
        zip.addFolder(VELVIRA_ASSET_PACK_DIR, "");
        // The archive must be complete, and its writer gone at the end of this block, before the
        // game opens it.
        ASSERT_TRUE(zip.finish());
    }
    ScriptRunOptions fromZip;
    fromZip.assets = archive;
    const ScriptRun zipped = runScript(kScript, fromZip);
    ASSERT_EQ(zipped.exitStatus, kExitOk) << zipped.error;
    const ScriptRun unpacked = runScript(kScript);
    ASSERT_EQ(unpacked.exitStatus, kExitOk) << unpacked.error;

    ASSERT_EQ(zipped.dumps.size(), 2u);
    EXPECT_EQ(zipped.dumps, unpacked.dumps);
    // Equal dumps alone would not show that the tap worked: both runs could have stayed on the
    // title screen.
    EXPECT_NE(findDumpedNode(zipped.dumps[1]["scene"], "class", "GameScene"), nullptr);
    engine::Image zippedShot, unpackedShot;
    readPicture(zipped.file("room.png"), zippedShot);
    readPicture(unpacked.file("room.png"), unpackedShot);
    ASSERT_FALSE(zippedShot.isEmpty());
    // std::equal takes its length from the first picture alone, so unequal lengths must stop the
    // test here or it could read past the end of the second.
    ASSERT_EQ(zippedShot.getDataLen(), unpackedShot.getDataLen());
    EXPECT_TRUE(std::equal(zippedShot.getData(), zippedShot.getData() + zippedShot.getDataLen(),
                           unpackedShot.getData()));
}

TEST(ZipPackRun, AnArchiveThatIsNoZipIsAUsageError) {
    TempFolder folder("zip-pack");
    ScriptRunOptions options;
    options.assets = folder.write("pack.zip", "not a zip").string();
    const ScriptRun run = runScript("wait 1\n", options);
    EXPECT_EQ(run.exitStatus, kExitUsage);
    // Searching backwards from position 0 can match only at the start, so this checks the
    // beginning of the message and leaves the reason after the colon open.
    EXPECT_EQ(run.error.rfind("cannot open the archive \"" + options.assets + "\": ", 0), 0u) << run.error;
}
