#include "state/PrefKey.h"

#include <fmt/format.h>

#include "engine/Application.h"
#include "state/GameConstants.h"

int PrefKey::HighQualityDefault() {
    return engine::SystemInfo::systemMemorySize() >= GameConstants::MemoryThresholdMb ? 1 : 0;
}

int PrefKey::QualityLevelDefault() {
    return engine::SystemInfo::systemMemorySize() < GameConstants::MemoryThresholdMb ? 2 : 0;
}

std::string PrefKey::CabinValueKey(CabinValue kind, int typeIndex, int seatClass) {
    static constexpr const char* classTexts[] = {"economy", "business", "first"};
    const char* classText = seatClass >= 0 && seatClass < 3 ? classTexts[seatClass] : "none";
    switch (kind) {
        case CabinValue::Seats:
            return fmt::format("cabin_seats_{}_{}", typeIndex, classText);
        case CabinValue::Pitch:
            return fmt::format("cabin_pitch_{}_{}", typeIndex, classText);
        case CabinValue::BufferE:
            return fmt::format("cabin_extra_{}_{}", typeIndex, classText);
    }
    return {};
}
