#pragma once

#include <string>

#include "state/GameConstants.h"

// Where server requests go. Every wake-up of the world-state object sets the
// default address again; the shop may switch to the second one and back.
class ServerLink {
public:
    static inline std::string baseUrl{GameConstants::DefaultServerUrl};
};
