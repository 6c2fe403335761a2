// validate_assets <assets dir> [<fact tables dir>]
//
// Checks the game-data text assets and the place-name string table against the
// strict loading rules (a short line, a value that does not parse, too many lines
// or a missing final line separator are fatal) and against what the month turn
// and the screens need from the data. With the generator's fact tables (the
// folder of generate.mjs) it also checks the world against them: the busiest
// airports of the 1960s and of 2019 are in, a new 1960 game's busiest airports
// are those of the 1960s, and the airports that opened later start closed.
// Prints one line per broken rule, with file and line, and exits non-zero when
// any rule is broken.
//
// Standard library only: the build runs it as a test, before any game code.

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <locale>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// ------------------------------------------------------------------ constants

constexpr int kAirportSlots = 487;
constexpr int kAirportCount = 486;
constexpr int kCountryCount = 165;
constexpr int kRegionCount = 6;
constexpr int kTypeCount = 155;
constexpr int kWorldEventSlots = 100;
constexpr int kHomeAirport = 403;
constexpr int kPremiumType = 94;
constexpr int kLabelRows[13] = {9, 6, 8, 3, 1, 1, 1, 2, 1, 1, 1, 1, 1};
constexpr int kMaxDemandColumn = 951;     // x 0.75 x the 1.4 start-up growth stays within 999
// Rival homes: the home search asks for scaled demand A + B of 400, 500 or 600
// by difficulty and lowers its figure by 50 after every pass that finds
// nothing. Demand calibrated to the economy trend leaves only a handful of
// airports above 500, so the world needs a home for each of 24 rivals that the
// easiest search takes after one failed pass, and each region one of them at
// least (the markets that grew late, Asia's and Africa's, start small in 1960).
constexpr float kRivalHomeDemand = 350.0f;
constexpr int kRivalHomesPerRegion = 1;
constexpr int kRivalHomesInTheWorld = 24;
// The economy cycle holds its index, the mean over the airport slots of
// (scaled demand A + B) ^ 1.4, between 0.7 and 1 times this trend figure in
// January 1960; a new game must start inside that band.
constexpr float kEconomyTrend1960 = 2788.5f;
constexpr int kMaxPassengerTypesOnSale = 100;  // size of the on-sale type list
constexpr int kMaxTypesPerSeries = 12;          // cards of one purchase-list tab
constexpr int kMaxFreighterSeats = 132;         // rivals buy no larger freighter
constexpr int kRivalMinRange = 2700;            // rivals buy passenger types with more range
constexpr int kLongRange = 9800;                // a long-range aircraft for two-leg services
constexpr int kFirstFreightMonth = 61;          // rivals start to buy freighters
constexpr int kFirstLongRangeMonth = 120;       // from 1970 on, long-haul fleets can grow
constexpr int kLastCheckedMonth = 840;          // January 2030
constexpr int kLastOnSaleCheckMonth = 1200;

// Expansion price cap of the rivals by month; the lower cap of the harder
// difficulties for the first five years.
int RivalPriceCap(int month) {
    if (month > 600) return 400000;
    if (month > 480) return 350000;
    if (month > 360) return 300000;
    if (month > 240) return 250000;
    if (month > 120) return 200000;
    if (month > 60) return 150000;
    return 100000;
}

// ------------------------------------------------------------------ reporting

struct Report {
    int broken = 0;
    void Error(const std::string& file, int line, const std::string& what) {
        ++broken;
        std::cout << file;
        if (line > 0) std::cout << ":" << line;
        std::cout << ": " << what << "\n";
    }
};

// ------------------------------------------------------------------ parsing

bool ParseInt(const std::string& s, long long& out) {
    if (s.empty()) return false;
    size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
    if (i == s.size()) return false;
    for (size_t k = i; k < s.size(); ++k)
        if (s[k] < '0' || s[k] > '9') return false;
    errno = 0;
    char* end = nullptr;
    out = std::strtoll(s.c_str(), &end, 10);
    return errno == 0 && *end == '\0' && out >= INT32_MIN && out <= INT32_MAX;
}

// A decimal number with a point as the separator, no exponent, no locale.
bool ParseFloat(const std::string& s, double& out) {
    size_t i = (!s.empty() && (s[0] == '-' || s[0] == '+')) ? 1 : 0;
    bool digits = false, point = false;
    for (size_t k = i; k < s.size(); ++k) {
        if (s[k] >= '0' && s[k] <= '9') digits = true;
        else if (s[k] == '.' && !point) point = true;
        else return false;
    }
    if (!digits) return false;
    std::istringstream in(s);
    in.imbue(std::locale::classic());
    in >> out;
    return !in.fail() && std::isfinite(out);
}

