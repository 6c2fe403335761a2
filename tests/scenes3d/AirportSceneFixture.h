/*
 * Sets up a game state around one airport with one aircraft type on sale, and instantiates the
 * scene's stage against it on request. The dresser reads that state during the frame Stage steps,
 * so a test writes the level, the holdings and the view flags through Shown, Held and gm first,
 * and changes made later show only after the dresser's own build methods run again. The static
 * helpers then count or find what stands under the dresser's anchors.
 */
#pragma once

// A world state with an airport to show, the 3D scene's prefabs registered,
// and the scene's stage made from its prefab.
#include <gtest/gtest.h>

#include <vector>

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "scenes3d/AirportSceneDresser.h"
#include "scenes3d/AirportStage.h"
#include "scenes3d/Scene3DScreens.h"
#include "state/GameManager.h"
#include "state/StateTest.h"

class AirportSceneTest : public StateTest {
protected:
    static constexpr int Airport = 100;

    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
        Scene3DScreens::Register();
        engine::Random::SeedForTests(64);
        gm->companyCount = 6;
        gm->selection.airport = Airport;
        OnSale({28});
    }
    void TearDown() override {
        // The fixed seed is global, so it is cleared here to keep it out of other tests.
        engine::Random::ClearTestSeed();
        StateTest::TearDown();
    }

    void OnSale(std::vector<int> types) {
        // Entries past the new count keep their old values; sceneTypeCount marks where the list
        // ends.
        for (size_t i = 0; i < types.size(); ++i) gm->sceneTypeList[i] = types[i];
        gm->sceneTypeCount = static_cast<int>(types.size());
    }
    AirportState& Shown() { return gm->airportStates[Airport]; }
    CompanyAirport& Held() { return gm->companyAirports[0][Airport]; }

    // The stage as the scene makes it, started: its dresser has done its work.
    AirportSceneDresser& Stage() {
        engine::GameObject* root = engine::Instantiate(*engine::Resources::LoadPrefab(AirportStage::PrefabPath));
        engine::Runtime::Step(1.0 / 30.0);
        return *root->GetComponent<AirportSceneDresser>();
    }
    static int ActiveOf(const auto& handles) {
        int n = 0;
        // An empty handle adds 0. activeSelf looks at the object's own switch, so an inactive
        // parent makes no difference.
        for (const auto& h : handles) n += h.get() && h.get()->activeSelf();
        return n;
    }
    static engine::GameObject* ChildNamed(const engine::Handle<engine::GameObject>& anchor, std::string_view name) {
        const engine::Transform& t = anchor.get()->transform();
        // Direct children only. A destroyed child can stay listed until the next step, so it is
        // skipped.
        for (int i = 0; i < t.childCount(); ++i)
            if (engine::GameObject& c = t.GetChild(i)->gameObject(); c.name() == name && !c.isDestroyed()) return &c;
        return nullptr;
    }
    static int CountNamed(const engine::Handle<engine::GameObject>& anchor, std::string_view name) {
        const engine::Transform& t = anchor.get()->transform();
        int n = 0;
        for (int i = 0; i < t.childCount(); ++i)
            n += t.GetChild(i)->gameObject().name() == name && !t.GetChild(i)->gameObject().isDestroyed();
        return n;
    }

    GameManager* gm = nullptr;
};
