#pragma once

#include <string>
#include <string_view>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Resources.h"
#include "engine/UiHarness.h"
#include "reports/ReportScreens.h"
#include "ui/ChartPanel.h"
#include "ui/MessagePopup.h"
#include "ui/UiFixture.h"

// A started world state with the report screens' prefabs registered.
class ReportTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        ReportScreens::Register();
        ChartPanel::RegisterPrefab();
        MessagePopup::RegisterPrefab();
    }

    // Instantiates the prefab and runs its start; nothing when the window
    // removed itself meanwhile (it is held by a handle, which expires with it).
    template <class T>
    static T* Open(std::string_view path) {
        const auto prefab = engine::Resources::LoadPrefab(path);
        engine::GameObject* o = prefab ? engine::Instantiate(*prefab) : nullptr;
        const engine::Handle<engine::GameObject> held = o ? o->handle() : nullptr;
        engine::UiHarness::Step();
        return Alive(held) ? held->GetComponent<T>() : nullptr;
    }
    // A window still there: a handle reads empty once its object is gone, so a
    // window that closed itself meanwhile is told apart without touching it.
    static bool Alive(const engine::Handle<engine::GameObject>& o) { return o && !o->isDestroyed(); }
};
