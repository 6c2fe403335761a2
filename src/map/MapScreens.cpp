#include "map/MapScreens.h"

#include "map/AirportFilterScreen.h"
#include "map/CompanyPickerList.h"
#include "map/GlobePrefabs.h"
#include "map/MapViewController.h"
#include "map/OwnedAirportList.h"

void MapScreens::Register() {
    GlobePrefabs::Register();
    MapViewController::RegisterPrefab();
    CompanyPickerList::RegisterPrefabs();
    AirportFilterScreen::RegisterPrefab();
    OwnedAirportList::RegisterPrefab();
}
