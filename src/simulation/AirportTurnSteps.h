#pragma once

// Airport capacity, upgrades, prices and owner income, and the companies' airport cells.
// Month-end steps, static; empty until they are built.
class AirportTurnSteps {
public:
    AirportTurnSteps() = delete;

    static void CompanyAirportPass();
    static void UpdateAirportCountdowns();
    static void AirportCompanyReview();
    static void TrimRivalFacilities();
    static void UpdateAirportFigures();
    static void RecountRouteEndpoints();
    static void CheckAirportCounters();
    static void RivalAirportPass();
    static void ResetAirportValues();
};
