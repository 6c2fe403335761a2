#include "persistence/GameCenterLink.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/Debug.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "persistence/LocalLeaderboard.h"
#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"

using engine::Debug;

void GameCenterLink::SignIn() {
    GlobalRegistry::gameCenter = handle<engine::Behaviour>();
    // The local leaderboard needs no account: the player is signed in at once.
    OnSignIn(true);
}

void GameCenterLink::OnDestroy() {
    if (GlobalRegistry::gameCenter.get() == this) GlobalRegistry::gameCenter.reset();
}

void GameCenterLink::OnSignIn(bool success) {
    Debug::Log(fmt::format("leaderboard sign-in: {}", success));
    signedIn_ = success;
    if (GameManager* gm = GlobalRegistry::Get<GameManager>(GlobalRegistry::gameManager)) gm->gameCenterSignedIn = success;
}

void GameCenterLink::ReportScore(int64_t score, std::string_view leaderboard) {
    if (!signedIn_) return;
    const GameManager* gm = GameManager::instance();
    const std::string airline = gm ? gm->companyNames[GameConstants::PlayerCompany] : std::string();
    const bool kept = LocalLeaderboard::Report(leaderboard, airline, score, LocalLeaderboard::Today());
    Debug::Log(fmt::format("leaderboard score reported: {}", kept));
}

void GameCenterLink::ReportScoreText(const std::string& idAndScore) {
    const size_t at = idAndScore.rfind(GameConstants::NetSeparator);
    if (at == std::string::npos) return;
    int64_t score = 0;
    const char* first = idAndScore.data() + at + 1;
    const char* last = idAndScore.data() + idAndScore.size();
    const auto [ptr, ec] = std::from_chars(first, last, score);
    if (ec != std::errc() || ptr != last) {
        Debug::LogWarning("leaderboard: a score report without a number was dropped");
        return;
    }
    ReportScore(score, std::string_view(idAndScore).substr(0, at));
}

void GameCenterLink::ShowLeaderboard() {
    if (!signedIn_) return;
    const auto prefab = engine::Resources::LoadPrefab(LeaderboardViewPath);
    if (!prefab || !engine::Instantiate(*prefab)) Debug::LogWarning("leaderboard: no leaderboard view");
}

const engine::MessageTable& GameCenterLink::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<GameCenterLink>()
                                                  .On("ReportScore", &GameCenterLink::ReportScoreText)
                                                  .On("ShowLeaderboard", &GameCenterLink::ShowLeaderboard);
    return table;
}