// Characters kept for separators in saves and server traffic, and anything
// that would break a line: never inside a name.
std::string BadTextReason(const std::string& s) {
    for (unsigned char c : s) {
        if (c == '\t') return "a tab";
        if (c == '\n' || c == '\r') return "a line break";
        if (c < 0x20 || c == 0x7f) return "a control character";
        if (c == '`') return "a backtick";
        if (c == '|') return "a '|'";
        if (c == '^') return "a '^'";
        if (c == '~') return "a '~'";
    }
    // Well-formed UTF-8 (no overlong forms, no surrogates) and no C1 controls.
    for (size_t i = 0; i < s.size();) {
        unsigned char c = s[i];
        int n = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (n < 0 || (n > 0 && i + n >= s.size())) return "invalid UTF-8";
        unsigned cp = n == 0 ? c : n == 1 ? (c & 0x1f) : n == 2 ? (c & 0x0f) : (c & 0x07);
        for (int k = 1; k <= n; ++k) {
            unsigned char d = s[i + k];
            if ((d >> 6) != 2) return "invalid UTF-8";
            cp = (cp << 6) | (d & 0x3f);
        }
        if ((n == 1 && cp < 0x80) || (n == 2 && cp < 0x800) || (n == 3 && cp < 0x10000) || cp > 0x10ffff ||
            (cp >= 0xd800 && cp <= 0xdfff))
            return "invalid UTF-8";
        if (cp >= 0x80 && cp <= 0x9f) return "a control character";
        i += n + 1;
    }
    return {};
}

bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    text = ss.str();
    return true;
}

// One text asset, split the way the loader splits it: lines on "\n", fields on
// "\t", the piece after the last separator ignored (so it must be empty).
struct Table {
    std::string file;
    std::vector<std::vector<std::string>> rows;  // only rows that have all their columns
    std::vector<int> lineOf;                      // 1-based line of each kept row
};

Table ReadTable(const std::string& dir, const std::string& rel, size_t columns, size_t maxLines,
                Report& report) {
    Table t;
    t.file = rel;
    std::string text;
    if (!ReadFile(dir + "/" + rel, text)) {
        report.Error(rel, 0, "missing asset");
        return t;
    }
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t pos; (pos = text.find('\n', start)) != std::string::npos; start = pos + 1)
        lines.push_back(text.substr(start, pos - start));
    if (start < text.size())
        report.Error(rel, static_cast<int>(lines.size()) + 1,
                     "no line separator after the last line (the loader would drop it)");
    if (lines.size() > maxLines)
        report.Error(rel, static_cast<int>(maxLines) + 1,
                     "too many lines: " + std::to_string(lines.size()) + ", the table holds " +
                         std::to_string(maxLines));
    for (size_t i = 0; i < lines.size(); ++i) {
        std::vector<std::string> fields;
        size_t s = 0;
        for (size_t pos; (pos = lines[i].find('\t', s)) != std::string::npos; s = pos + 1)
            fields.push_back(lines[i].substr(s, pos - s));
        fields.push_back(lines[i].substr(s));
        const int line = static_cast<int>(i) + 1;
        if (fields.size() < columns) {
            report.Error(rel, line, "short line: " + std::to_string(fields.size()) + " fields, " +
                                        std::to_string(columns) + " needed");
            continue;
        }
        if (fields.size() > columns)
            report.Error(rel, line, "extra fields: " + std::to_string(fields.size()) + ", " +
                                        std::to_string(columns) + " expected");
        if (!lines[i].empty() && lines[i].back() == '\r')
            report.Error(rel, line, "carriage return at the end of the line");
        t.rows.push_back(std::move(fields));
        t.lineOf.push_back(line);
    }
    return t;
}

// Typed access to one row; records a parse error once per bad field.
struct Row {
    const Table& t;
    size_t r;
    Report& report;
    bool ok = true;

    int Int(size_t col, const char* what) {
        long long v = 0;
        if (!ParseInt(t.rows[r][col], v)) {
            Bad(col, what, "an integer");
            return 0;
        }
        return static_cast<int>(v);
    }
    float Float(size_t col, const char* what) {
        double v = 0;
        if (!ParseFloat(t.rows[r][col], v)) {
            Bad(col, what, "a decimal number");
            return 0;
        }
        return static_cast<float>(v);
    }
    const std::string& Text(size_t col, const char* what) {
        const std::string& s = t.rows[r][col];
        std::string why = BadTextReason(s);
        if (!why.empty()) Fail(std::string(what) + " contains " + why);
        return s;
    }
    void Fail(const std::string& msg) {
        ok = false;
        report.Error(t.file, t.lineOf[r], msg);
    }
    void Bad(size_t col, const char* what, const char* kind) {
        Fail("column " + std::to_string(col) + " (" + what + ") is not " + kind + ": \"" + t.rows[r][col] + "\"");
    }
};

