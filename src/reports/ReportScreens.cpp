/*
 * Registers the prefabs of the report screens by calling the static RegisterPrefab of the class
 * that owns it, so this code knows no paths or builder functions itself.
 */
#include "reports/ReportScreens.h"

#include "reports/AutoSizeNotice.h"
#include "reports/CompanyProfilePanel.h"
#include "reports/CompanyReportScreen.h"
#include "reports/CompanyRoutesPanel.h"
#include "reports/CostItemPanel.h"
#include "reports/DetailListPopup.h"
#include "reports/FinanceReportScreen.h"
#include "reports/FuelStockPanel.h"
#include "reports/InfoHintPanel.h"
#include "reports/MonthReportScreen.h"
#include "reports/NewsCarousel.h"
#include "reports/RecordListScreen.h"
#include "reports/RegionOverview.h"
#include "reports/RemoteImageCarousel.h"
#include "reports/RivalRankingScreen.h"

// Must run before one of these screens is opened by its resource path.
// RivalRankingScreen::RegisterPrefab, for one, hands Resources its PrefabPath and its BuildScreen
// function.
void ReportScreens::Register() {
    MonthReportScreen::RegisterPrefab();
    FinanceReportScreen::RegisterPrefab();
    CompanyReportScreen::RegisterPrefab();
    AutoSizeNotice::RegisterPrefab();
    RegionOverview::RegisterPrefab();
    FuelStockPanel::RegisterPrefab();
    CostItemPanel::RegisterPrefab();
    InfoHintPanel::RegisterPrefab();
    RivalRankingScreen::RegisterPrefab();
    CompanyRoutesPanel::RegisterPrefab();
    DetailListPopup::RegisterPrefab();
    NewsCarousel::RegisterPrefab();
    RecordListScreen::RegisterPrefab();
    RemoteImageCarousel::RegisterPrefab();
    CompanyProfilePanel::RegisterPrefab();
}
