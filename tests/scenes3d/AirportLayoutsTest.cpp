// The generated layouts leave room for everything that stands or moves on
// them: every taxiing aircraft's whole way at every level, the parked
// aircraft's stands, and the places of the player's props.
#include <gtest/gtest.h>

#include <string>

#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "scenes3d/AirportLayouts.h"
#include "scenes3d/AirportProps.h"
#include "scenes3d/AirportSceneFixture.h"
#include "scenes3d/AnimatedAircraft.h"
#include "scenes3d/ParkedAircraft.h"

using engine::GameObject;
using Area = AirportLayouts::Area;

namespace {

// The square of side 2 * half centred on p in the ground plane; p.y plays no part. Around({100, 0,
// 50}, 30) gives {70, 130, 20, 80}, in the order low x, high x, low z, high z.
Area Around(engine::Vector3 p, float half) { return {p.x - half, p.x + half, p.z - half, p.z + half}; }

TEST_F(AirportSceneTest, NoBuildingStandsOnATaxiingAircraftsWayOrOnAStandOrAProp) {
    for (int level = 0; level <= 7; ++level) {
        SCOPED_TRACE(level);
        Shown().level = level;
        const auto buildings = AirportLayouts::Buildings(level);
        // With no buildings inBuilding would be false everywhere and every check below would pass
        // without testing anything, so an empty list ends the test here.
        ASSERT_FALSE(buildings.empty());
        const auto inBuilding = [&](const Area& a) {
            for (const Area& b : buildings)
                if (b.Overlaps(a)) return true;
            return false;
        };
        for (int m = 0; m < 6; ++m) {
            // The result is empty for a member that has no stand at this level, and that member is
            // skipped.
            const auto s = ParkedAircraft::StandOf(static_cast<ParkedAircraft::Member>(m), level);
            if (s) {
                EXPECT_FALSE(inBuilding(Around({s->x, 0, s->z}, 30))) << "stand of member " << m;
            }
        }
        for (const auto& p : AirportProps::FuelTanks) EXPECT_FALSE(inBuilding(Around(p.position, p.halfWidth)));
        for (const auto& p : AirportProps::Businesses) EXPECT_FALSE(inBuilding(Around(p.position, p.halfWidth)));
        EXPECT_FALSE(inBuilding(Around(AirportProps::Hangar.position, 50)));
        EXPECT_FALSE(inBuilding(Around(AirportProps::CargoTerminal.position, 40)));

        // Each class that has a gate here, from its taxi in to its take-off run, frame by frame.
        for (int c = 0; c < 6; ++c) {
            const auto k = static_cast<AnimatedAircraft::Class>(c);
            // A class without a gate at this level has no way to taxi, so there is nothing to
            // follow.
            if (!AnimatedAircraft::GateOf(k, level, 0, 0)) continue;
            OnSale({AnimatedAircraft::Figures(k).referenceType});
            // The start phase of class c, an entry the dresser otherwise fills with a rotation of
            // 0 to 5. No dresser is staged here, so the test writes it before the component is
            // added.
            gm->regionTable[static_cast<size_t>(c)] = 2;
            GameObject* o = GameObject::Create("Aircraft");
            AnimatedAircraft* a = nullptr;
            // AddComponent needs its type at compile time, so the loop's number is turned into one
            // of the six component types here. A class without a case would leave a null, which
            // the loop below dereferences.
            switch (k) {
                case AnimatedAircraft::Class::A: a = o->AddComponent<AnimatedAircraftA>(); break;
                case AnimatedAircraft::Class::B: a = o->AddComponent<AnimatedAircraftB>(); break;
                case AnimatedAircraft::Class::C: a = o->AddComponent<AnimatedAircraftC>(); break;
                case AnimatedAircraft::Class::D: a = o->AddComponent<AnimatedAircraftD>(); break;
                case AnimatedAircraft::Class::E: a = o->AddComponent<AnimatedAircraftE>(); break;
                case AnimatedAircraft::Class::F: a = o->AddComponent<AnimatedAircraftF>(); break;
            }
            int crossings = 0;
            // At 30 frames a second the limit is 1000 simulated seconds. It keeps an aircraft that
            // never reaches state 15 from hanging the test; the check of the state after the loop
            // then reports it.
            for (int f = 0; f < 30000 && a->state != 15; ++f) {
                engine::Runtime::Step(1.0 / 30.0);
                const engine::Vector3 p = o->transform().position();
                // Adds 0 or 1, so this counts the frames spent over a building, not the buildings
                // touched.
                crossings += inBuilding(Around(p, 10));
            }
            EXPECT_EQ(a->state, 15) << "class " << c << " reached its take-off run";
            EXPECT_EQ(crossings, 0) << "class " << c << " went through a building";
            // Otherwise this aircraft would go on moving through the runs of the classes and
            // levels after it.
            GameObject::Destroy(o);
        }
    }
}

TEST_F(AirportSceneTest, EveryLayoutAndTheRunwayAreOneMeshOfAFewLooksOnTheScenesLayer) {
    for (int level = 0; level <= 7; ++level) {
        GameObject* layout = AirportLayouts::MakeLayout(level);
        const auto* r = layout->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->mesh()->IsValid());
        EXPECT_LE(r->sharedMaterials().size(), 16u) << "a few draws for a whole airport";
        EXPECT_EQ(layout->layer(), 11);
        GameObject::Destroy(layout);
    }
    GameObject* runway = AirportLayouts::MakeRunway();
    EXPECT_TRUE(runway->GetComponent<engine::MeshRenderer>()->mesh()->IsValid());
}

}  // namespace
