/*
 * Keeps the fixed name tables as constexpr data and hands out pointers or references into them, so
 * nothing is copied and the results stay valid for the whole run. The two lookups by language
 * share one range check and return nullptr when it fails; the other two take no index and return
 * their whole table. A language index picks the same position in the region and month tables, so
 * both must keep the same language order.
 */
#include "state/LocalisedNames.h"

namespace {

using RegionList = LocalisedNames::RegionList;
using MonthList = LocalisedNames::MonthList;

// World regions 0..5: Africa, Asia, Europe, North America, Oceania, South America.
constexpr std::array<RegionList, LocalisedNames::LanguageCount> Regions = {{
    {"Africa", "Asia", "Europe", "North America", "Oceania", "South America"},
    {"Afrika", "Asien", "Europa", "Nordamerika", "Ozeanien", "Südamerika"},
    {"Afrique", "Asie", "Europe", "Amérique du Nord", "Océanie", "Amérique du Sud"},
    {"África", "Asia", "Europa", "Norteamérica", "Oceanía", "Sudamérica"},
    {"アフリカ", "アジア", "ヨーロッパ", "北アメリカ", "オセアニア", "南アメリカ"},
    {"非洲", "亚洲", "欧洲", "北美洲", "大洋洲", "南美洲"},
    {"非洲", "亞洲", "歐洲", "北美洲", "大洋洲", "南美洲"},
    {"아프리카", "아시아", "유럽", "북아메리카", "오세아니아", "남아메리카"},
}};

// The lists are indexed from 0, so a month counted from 1 needs 1 subtracted: March is index 2.
constexpr MonthList EnglishMonths = {"January", "February", "March",     "April",   "May",      "June",
                                     "July",    "August",   "September", "October", "November", "December"};
constexpr MonthList GermanMonths = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                    "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
constexpr MonthList FrenchMonths = {"Janvier", "Février", "Mars",      "Avril",   "Mai",      "Juin",
                                    "Juillet", "Août",    "Septembre", "Octobre", "Novembre", "Décembre"};
constexpr MonthList SpanishMonths = {"Enero", "Febrero", "Marzo",      "Abril",   "Mayo",      "Junio",
                                     "Julio", "Agosto",  "Septiembre", "Octubre", "Noviembre", "Diciembre"};
// Japanese and Chinese both write the month's number followed by 月.
constexpr MonthList NumberedMonths = {"1月", "2月", "3月", "4月",  "5月",  "6月",
                                      "7月", "8月", "9月", "10月", "11月", "12月"};
// Korean writes 월 after the number, not 月, so it needs its own list.
constexpr MonthList KoreanMonths = {"1월", "2월", "3월", "4월",  "5월",  "6월",
                                    "7월", "8월", "9월", "10월", "11월", "12월"};

// Pointers let languages 4, 5 and 6 share one list, while index 7 gives KoreanMonths. An entry
// left out at the end would be a null pointer, which MonthNames would then return for a valid
// language.
constexpr std::array<const MonthList*, LocalisedNames::LanguageCount> Months = {
    &EnglishMonths,  &GermanMonths,   &FrenchMonths,   &SpanishMonths,
    &NumberedMonths, &NumberedMonths, &NumberedMonths, &KoreanMonths};

// RivalNameCount fixes the size: a 25th name does not compile, but a shorter list does and leaves
// empty names at the end.
constexpr LocalisedNames::RivalNameList RivalNameTexts = {
    "Amberline Air",     "Bluecrest Airways", "Cindergate Air",     "Driftwing Air",      "Emberjet",
    "Farhaven Airways",  "Goldfinch Air",     "Highmoor Airlines",  "Ironbridge Air",     "Jadewind Airways",
    "Kestrel Air Lines", "Lumen Airways",     "Moorfield Skyways",  "Northgale Air",      "Oakridge Airlines",
    "Palisade Air",      "Quillon Airways",   "Redcliff Air",       "Saltmarsh Airlines", "Tern Coast Air",
    "Umberland Airways", "Vantor Air",        "Westbrook Skylines", "Zephyrine Air"};

// Series labels of the aircraft purchase list by group (row) and series (column); the
// group's maker is named in the comment. Cells past a group's last series stay empty.
constexpr LocalisedNames::LabelGrid PurchaseLabels = {{
    {{"410", "415", "420", "430", "440", "450", "460", "470", "480"}},         // Aster
    {{"K-51", "K-52", "K-53", "K-54", "K-55", "K-58"}},                        // Korvan
    {{"H-60", "H-90", "H-100", "H-80", "H-110", "H-95", "Tristan", "Corsa"}},  // Halden
    {{"Norvik 20", "Norvik 40", "Norvik 60"}},                                 // Norvik
    {{"Sabre"}},                                                               // Sabre
    {{"Ardent"}},                                                              // Ardent
    {{"Velaris"}},                                                             // Velaris
    {{"Orlov T", "Orlov I"}},                                                  // Orlov
    {{"Marlowe"}},                                                             // Marlowe
    {{"Caravel"}},                                                             // Caravel
    {{"Meridian"}},                                                            // Meridian
    {{"Atlas Cargo"}},                                                         // Atlas
    {{"Sinova"}},                                                              // Sinova
}};

// The lower bound matters because the lookups cast the index to std::size_t, where -1 would become
// a huge subscript. 0 to 7 pass, 8 fails.
bool HasOwnNames(int32_t language) { return language >= 0 && language < LocalisedNames::LanguageCount; }

}  // namespace

const LocalisedNames::RegionList* LocalisedNames::RegionNames(int32_t language) {
    return HasOwnNames(language) ? &Regions[static_cast<std::size_t>(language)] : nullptr;
}

// The table already holds pointers, so the entry is returned without taking an address; languages
// 4 and 6 give the same pointer.
const LocalisedNames::MonthList* LocalisedNames::MonthNames(int32_t language) {
    return HasOwnNames(language) ? Months[static_cast<std::size_t>(language)] : nullptr;
}

const LocalisedNames::RivalNameList& LocalisedNames::RivalNames() { return RivalNameTexts; }

// Unfilled cells are empty string_views: row 3 has labels in columns 0 to 2 and empty cells in 3
// to 8.
const LocalisedNames::LabelGrid& LocalisedNames::PurchaseLabelGrid() { return PurchaseLabels; }
