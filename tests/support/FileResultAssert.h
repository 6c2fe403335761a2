#pragma once

#include <gtest/gtest.h>

#include "persistence/FileResult.h"

// ASSERT_TRUE(Done(GameFiles::Load(0))) fails with the reason the operation gave.
inline ::testing::AssertionResult Done(const FileResult& result) {
    if (result) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << result.error();
}
