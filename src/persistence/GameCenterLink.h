#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"

// The link to the game's leaderboard, which on this computer is the local
// leaderboard file (LocalLeaderboard). The title flow adds it to its object;
// on start it takes registry slot 13 and signs the player in, which here
// always succeeds. Score reports and the leaderboard view do nothing until
// the player is signed in.
class GameCenterLink : public engine::Behaviour {
public:
    // The game's one leaderboard: the player's company value.
    static constexpr std::string_view LeaderboardId = "velmora.company_value";
    // The view of the local leaderboard, opened by its prefab name.
    static constexpr std::string_view LeaderboardViewPath = "services/LeaderboardScreen";

    std::string leaderboardId{LeaderboardId};

    void Start() override { SignIn(); }
    void OnDestroy() override;

    void SignIn();
    void OnSignIn(bool success);
    bool signedIn() const { return signedIn_; }
    // Keeps the score of the player's airline when it is its best on that leaderboard.
    void ReportScore(int64_t score, std::string_view leaderboard);
    // The message form: the leaderboard id and the score, joined by the network separator.
    void ReportScoreText(const std::string& idAndScore);
    void ShowLeaderboard();

    const engine::MessageTable& Messages() const override;

private:
    bool signedIn_ = false;
};