// ------------------------------------------------------------------ records

struct Airport {
    int line = 0, country = -1, state = 0;
    float demandA = 0, demandB = 0, scale = 0;
    std::string code;
};

struct AircraftType {
    int line = 0, group = 0, series = 0, announce = 0, from = 0, until = 0, price = 0;
    int seats = 0, classes = 0, range = 0;
    float fuel = 0, speed = 0;
    std::string name;
    bool OnSale(int m) const { return from <= m && m < until; }
};

// ------------------------------------------------------------------ XML

// A small reader for the one shape the string tables have: a root element whose
// children are table elements whose children are text-only entries.
struct XmlEntry {
    std::string key, value;
    int line;
};
struct XmlTable {
    std::string name;
    std::vector<XmlEntry> entries;
    int line;
};

class XmlReader {
public:
    XmlReader(const std::string& file, const std::string& text, Report& report)
        : file_(file), s_(text), report_(report) {}

    bool Read(std::vector<XmlTable>& tables) {
        SkipProlog();
        std::string root;
        if (!OpenTag(root)) return Fail("no root element");
        for (;;) {
            SkipSpace();
            if (Peek("</")) {
                std::string close;
                if (!CloseTag(close) || close != root) return Fail("root element not closed properly");
                SkipMisc();
                if (p_ != s_.size()) return Fail("content after the root element");
                return ok_;
            }
            XmlTable t;
            t.line = line_;
            if (!OpenTag(t.name)) return Fail("expected a table element");
            for (;;) {
                SkipSpace();
                if (Peek("</")) {
                    std::string close;
                    if (!CloseTag(close) || close != t.name) return Fail("table element <" + t.name + "> not closed properly");
                    break;
                }
                XmlEntry e;
                e.line = line_;
                if (!OpenTag(e.key)) return Fail("expected an entry element in <" + t.name + ">");
                if (!Text(e.value)) return false;
                std::string close;
                if (!CloseTag(close) || close != e.key) return Fail("entry <" + e.key + "> not closed properly");
                t.entries.push_back(std::move(e));
            }
            tables.push_back(std::move(t));
        }
    }

private:
    bool Fail(const std::string& msg) {
        report_.Error(file_, line_, "XML: " + msg);
        ok_ = false;
        return false;
    }
    bool Peek(const char* lit) const { return s_.compare(p_, std::char_traits<char>::length(lit), lit) == 0; }
    void Advance(size_t n) {
        for (size_t i = 0; i < n && p_ < s_.size(); ++i, ++p_)
            if (s_[p_] == '\n') ++line_;
    }
    void SkipSpace() {
        while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\t' || s_[p_] == '\n' || s_[p_] == '\r')) Advance(1);
    }
    void SkipMisc() {
        for (;;) {
            SkipSpace();
            if (Peek("<!--")) {
                size_t end = s_.find("-->", p_);
                Advance(end == std::string::npos ? s_.size() : end + 3 - p_);
            } else {
                return;
            }
        }
    }
    void SkipProlog() {
        if (Peek("\xEF\xBB\xBF")) Advance(3);
        if (Peek("<?xml")) {
            size_t end = s_.find("?>", p_);
            Advance(end == std::string::npos ? s_.size() : end + 2 - p_);
        }
        SkipMisc();
    }
    static bool NameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
    static bool NameChar(char c) {
        return NameStart(c) || std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '.';
    }
    bool Name(std::string& out) {
        if (p_ >= s_.size() || !NameStart(s_[p_])) return false;
        size_t b = p_;
        while (p_ < s_.size() && NameChar(s_[p_])) ++p_;
        out = s_.substr(b, p_ - b);
        return true;
    }
    bool OpenTag(std::string& name) {
        if (!Peek("<") || Peek("</")) return false;
        Advance(1);
        if (!Name(name)) return Fail("bad element name");
        SkipSpace();
        if (!Peek(">")) return Fail("element <" + name + "> has attributes or is not closed with '>'");
        Advance(1);
        return true;
    }
    bool CloseTag(std::string& name) {
        if (!Peek("</")) return false;
        Advance(2);
        if (!Name(name)) return Fail("bad closing tag");
        SkipSpace();
        if (!Peek(">")) return Fail("closing tag </" + name + "> not closed with '>'");
        Advance(1);
        return true;
    }
    bool Text(std::string& out) {
        while (p_ < s_.size() && s_[p_] != '<') {
            char c = s_[p_];
            if (c == '&') {
                size_t end = s_.find(';', p_);
                if (end == std::string::npos || end - p_ > 8) return Fail("unterminated entity");
                std::string ent = s_.substr(p_ + 1, end - p_ - 1);
                if (ent == "amp") out += '&';
                else if (ent == "lt") out += '<';
                else if (ent == "gt") out += '>';
                else if (ent == "quot") out += '"';
                else if (ent == "apos") out += '\'';
                else return Fail("unknown entity &" + ent + ";");
                Advance(end + 1 - p_);
            } else if (c == '>') {
                return Fail("unescaped '>' in text");
            } else {
                out += c;
                Advance(1);
            }
        }
        if (p_ >= s_.size()) return Fail("unexpected end of document");
        return true;
    }

