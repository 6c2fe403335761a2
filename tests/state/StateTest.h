#pragma once

#include <gtest/gtest.h>

#include "engine/Application.h"
#include "engine/PlayerPrefs.h"
#include "state/GameManager.h"
#include "support/EngineTest.h"

// Each test starts a fresh process as far as the world state can tell: no
// objects, no stored preferences, no instance woken yet, the real memory size.
class StateTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameManager::ResetStaticsForTests();
        engine::PlayerPrefs::DeleteAll();
        engine::SystemInfo::SetSystemMemorySizeForTests(0);
    }
    void TearDown() override {
        EngineTest::TearDown();
        GameManager::ResetStaticsForTests();
        engine::PlayerPrefs::DeleteAll();
        engine::SystemInfo::SetSystemMemorySizeForTests(0);
    }

    // Starts the world state as the first scene does.
    static GameManager& Start() { return *GameManager::CreateSceneObject(); }
};
