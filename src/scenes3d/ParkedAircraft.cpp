/*
 * Draws a model through the base class, then looks up a stand by member and by the level of the
 * selected airport, and moves the host there. The stand table is the only thing that tells the six
 * members apart here. Place works from its arguments alone, so it can serve other hosts too.
 */
#include "scenes3d/ParkedAircraft.h"

#include "engine/Audio.h"
#include "engine/GameObject.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"

namespace {

using Member = ParkedAircraft::Member;

struct StandRow {
    Member member;
    int level;
    ParkedAircraft::Stand stand;
};
// Values run x, z, yaw, sign. Higher levels fill more stands: A alone at level 1, B from 2, C and
// D from 4, E and F from 5. A pair has one row at most, as StandOf returns the first match.
constexpr StandRow kStands[] = {
    {Member::A, 1, {657, -267, 180, -1}},    {Member::A, 2, {172, -346, 90, 1}},
    {Member::A, 3, {394, -374, 90, 1}},      {Member::A, 4, {247, -339, 90, 1}},
    {Member::A, 5, {226, -457, 170, -1}},    {Member::A, 6, {267, -335, 242, -1}},
    {Member::A, 7, {153, -350, 45, 1}},      {Member::B, 2, {849, -346, 270, -1}},
    {Member::B, 3, {620, -304, 270, -1}},    {Member::B, 4, {462, -245.5f, 270, -1}},
    {Member::B, 5, {247.5f, -322.5f, 90, 1}}, {Member::B, 6, {368, -383.5f, 205, -1}},
    {Member::B, 7, {284.5f, -217, 225, -1}}, {Member::C, 4, {546.5f, -339, 90, 1}},
    {Member::C, 5, {474, -369, 240, -1}},    {Member::C, 6, {506, -398, 166, 1}},
    {Member::C, 7, {410, -235, 90, 1}},      {Member::D, 4, {761, -153, 270, -1}},
    {Member::D, 5, {778.5f, -457.5f, 190, 1}}, {Member::D, 6, {639.5f, -383, 160, 1}},
    {Member::D, 7, {410, -115, 90, 1}},      {Member::E, 5, {767.5f, -320, 265, -1}},
    {Member::E, 6, {738.5f, -334, 120, 1}},  {Member::E, 7, {597, -174, 270, -1}},
    {Member::F, 5, {781, -140, 262, -1}},    {Member::F, 6, {864, -222, 165, 1}},
    {Member::F, 7, {849.5f, -360, 315, -1}},
};

}  // namespace

std::optional<ParkedAircraft::Stand> ParkedAircraft::StandOf(Member m, int level) {
    for (const StandRow& r : kStands)
        if (r.member == m && r.level == level) return r.stand;
    return std::nullopt;
}

void ParkedAircraft::Start() {
    // Build comes first because it sets the ground height and offsets that PlaceAtStand reads.
    if (!Build(ReferenceType, BaseHeight)) return;
    PlaceAtStand();
    if (auto* sound = GetComponent<engine::AudioSource>()) {
        const auto* gm = GlobalRegistry::Get<GameManager>(GlobalRegistry::gameManager);
        sound->SetEnabled(gm && gm->soundOn != 0);
    }
}

void ParkedAircraft::PlaceAtStand() {
    if (!manager) return;
    const int a = manager->selection.airport;
    // The selection may hold no valid airport, and the index is used on the states just below.
    if (a < 0 || a >= GameConstants::AirportSlots) return;
    const auto stand = StandOf(member_, manager->airportStates[static_cast<size_t>(a)].level);
    if (stand) Place(transform(), *stand, groundHeight, offsetX, offsetZ);
}

void ParkedAircraft::Place(engine::Transform& host, const Stand& stand, float ground, float shiftX, float shiftZ) {
    host.SetLocalPosition({stand.x, ground, stand.z});
    host.SetLocalEulerAngles({0, stand.yaw, 0});
    // Has to follow the rotation, since the shift runs along the turned axes: at yaw 90 shiftX
    // moves the host along the parent's z axis, not its x.
    host.TranslateSelf({stand.sign * shiftX, 0, shiftZ});
}

void ParkedAircraft::Hide() { gameObject().SetActive(false); }
