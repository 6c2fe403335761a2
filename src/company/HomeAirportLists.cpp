/*
 * Turns the world's airport, country and region data into three sorted lists without storing the
 * lists themselves. Recount fills the counts and ranks; the other members then find an entry by
 * scanning for its rank. Selectable and the names are read from the world, so Recount must run
 * again after a change to them and before the next lookup.
 */
#include "company/HomeAirportLists.h"

#include "actions/company/SetHomeAirport.h"
#include "state/GameManager.h"
#include "ui/NameCollation.h"

bool HomeAirportLists::Selectable(const GameManager& gm, int a) { return SetHomeAirport::Allowed(gm, a); }

// A country whose region is not valid also gives -1, so a result of 0 or more has a region that
// can serve as an index.
int HomeAirportLists::CountryOf(const GameManager& gm, int a) {
    if (a < 0 || a >= Airports) return -1;
    const int c = gm.airports[static_cast<size_t>(a)].country;
    return c >= 0 && c < Countries && RegionOf(gm, c) >= 0 ? c : -1;
}

int HomeAirportLists::RegionOf(const GameManager& gm, int c) {
    if (c < 0 || c >= Countries) return -1;
    const int r = gm.countryRegion[static_cast<size_t>(c)];
    return r >= 0 && r < Regions ? r : -1;
}

void HomeAirportLists::Recount(const GameManager& gm) {
    regionCountryCount.fill(0);
    countryAirportCount.fill(0);
    countryRank.fill(0);
    airportRank.fill(0);
    regionRow.fill(0);
    // Airports are counted before countries, because a region counts only the countries that came
    // out with at least one airport. The index is not checked here: Selectable must imply a valid
    // country.
    for (int a = 0; a < Airports; ++a)
        if (Selectable(gm, a)) ++countryAirportCount[static_cast<size_t>(CountryOf(gm, a))];
    for (int c = 0; c < Countries; ++c)
        if (countryAirportCount[static_cast<size_t>(c)] > 0) ++regionCountryCount[static_cast<size_t>(RegionOf(gm, c))];

    auto after = [&](const std::string& x, const std::string& y) { return NameCollation::Compare(x, y, gm.language) > 0; };
    // Each pair is compared once, and the later name's rank goes up by one, so a rank ends as the
    // number of names ahead of it. With B at index 3, A at 7 and B at 9, the ranks become 1, 0 and
    // 2.
    for (int l = 0; l < Countries; ++l) {
        if (countryAirportCount[static_cast<size_t>(l)] == 0) continue;
        for (int m = l + 1; m < Countries; ++m) {
            if (countryAirportCount[static_cast<size_t>(m)] == 0 || RegionOf(gm, l) != RegionOf(gm, m)) continue;
            const bool lAfter = after(gm.countryNames[static_cast<size_t>(l)], gm.countryNames[static_cast<size_t>(m)]);
            ++countryRank[static_cast<size_t>(lAfter ? l : m)];
        }
    }
    for (int l = 0; l < Airports; ++l) {
        if (!Selectable(gm, l)) continue;
        for (int m = l + 1; m < Airports; ++m) {
            if (!Selectable(gm, m) || CountryOf(gm, l) != CountryOf(gm, m)) continue;
            const bool lAfter = after(gm.airports[static_cast<size_t>(l)].name, gm.airports[static_cast<size_t>(m)].name);
            ++airportRank[static_cast<size_t>(lAfter ? l : m)];
        }
    }
    // If only regions 0, 2 and 3 have countries, they get rows 0, 1 and 2. An unlisted region
    // keeps 0, so its count must be checked before its row is used.
    int row = 0;
    for (int r = 0; r < Regions; ++r)
        if (regionCountryCount[static_cast<size_t>(r)] > 0) regionRow[static_cast<size_t>(r)] = row++;
}

int HomeAirportLists::FirstRegion() const {
    for (int r = 0; r < Regions; ++r)
        if (regionCountryCount[static_cast<size_t>(r)] > 0) return r;
    return 0;
}

int HomeAirportLists::CountryAt(const GameManager& gm, int region, int rank) const {
    for (int c = 0; c < Countries; ++c)
        if (countryAirportCount[static_cast<size_t>(c)] > 0 && RegionOf(gm, c) == region &&
            countryRank[static_cast<size_t>(c)] == rank)
            return c;
    return -1;
}

// A country of -1 matches no selectable airport and gives -1, so the result of a failed CountryAt
// can be passed straight in.
int HomeAirportLists::AirportAt(const GameManager& gm, int country, int rank) const {
    for (int a = 0; a < Airports; ++a)
        if (Selectable(gm, a) && CountryOf(gm, a) == country && airportRank[static_cast<size_t>(a)] == rank) return a;
    return -1;
}

std::vector<int> HomeAirportLists::ListedRegions() const {
    std::vector<int> out;
    for (int r = 0; r < Regions; ++r)
        if (regionCountryCount[static_cast<size_t>(r)] > 0) out.push_back(r);
    return out;
}

std::vector<int> HomeAirportLists::CountriesOf(const GameManager& gm, int region) const {
    std::vector<int> out;
    // A region out of range counts as empty, so the caller gets an empty list.
    const int n = region >= 0 && region < Regions ? regionCountryCount[static_cast<size_t>(region)] : 0;
    for (int p = 0; p < n; ++p)
        if (const int c = CountryAt(gm, region, p); c >= 0) out.push_back(c);
    return out;
}

std::vector<int> HomeAirportLists::AirportsOf(const GameManager& gm, int country) const {
    std::vector<int> out;
    const int n = country >= 0 && country < Countries ? countryAirportCount[static_cast<size_t>(country)] : 0;
    for (int p = 0; p < n; ++p)
        if (const int a = AirportAt(gm, country, p); a >= 0) out.push_back(a);
    return out;
}
