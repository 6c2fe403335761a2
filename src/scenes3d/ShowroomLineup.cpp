/*
 * Start picks the types through ChooseTypes and gives each the stand of the same position in the
 * list. For each it creates a host object under this one, puts the model beneath it, paints it,
 * and then places the host by figures measured against the parked aircraft's reference type.
 */
#include "scenes3d/ShowroomLineup.h"

#include <string>

#include "engine/GameObject.h"
#include "scenes3d/ParkedAircraft.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "ui/Livery.h"

using engine::GameObject;

std::vector<int> ShowroomLineup::ChooseTypes(const GameManager& gm) {
    std::vector<int> onSale, passenger;
    for (int t = 0; t < GameConstants::AircraftTypeCount; ++t) {
        const AircraftType& type = gm.aircraftTypes[static_cast<size_t>(t)];
        if (type.cabinClasses <= 0 || type.name.empty()) continue;
        passenger.push_back(t);
        // The last month is excluded: a type available from 10 until 20 is on sale in months 10 to
        // 19.
        if (type.availableFromMonth <= gm.currentMonth && gm.currentMonth < type.availableUntilMonth) onSale.push_back(t);
    }
    const std::vector<int>& from = onSale.empty() ? passenger : onSale;
    std::vector<int> chosen;
    const int n = std::min(Places, static_cast<int>(from.size()));
    // Even steps through the list: 20 types for 6 places give entries 0, 3, 6, 10, 13 and 16. As n
    // never exceeds the list's size, no entry repeats, and an empty list skips the loop and its
    // division.
    for (int i = 0; i < n; ++i) chosen.push_back(from[static_cast<size_t>(i * static_cast<int>(from.size()) / n)]);
    return chosen;
}

void ShowroomLineup::Start() {
    const auto* gm = GlobalRegistry::Get<GameManager>(GlobalRegistry::gameManager);
    if (!gm) return;
    const std::vector<int> types = ChooseTypes(*gm);
    const AircraftType& reference = gm->aircraftTypes[static_cast<size_t>(ParkedAircraft::ReferenceType)];
    for (size_t k = 0; k < types.size(); ++k) {
        const auto stand = ParkedAircraft::StandOf(static_cast<ParkedAircraft::Member>(k), ShowcaseLevel);
        // A position without a stand at this level is skipped, and its type is not shown.
        if (!stand) continue;
        const AircraftType& type = gm->aircraftTypes[static_cast<size_t>(types[k])];
        GameObject* host = GameObject::Create("ShowroomAircraft" + std::to_string(k + 1), &transform());
        GameObject* model = SceneAircraftHost::MakeModel(host->transform(), type);
        if (!model) continue;
        Livery::Materials materials = Livery::Match(*model);
        Livery::Paint(materials, *gm, GameConstants::PlayerCompany, Livery::TakeoffModel);
        const auto size = SceneAircraftHost::SizeOf(type, reference, ParkedAircraft::BaseHeight);
        ParkedAircraft::Place(host->transform(), *stand, size.groundHeight, size.offsetX, size.offsetZ);
    }
}
