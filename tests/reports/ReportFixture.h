#pragma once

#include <string>
#include <string_view>

#include "engine/GameObject.h"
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

    // Instantiates the prefab and runs its start.
    template <class T>
    static T* Open(std::string_view path) {
        const auto prefab = engine::Resources::LoadPrefab(path);
        engine::GameObject* o = prefab ? engine::Instantiate(*prefab) : nullptr;
        engine::UiHarness::Step();
        return o ? o->GetComponent<T>() : nullptr;
    }
    static bool Alive(const engine::GameObject* o) { return o && !o->isDestroyed(); }
};