    std::string file_;
    const std::string& s_;
    Report& report_;
    size_t p_ = 0;
    int line_ = 1;
    bool ok_ = true;
};

// ------------------------------------------------------------------ checks

void CheckPlaceNames(const std::string& dir, int countryCount, int airportCount, Report& report) {
    const std::string rel = "strings/places.xml";
    std::string text;
    if (!ReadFile(dir + "/" + rel, text)) {
        report.Error(rel, 0, "missing asset");
        return;
    }
    std::vector<XmlTable> tables;
    XmlReader reader(rel, text, report);
    if (!reader.Read(tables)) return;

    auto check = [&](const char* element, const std::string& prefix, int count, const char* what) {
        const XmlTable* t = nullptr;
        for (const auto& x : tables)
            if (x.name == element) { t = &x; break; }
        if (!t) {
            report.Error(rel, 0, std::string("no <") + element + "> table");
            return;
        }
        std::set<std::string> seen;
        for (const auto& e : t->entries) {
            if (!seen.insert(e.key).second) report.Error(rel, e.line, "duplicate key <" + e.key + ">");
            long long idx = -1;
            if (e.key.compare(0, prefix.size(), prefix) != 0 || !ParseInt(e.key.substr(prefix.size()), idx) ||
                idx < 0 || idx >= count || e.key != prefix + std::to_string(idx))
                report.Error(rel, e.line, "key <" + e.key + "> is not a " + what + " key " + prefix + "0.." + prefix +
                                              std::to_string(count - 1));
            if (e.value.empty()) report.Error(rel, e.line, std::string("empty ") + what + " name <" + e.key + ">");
            std::string why = BadTextReason(e.value);
            if (!why.empty()) report.Error(rel, e.line, std::string(what) + " name <" + e.key + "> contains " + why);
        }
        for (int i = 0; i < count; ++i)
            if (!seen.count(prefix + std::to_string(i)))
                report.Error(rel, t->line, std::string("no name for ") + what + " " + std::to_string(i));
    };
    for (int language = 0; language < 8; ++language) {
        check(("Country" + std::to_string(language)).c_str(), "country_", countryCount, "country");
        check(("Airport" + std::to_string(language)).c_str(), "airport_", airportCount, "airport");
    }
}


// ------------------------------------------------------------------ facts

// A fact table of the generator: tab-separated, '#' starts a comment line.
std::vector<std::vector<std::string>> ReadFacts(const std::string& dir, const std::string& name, size_t columns,
                                                Report& report) {
    std::vector<std::vector<std::string>> rows;
    std::string text;
    if (!ReadFile(dir + "/" + name, text)) {
        report.Error(name, 0, "missing fact table");
        return rows;
    }
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); ++n) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> f;
        size_t s = 0;
        for (size_t pos; (pos = line.find('\t', s)) != std::string::npos; s = pos + 1) f.push_back(line.substr(s, pos - s));
        f.push_back(line.substr(s));
        if (f.size() != columns) {
            report.Error(name, n, std::to_string(f.size()) + " fields, " + std::to_string(columns) + " expected");
            continue;
        }
        rows.push_back(std::move(f));
    }
    return rows;
}

// A new January 1960 game must look like the air travel of the 1960s: of its 20
// busiest airports by scaled demand at least this many are among the 30
// busiest of the 1960s, the default home among them.
constexpr int kBusiestCompared = 20;
constexpr int kBusiestMatching = 12;

