#pragma once

#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "ui/ScreenBase.h"

// The base of most screens: a ScreenBase that also sends server requests,
// shows a waiting panel while one runs and takes the reply in OnReply.
class PanelBase : public ScreenBase {
public:
    // The waiting panel shown while a request of this screen runs; empty when none.
    engine::Handle<engine::GameObject> waitPanel;

    void SendRequest(const std::string& path, const std::string& body);
    // The reply of this screen's request; screens that send requests override it.
    virtual void OnReply(const std::string& /*reply*/) {}
};
