// The aircraft models made from the catalogue: every type's model by its
// prefab name, its sizes following the type's figures, its materials and gear
// parts, made once; and the shape a type's figures give.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Resources.h"
#include "scenes3d/AircraftModels.h"
#include "scenes3d/AircraftShape.h"
#include "state/GameManager.h"
#include "state/StateTest.h"
#include "ui/Livery.h"

using engine::GameObject;

namespace {

class AircraftModelTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        gm = &Start();
        AircraftModels::Register();
    }
    const AircraftType* Named(const std::string& name) const {
        for (const AircraftType& t : gm->aircraftTypes)
            if (t.name == name) return &t;
        ADD_FAILURE() << "no type " << name;
        return nullptr;
    }
    GameManager* gm = nullptr;
};

TEST_F(AircraftModelTest, EveryTypeHasAModelOfItsLengthSpanAndHeightWithTheLiveryOnItsRoot) {
    const float k = AircraftMesh::UnitsPerMetre;
    for (int t = 0; t < 155; ++t) {
        const AircraftType& type = gm->aircraftTypes[static_cast<size_t>(t)];
        SCOPED_TRACE(type.name);
        const auto prefab = engine::Resources::LoadPrefab(std::string(Livery::ModelPrefabPrefix) + type.name);
        ASSERT_TRUE(prefab);
        GameObject* model = engine::Instantiate(*prefab);
        auto* renderer = model->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_TRUE(renderer->mesh()->IsValid());
        ASSERT_EQ(renderer->mesh()->subMeshCount(), static_cast<int>(renderer->sharedMaterials().size()));

        // Every livery name on the root renderer; the window band only where passengers sit, and
        // the tailplane only behind a wing that is no delta.
        std::set<std::string> names;
        for (const auto& m : renderer->sharedMaterials()) names.insert(m->name);
        const bool delta = AircraftShape::Of(type, AircraftModels::Catalogue()).delta;
        for (size_t n = 0; n < Livery::MaterialNames.size(); ++n) {
            const bool absent = (n == 7 && type.cabinClasses == 0) || (n == 6 && delta);
            EXPECT_EQ(names.count(std::string(Livery::MaterialNames[n])), absent ? 0u : 1u) << Livery::MaterialNames[n];
        }
        ASSERT_EQ(model->transform().childCount(), 3);
        for (int g = 0; g < 3; ++g)
            EXPECT_EQ(model->transform().GetChild(g)->gameObject().name(), AircraftMesh::GearNames[static_cast<size_t>(g)]);

        // Nose to tail, tip to tip and wheels to fin top as the figures say; the wheels where the scenes' ground is.
        const AircraftMesh& meshes = *AircraftModels::MeshesOf(type.name);
        const engine::Vector3 size = meshes.boundsMax - meshes.boundsMin;
        EXPECT_NEAR(size.z, k * type.sceneValueA, 0.02f * k * type.sceneValueA);
        EXPECT_NEAR(size.x, k * type.sceneValueB, 0.02f * k * type.sceneValueB);
        EXPECT_NEAR(size.y, k * type.sceneValueC, 0.03f * k * type.sceneValueC);
        EXPECT_NEAR(meshes.boundsMin.y, -AircraftMesh::WheelDepth(type.sceneValueC), 0.02f * k * type.sceneValueC);
        EXPECT_NEAR(meshes.boundsMax.z + meshes.boundsMin.z, 0, 0.02f * k * type.sceneValueA);  // the origin midway

        // Made once: a second model shares the meshes (each keeps its own material copies once painted).
        GameObject* again = engine::Instantiate(*prefab);
        EXPECT_EQ(again->GetComponent<engine::MeshRenderer>()->mesh(), renderer->mesh());
        GameObject::Destroy(model);
        GameObject::Destroy(again);
    }
}

TEST_F(AircraftModelTest, ANameThatIsNoTypeIsAMissingPrefab) {
    engine::LogCapture log;
    EXPECT_EQ(engine::Resources::LoadPrefab(std::string(Livery::ModelPrefabPrefix) + "Nimbus 900"), nullptr);
    EXPECT_TRUE(log.Contains("prefab aircraft/Nimbus 900 is not registered"));
    EXPECT_EQ(AircraftModels::MeshesOf(""), nullptr);
}

// Engines, their places and the wing from the figures: count, cruise speed, span, height and freight.
TEST_F(AircraftModelTest, TheShapeFollowsTheEnginesSpeedSizeAndFreightOfTheType) {
    using Mount = AircraftShape::Mount;
    struct Case {
        const char* name;
        int engines;
        Mount mount;
        bool propellers, highWing, tTail, delta, freighter;
    };
    const std::vector<Case> cases = {
        {"Norvik 60A", 2, Mount::Wings, true, true, true, false, false},       // a small turboprop
        {"Orlov I-18", 4, Mount::Wings, true, false, false, false, false},     // four propellers, low wing
        {"Korvan K-52A", 2, Mount::Wings, false, false, false, false, false},  // a narrow-body twin
        {"Halden H-90A", 2, Mount::Rear, false, false, true, false, false},    // a small twin jet
        {"Aster 420A", 3, Mount::Rear, false, false, true, false, false},      // a narrow trijet
        {"Halden H-100A", 3, Mount::WingsAndTail, false, false, false, false, false},
        {"Aster 440B", 4, Mount::Wings, false, false, false, false, false},    // a wide body with four engines
        {"Aster 440BF", 4, Mount::Wings, false, false, false, false, true},    // its freighter keeps its wing
        {"Atlas H150", 4, Mount::Wings, false, true, false, false, true},      // a freighter built as one
        {"Meridian SST", 4, Mount::Wings, false, false, false, true, false},
    };
    const auto catalogue = AircraftModels::Catalogue();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AircraftType* type = Named(c.name);
        ASSERT_TRUE(type);
        const AircraftShape s = AircraftShape::Of(*type, catalogue);
        EXPECT_EQ(s.engines, c.engines);
        EXPECT_EQ(s.mount, c.mount);
        EXPECT_EQ(s.propellers, c.propellers);
        EXPECT_EQ(s.highWing, c.highWing);
        EXPECT_EQ(s.tTail, c.tTail);
        EXPECT_EQ(s.delta, c.delta);
        EXPECT_EQ(s.freighter, c.freighter);
        EXPECT_FLOAT_EQ(s.length, type->sceneValueA);
        EXPECT_FLOAT_EQ(s.span, type->sceneValueB);
        EXPECT_FLOAT_EQ(s.height, type->sceneValueC);
    }
    // Broken figures still make a small whole model.
    AircraftType broken;
    broken.name = "Broken";
    broken.sceneValueA = 0;
    broken.sceneValueB = -3;
    broken.sceneValueC = std::numeric_limits<float>::quiet_NaN();
    broken.columnEleven = 9;
    const AircraftShape s = AircraftShape::Of(broken, catalogue);
    EXPECT_EQ(s.length, AircraftShape::MinFigure);
    EXPECT_EQ(s.span, AircraftShape::MinFigure);
    EXPECT_EQ(s.height, AircraftShape::MinFigure);
    EXPECT_EQ(s.engines, 4);
    const AircraftMesh mesh = AircraftMesh::Build(s);
    EXPECT_TRUE(mesh.body.mesh->IsValid());
    for (const engine::Vector3& v : mesh.body.mesh->vertices) ASSERT_TRUE(std::isfinite(v.x + v.y + v.z));
}

}  // namespace
