#pragma once

#include <optional>

#include "state/GlobalRegistry.h"

// What the screens outside the tutorial ask of it: the airport its current
// step points at (a marker tap on the globe must hit that one). The tutorial
// in GlobalRegistry::tutorial answers it.
class TutorialTarget {
public:
    virtual ~TutorialTarget() = default;
    virtual int GetHintObject() const = 0;

    // The airport of the registered tutorial; none while no tutorial is registered.
    static std::optional<int> Current() {
        if (const auto* tutorial = dynamic_cast<const TutorialTarget*>(GlobalRegistry::tutorial.get()))
            return tutorial->GetHintObject();
        return std::nullopt;
    }
};
