#include "simulation/HistoryTurnSteps.h"

#include <algorithm>
#include <cmath>

#include "state/GameConstants.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/Saturating.h"

using namespace GameConstants;

void HistoryTurnSteps::AddNews(GameManager& gm, int kind, int a, int b, int c, int month) {
    auto& news = gm.news;
    std::erase_if(news, [&](const NewsItem& n) {
        return n.kind == kind && n.args[0] == a && n.args[1] == b && n.args[2] == c && n.month == month;
    });
    // Room for the new item at the front: 49 stay, the oldest go.
    if (news.size() >= static_cast<std::size_t>(NewsCapacity)) news.resize(NewsCapacity - 1);
    NewsItem item;
    item.kind = kind;
    item.args = {a, b, c};
    item.month = month;
    news.insert(news.begin(), item);
    gm.newsCount = static_cast<int32_t>(news.size());
    gm.newsUnread = true;
    GlobalRegistry::Send(GlobalRegistry::statusBar, GlobalRegistry::NewsBadgeMessage);
}

void HistoryTurnSteps::AddEvent(GameManager& gm, int kind, int a, int b, int c, int month) {
    if (!gm.eventLog.allocated()) return;
    auto& log = gm.eventLog;
    const int capacity = static_cast<int>(log.size());
    gm.eventCount = std::clamp(gm.eventCount, 0, capacity);
    if (gm.eventCount >= capacity) gm.eventCount = capacity - 1;
    // The records stay in place; only their values move one entry down.
    for (int i = gm.eventCount; i >= 1; --i) {
        log[i].kind = log[i - 1].kind;
        log[i].args = log[i - 1].args;
        log[i].month = log[i - 1].month;
    }
    log[0].kind = kind;
    log[0].args = {a, b, c};
    log[0].month = month;
    gm.eventCount += 1;
    Saturating::Add(gm.eventUnread, 1);
}

void HistoryTurnSteps::DropOldNews(GameManager& gm) {
    const int32_t oldest = gm.currentMonth - 4;
    std::erase_if(gm.news, [&](const NewsItem& n) { return n.month < oldest; });
    gm.newsCount = static_cast<int32_t>(gm.news.size());
}

void HistoryTurnSteps::TrimEventLog(GameManager& gm) {
    if (!gm.eventLog.allocated()) return;
    const int32_t oldest = gm.currentMonth - 24;
    const int count = std::clamp(gm.eventCount, 0, static_cast<int>(gm.eventLog.size()));
    for (int i = 0; i < count; ++i) {
        if (gm.eventLog[i].month < oldest) {
            gm.eventCount = i;
            return;
        }
    }
}

void HistoryTurnSteps::ShiftWorldHistory(GameManager& gm) {
    if (!gm.airports.allocated()) return;
    for (int k = HistoryMonths - 1; k >= 1; --k) {
        gm.economyHistory[k] = gm.economyHistory[k - 1];
        gm.fuelPriceHistory[k] = gm.fuelPriceHistory[k - 1];
    }
    gm.fuelPriceHistory[0] = gm.fuelPrice;
    // The world economy index: a mean over every airport slot, in ascending order.
    float sum = 0.0f;
    for (int i = 0; i < AirportSlots; ++i) {
        const Airport& airport = gm.airports[i];
        sum += std::pow(airport.demandAScaled + airport.demandBScaled, 1.4f);
    }
    gm.economyHistory[0] = sum / static_cast<float>(AirportSlots);
}
