#pragma once

#include <string>
#include <string_view>

// The help pages shipped with the game: HTML under the streaming assets, a
// folder a language, one page a help topic and a contents page. German,
// Japanese and the two Chinese have folders of their own; every other
// language reads the English one, and so does a language whose folder lacks
// the page (as its screens fall back to the English texts).
namespace HelpPages {

inline constexpr std::string_view Folder = "help";
inline constexpr std::string_view DefaultPart = "en";
inline constexpr std::string_view ContentsPage = "index.html";
// The help page screen's page when no topic is asked for: the contents.
inline constexpr int Contents = -1;

// The folder of the language's pages.
std::string_view LanguagePart(int language);
// The page of a help topic ("topic_4.html"); the contents page for Contents.
std::string PageOf(int topic);
// The page's file below the streaming assets ("help/en/topic_4.html"): the
// language's own when it ships it, else the default language's.
std::string PagePath(int language, std::string_view page);
// The address the browser is given: file:// and the page's full path.
std::string Address(int language, std::string_view page);

}  // namespace HelpPages
