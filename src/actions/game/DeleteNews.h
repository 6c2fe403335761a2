#pragma once

#include <cstdint>

#include "actions/Action.h"

// The player deletes one item of the company's news (by its place in the
// list, newest first) or, with All, every item.
struct DeleteNews {
    static constexpr int32_t All = -1;
    int32_t index = All;

    using Applied = actions::Done;
    // Refuses a place the list does not have (MessageId::ActionUnavailable).
    actions::Verdict Check(const GameManager& world) const;
    Applied Apply(GameManager& world) const;
};
