/*
 * Leaves both the judging and the writing of the choices to NewGameSetup.
 */
#include "actions/game/ChooseNewGameOptions.h"

actions::Verdict ChooseNewGameOptions::Check(const GameManager&) const {
    // An empty text from Validate means the choices are allowed; otherwise it is the reason.
    if (std::string refused = NewGameSetup::Validate(choices); !refused.empty())
        return actions::Verdict::Refuse(MessageId::ArgumentOnly, std::move(refused));
    return actions::Verdict::Ok();
}

ChooseNewGameOptions::Applied ChooseNewGameOptions::Apply(GameManager& world) const {
    NewGameSetup::ApplyChoices(world, choices);
    return {};
}
