/*
 * Runs a table of stored preferences and run overrides through ServerAddresses and checks the two
 * bases that come out. Each row clears the preferences, stores what it names, applies the override
 * and then reads both servers. A last step starts the world state and checks the base it took.
 */
#include <gtest/gtest.h>

#include "engine/PlayerPrefs.h"
#include "state/GameManager.h"
#include "state/PrefKey.h"
#include "state/ServerAddresses.h"
#include "state/StateTest.h"

namespace {

using ServerAddressesTest = StateTest;

// Paths follow a base directly, so every base ends with '/'; a blank one is none.
TEST_F(ServerAddressesTest, ThePreferencesNameTheServersUnlessTheRunSaysOtherwise) {
    struct Case {
        const char* game;
        const char* pictures;
        const char* run;
        const char* expectGame;
        const char* expectPictures;
    };
    const Case cases[] = {
        {nullptr, nullptr, "", "", ""},
        {"  ", "", "", "", ""},
        {"https://games.example/v1", " https://pics.example/ ", "", "https://games.example/v1/",
         "https://pics.example/"},
        {"https://games.example/", "https://pics.example/", "http://127.0.0.1:8080", "http://127.0.0.1:8080/",
         "http://127.0.0.1:8080/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.run);
        engine::PlayerPrefs::DeleteAll();
        // Null leaves the preference unset, while a blank string is stored, so the first two rows
        // test different states.
        if (c.game) engine::PlayerPrefs::SetString(PrefKey::ServerUrl, c.game);
        if (c.pictures) engine::PlayerPrefs::SetString(PrefKey::ImageServerUrl, c.pictures);
        ServerAddresses::SetForRun(c.run);
        EXPECT_EQ(ServerAddresses::GameServer(), c.expectGame);
        EXPECT_EQ(ServerAddresses::ImageServer(), c.expectPictures);
    }
    // The world state takes the game server's address when it wakes.
    GameManager& gm = Start();
    (void)gm;
    // The last row's settings are still in force here, so a row added after it changes this value.
    EXPECT_EQ(GameManager::serverBaseUrl, "http://127.0.0.1:8080/");
}

}  // namespace
