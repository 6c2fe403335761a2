#pragma once

// The prefabs of the report screens, registered under their resource paths:
// the month report, the finance report, the company report and the help notice.
class ReportScreens {
public:
    ReportScreens() = delete;
    static void Register();
};
