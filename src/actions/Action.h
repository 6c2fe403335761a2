#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <utility>

#include "state/MessageIds.h"

class GameManager;

// A player action is a value that carries its own inputs and changes the world
// in two steps: `Check` says whether it may (reading the world, changing
// nothing), `Apply` changes the world and says what changed. Screens build an
// action from their draft and perform it; the tests, the headless runner and
// the script player perform the same actions, so every change a player makes
// to the world is made in this folder.
//
//   struct SellAircraft {
//       int32_t fleetIndex = 0;
//       struct Applied { int64_t price = 0; };
//       Verdict Check(const GameManager& world) const;
//       Applied Apply(GameManager& world) const;  // only after an OK check
//   };
//   if (auto done = actions::Perform(world, SellAircraft{index}); !done.ok()) ShowRefusal(done.verdict);
namespace actions {

// What a check answers: go ahead, or the message the player is shown instead
// with the text its {0} takes.
class Verdict {
public:
    static Verdict Ok() { return Verdict(); }
    static Verdict Refuse(int32_t message, std::string argument = {}) {
        return Verdict(message, std::move(argument));
    }

    bool ok() const { return !refused_; }
    // The refusal's message id (MessageId); meaningless when ok().
    int32_t message() const { return message_; }
    const std::string& argument() const { return argument_; }

    bool operator==(const Verdict&) const = default;

private:
    Verdict() = default;
    Verdict(int32_t message, std::string argument)
        : refused_(true), message_(message), argument_(std::move(argument)) {}

    bool refused_ = false;
    int32_t message_ = 0;
    std::string argument_;
};

template <class A>
concept PlayerAction = requires(const A& action, const GameManager& seen, GameManager& world) {
    typename A::Applied;
    { action.Check(seen) } -> std::same_as<Verdict>;
    { action.Apply(world) } -> std::same_as<typename A::Applied>;
};

// What performing an action came to: the check's verdict and, when it was OK,
// what the apply changed.
template <PlayerAction A>
struct Outcome {
    Verdict verdict = Verdict::Ok();
    typename A::Applied applied{};

    bool ok() const { return verdict.ok(); }
};

// Checks the action and, when the check allows it, applies it.
template <PlayerAction A>
Outcome<A> Perform(GameManager& world, const A& action) {
    Outcome<A> outcome{action.Check(world), {}};
    if (outcome.ok()) outcome.applied = action.Apply(world);
    return outcome;
}

// The Applied of an action that has nothing to report beyond having been applied.
struct Done {};

}  // namespace actions
