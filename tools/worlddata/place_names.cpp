// Writes the place-name tables of the seven other languages into
// strings/places.xml, after the English ones the generator wrote:
// country names from ICU's display names (CLDR) in each language, airport
// names as in English (the data packages carry them in English only).
//
//   g++ -std=c++20 -O1 -o /tmp/place_names tools/worlddata/place_names.cpp $(pkg-config --cflags --libs icu-i18n)
//   /tmp/place_names assets
//
// Needs Debian's libicu-dev. The tables are rewritten whole, so a second run
// gives the same bytes.
#include <unicode/locdspnm.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <fstream>
#include <memory>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Language index 1..7 of the game and the ICU locale of each.
const char* const Locales[] = {"de", "fr", "es", "ja", "zh_Hans", "zh_Hant", "ko"};

std::string XmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '&') out += "&amp;";
        else if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else out += c;
    }
    return out;
}

bool ReadLines(const std::string& path, std::vector<std::string>& lines) {
    std::ifstream in(path);
    if (!in) return false;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return true;
}

// The lines of one table element of the English file, its own tags included.
std::vector<std::string> Table(const std::vector<std::string>& lines, const std::string& element) {
    std::vector<std::string> out;
    bool in = false;
    for (const auto& line : lines) {
        if (line == "  <" + element + ">") in = true;
        if (in) out.push_back(line);
        if (line == "  </" + element + ">") break;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: place_names <assets folder>\n";
        return 2;
    }
    const std::string assets = argv[1];
    std::vector<std::string> countries, places;
    if (!ReadLines(assets + "/data/countries.txt", countries) || !ReadLines(assets + "/strings/places.xml", places)) {
        std::cerr << "place_names: cannot read the assets in " << assets << "\n";
        return 1;
    }
    const std::vector<std::string> countryTable = Table(places, "Country0"), airportTable = Table(places, "Airport0");
    if (countryTable.size() != countries.size() + 2 || airportTable.size() < 2) {
        std::cerr << "place_names: places.xml does not hold one English name per country and airport\n";
        return 1;
    }

    std::ostringstream xml;
    xml << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PlaceNames>\n";
    for (const auto& line : countryTable) xml << line << "\n";
    for (const auto& line : airportTable) xml << line << "\n";
    for (int language = 1; language <= 7; ++language) {
        // The short forms where CLDR has one ("Hongkong" rather than the
        // special administrative region's full name), as the English table has.
        UDisplayContext contexts[] = {UDISPCTX_LENGTH_SHORT, UDISPCTX_CAPITALIZATION_FOR_STANDALONE};
        const std::unique_ptr<icu::LocaleDisplayNames> display(
            icu::LocaleDisplayNames::createInstance(icu::Locale(Locales[language - 1]), contexts, 2));
        xml << "  <Country" << language << ">\n";
        for (size_t i = 0; i < countries.size(); ++i) {
            const std::string code = countries[i].substr(0, countries[i].find('\t'));
            icu::UnicodeString name;
            display->regionDisplayName(code.c_str(), name);
            std::string utf8;
            name.toUTF8String(utf8);
            if (utf8.empty() || utf8 == code) {
                std::cerr << "place_names: ICU has no " << Locales[language - 1] << " name for " << code << "\n";
                return 1;
            }
            xml << "    <country_" << i << ">" << XmlEscape(utf8) << "</country_" << i << ">\n";
        }
        xml << "  </Country" << language << ">\n";
        xml << "  <Airport" << language << ">\n";
        for (size_t i = 1; i + 1 < airportTable.size(); ++i) xml << airportTable[i] << "\n";
        xml << "  </Airport" << language << ">\n";
    }
    xml << "</PlaceNames>\n";
    std::ofstream(assets + "/strings/places.xml") << xml.str();
    return 0;
}