void CheckFacts(const std::string& dir, const std::vector<Airport>& airports, Report& report) {
    std::map<std::string, int> indexOf;
    for (size_t i = 0; i < airports.size(); ++i) indexOf[airports[i].code] = static_cast<int>(i);

    std::set<std::string> busiest1960s;
    for (const auto& f : ReadFacts(dir, "busiest_1960s.tsv", 4, report)) busiest1960s.insert(f[1]);
    std::vector<std::pair<double, std::string>> traffic;
    for (const auto& f : ReadFacts(dir, "airport_traffic.tsv", 2, report)) traffic.emplace_back(std::atof(f[1].c_str()), f[0]);
    std::sort(traffic.begin(), traffic.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    std::set<std::string> busiest2019;
    for (size_t i = 0; i < traffic.size() && i < 30; ++i) busiest2019.insert(traffic[i].second);
    for (const auto* list : {&busiest1960s, &busiest2019})
        for (const std::string& code : *list)
            if (!indexOf.count(code))
                report.Error("data/airports.txt", 0, code + ", one of the 30 busiest airports of the 1960s or of 2019, is missing");

    // The 1960 ranking as a new game sees it: demand times the scale, open airports only.
    std::vector<int> order;
    for (size_t i = 0; i < airports.size(); ++i)
        if (airports[i].state == 1) order.push_back(static_cast<int>(i));
    auto scaled = [&](int i) { return airports[i].demandA * airports[i].scale + airports[i].demandB * airports[i].scale; };
    std::stable_sort(order.begin(), order.end(), [&](int x, int y) { return scaled(x) > scaled(y); });
    int matching = 0;
    bool homeMatches = false;
    for (size_t k = 0; k < order.size() && k < static_cast<size_t>(kBusiestCompared); ++k) {
        if (!busiest1960s.count(airports[order[k]].code)) continue;
        ++matching;
        if (order[k] == kHomeAirport) homeMatches = true;
    }
    if (matching < kBusiestMatching)
        report.Error("data/airports.txt", 0,
                     "only " + std::to_string(matching) + " of the 20 busiest airports of a new 1960 game are among the "
                     "busiest of the 1960s, " + std::to_string(kBusiestMatching) + " needed");
    if (!homeMatches && airports.size() > kHomeAirport)
        report.Error("data/airports.txt", airports[kHomeAirport].line,
                     "airport 403 (the default home) is not one of the busiest airports of the 1960s in a new 1960 game");

    // Opened after 1960: closed at the start unless it took over from a 1960
    // airport of its city that is not in the world.
    for (const auto& f : ReadFacts(dir, "airport_openings.tsv", 3, report)) {
        auto at = indexOf.find(f[0]);
        if (at == indexOf.end()) continue;
        const bool later = std::atoi(f[1].c_str()) > 1960;
        const bool closed = later && (f[2] == "-" || indexOf.count(f[2]));
        const Airport& a = airports[at->second];
        if (a.state != (closed ? 0 : 1))
            report.Error("data/airports.txt", a.line,
                         a.code + (closed ? " opened after 1960 beside its city's airport (or as its first): it must start closed"
                                          : " carries its city's traffic since 1960: it must start open"));
    }
}

// Fuel and airport charges of a full flight at the standard fare, as a share
// of its ticket revenue, as the month turn reckons them: fuel seats x 0.00017 x
// km / 1000 / (1.2 x efficiency) at the top of the fuel price band of that
// month, charges seats x 0.05.
double FuelAndChargesShare(float efficiency, double km, int month) {
    const double fuelPrice = 1.2 * (std::max(month, 0) * 0.6 + 200.0);
    const double fare = std::trunc((std::pow(km, 0.8) + 250.0) / 2.2) * 0.001;
    const double fuel = 0.00017 * km / 1000.0 * fuelPrice / (1.2 * efficiency);
    return (fuel + 0.05) / fare;
}
// A type of its time must pay for its fuel and charges with half its revenue
// on a route of half its range (at most 3500 km), full at the standard fare.
constexpr double kMaxFuelAndChargesShare = 0.5;
constexpr double kTypicalRouteKm = 3500.0;

void CheckFuel(const std::vector<AircraftType>& types, Report& report) {
    std::map<int, std::vector<float>> byDecade;
    for (size_t i = 0; i < types.size(); ++i) {
        const AircraftType& a = types[i];
        if (static_cast<int>(i) == kPremiumType || a.classes == 0 || !(a.fuel > 0.0f)) continue;
        const double km = std::min(a.range * 0.5, kTypicalRouteKm);
        const double share = FuelAndChargesShare(a.fuel, km, a.from);
        if (share > kMaxFuelAndChargesShare)
            report.Error("data/aircraft_types.txt", a.line,
                         a.name + ": fuel and charges take " + std::to_string(static_cast<int>(share * 100)) +
                             " % of a full flight's revenue at the standard fare, at most 50 % allowed");
        byDecade[static_cast<int>(std::floor((1960 + a.from / 12.0) / 10.0))].push_back(a.fuel);
    }
    // Later types burn less: the median efficiency of the passenger types put on
    // sale in a decade is above that of the decade before.
    float previous = 0.0f;
    int previousDecade = 0;
    for (auto& [decade, list] : byDecade) {
        std::sort(list.begin(), list.end());
        const float median = list[list.size() / 2];
        if (previousDecade && !(median > previous))
            report.Error("data/aircraft_types.txt", 0,
                         "the types of the " + std::to_string(decade * 10) + "s burn no less fuel than those of the " +
                             std::to_string(previousDecade * 10) + "s (median fuel efficiency " +
                             std::to_string(median) + " after " + std::to_string(previous) + ")");
        previous = median;
        previousDecade = decade;
    }
}
}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: validate_assets <assets dir> [<fact tables dir>]\n";
        return 2;
    }
    const std::string dir = argv[1];
    Report report;

    // Countries: region of each country.
    std::vector<int> countryRegion;
    {
        Table t = ReadTable(dir, "data/countries.txt", 2, kCountryCount, report);
        if (t.rows.size() != kCountryCount || t.lineOf.size() != t.rows.size())
            report.Error(t.file, 0, "expected " + std::to_string(kCountryCount) + " countries, found " +
                                        std::to_string(t.rows.size()));
        std::set<int> regions;
        for (size_t r = 0; r < t.rows.size(); ++r) {
            Row row{t, r, report};
            row.Text(0, "country code");
            int region = row.Int(1, "region");
            if (row.ok && (region < 0 || region >= kRegionCount))
                row.Fail("region " + std::to_string(region) + " outside 0..5");
            regions.insert(region);
            countryRegion.push_back(region);
        }
        for (int g = 0; g < kRegionCount; ++g)
            if (!regions.count(g)) report.Error(t.file, 0, "no country in region " + std::to_string(g));
    }

    // Airports.
    std::vector<Airport> airports;
    {
        Table t = ReadTable(dir, "data/airports.txt", 14, kAirportSlots, report);
        if (t.rows.size() != kAirportCount)
            report.Error(t.file, 0, "expected " + std::to_string(kAirportCount) + " airports, found " +
                                        std::to_string(t.rows.size()));
        std::map<std::string, int> codes;
        for (size_t r = 0; r < t.rows.size(); ++r) {
            Row row{t, r, report};
            Airport a;
            a.line = t.lineOf[r];
            a.country = row.Int(0, "country");
            row.Text(1, "identifier");
            float lon = row.Float(2, "longitude");
            float lat = row.Float(3, "latitude");
            int scenery = row.Int(4, "scenery kind");
            const std::string& name = row.Text(5, "airport text");
            a.code = row.Text(6, "airport code");
            a.state = row.Int(7, "state");
            int demandA = row.Int(8, "demand A");  // parsed as float by the loader; whole numbers here
            int demandB = row.Int(9, "demand B");
            a.scale = row.Float(10, "scale");
            int prices[3] = {row.Int(11, "business A price"), row.Int(12, "business C price"),
                             row.Int(13, "business B price")};
            if (!row.ok) {
                airports.push_back(a);
                continue;
            }
            if (a.country < 0 || a.country >= kCountryCount)
                row.Fail("country " + std::to_string(a.country) + " outside 0..164");
            if (std::fabs(lon) > 3.1416f || std::fabs(lat) > 1.5708f) row.Fail("position outside the globe");
            if (scenery < 1 || scenery > 5) row.Fail("scenery kind " + std::to_string(scenery) + " outside 1..5");
            if (name.size() <= 3) row.Fail("airport text \"" + name + "\" is too short (renaming needs more than 3)");
            if (a.code.size() != 3 || a.code.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos)
                row.Fail("airport code \"" + a.code + "\" is not three letters A-Z");
            else if (!codes.emplace(a.code, a.line).second)
                row.Fail("airport code " + a.code + " also on line " + std::to_string(codes[a.code]));
            if (a.state != 0 && a.state != 1) row.Fail("state " + std::to_string(a.state) + " is not 0 or 1");
            if (demandA < 0 || demandA > kMaxDemandColumn || demandB < 0 || demandB > kMaxDemandColumn)
                row.Fail("demand " + std::to_string(demandA) + "/" + std::to_string(demandB) + " outside 0..951");
            if (!(a.scale > 0.0f && a.scale <= 1.0f)) row.Fail("scale outside (0, 1]");
            for (int p : prices)
                if (p <= 0) row.Fail("business price not positive");
            a.demandA = static_cast<float>(demandA) * 0.75f;
            a.demandB = static_cast<float>(demandB) * 0.75f;
            airports.push_back(a);
        }
    }

    // Scaled demand as the loader computes it: whole part of demand x scale.
    auto scaledSum = [](const Airport& a) {
        return std::trunc(a.demandA * a.scale) + std::trunc(a.demandB * a.scale);
    };
    if (!countryRegion.empty()) {
        std::vector<int> used(countryRegion.size(), 0), homes(kRegionCount, 0);
        for (const auto& a : airports) {
            if (a.country < 0 || a.country >= static_cast<int>(countryRegion.size())) continue;
            used[a.country] = 1;
            int region = countryRegion[a.country];
            if (region >= 0 && region < kRegionCount && a.state == 1 && scaledSum(a) >= kRivalHomeDemand)
                ++homes[region];
        }
        for (int c = 0; c < static_cast<int>(countryRegion.size()); ++c)
            if (!used[c]) report.Error("data/countries.txt", c + 1, "country " + std::to_string(c) + " has no airport");
        int worldHomes = 0;
        for (int g = 0; g < kRegionCount; ++g) worldHomes += homes[g];
        if (worldHomes < kRivalHomesInTheWorld)
            report.Error("data/airports.txt", 0,
                         std::to_string(worldHomes) + " open airports with scaled demand A + B of at least 350, " +
                             std::to_string(kRivalHomesInTheWorld) + " needed for rival homes");
        for (int g = 0; g < kRegionCount; ++g)
            if (homes[g] < kRivalHomesPerRegion)
                report.Error("data/airports.txt", 0,
                             "region " + std::to_string(g) + " has " + std::to_string(homes[g]) +
                                 " open airports with scaled demand A + B of at least 350, " +
                                 std::to_string(kRivalHomesPerRegion) + " needed for rival homes");
    }
    // The economy index of a new January 1960 game: the setup multiplies the
    // demand by the scale without the loader's whole-number step.
    if (!airports.empty()) {
        float sum = 0.0f;
        for (const auto& a : airports) sum += std::pow(a.demandA * a.scale + a.demandB * a.scale, 1.4f);
        const float index = sum / static_cast<float>(kAirportSlots);
        if (index < 0.7f * kEconomyTrend1960 || index > kEconomyTrend1960)
            report.Error("data/airports.txt", 0,
                         "economy index of January 1960 is " + std::to_string(index) + ", outside the trend band " +
                             std::to_string(0.7f * kEconomyTrend1960) + ".." + std::to_string(kEconomyTrend1960));
    }
    if (airports.size() > kHomeAirport) {
        const Airport& home = airports[kHomeAirport];
        if (home.state != 1 || scaledSum(home) < kRivalHomeDemand)
            report.Error("data/airports.txt", home.line,
                         "airport 403 (the default home) must be an open major hub");
    }

    // Airport levels.
    {
        Table t = ReadTable(dir, "data/airport_levels.txt", 2, kAirportSlots, report);
        if (t.rows.size() != kAirportCount)
            report.Error(t.file, 0, "expected " + std::to_string(kAirportCount) + " airport levels, found " +
                                        std::to_string(t.rows.size()));
        for (size_t r = 0; r < t.rows.size(); ++r) {
            Row row{t, r, report};
            const std::string& code = row.Text(0, "airport code");
            int level = row.Int(1, "level");
            if (!row.ok) continue;
            if (level < 0 || level > 7) row.Fail("level " + std::to_string(level) + " outside 0..7");
            if (r < airports.size() && !airports[r].code.empty() && code != airports[r].code)
                row.Fail("airport code " + code + " does not match line " + std::to_string(r + 1) +
                         " of the airports asset (" + airports[r].code + ")");
        }
    }

    // World events.
    {
        Table t = ReadTable(dir, "data/world_events.txt", 4, kWorldEventSlots, report);
        for (size_t r = 0; r < t.rows.size(); ++r) {
            Row row{t, r, report};
            int airport = row.Int(0, "airport");
            int kind = row.Int(1, "kind");
            int start = row.Int(2, "start month");
            int duration = row.Int(3, "duration");
            if (!row.ok) continue;
            if (airport < 0 || airport >= static_cast<int>(airports.size()))
                row.Fail("airport " + std::to_string(airport) + " is not an airport in use");
            if (kind < 1 || kind > 5) row.Fail("kind " + std::to_string(kind) + " outside 1..5");
            if (start < 0) row.Fail("start month before January 1960");
            if (duration < 1) row.Fail("duration below one month");
        }
    }

    // Aircraft types.
    std::vector<AircraftType> types;
    {
        Table t = ReadTable(dir, "data/aircraft_types.txt", 23, kTypeCount, report);
        if (t.rows.size() != kTypeCount)
            report.Error(t.file, 0, "expected " + std::to_string(kTypeCount) + " aircraft types, found " +
                                        std::to_string(t.rows.size()));
        std::map<std::string, int> names;
        for (size_t r = 0; r < t.rows.size(); ++r) {
            Row row{t, r, report};
            AircraftType a;
            a.line = t.lineOf[r];
            a.name = row.Text(0, "type name");
            a.group = row.Int(1, "group");
            a.series = row.Int(2, "series");
            a.announce = row.Int(3, "announce month");
            a.from = row.Int(4, "on sale from");
            a.until = row.Int(5, "on sale until");
            a.price = row.Int(6, "price");
            row.Int(7, "leasable");
            a.fuel = row.Float(8, "fuel efficiency");
            a.seats = row.Int(9, "seats");
            a.classes = row.Int(10, "cabin classes");
            row.Int(11, "column 11");
            a.range = row.Int(12, "range");
            a.speed = row.Float(13, "speed");
            float width = row.Float(14, "width");
            float length = row.Float(15, "length");
            float height = row.Float(16, "height");
            for (size_t c = 17; c <= 22; ++c) row.Int(c, "column");
            if (!row.ok) {
                types.push_back(a);
                continue;
            }
            if (a.name.empty()) row.Fail("empty type name");
            else if (!names.emplace(a.name, a.line).second)
                row.Fail("type name " + a.name + " also on line " + std::to_string(names[a.name]));
            if (a.group < 0 || a.group >= 13 || a.series < 0 || a.series >= kLabelRows[a.group])
                row.Fail("group " + std::to_string(a.group) + " / series " + std::to_string(a.series) +
                         " outside the purchase-list label grid");
            if (!(a.announce <= a.from && a.from < a.until)) row.Fail("dates not announced <= on sale < off sale");
            if (a.price <= 0) row.Fail("price not positive");
            if (!(a.fuel > 0.0f)) row.Fail("fuel efficiency not above 0");
            if (!(a.speed > 0.0f)) row.Fail("speed not above 0");
            if (a.seats <= 0) row.Fail("seats not positive");
            if (a.classes < 0 || a.classes > 3) row.Fail("cabin classes outside 0..3");
            if (a.range <= 0) row.Fail("range not positive");
            if (!(width > 0.0f && length > 0.0f && height > 0.0f)) row.Fail("size figures not positive");
            types.push_back(a);
        }
        if (types.size() > kPremiumType && types[kPremiumType].classes == 0)
            report.Error(t.file, types[kPremiumType].line, "type 94 (the premium type) must carry passengers");

        if (types.size() == kTypeCount) {
            auto passengerRival = [&](int i) { return i != kPremiumType && types[i].classes > 0; };
            bool reported[4] = {false, false, false, false};
            for (int m = 0; m <= kLastOnSaleCheckMonth; ++m) {
                int passengers = 0, rivalPassenger = 0, rivalFreighter = 0, longRange = 0;
                std::map<std::pair<int, int>, int> perSeries;
                for (int i = 0; i < kTypeCount; ++i) {
                    const AircraftType& a = types[i];
                    if (!a.OnSale(m)) continue;
                    if (++perSeries[{a.group, a.series}] == kMaxTypesPerSeries + 1)
                        report.Error(t.file, a.line, "more than 12 types of group " + std::to_string(a.group) +
                                                         " series " + std::to_string(a.series) + " on sale in month " +
                                                         std::to_string(m));
                    if (!passengerRival(i) && !(i != kPremiumType && a.classes == 0)) continue;
                    bool affordable = a.price < RivalPriceCap(m);
                    if (a.classes > 0) {
                        ++passengers;
                        if (affordable && a.range > kRivalMinRange) ++rivalPassenger;
                        if (affordable && a.range >= kLongRange) ++longRange;
                    } else if (affordable && a.seats <= kMaxFreighterSeats) {
                        ++rivalFreighter;
                    }
                }
                auto once = [&](int k, const std::string& msg) {
                    if (!reported[k]) report.Error(t.file, 0, msg + " (first in month " + std::to_string(m) + ")");
                    reported[k] = true;
                };
                if (passengers > kMaxPassengerTypesOnSale)
                    once(0, "more than 100 passenger types on sale in one month");
                if (m > kLastCheckedMonth) continue;
                if (rivalPassenger == 0)
                    once(1, "no passenger type on sale with range above 2700 under the rivals' price cap");
                if (m >= kFirstFreightMonth && rivalFreighter == 0)
                    once(2, "no freighter of at most 132 seats on sale under the rivals' price cap");
                if (m >= kFirstLongRangeMonth && longRange == 0)
                    once(3, "no long-range passenger type (range 9800 or more) on sale under the rivals' price cap");
            }
        }
    }

    if (types.size() == kTypeCount) CheckFuel(types, report);
    if (argc == 3 && airports.size() == kAirportCount) CheckFacts(argv[2], airports, report);

    CheckPlaceNames(dir, static_cast<int>(countryRegion.size() ? countryRegion.size() : kCountryCount),
                    static_cast<int>(airports.size() ? airports.size() : kAirportCount), report);

    if (report.broken) {
        std::cout << report.broken << " rule(s) broken\n";
        return 1;
    }
    std::cout << "world data valid: " << airports.size() << " airports, " << countryRegion.size() << " countries, "
              << types.size() << " aircraft types\n";
    return 0;
}
