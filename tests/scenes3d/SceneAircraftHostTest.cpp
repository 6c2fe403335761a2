// The model build of the airport scene's aircraft: the drawn type's model
// under its host, the company whose livery it wears, and the three figures
// that place it on the ground.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Random.h"
#include "engine/Render.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "scenes3d/AircraftModels.h"
#include "scenes3d/SceneAircraftHost.h"
#include "state/GameManager.h"
#include "state/StateTest.h"
#include "ui/EmblemArt.h"
#include "ui/Livery.h"

using engine::Color;
using engine::GameObject;

namespace {

class SceneAircraftHostTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
        AircraftModels::Register();
        EmblemArt::Register();
        engine::Random::SeedForTests(36);
        gm->companyCount = 6;
        gm->selection.airport = 100;
        // Company c paints part 0 with red c * 10, so the model tells whose livery it wears.
        for (int c = 0; c < 25; ++c)
            for (int k = 0; k < 8; ++k) gm->companyClassTable[static_cast<size_t>(c)][static_cast<size_t>(k)] = {c * 10, 50, 60};
        host = GameObject::Create("ParkedAircraftA")->AddComponent<SceneAircraftHost>();
    }
    void TearDown() override {
        engine::Random::ClearTestSeed();
        StateTest::TearDown();
    }

    void OnSale(std::vector<int> types) {
        for (size_t i = 0; i < types.size(); ++i) gm->sceneTypeList[i] = types[i];
        gm->sceneTypeCount = static_cast<int>(types.size());
    }
    GameObject* Model() const {
        for (int i = 0; i < host->transform().childCount(); ++i) {
            GameObject& child = host->transform().GetChild(i)->gameObject();
            if (child.name() == SceneAircraftHost::ModelChildName && !child.isDestroyed()) return &child;
        }
        return nullptr;
    }
    // The company whose livery the last model wears, read back from part 0's red.
    int Wearer() const { return static_cast<int>(std::lround(host->liveryParts[0]->color.r * 255)) / 10; }
    const AircraftType& Type(int t) const { return gm->aircraftTypes[static_cast<size_t>(t)]; }

    GameManager* gm = nullptr;
    SceneAircraftHost* host = nullptr;
};

TEST_F(SceneAircraftHostTest, TheSizeFiguresPlaceEachTypeAgainstTheReferenceType) {
    EXPECT_EQ(host->manager, gm);
    struct Case {
        int type, reference;
        float base;
    };
    // The reference itself, a larger and a smaller type against both references, and the smallest of all.
    int smallest = 0;
    for (int t = 0; t < 155; ++t)
        if (Type(t).sceneValueC < Type(smallest).sceneValueC) smallest = t;
    const std::vector<Case> cases = {{28, 28, 8.5f}, {72, 72, 6.5f}, {21, 28, 8.5f}, {21, 72, 6.5f},
                                     {98, 28, 8.5f}, {98, 72, 6.5f}, {smallest, 72, 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(Type(c.type).name);
        OnSale({c.type});
        ASSERT_TRUE(host->Build(c.reference, c.base));
        const AircraftType& t = Type(c.type);
        const AircraftType& ref = Type(c.reference);
        const float ground = c.base + (t.sceneValueC - ref.sceneValueC) / 1.765f;
        EXPECT_FLOAT_EQ(host->groundHeight, std::max(ground, 2.5f));
        EXPECT_FLOAT_EQ(host->offsetX, (ref.sceneValueB - t.sceneValueB) / 31.48f);
        EXPECT_FLOAT_EQ(host->offsetZ, (ref.sceneValueA - t.sceneValueA) / 3);
        if (c.type == c.reference) {
            EXPECT_FLOAT_EQ(host->groundHeight, c.base);
            EXPECT_FLOAT_EQ(host->offsetX, 0);
            EXPECT_FLOAT_EQ(host->offsetZ, 0);
        }
        if (c.base == 2.0f) {
            EXPECT_FLOAT_EQ(host->groundHeight, 2.5f);  // never lower
        }

        // The model: the type's, under the host, at scale 1.2 on layer 8, its parts stored by name.
        GameObject* model = Model();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->GetComponent<engine::MeshRenderer>()->mesh(), AircraftModels::MeshesOf(t.name)->body.mesh);
        EXPECT_EQ(model->transform().localScale(), engine::Vector3(1.2f, 1.2f, 1.2f));
        EXPECT_EQ(model->layer(), 8);
        ASSERT_TRUE(host->logoMaterial);
        EXPECT_EQ(host->liveryParts[3]->name, "LiveryTail");
        engine::Runtime::Step(1.0 / 30);  // a second build replaces the model at the frame's end
    }
    // Built twice in one frame: one model is left.
    OnSale({21});
    ASSERT_TRUE(host->Build(28, 8.5f));
    ASSERT_TRUE(host->Build(28, 8.5f));
    engine::Runtime::Step(1.0 / 30);
    EXPECT_EQ(host->transform().childCount(), 1);
}

