#pragma once

#include <string_view>
#include <vector>

// The prefab paths of the screens that the HUD, the status bar and the month
// end open by name. Each screen registers its prefab under its path; the folder
// in the path is the folder of its code.
namespace ScreenPaths {

// Reports.
inline constexpr std::string_view CompanyReport = "reports/CompanyReportScreen";
inline constexpr std::string_view FinanceReport = "reports/FinanceReportScreen";
inline constexpr std::string_view RivalRanking = "reports/RivalRankingScreen";
inline constexpr std::string_view MonthReport = "reports/MonthReportScreen";
inline constexpr std::string_view NewsList = "reports/NewsListScreen";
// The world's news as a strip of cards, and the pictures of the picture
// server as a looping strip (what the title's picture button opens).
inline constexpr std::string_view NewsCarousel = "reports/NewsCarousel";
inline constexpr std::string_view PictureViewer = "reports/RemoteImageCarousel";
inline constexpr std::string_view RegionalOverview = "reports/RegionalOverview";
// The fuel trade, the cost items and the notice about a route being planned.
inline constexpr std::string_view FuelStock = "reports/FuelStockPanel";
inline constexpr std::string_view CostItems = "reports/CostItemPanel";
inline constexpr std::string_view RouteNotice = "reports/InfoHintPanel";
// The help window every screen's help button opens on its topic (GameManager::screens.helpTopic).
inline constexpr std::string_view HelpNotice = "reports/AutoSizeNotice";
// The closing presentation of the player's company when the game period ends.
inline constexpr std::string_view PeriodEnd = "reports/CompanyProfilePanel";
// Airports, routes and fleet.
inline constexpr std::string_view CompanyAirportList = "ui/CompanyAirportList";
inline constexpr std::string_view OwnedAirportList = "map/OwnedAirportList";
inline constexpr std::string_view RouteList = "routes/RouteListScreen";
// A new route: the plan's check of a direct route and of a route with a stop,
// the aircraft assignment, the flights and fares of a leg, the service
// options (which open the route); an existing route's information, its chart
// and the routes flown on its pair; editing several routes at once.
inline constexpr std::string_view RoutePlan = "routes/RoutePlanScreen";
inline constexpr std::string_view RoutePlanB = "routes/RoutePlanScreenB";
inline constexpr std::string_view NewRoute = "routes/NewRouteScreen";
inline constexpr std::string_view RouteSetup = "routes/RouteSetupScreen";
inline constexpr std::string_view MultiLegRoute = "routes/MultiLegRouteScreen";
inline constexpr std::string_view RouteInfo = "routes/RouteInfoScreen";
inline constexpr std::string_view CompanyRoutes = "reports/CompanyRoutesPanel";
inline constexpr std::string_view RouteBatchEdit = "routes/RouteBatchEditScreen";
inline constexpr std::string_view RouteChart = "routes/RouteChartScreen";
// The fleet: by type, the list of one type or of every type of a kind (a
// news entry about a type opens it too), and the detail of one aircraft.
inline constexpr std::string_view AircraftDetail = "fleet/AircraftDetailScreen";
inline constexpr std::string_view FleetByType = "fleet/FleetByTypeList";
inline constexpr std::string_view FleetList = "fleet/FleetListScreen";
inline constexpr std::string_view AircraftPurchase = "fleet/AircraftPurchaseScreen";
inline constexpr std::string_view AircraftShop = "fleet/AircraftShopScreen";
// An airport of the player's: the overlay over the map with its slots and
// facilities and the airport's details, and the screens and dialogs it opens
// (slots, facilities, the switches, buying an airport, the owned airport's
// fees, sale and name, the online acquisition, its businesses, its upgrade,
// the companies that hold slots there).
inline constexpr std::string_view AirportView = "company/AirportView";
inline constexpr std::string_view AirportEntry = "company/AirportEntryScreen";
inline constexpr std::string_view AirportFacility = "company/AirportFacilityScreen";
inline constexpr std::string_view AirportToggle = "company/AirportToggleDialog";
inline constexpr std::string_view AirportPurchase = "company/AirportPurchaseDialog";
inline constexpr std::string_view OwnedAirport = "company/AirportScreen";
inline constexpr std::string_view AirportAcquire = "company/AirportAcquireDialog";
inline constexpr std::string_view AirportTrade = "company/AirportTradeScreen";
inline constexpr std::string_view AirportUpgrade = "company/AirportUpgradeDialog";
inline constexpr std::string_view AirportCompanies = "reports/DetailListPopup";
// The company.
inline constexpr std::string_view Staff = "company/StaffScreen";
// The milestones whose rewards the player claims (the HUD's reward badge opens it).
inline constexpr std::string_view MilestoneRewards = "company/MilestoneRewardScreen";
inline constexpr std::string_view CompanyList = "company/CompanyListScreen";
inline constexpr std::string_view LiveryEditor = "company/LiveryEditor";
// The game around it.
inline constexpr std::string_view Tutorial = "ui/Tutorial";
inline constexpr std::string_view Settings = "ui/SettingsScreen";
inline constexpr std::string_view Information = "ui/InformationScreen";
inline constexpr std::string_view SaveLoad = "services/SaveLoadScreen";
inline constexpr std::string_view RecordEntry = "services/RecordEntryScreen";
inline constexpr std::string_view HelpPage = "ui/WebPageScreen";
inline constexpr std::string_view Shop = "services/ShopPanel";
// The airlines to view over the map, while a rival is viewed.
inline constexpr std::string_view CompanyPicker = "map/CompanyPickerList";
// The entries the game server offers for online play (from the title), and
// the online game's menu (in the scene a joined entry leads to).
inline constexpr std::string_view OnlineEntryList = "services/OnlineEntryListScreen";
inline constexpr std::string_view OnlineMenu = "services/OnlineMenuScreen";
// The month-transition window over the map after each month end.
inline constexpr std::string_view MonthTransition = "map/MapViewController";

// The screens above that are not built yet. Opening one shows the notice
// "Not available yet" instead; the work that builds a screen registers its
// prefab and takes its path off this list (a test keeps the two apart).
const std::vector<std::string_view>& NotBuiltYet();
bool IsNotBuiltYet(std::string_view path);

}  // namespace ScreenPaths
