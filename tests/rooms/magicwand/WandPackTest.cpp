// Every picture the magic-wand room can ask for is in the pack: a missing one would leave a slot, an icon
// or a part of the wand empty without a word.
#include "rooms/magicwand/MagicStick.h"
#include "rooms/magicwand/WandPictures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

// Looks on disk in the folder fixed at build time, not through the engine's file lookup, so these
// tests need no running game or asset root.
bool inPack(const std::string& picture) {
    return std::filesystem::exists(std::filesystem::path(VELVIRA_ASSET_PACK_DIR) / picture);
}

TEST(WandPack, HoldsEveryStonePictureTheSlotTableCanAskFor) {
    std::vector<std::string> missing;
    for (int wand = 1; wand <= 4; ++wand)
        for (int slot = 0; slot < 8; ++slot) {
            int variant = WandPictures::slotVariant(wand, slot);
            // Variant 0 means this slot number asks for no pictures on this wand; any other
            // variant needs all twelve items, numbered 0 to 11.
            if (variant == 0)
                continue;
            for (int item = 0; item < 12; ++item)
                if (!inPack(WandPictures::slotPicture(wand, variant, item)))
                    missing.push_back(WandPictures::slotPicture(wand, variant, item));
        }
    for (int item = 0; item < 12; ++item)
        if (!inPack(WandPictures::dragPicture(item)))
            missing.push_back(WandPictures::dragPicture(item));
    // The message is evaluated only when the check fails, so front() never runs on an empty list.
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, the first " << missing.front();
}

TEST(WandPack, HoldsEveryIconHeadStickAndPendant) {
    std::vector<std::string> missing;
    auto need = [&](const std::string& picture) {
        if (!inPack(picture))
            missing.push_back(picture);
    };
    // The list types must stay consecutive for this loop to reach each one. Icons count from 1,
    // unlike the stone items.
    for (int type = MagicStick::LIST_COLOUR; type <= MagicStick::LIST_ZUAN; ++type)
        for (int i = 1; i <= WandPictures::listItemCount(type); ++i)
            need(WandPictures::iconPicture(type, i));
    for (int wand = 1; wand <= 4; ++wand)
        for (int colour = 1; colour <= 4; ++colour)
            need(WandPictures::headName(wand, colour) + ".png");
    // Stick names, like head names, get their extension here; the pendant helper already gives a
    // file name.
    for (int k = 1; k <= 12; ++k) {
        need(WandPictures::stickName(k) + ".png");
        need(WandPictures::pendantPicture(k));
    }
    need("starEffect.png");
    need("touming.png");
    EXPECT_TRUE(missing.empty()) << missing.size() << " missing, the first " << missing.front();
}

} // namespace
