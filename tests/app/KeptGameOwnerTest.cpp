// Two copies of the game on one settings file: the kept game is the first
// copy's alone, and passes to the next copy only once the first has ended.
#include "app/GameApp.h"
#include "dialogs/KeptGameOffer.h"
#include "store/KeptGameStore.h"
#include "support/TestDoubles.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The shape is only a mark here, to tell one copy's record from the other's.
KeptGameRecord customLevel(int shape) {
    KeptGameRecord record;
    record.table = false;
    record.shape = shape;
    return record;
}

class KeptGameOwner : public ::testing::Test {
  protected:
    // Each call makes a further copy of the game on the same settings file, within this one
    // process.
    std::unique_ptr<GameApp> start() {
        return std::make_unique<GameApp>(GameAppOptions{settingsFile_.path(), &prompter_, &sound_});
    }
    // Made from the path alone and not through a GameApp, so it shows what the file holds
    // whichever copy owns it.
    KeptGameStore onDisk() const { return KeptGameStore(settingsFile_.path()); }

    TempSettingsFile settingsFile_;
    ScriptedPrompter prompter_;
    RecordingSoundPlayer sound_;
};

TEST_F(KeptGameOwner, ASecondCopyNeitherOffersNorChangesTheFirstCopysGame) {
    const auto first = start();
    ASSERT_TRUE(first->ownsKeptGame());
    ASSERT_TRUE(first->keptGameStore().write(customLevel(1)));

    const auto second = start();
    EXPECT_FALSE(second->ownsKeptGame());
    EXPECT_FALSE(KeptGameOffer::waiting(*second));
    const KeptGameStore theirs = second->keptGameStore();
    EXPECT_FALSE(theirs.read());
    EXPECT_FALSE(theirs.present());
    EXPECT_FALSE(theirs.write(customLevel(2)));
    // clear gives no result to check, so the look at the disk below is what proves that neither it
    // nor the refused write touched the record.
    theirs.clear();
    EXPECT_EQ(onDisk().read(), customLevel(1));
    EXPECT_TRUE(KeptGameOffer::waiting(*first));
}

TEST_F(KeptGameOwner, TheNextCopyOwnsTheGameOnceTheFirstHasEnded) {
    auto first = start();
    ASSERT_TRUE(first->keptGameStore().write(customLevel(1)));
    const auto second = start();
    // Ends the first copy while the second still runs; the third then becomes the owner although
    // it started after the second.
    first.reset();
    EXPECT_FALSE(second->ownsKeptGame()) << "ownership is taken at the start only";
    const auto third = start();
    EXPECT_TRUE(third->ownsKeptGame());
    EXPECT_TRUE(KeptGameOffer::waiting(*third));
}

} // namespace
