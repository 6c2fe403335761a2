/*
 * Supplies the pure month-report test with the dismissed month from the preferences and the
 * manager's current figures.
 */
#include "ui/MonthReportRule.h"

#include "engine/PlayerPrefs.h"
#include "state/GameManager.h"
#include "state/PrefKey.h"

bool MonthReportRule::IsDue(const GameManager& gm) {
    const int dismissed = engine::PlayerPrefs::GetInt(PrefKey::ReportMonth, PrefKey::ReportMonthDefault);
    return IsDue(dismissed, gm.currentMonth, gm.eventUnread, gm.periodOver);
}
