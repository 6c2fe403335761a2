#pragma once

#include <gtest/gtest.h>

#include "engine/Random.h"
#include "engine/Runtime.h"

// Starts each test with no objects, no scenes, time at 0 and no test seed.
class EngineTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::ResetForTests();
        engine::Random::ClearTestSeed();
    }
    void TearDown() override { engine::Runtime::ResetForTests(); }
};
