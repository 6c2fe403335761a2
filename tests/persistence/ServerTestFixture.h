#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "state/GameManager.h"
#include "support/LoopbackServer.h"
#include "ui/TitleFlow.h"
#include "ui/UiFixture.h"

// A screen that keeps every reply it gets in a list the test owns, so that
// the list outlives the screen.
class ReplyScreen : public PanelBase {
public:
    std::shared_ptr<std::vector<ServerReply>> replies = std::make_shared<std::vector<ServerReply>>();
    void OnReply(const ServerReply& reply) override { replies->push_back(reply); }
};

// The account of the server tests.
inline constexpr const char* Primary = "acct-7Q2";
inline constexpr const char* Secondary = "pin-81X";

// Points a started world state at the loopback server, with the account and
// the waiting popup its requests show.
inline void ConnectToLoopback(GameManager& gm, const LoopbackServer& server) {
    TitleFlow::RegisterPrefabs();
    gm.onlineIdPrimary = Primary;
    gm.onlineIdSecondary = Secondary;
    GameManager::serverBaseUrl = server.GameBase();
}

// A started world state with its account, talking to a loopback server.
class ServerTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ConnectToLoopback(*gm, server);
    }

    ReplyScreen* NewReplyScreen(const std::string& name = "Asker") {
        return engine::GameObject::CreateUI(name)->AddComponent<ReplyScreen>();
    }
    static engine::GameObject* WaitingPopup() { return engine::GameObject::Find("WaitingPopup"); }
    // The message window open now (nullptr when none).
    static MessagePopup* Window() {
        const auto windows = OpenWindows();
        return windows.empty() ? nullptr : windows.back();
    }

    LoopbackServer server;
};
