#include "reports/ReportScreens.h"

#include "reports/AutoSizeNotice.h"
#include "reports/CompanyReportScreen.h"
#include "reports/CostItemPanel.h"
#include "reports/FinanceReportScreen.h"
#include "reports/FuelStockPanel.h"
#include "reports/InfoHintPanel.h"
#include "reports/MonthReportScreen.h"
#include "reports/RegionOverview.h"

void ReportScreens::Register() {
    MonthReportScreen::RegisterPrefab();
    FinanceReportScreen::RegisterPrefab();
    CompanyReportScreen::RegisterPrefab();
    AutoSizeNotice::RegisterPrefab();
    RegionOverview::RegisterPrefab();
    FuelStockPanel::RegisterPrefab();
    CostItemPanel::RegisterPrefab();
    InfoHintPanel::RegisterPrefab();
}
