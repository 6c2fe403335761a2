#include "reports/ReportScreens.h"

#include "reports/AutoSizeNotice.h"
#include "reports/CompanyReportScreen.h"
#include "reports/FinanceReportScreen.h"
#include "reports/MonthReportScreen.h"

void ReportScreens::Register() {
    MonthReportScreen::RegisterPrefab();
    FinanceReportScreen::RegisterPrefab();
    CompanyReportScreen::RegisterPrefab();
    AutoSizeNotice::RegisterPrefab();
}