TEST_F(SceneAircraftHostTest, ThePlayersLiveryOnlyWhereThePlayerFliesAndOneCompanyMeansCompanyOne) {
    OnSale({21, 28, 48});
    auto wearers = [&] {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) {
            EXPECT_TRUE(host->Build(28, 8.5f));
            seen.insert(Wearer());
        }
        return seen;
    };
    EXPECT_EQ(wearers(), (std::set<int>{1, 2, 3, 4, 5}));  // the player has no flights here
    gm->companyAirports[0][100].weeklyFlights = 1;
    EXPECT_EQ(wearers(), (std::set<int>{0, 1, 2, 3, 4, 5}));
    // Only the player in play and no flights: the range [1, 1) is empty and gives its lower bound.
    gm->companyAirports[0][100].weeklyFlights = 0;
    gm->companyCount = 1;
    EXPECT_EQ(wearers(), (std::set<int>{1}));
}

TEST_F(SceneAircraftHostTest, ANegativeColourComponentKeepsThePartsOwnColourAndTheEmblemFollowsTheCompany) {
    OnSale({21});
    gm->companyCount = 2;  // company 1 only: the player does not fly here
    gm->companyClassTable[1][2] = {10, -1, 10};
    gm->companyLogo[1] = -1;
    ASSERT_TRUE(host->Build(28, 8.5f));
    EXPECT_EQ(host->liveryParts[2]->color, Color(0.10f, 0.35f, 0.70f, 1));  // the model's own cheat line
    EXPECT_EQ(host->liveryParts[1]->color, Color(10 / 255.0f, 50 / 255.0f, 60 / 255.0f, 1));
    EXPECT_EQ(host->logoMaterial->color, Color(1, 1, 1, 0));
    gm->companyLogo[1] = 40;
    ASSERT_TRUE(host->Build(28, 8.5f));
    EXPECT_EQ(host->logoMaterial->color.a, 1);
    EXPECT_EQ(host->logoMaterial->mainTexture, engine::Resources::LoadSprite("emblems/40")->texture);
}

TEST_F(SceneAircraftHostTest, WithoutATypeOnSaleOrAModelThereIsNoAircraftAndTheHostIsTold) {
    // An empty list: its first entry is stale and is never used.
    gm->sceneTypeList[0] = 21;
    gm->sceneTypeCount = 0;
    {
        engine::LogCapture log;
        EXPECT_FALSE(host->Build(28, 8.5f));
        EXPECT_TRUE(log.Contains("no passenger type on sale"));
        EXPECT_EQ(Model(), nullptr);
    }
    // A listed index outside the catalogue, and a type whose model is missing.
    OnSale({155});
    EXPECT_FALSE(host->Build(28, 8.5f));
    gm->aircraftTypes[21].name = "";
    OnSale({21});
    engine::LogCapture log;
    EXPECT_FALSE(host->Build(28, 8.5f));
    EXPECT_TRUE(log.Contains("prefab aircraft/ is not registered"));
    EXPECT_EQ(Model(), nullptr);
}

}  // namespace
