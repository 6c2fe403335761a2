#pragma once

#include <cstdint>

// A scheduled world event; kind 0 marks an unused entry.
struct WorldEvent {
    int32_t airport = 0;
    int32_t kind = 0;
    int32_t startMonth = 0;
    int32_t duration = 0;
};
