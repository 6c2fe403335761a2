#include "support/WorldWrites.h"

#include <algorithm>
#include <fstream>
#include <sstream>

// GCC 12 at -O2 with the sanitizers warns that the std::function inside
// std::regex's compiled states may be used uninitialised: a false alarm of the
// library's own code, raised where this file instantiates it.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>

namespace worldwrites {

namespace {

namespace fs = std::filesystem;

// The line without its comment and with its string and character literals
// emptied, so that neither can hold a match. A block comment is taken to end
// on its own line or the next that closes it.
std::string Code(const std::string& line, bool& inBlockComment) {
    std::string out;
    for (size_t i = 0; i < line.size(); ++i) {
        if (inBlockComment) {
            if (line.compare(i, 2, "*/") == 0) {
                inBlockComment = false;
                ++i;
            }
            continue;
        }
        if (line.compare(i, 2, "//") == 0) break;
        if (line.compare(i, 2, "/*") == 0) {
            inBlockComment = true;
            ++i;
            continue;
        }
        const char c = line[i];
        if (c == '"' || c == '\'') {
            out += c;
            for (++i; i < line.size() && line[i] != c; ++i)
                if (line[i] == '\\') ++i;
            out += c;
            continue;
        }
        out += c;
    }
    return out;
}

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// True when the text just before `position` declares the thing const.
bool ConstBefore(const std::string& code, size_t position) {
    static const std::regex constTail(R"(\bconst\s*(?:[\w:]+\s*)?(?:<[^;]*>\s*)?$)");
    return std::regex_search(code.substr(0, position), constTail);
}

struct Rules {
    std::regex write, increment, changingCall, algorithm, recordHandle, handleFromWorld, rangeOverWorld, changingFunction, otherName;

    explicit Rules(const std::vector<std::string>& fields) {
        std::string names;
        for (const std::string& f : fields) names += (names.empty() ? "" : "|") + f;
        // The world goes by these names in the screens (the rule below keeps it so).
        const std::string field = R"((?:\b(?:gm|manager|world)\s*(?:\.|->)|GameManager::instance\(\)\s*->)\s*(?:)" +
                                  names + R"()\b)";
        const std::string chain = R"((?:\s*\[[^\]]*\])*(?:\s*(?:\.|->)\s*\w+(?:\s*\[[^\]]*\])*)*)";
        write = std::regex(field + chain + R"(\s*(?:[-+*/%&|^]|<<|>>)?=(?!=))");
        increment = std::regex(field + chain + R"(\s*(?:\+\+|--)|(?:\+\+|--)\s*)" + field);
        changingCall = std::regex(
            field + chain + R"(\s*\.\s*(?:fill|clear|Clear|push_back|emplace_back|insert|erase|resize|assign|swap|pop_back)\s*\()");
        algorithm = std::regex(R"(std::(?:fill|fill_n|swap)\s*\(\s*[^,;]*)" + field);
        recordHandle = std::regex(
            R"((?:^|[^\w:])(?:Route|RouteDetail|RouteSnapshot|Aircraft|Company|CompanyAirport|Airport|AirportState|NewsItem|EventEntry|FixedTable\s*<[^;>]*>|FixedGrid\s*<[^;>]*>)\s*[&*](?![&*=]))");
        handleFromWorld = std::regex(R"((?:[^&]&|\*)\s*\w+\s*=(?!=)\s*&?\s*[^;(){}]*?)" + field);
        rangeOverWorld = std::regex(R"(\bfor\s*\(\s*(?!const\b)[^:;()]*&\s*\w+\s*:\s*[^;]*?)" + field);
        // The lower layers' functions that change the world, which only actions call.
        changingFunction = std::regex(
            R"(\b(?:RouteOps::(?:AppendRouteEntry|RemoveAircraft|BuyAircraft|OpenRoute|OpenRouteVia|RecountAll|RecountCompany|PackRouteCell)|CompanyOps::(?:Exchange|BuildRankTable|RankCompanies)|NewGameSetup::(?:Run|Start|ApplyChoices|PreRunMonth|PutEveryAirportInPlay)|MonthTurn::RunMonthEnd)\s*\(|\b(?:gm|manager)\s*(?:\.|->)\s*Copy\w+\s*\()");
        otherName = std::regex(R"(\bGameManager\s*[&*]\s*(?!(?:gm|manager|world)\b)\w+)");
    }

    bool Offends(const std::string& code) const {
        if (std::regex_search(code, write) || std::regex_search(code, increment) ||
            std::regex_search(code, changingCall) || std::regex_search(code, algorithm) ||
            std::regex_search(code, rangeOverWorld) || std::regex_search(code, changingFunction) ||
            std::regex_search(code, otherName))
            return true;
        for (const std::regex* handle : {&recordHandle, &handleFromWorld})
            for (auto it = std::sregex_iterator(code.begin(), code.end(), *handle); it != std::sregex_iterator(); ++it)
                if (!ConstBefore(code, static_cast<size_t>(it->position()) + (it->str()[0] == '*' ? 0 : 1)))
                    return true;
        return false;
    }
};

}  // namespace

std::vector<std::string> WorldFieldNames(const fs::path& savedWorldHeader) {
    std::ifstream in(savedWorldHeader);
    std::string line;
    std::vector<std::string> names;
    bool inside = false;
    static const std::regex fieldLine(R"(^\s+(?:std::)?[\w:]+(?:<.*>)?\s+(\w+)\s*(?:\{[^;]*\}|=[^;]*)?;)");
    bool inBlockComment = false;
    while (std::getline(in, line)) {
        line = Code(line, inBlockComment);
        if (line.find("struct SavedWorld {") != std::string::npos) inside = true;
        if (!inside) continue;
        if (line.find('(') != std::string::npos) {
            // The first method ends the fields.
            if (line.find("void ") != std::string::npos || line.find("static ") != std::string::npos) break;
            continue;
        }
        std::smatch m;
        if (std::regex_search(line, m, fieldLine) && m[1] != "Companies") names.push_back(m[1]);
    }
    // Not saved, but the world's own: the points balance and the tables the
    // month turn derives from the saved ones and keeps up to date.
    for (const char* derived : {"secondBalance", "airportPairs", "companyAircraftIndex", "companyRouteIndex"})
        names.emplace_back(derived);
    return names;
}

std::vector<Offence> Find(const fs::path& root, const std::vector<std::string>& folders,
                          const std::vector<std::string>& fields) {
    const Rules rules(fields);
    std::vector<Offence> found;
    for (const std::string& folder : folders) {
        if (!fs::is_directory(root / folder)) continue;
        std::vector<fs::path> files;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder))
            if (entry.is_regular_file() && (entry.path().extension() == ".cpp" || entry.path().extension() == ".h"))
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) {
            std::ifstream in(file);
            std::string line;
            bool inBlockComment = false;
            for (int n = 1; std::getline(in, line); ++n)
                if (rules.Offends(Code(line, inBlockComment)))
                    found.push_back({fs::relative(file, root).generic_string(), n, Trimmed(line)});
        }
    }
    return found;
}

}  // namespace worldwrites
