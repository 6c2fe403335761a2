#include "persistence/SaveText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ctime>

using namespace GameConstants;

namespace save {

int32_t FleetCapacity(int company) { return company == PlayerCompany ? PlayerFleetCapacity : RivalFleetCapacity; }
int32_t RouteCapacity(int company) { return company == PlayerCompany ? PlayerRouteCapacity : RivalRouteCapacity; }

// ---- value forms ----

std::string FormatFloat(float value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
    // The shortest digits that read back as the same float (at most nine): a
    // save keeps every figure exactly. Fixed notation for decimal exponents
    // between -5 and 7 (both excluded), else 1.2345678E+07 / 1E-05.
    char buf[64];
    const auto sci = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
    const std::string_view s(buf, static_cast<std::size_t>(sci.ptr - buf));
    const std::size_t e = s.find('e');
    int exponent = 0;
    std::from_chars(s.data() + e + (s[e + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
    if (exponent > -5 && exponent < 7) {
        const auto fixed = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
        return std::string(buf, fixed.ptr);
    }
    std::string out(s.substr(0, e));
    out += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
    return out;
}

// Local date and time, always as MM/dd/yyyy HH:mm:ss whatever the locale.
std::string FormatDateTime(std::chrono::system_clock::time_point time) {
    const std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900,
                  tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

namespace {

std::string_view Trim(std::string_view s) {
    const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    return s;
}

template <class T>
bool ParseInteger(std::string_view s, T& out) {
    s = Trim(s);
    if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.remove_prefix(1);
    if (s.empty()) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

bool ParseFloat(std::string_view s, float& out) {
    s = Trim(s);
    bool negative = false;
    std::string_view body = s;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    if (EqualsIgnoreCase(body, "Infinity")) {
        out = negative ? -INFINITY : INFINITY;
        return true;
    }
    if (s.size() > 1 && s[0] == '+' && s[1] != '-') s.remove_prefix(1);
    if (s.empty()) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out, std::chars_format::general);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool ParseBool(std::string_view s, bool& out) {
    s = Trim(s);
    if (EqualsIgnoreCase(s, "true")) {
        out = true;
        return true;
    }
    if (EqualsIgnoreCase(s, "false")) {
        out = false;
        return true;
    }
    return false;
}

bool ParseDateTime(std::string_view s, std::chrono::system_clock::time_point& out) {
    s = Trim(s);
    // MM/dd/yyyy HH:mm:ss
    if (s.size() != 19 || s[2] != '/' || s[5] != '/' || s[10] != ' ' || s[13] != ':' || s[16] != ':') return false;
    int v[6];
    const std::size_t at[6] = {0, 3, 6, 11, 14, 17};
    const std::size_t len[6] = {2, 2, 4, 2, 2, 2};
    for (int i = 0; i < 6; ++i) {
        const std::string_view part = s.substr(at[i], len[i]);
        if (part.find_first_not_of("0123456789") != std::string_view::npos) return false;
        std::from_chars(part.data(), part.data() + part.size(), v[i]);
    }
    if (v[0] < 1 || v[0] > 12 || v[1] < 1 || v[1] > 31 || v[3] > 23 || v[4] > 59 || v[5] > 60) return false;
    std::tm tm{};
    tm.tm_mon = v[0] - 1;
    tm.tm_mday = v[1];
    tm.tm_year = v[2] - 1900;
    tm.tm_hour = v[3];
    tm.tm_min = v[4];
    tm.tm_sec = v[5];
    tm.tm_isdst = -1;
    const std::time_t t = std::mktime(&tm);
    // mktime normalises the fields: a date it carries past year 9999 would not be written back in this form.
    if (t == static_cast<std::time_t>(-1) || tm.tm_year + 1900 > 9999) return false;
    out = std::chrono::system_clock::from_time_t(t);
    return true;
}

// ---- the two walkers ----

class TextWriter {
public:
    static constexpr bool reading = false;
    explicit TextWriter(std::string& out) : out_(out) {}

    void Section(const char*) {}
    void Int(int32_t& v) { Put(std::to_string(v)); }
    void Long(int64_t& v) { Put(std::to_string(v)); }
    void Float(float& v) { Put(FormatFloat(v)); }
    void Bool(bool& v) { Put(v ? "True" : "False"); }
    void DateTime(std::chrono::system_clock::time_point& v) { Put(FormatDateTime(v)); }
    void Text(std::string& v) {
        if (v.find(SaveSeparator) == std::string::npos) {
            Put(v);
            return;
        }
        std::string clean = v;
        for (std::size_t at; (at = clean.find(SaveSeparator)) != std::string::npos;)
            clean.erase(at, SaveSeparator.size());
        Put(clean);
    }
    bool Count(int32_t& v, int32_t, const char*) {
        Int(v);
        return true;
    }
    bool Index(int32_t&, int32_t, int32_t, const char*) { return true; }
    bool ok() const { return true; }
    bool AtEnd() const { return false; }

private:
    void Put(std::string_view s) {
        if (!first_) out_ += SaveSeparator;
        first_ = false;
        out_ += s;
    }
    std::string& out_;
    bool first_ = true;
};

class TextReader {
public:
    static constexpr bool reading = true;
    explicit TextReader(std::string_view text) : text_(text) {}

    void Section(const char* name) { section_ = name; }
    void Int(int32_t& v) { Field(v, ParseInteger<int32_t>, "a whole number"); }
    void Long(int64_t& v) { Field(v, ParseInteger<int64_t>, "a whole number"); }
    void Float(float& v) { Field(v, ParseFloat, "a number"); }
    void Bool(bool& v) { Field(v, ParseBool, "True or False"); }
    void DateTime(std::chrono::system_clock::time_point& v) { Field(v, ParseDateTime, "a date and time"); }
    void Text(std::string& v) {
        std::string_view s;
        if (Next(s)) v.assign(s);
    }
    // A count read from the file must lie within 0..max before anything uses it;
    // a failed read leaves 0, so the loops it bounds do not run.
    bool Count(int32_t& v, int32_t max, const char* what) {
        Int(v);
        if (!ok()) {
            v = 0;
            return false;
        }
        if (v < 0 || v > max) {
            Fail(std::to_string(v) + " " + what + " where at most " + std::to_string(max) + " fit");
            v = 0;
            return false;
        }
        return true;
    }
    bool Index(int32_t& v, int32_t min, int32_t max, const char* what) {
        if (!ok()) return false;
        if (v < min || v > max) {
            Fail(std::string(what) + " " + std::to_string(v) + " is outside " + std::to_string(min) + ".." +
                 std::to_string(max));
            return false;
        }
        return true;
    }
    bool ok() const { return error_.empty(); }
    bool AtEnd() const { return ended_; }
    const std::string& error() const { return error_; }
    long long fieldNumber() const { return field_; }

private:
    bool Next(std::string_view& s) {
        if (!ok()) return false;
        if (ended_) {
            Fail("the text ends early");
            return false;
        }
        const std::size_t at = text_.find(SaveSeparator, pos_);
        if (at == std::string_view::npos) {
            s = text_.substr(pos_);
            ended_ = true;
        } else {
            s = text_.substr(pos_, at - pos_);
            pos_ = at + SaveSeparator.size();
        }
        ++field_;
        return true;
    }
    template <class T, class P>
    void Field(T& v, P parse, const char* kind) {
        std::string_view s;
        if (!Next(s)) return;
        if (!parse(s, v)) {
            std::string shown(s.substr(0, 24));
            for (char& c : shown)
                if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) c = '?';
            Fail("\"" + shown + (s.size() > 24 ? "..." : "") + "\" is not " + kind);
        }
    }
    void Fail(const std::string& why) {
        if (!ok()) return;
        error_ = "field " + std::to_string(field_ - 1) + " (" + section_ + "): " + why;
    }

    std::string_view text_;
    std::size_t pos_ = 0;
    bool ended_ = false;
    long long field_ = 0;
    std::string section_ = "version";
    std::string error_;
};

// ---- the layout ----

template <class Io>
void WalkHeader(Io& io, SaveData& d) {
    io.Section("header");
    io.DateTime(d.saveTime);
    io.Int(d.currentMonth);
    io.Int(d.scenarioChoice);
    io.Text(d.playerName);
    io.Int(d.endMonth);
    io.Int(d.tutorialDone);
    io.Int(d.customStart);
    io.Int(d.firstRivalIndex);
    io.Int(d.rivalCount);
    io.Count(d.companyCount, CompanyCapacity, "companies");
    io.Int(d.gameSetupB);
    io.Int(d.periodStartYear);
    io.Int(d.periodEndYear);
    io.Int(d.preRunYears);
    io.Int(d.airportsInPlay);
    io.Float(d.economyGrowth);
    io.Int(d.recessionActive);
    io.Int(d.recessionStartMonth);
    io.Int(d.recessionLength);
    io.Int(d.recoveryLength);
    io.Float(d.fuelPrice);
    io.Float(d.fuelPriceTrend);
    io.Int(d.fuelShockActive);
    io.Int(d.fuelShockStartMonth);
    io.Int(d.fuelShockLength);
}

template <class Io>
void WalkAirportState(Io& io, AirportState& s) {
    io.Int(s.owner);
    io.Index(s.owner, 0, CompanyCapacity, "airport owner");
    for (int32_t* v : {&s.level,
                       &s.upgradeParityFlag,
                       &s.assetValueFour,
                       &s.sizeTier,
                       &s.capacity,
                       &s.slotsHeld,
                       &s.passengersThrough,
                       &s.freightThrough,
                       &s.routeEnds,
                       &s.slotFee,
                       &s.figureG,
                       &s.facilityBPrice,
                       &s.facilityAPrice,
                       &s.facilityCPrice,
                       &s.facilityDPrice,
                       &s.maintenanceBasePrice,
                       &s.facilityEPrice,
                       &s.slotIncome,
                       &s.facilityBIncome,
                       &s.facilityAIncome,
                       &s.facilityCIncome,
                       &s.facilityEIncome,
                       &s.maintenanceBaseIncome,
                       &s.facilityDIncome,
                       &s.otherIncome,
                       &s.figureH})
        io.Int(*v);
    io.Text(s.textA);
    io.Text(s.textB);
    for (int32_t* v :
         {&s.figureI, &s.upgradeDueMonth, &s.figureJ, &s.lastUpgradeMonth, &s.upgradeCountdown, &s.busyMonths})
        io.Int(*v);
}

template <class Io>
void WalkCompanyValues(Io& io, CompanyValues& v) {
    io.Text(v.name);
    for (auto& row : v.classTable)
        for (int32_t& x : row) io.Int(x);
    io.Int(v.logo);
    io.Long(v.money);
    io.Long(v.value);
    io.Int(v.homeAirport);
    io.Index(v.homeAirport, 0, AirportSlots - 1, "home airport");
    for (int r = 0; r < RegionCount; ++r) {
        io.Float(v.regionFloat[r]);
        io.Int(v.regionStaffLevel[r]);
    }
    io.Float(v.floatA);
    io.Int(v.staffLevel);
    io.Float(v.fuelStock);
    io.Int(v.fuelStockPrice);
    io.Int(v.intA);
    io.Int(v.intB);
    for (int32_t& x : v.costItemPrice) io.Int(x);
    for (int32_t& x : v.costItemQuantity) io.Int(x);
}

template <class Io>
void WalkCompanyRecord(Io& io, Company& c, int32_t version) {
    io.Int(c.active);
    io.Int(c.level);
    for (int32_t& r : c.ranks) io.Int(r);
    io.Int(c.grade);
    io.Int(c.counterB);
    io.Int(c.onlineSlotCount);
    if (version > 135) io.Int(c.autoAssign);
    for (int j = 0; j < HistoryMonths; ++j) {
        io.Long(c.valueHistory[j]);
        io.Int(c.passengerHistory[j]);
        io.Int(c.freightHistory[j]);
    }
    for (int j = 0; j < 2; ++j) {
        io.Long(c.monthEndCash[j]);
        for (auto line : Company::pairLines) {
            if (line == &Company::depreciation && version <= 100) continue;
            io.Int((c.*line)[j]);
        }
    }
    io.Int(c.fuelSaving);
    io.Int(c.maintenanceSaving);
    io.Long(c.ownedAirportValue);
    io.Int(c.takeoverMark);
    io.Int(c.landingWins);
    io.Int(c.sceneVisits);
    if (version > 129) io.Int(c.monthProfit);
    io.Int(c.freightEnabled);
}

template <class Io>
void WalkCompanyAirport(Io& io, CompanyAirport& a) {
    io.Int(a.slots);
    io.Int(a.weeklyFlights);
    io.Int(a.facilityA);
    io.Float(a.utilisationA);
    io.Int(a.facilityB);
    io.Float(a.utilisationB);
    for (int32_t* v :
         {&a.facilityC, &a.facilityD, &a.maintenanceBase, &a.facilityE, &a.businessA, &a.businessB, &a.businessC,
          &a.businessAIncome, &a.businessBIncome, &a.businessCIncome, &a.traffic, &a.freightTraffic, &a.routeCount})
        io.Int(*v);
}

template <class Io>
void WalkAircraft(Io& io, Aircraft& a) {
    io.Int(a.id);
    io.Int(a.typeIndex);
    io.Index(a.typeIndex, 0, AircraftTypeCount - 1, "aircraft type");
    for (int32_t* v :
         {&a.deliveryMonths, &a.bookValue, &a.serviceLifeMonths, &a.condition, &a.engineOption, &a.extraOption})
        io.Int(*v);
    for (int k = 0; k < SeatClassCount; ++k) {
        io.Int(a.seats[k]);
        io.Int(a.seatPitch[k]);
        io.Int(a.classC[k]);
    }
    io.Int(a.routeSerial);
    io.Int(a.range);
    io.Float(a.speed);
    io.Float(a.fuelEfficiency);
    io.Int(a.leaseRate);
    io.Int(a.refitMonth);
}

template <class Io>
void WalkRoute(Io& io, Route& r, RouteSnapshot& s, int32_t version) {
    io.Int(r.serial);
    io.Int(r.kind);
    io.Index(r.kind, 0, 1, "route kind");
    io.Int(r.weeklyFlights);
    io.Int(r.serviceOption);
    io.Long(r.money);
    io.Int(r.serviceSpend);
    io.Float(r.serviceLevel);
    io.Int(r.quality);
    io.Int(r.openMonth);
    io.Int(r.legIndex);
    if (version > 129) io.Int(r.userTag);
    for (int j = 0; j < 2; ++j) {
        io.Int(r.airports[j]);
        io.Index(r.airports[j], 0, AirportSlots - 1, "route airport");
        io.Int(r.pairB[j]);
    }
    for (int32_t& id : r.aircraftIds) io.Int(id);
    for (int k = 0; k < SeatClassCount; ++k) {
        io.Int(r.fares[k]);
        io.Int(r.classValues[k]);
        io.Int(r.loadFactor[k]);
    }
    for (int j = 0; j < RouteHistoryMonths; ++j) {
        io.Int(r.trafficHistory[j]);
        io.Int(r.resultHistory[j]);
    }
    for (int32_t& v : s.values) io.Int(v);
    io.Int(s.count);
}

template <class Io>
void WalkCompany(Io& io, CompanyBlock& b, int company, int32_t version) {
    io.Section("company values");
    WalkCompanyValues(io, b.values);
    io.Section("company record");
    WalkCompanyRecord(io, b.record, version);
    io.Section("company airports");
    b.airports.resize(AirportSlots);
    for (CompanyAirport& a : b.airports) WalkCompanyAirport(io, a);
    io.Section("fleet");
    io.Count(b.fleetCount, FleetCapacity(company), "aircraft");
    b.fleet.resize(static_cast<std::size_t>(b.fleetCount));
    for (Aircraft& a : b.fleet) {
        if (!io.ok()) break;
        WalkAircraft(io, a);
    }
    io.Section("routes");
    io.Count(b.routeCount, RouteCapacity(company), "routes");
    b.routes.resize(static_cast<std::size_t>(b.routeCount));
    b.snapshots.resize(static_cast<std::size_t>(b.routeCount));
    for (int r = 0; r < b.routeCount && io.ok(); ++r) WalkRoute(io, b.routes[r], b.snapshots[r], version);
}

template <class Io>
void WalkTail(Io& io, SaveData& d) {
    io.Section("tail");
    io.Int(d.startMonth);
    io.Bool(d.periodOver);
    for (int32_t& v : d.seasonalEventTargets) io.Int(v);
    for (float& v : d.seasonalEventValues) io.Float(v);
    for (AirportEntry& a : d.airports) {
        io.Float(a.demandAScaled);
        io.Float(a.demandBScaled);
        io.Int(a.onlineValue);
    }
    for (CompanyBlock& b : d.companies) {
        if (!io.ok()) break;
        Company& c = b.record;
        for (int32_t& v : c.previousRanks) io.Int(v);
        io.Int(c.reserveCash);
        io.Float(c.fuelUsed);
        io.Int(c.passengersCarried);
        io.Int(c.freightCarried);
        io.Long(c.profitBeforeLeases);
        io.Int(c.stockFuelValue);
        for (CompanyAirport& a : b.airports) io.Int(a.scratch);
        for (Route& r : b.routes) {
            for (int32_t& v : r.passengers) io.Int(v);
            for (int32_t& v : r.seatsOffered) io.Int(v);
        }
    }
}

template <class Io>
void Walk(Io& io, SaveData& d) {
    WalkHeader(io, d);

    io.Section("airports");
    d.airports.resize(AirportSlots);
    for (AirportEntry& a : d.airports) {
        io.Int(a.flag);
        io.Int(a.state);
        io.Float(a.demandA);
        io.Float(a.demandB);
        io.Float(a.scale);
        io.Int(a.growing);
    }
    io.Section("airport states");
    d.airportStates.resize(AirportSlots);
    for (AirportState& s : d.airportStates) WalkAirportState(io, s);

    d.companies.resize(static_cast<std::size_t>(io.ok() ? d.companyCount : 0));
    for (int c = 0; c < static_cast<int>(d.companies.size()) && io.ok(); ++c)
        WalkCompany(io, d.companies[c], c, d.version);

    io.Section("world histories");
    for (int j = 0; j < HistoryMonths; ++j) {
        io.Float(d.economyHistory[j]);
        io.Float(d.fuelPriceHistory[j]);
    }

    io.Section("event log");
    io.Count(d.eventCount, EventLogCapacity, "event-log entries");
    io.Int(d.eventUnread);
    d.events.resize(static_cast<std::size_t>(d.eventCount));
    for (EventEntry& e : d.events) {
        io.Int(e.kind);
        for (int32_t& v : e.args) io.Int(v);
        io.Text(e.text);
        io.Int(e.month);
    }

    io.Section("news");
    io.Count(d.newsCount, NewsCapacity, "news items");
    io.Bool(d.newsUnread);
    d.news.resize(static_cast<std::size_t>(d.newsCount));
    for (NewsItem& n : d.news) {
        io.Int(n.kind);
        for (int32_t& v : n.args) io.Int(v);
        io.Int(n.month);
    }

    io.Section("counters");
    for (int32_t& v : d.globalCounters) io.Int(v);

    d.hasTail = d.version > 136;
    if (d.hasTail) WalkTail(io, d);
}

}  // namespace

std::string Write(SaveData& data) {
    data.companyCount = static_cast<int32_t>(data.companies.size());
    data.eventCount = static_cast<int32_t>(data.events.size());
    data.newsCount = static_cast<int32_t>(data.news.size());
    for (CompanyBlock& b : data.companies) {
        b.fleetCount = static_cast<int32_t>(b.fleet.size());
        b.routeCount = static_cast<int32_t>(b.routes.size());
        b.snapshots.resize(b.routes.size());
        b.airports.resize(AirportSlots);
    }
    std::string out;
    out.reserve(64 * 1024 + data.companies.size() * 100 * 1024);
    TextWriter writer(out);
    writer.Int(data.version);
    Walk(writer, data);
    return out;
}

bool Read(std::string_view text, SaveData& out, std::string& reason) {
    out = SaveData{};
    TextReader reader(text);
    reader.Int(out.version);
    if (!reader.ok()) {
        reason = "not a saved game (its first field is not a version number)";
        return false;
    }
    if (out.version < OldestVersion) {
        reason = "a saved game of version " + std::to_string(out.version) + ", older than the oldest readable (" +
                 std::to_string(OldestVersion) + ")";
        return false;
    }
    if (out.version > FormatVersion) {
        reason = "a saved game of version " + std::to_string(out.version) + ", newer than this build reads (" +
                 std::to_string(FormatVersion) + ")";
        return false;
    }
    Walk(reader, out);
    if (!reader.ok()) {
        reason = reader.error();
        return false;
    }
    return true;
}

bool ReadHeader(std::string_view window, Header& out) {
    out = Header{};
    TextReader reader(window);
    reader.Int(out.version);
    if (!reader.ok() || out.version < OldestVersion) return false;
    reader.DateTime(out.saveTime);
    reader.Int(out.month);
    reader.Int(out.scenarioChoice);
    reader.Text(out.playerName);
    return reader.ok();
}

std::string Scramble(std::string_view plain, std::string_view key) {
    std::string out(plain.size(), '\0');
    unsigned char prev = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        const unsigned char k = key.empty() ? 0 : static_cast<unsigned char>(key[i % key.size()]);
        prev = static_cast<unsigned char>(prev ^ static_cast<unsigned char>(plain[i]) ^ k);
        out[i] = static_cast<char>(prev);
    }
    return out;
}

std::string Unscramble(std::string_view scrambled, std::string_view key) {
    std::string out(scrambled.size(), '\0');
    unsigned char prev = 0;
    for (std::size_t i = 0; i < scrambled.size(); ++i) {
        const unsigned char k = key.empty() ? 0 : static_cast<unsigned char>(key[i % key.size()]);
        const unsigned char c = static_cast<unsigned char>(scrambled[i]);
        out[i] = static_cast<char>(prev ^ c ^ k);
        prev = c;
    }
    return out;
}

}  // namespace save
