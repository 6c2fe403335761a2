/*
 * Collects preference keys in one set and checks that no two are the same text. The fixed keys go
 * in first, then the keys built from a cabin value kind, an aircraft type and a seat class. As
 * both groups share the set, a built key that matched a fixed one would fail too.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "state/PrefKey.h"

namespace {

// Every key of the store is its own: no setting can overwrite another.
TEST(PrefKeyTest, EveryKeyIsUniqueAndCabinKeysBelongToOneTypeAndClass) {
    std::set<std::string> keys;
    // A repeated key collapses into its first entry and leaves the set short of 24. The list is
    // written by hand, so a new fixed key is covered only once it is added here and both expected
    // sizes are raised.
    for (std::string_view k : {PrefKey::OnlineIdPrimary,
                               PrefKey::OnlineIdSecondary,
                               PrefKey::ServerUrl,
                               PrefKey::ImageServerUrl,
                               PrefKey::Language,
                               PrefKey::HighQuality,
                               PrefKey::QualityLevel,
                               PrefKey::SoundOn,
                               PrefKey::SoundVolume,
                               PrefKey::MusicOn,
                               PrefKey::MusicVolume,
                               PrefKey::OptionValuePrimary,
                               PrefKey::OptionValueSecondary,
                               PrefKey::AutosaveInterval,
                               PrefKey::OptionFlag0,
                               PrefKey::OptionFlag1,
                               PrefKey::OptionFlag2,
                               PrefKey::GraphicsDetail,
                               PrefKey::ReportMonth,
                               PrefKey::JoinedEntryId,
                               PrefKey::JoinState,
                               PrefKey::RouteSortOrder,
                               PrefKey::FirstLaunchNotice,
                               PrefKey::PrefsInitialized})
        keys.emplace(k);
    EXPECT_EQ(keys.size(), 24u);

    const PrefKey::CabinValue kinds[] = {PrefKey::CabinValue::Seats, PrefKey::CabinValue::Pitch,
                                         PrefKey::CabinValue::BufferE};
    // Types 1 and 11 (and 11 and 1x) must not run together into one key.
    for (int type : {1, 11, 111, 154})
        for (PrefKey::CabinValue kind : kinds)
            for (int seatClass = 0; seatClass < 3; ++seatClass)
                EXPECT_TRUE(keys.insert(PrefKey::CabinValueKey(kind, type, seatClass)).second)
                    << PrefKey::CabinValueKey(kind, type, seatClass);
    // Four types times three kinds times three classes add 36 keys, which makes 60.
    EXPECT_EQ(keys.size(), 24u + 4 * 9);
}

}  // namespace
