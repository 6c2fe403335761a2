#include "actions/company/UseSceneVisit.h"

#include "engine/Debug.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"

using GameConstants::PlayerCompany;

actions::Verdict UseSceneVisit::Check(const GameManager& world) const {
    // The HUD offers the visit only while one is left; a count below zero
    // would make a save the loader refuses.
    if (world.companies[PlayerCompany].sceneVisits < 1) {
        engine::Debug::LogError("airport scene: the player has no visit left this month");
        return actions::Verdict::Refuse(MessageId::ActionUnavailable);
    }
    return actions::Verdict::Ok();
}

UseSceneVisit::Applied UseSceneVisit::Apply(GameManager& world) const {
    world.companies[PlayerCompany].sceneVisits -= 1;
    return {};
}
