#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "persistence/ServerLink.h"
#include "ui/ScreenBase.h"

// The base of most screens: a ScreenBase that also sends server requests,
// shows a waiting panel while one runs and takes the reply in OnReply.
class PanelBase : public ScreenBase, public ServerRequestOwner {
public:
    // The waiting panel shown while a request of this screen runs; empty when none.
    engine::Handle<engine::GameObject> waitPanel;

    // Sends the request with the waiting panel shown; the reply comes to OnReply,
    // a failure as MessageId::ServerUnreachable.
    void SendRequest(const OutgoingRequest& request);
    // The reply of this screen's request; screens that send requests override it.
    void OnReply(const ServerReply& /*reply*/) override {}

    engine::Behaviour& RequestRunner() override { return *this; }
    engine::Handle<engine::GameObject>& WaitingPopup() override { return waitPanel; }
    void ShowRequestMessage(int kind, int messageId) override { ShowMessage(kind, messageId); }
};
