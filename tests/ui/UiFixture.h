#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/UiHarness.h"
#include "state/GameManager.h"
#include "state/StateTest.h"
#include "ui/MessagePopup.h"
#include "ui/PanelBase.h"

namespace uitest {

// A screen that asks its own questions (ids in `mine`) and records every
// answer with the id the world state held when the answer came.
class AskingScreen : public PanelBase {
public:
    std::vector<int> mine;
    std::vector<std::pair<std::string, int>> answers;  // every callback, with dialogMessageId
    std::vector<int> acted;                            // the ids this screen acted on

    void OnMessageYes() override {
        ScreenBase::OnMessageYes();
        Record("yes");
    }
    void OnMessageExtra() override {
        ScreenBase::OnMessageExtra();
        Record("extra");
    }
    void OnMessageClosed() override {
        ScreenBase::OnMessageClosed();
        Record("closed");
    }

private:
    void Record(const char* what) {
        const int id = manager->dialogMessageId;
        answers.emplace_back(what, id);
        for (int m : mine)
            if (m == id) acted.push_back(id);
    }
};

// The message windows open now, in the order they were opened.
inline std::vector<MessagePopup*> OpenWindows() {
    std::vector<MessagePopup*> found;
    for (auto* o : engine::GameObject::FindGameObjectsWithTag("Untagged"))
        if (o->name() == "Window" && !o->isDestroyed())
            if (auto* p = o->GetComponent<MessagePopup>()) found.push_back(p);
    return found;
}

}  // namespace uitest

// A started world state (the real string tables) and helpers to open screens.
class UiTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
        engine::UiHarness::Step();
    }

    uitest::AskingScreen* NewScreen(const std::string& name, std::vector<int> mine = {}) {
        engine::GameObject* o = engine::GameObject::CreateUI(name);
        auto* screen = o->AddComponent<uitest::AskingScreen>();
        screen->mine = std::move(mine);
        return screen;
    }

    // The windows open now, in the order they were opened.
    static std::vector<MessagePopup*> OpenWindows() { return uitest::OpenWindows(); }

    GameManager* gm = nullptr;
};
