#pragma once

#include <vector>

#include "engine/Behaviour.h"

class GameManager;

// The title's showroom in the 3D airport scene: the largest airport with a
// line-up of aircraft at its stands, each of another passenger type, all in
// the player's livery (which the title's showroom button makes white with the
// first emblem). The types are those on sale in the world's month, spread
// over the list; when none is, the passenger types of the whole catalogue.
class ShowroomLineup : public engine::Behaviour {
public:
    static constexpr int ShowcaseLevel = 7;
    static constexpr int Places = 6;

    // The types shown, at most Places, spread over the types to choose from.
    static std::vector<int> ChooseTypes(const GameManager& gm);
    void Start() override;
};
