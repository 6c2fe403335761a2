#pragma once

#include <string>

#include "state/GameConstants.h"

class PanelBase;
namespace engine {
class GameObject;
}

// Where server requests go. Every wake-up of the world-state object sets the
// default address again; the shop may switch to the second one and back.
class ServerLink {
public:
    static inline std::string baseUrl{GameConstants::DefaultServerUrl};

    // Sends a request for `owner`, whose PanelBase::OnReply gets the reply,
    // showing `waitPanel` while it runs. Not connected yet: nothing is sent.
    static void SendRequest(PanelBase* /*owner*/, const std::string& /*path*/, const std::string& /*body*/,
                            engine::GameObject* /*waitPanel*/) {}
};
