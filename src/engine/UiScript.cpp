/*
 * Parses a line-based script into commands and plays them against the running UI as queued
 * pointer, key and text input. Parse checks the whole script first and reports the first bad line
 * by number. The player then works once per frame: BeforeFrame begins commands until one needs a
 * frame, and Begin turns each command into queued frame actions, a search to repeat, a wait, or an
 * immediate check. Busy works through these in a fixed order before the next command may start.
 * AfterFrame takes a requested screenshot, and the first failure ends the script with its line and
 * reason.
 */
#include "engine/UiScript.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <iterator>

#include <fmt/format.h>

#include "engine/Canvas.h"
#include "engine/EventSystem.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "engine/UiHarness.h"
#include "engine/UiTree.h"

namespace engine {

namespace {

using Kind = UiScriptCommand::Kind;

// The cast to unsigned char is needed because tolower is undefined for negative values, which a
// plain char may hold for bytes above 0x7f.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The result is a view into the argument, so the text behind it has to outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

// The words of a line: bare words and quoted texts; a `#` outside quotes ends the line.
struct Token {
    std::string text;
    // Kept because many commands accept a quoted text where a bare word is an error, and a quoted
    // number is not read as a number.
    bool quoted = false;
};

// Gives the words, or a message saying what is wrong. `source` is set on success alone, to the
// line without its comment and outer spaces; failure messages quote it later.
std::variant<std::vector<Token>, std::string> Tokenize(std::string_view line, std::string& source) {
    std::vector<Token> tokens;
    size_t i = 0;
    size_t end = line.size();
    while (i < line.size()) {
        const char c = line[i];
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (c == '#') {
            end = i;
            break;
        }
        Token t;
        if (c == '"') {
            t.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char q = line[i++];
                // A backslash escapes just a quote or another backslash. Before anything else it
                // stays as it is, so \n in a script remains two characters.
                if (q == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
                    t.text += line[i++];
                } else if (q == '"') {
                    closed = true;
                    break;
                } else {
                    t.text += q;
                }
            }
            if (!closed) return std::string("a quoted text is not closed");
            // A space or a comment has to follow the closing quote, so "Buy"now is refused and not
            // split into two words.
            if (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])) && line[i] != '#')
                return std::string("a quoted text runs into a word");
        } else {
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])) && line[i] != '#')
                t.text += line[i++];
        }
        tokens.push_back(std::move(t));
    }
    source = std::string(Trim(line.substr(0, end)));
    return tokens;
}

// The whole word must be a finite number: 3x, inf and nan are refused, and so is +3, as from_chars
// takes no plus sign. The decimal mark is a point whatever the locale.
std::optional<double> Number(const Token& t) {
    if (t.quoted || t.text.empty()) return std::nullopt;
    double value = 0;
    const char* first = t.text.data();
    const char* last = first + t.text.size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    if (ec != std::errc() || ptr != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

struct CommandForm {
    const char* name;
    Kind kind;
};
// ParseLine looks names up in lower case, so they must be written that way here. The size has to
// match the rows: a spare entry would have a null name, which the search would compare as a
// string.
constexpr std::array<CommandForm, 23> Commands{{
    {"click", Kind::Click},
    {"click-row", Kind::ClickRow},
    {"hold", Kind::Hold},
    {"click-at", Kind::ClickAt},
    {"click-path", Kind::ClickPath},
    {"drag", Kind::Drag},
    {"wheel", Kind::Wheel},
    {"type", Kind::Type},
    {"key", Kind::Key},
    {"hold-key", Kind::HoldKey},
    {"wait", Kind::Wait},
    {"wait-seconds", Kind::WaitSeconds},
    {"screenshot", Kind::Screenshot},
    {"expect-text", Kind::ExpectText},
    {"expect-no-text", Kind::ExpectNoText},
    {"expect", Kind::Expect},
    {"remember", Kind::Remember},
    {"expect-same", Kind::ExpectSame},
    {"expect-more", Kind::ExpectMore},
    {"dismiss", Kind::Dismiss},
    {"if-shown", Kind::IfShown},
    {"end", Kind::End},
    {"quit", Kind::Quit},
}};

// The longest a hold may last, in seconds of game time.
constexpr double HoldSecondsLimit = 60;

// Compare takes whatever it does not recognise as >=, so an operator added here needs its own
// branch there.
constexpr std::array<const char*, 6> Comparisons{"==", "!=", "<", "<=", ">", ">="};

// Equality is exact, with no tolerance for rounding.
bool Compare(double a, const std::string& op, double b) {
    if (op == "==") return a == b;
    if (op == "!=") return a != b;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b;
    if (op == ">") return a > b;
    return a >= b;
}

// The words from `first` on as one text: a single quoted text, or the bare rest of the line.
std::optional<std::string> RestAsText(const std::vector<Token>& t, size_t first = 1) {
    // Bare words are joined by one space however far apart they stood, so left   shift is read as
    // "left shift". A quoted text beside other words gives nothing, and callers report that as an
    // error.
    if (t.size() == first + 1 && t[first].quoted) return t[first].text;
    if (t.size() <= first) return std::nullopt;
    std::string joined;
    for (size_t i = first; i < t.size(); ++i) {
        if (t[i].quoted) return std::nullopt;
        if (i > first) joined += ' ';
        joined += t[i].text;
    }
    return joined;
}

// Expects at least one word. Gives the finished command or a message; Parse adds the line number.
// Built-in names are looked up first, so a game command with the same name is not reached.
std::variant<UiScriptCommand, std::string> ParseLine(const std::vector<Token>& t,
                                                     const std::vector<UiScriptFigure>& figures,
                                                     const std::vector<UiScriptGameCommand>& games) {
    UiScriptCommand c;
    // A quoted first word becomes an empty name, which matches no command.
    const std::string name = t[0].quoted ? std::string() : Lower(t[0].text);
    const auto form = std::find_if(Commands.begin(), Commands.end(), [&](const CommandForm& s) { return name == s.name; });
    if (form == Commands.end()) {
        const auto game =
            std::find_if(games.begin(), games.end(), [&](const UiScriptGameCommand& g) { return name == g.name; });
        if (game == games.end() || name.empty()) return fmt::format("unknown command \"{}\"", t[0].text);
        c.kind = Kind::Game;
        c.text = game->name;
        // Game commands get their words as plain texts, quoted or not. Their optional check
        // reports a mistake by a text that is not empty, so it shows up while parsing and not in
        // the middle of play.
        for (size_t i = 1; i < t.size(); ++i) c.words.push_back(t[i].text);
        if (game->check)
            if (std::string wrong = game->check(c.words); !wrong.empty()) return wrong;
        return c;
    }
    c.kind = form->kind;
    const size_t args = t.size() - 1;
    // Returns a message on a mistake and nothing on success. After success c.numbers holds exactly
    // `count` values in the order written, and Begin reads them by position.
    auto numbers = [&](size_t count) -> std::optional<std::string> {
        if (args != count) return fmt::format("{} takes {} number{}", form->name, count, count == 1 ? "" : "s");
        for (size_t i = 1; i <= count; ++i) {
            const auto n = Number(t[i]);
            if (!n) return fmt::format("\"{}\" is not a number", t[i].text);
            c.numbers.push_back(*n);
        }
        return std::nullopt;
    };
    switch (c.kind) {
        case Kind::Click:
        case Kind::Type:
        case Kind::ExpectText:
        case Kind::ExpectNoText:
        case Kind::IfShown:
            if (args != 1 || !t[1].quoted) return fmt::format("{} takes one quoted text", form->name);
            c.text = t[1].text;
            // Typing blanks has an effect, so type accepts them. For the commands that search
            // labels, an empty text would be found in any label at all.
            if (c.kind != Kind::Type && Trim(c.text).empty()) return fmt::format("{} needs a text", form->name);
            break;
        case Kind::ClickPath:
        case Kind::Screenshot:
        case Kind::Key: {
            const auto rest = RestAsText(t);
            if (!rest || rest->empty()) return fmt::format("{} takes one {}", form->name, c.kind == Kind::Key ? "key name" : c.kind == Kind::Screenshot ? "file" : "path");
            c.text = *rest;
            if (c.kind == Kind::Key) {
                c.key = UiScript::KeyFromName(c.text);
                if (c.key == KeyCode::None) return fmt::format("unknown key \"{}\"", c.text);
            }
            break;
        }
        case Kind::HoldKey: {
            // Seconds first: a key's name may have a space in it.
            const auto n = args >= 2 ? Number(t[1]) : std::nullopt;
            if (!n || *n <= 0 || *n > HoldSecondsLimit)
                return fmt::format("hold-key takes seconds above 0, up to {}, and a key name", HoldSecondsLimit);
            c.numbers.push_back(*n);
            c.text = RestAsText(t, 2).value_or("");
            // A name that could not be read as one text arrives here empty, matches no key and
            // ends in the error below.
            c.key = UiScript::KeyFromName(c.text);
            if (c.key == KeyCode::None) return fmt::format("unknown key \"{}\"", c.text);
            break;
        }
        case Kind::ClickAt:
            if (auto e = numbers(2)) return *e;
            break;
        case Kind::Drag:
            if (auto e = numbers(4)) return *e;
            break;
        case Kind::Wheel:
            if (auto e = numbers(1)) return *e;
            break;
        case Kind::Wait:
            if (auto e = numbers(1)) return *e;
            // The upper limit also keeps the value within an int, to which Begin converts it.
            if (c.numbers[0] < 0 || c.numbers[0] != std::floor(c.numbers[0]) || c.numbers[0] > 1e6)
                return std::string("wait takes a whole number of frames");
            break;
        case Kind::WaitSeconds:
            if (auto e = numbers(1)) return *e;
            if (c.numbers[0] < 0 || c.numbers[0] > 1e5) return std::string("wait-seconds takes seconds, 0 or more");
            break;
        case Kind::Expect: {
            if (args < 3) return std::string("expect takes a figure, a comparison and a number");
            // The name is compared in lower case, so the figures passed in must have lower-case
            // names.
            c.text = Lower(t[1].text);
            const auto figure = std::find_if(figures.begin(), figures.end(),
                                             [&](const UiScriptFigure& f) { return f.name == c.text; });
            if (t[1].quoted || figure == figures.end()) {
                std::string known;
                for (const auto& f : figures) known += (known.empty() ? "" : ", ") + f.name;
                return fmt::format("unknown figure \"{}\" (one of {})", t[1].text, known);
            }
            // A figure, a comparison and a number are required, and whatever stands between the
            // figure and the comparison is its words. With two words there are 5 arguments: the
            // words are t[2] and t[3], the comparison t[4] and the number t[5].
            const size_t words = args - 3;
            // Words may be left out altogether, but a partial set is an error.
            if (words != 0 && static_cast<int>(words) != figure->words) {
                if (figure->words == 0)
                    return fmt::format("expect takes a figure, a comparison and a number ({} takes no words)", c.text);
                return fmt::format("{} takes {} words or none", c.text, figure->words);
            }
            for (size_t i = 2; i < 2 + words; ++i) c.words.push_back(t[i].text);
            const Token& op = t[2 + words];
            const Token& number = t[3 + words];
            c.op = op.text;
            if (op.quoted || std::find(Comparisons.begin(), Comparisons.end(), c.op) == Comparisons.end())
                return fmt::format("unknown comparison \"{}\" (one of == != < <= > >=)", op.text);
            const auto n = Number(number);
            if (!n) return fmt::format("\"{}\" is not a number", number.text);
            c.numbers.push_back(*n);
            break;
        }
        case Kind::Hold: {
            if (args != 2 || !t[1].quoted || Trim(t[1].text).empty())
                return std::string("hold takes one quoted text and seconds");
            c.text = t[1].text;
            const auto n = Number(t[2]);
            if (!n || *n <= 0 || *n > HoldSecondsLimit)
                return fmt::format("hold takes seconds above 0, up to {}", HoldSecondsLimit);
            c.numbers.push_back(*n);
            break;
        }
        case Kind::End:
        case Kind::Quit:
            if (args != 0) return fmt::format("{} takes nothing", form->name);
            break;
        case Kind::Dismiss:
        case Kind::ClickRow:
            if (args == 0) return fmt::format("{} takes one quoted text or more", form->name);
            for (size_t i = 1; i < t.size(); ++i) {
                if (!t[i].quoted || Trim(t[i].text).empty()) return fmt::format("{} takes quoted texts", form->name);
                c.words.push_back(t[i].text);
            }
            break;
        case Kind::Game:
            break;  // made above
        case Kind::Remember:
        case Kind::ExpectSame:
        case Kind::ExpectMore: {
            const auto path = RestAsText(t, 2);
            // The count is tested first, so t[1] is not touched when the line has no arguments.
            if (args < 2 || t[1].quoted || !path || path->empty())
                return fmt::format("{} takes a name and a path", form->name);
            c.name = t[1].text;
            c.text = *path;
            break;
        }
    }
    return c;
}

// Window pixels (origin at the lower left) of canvas units from the upper-left corner.
Vector2 CanvasToWindow(double x, double y) {
    const float scale = Canvas::ScaleFactor();
    // Scripts measure y downwards, the window upwards. At scale 2 in a window 1080 high, the
    // canvas point (100, 50) becomes (200, 980).
    return {static_cast<float>(x) * scale, static_cast<float>(Screen::height()) - static_cast<float>(y) * scale};
}

// Tests whether the box between two opposite corners overlaps both the window and the clip. Taking
// the minimum and maximum allows for mirrored objects, and a box that merely touches an edge
// counts as outside.
bool OnScreen(const VisibleGraphic& v) {
    const RectTransform* rt = v.graphic->rectTransform();
    if (!rt) return false;
    const auto c = rt->GetWorldCorners();
    const float minX = std::min(c[0].x, c[2].x), maxX = std::max(c[0].x, c[2].x);
    const float minY = std::min(c[0].y, c[2].y), maxY = std::max(c[0].y, c[2].y);
    if (maxX <= 0 || maxY <= 0 || minX >= static_cast<float>(Screen::width()) || minY >= static_cast<float>(Screen::height()))
        return false;
    if (v.clipped && (maxX <= v.clip.x || minX >= v.clip.x + v.clip.width || maxY <= v.clip.y ||
                      minY >= v.clip.y + v.clip.height))
        return false;
    return true;
}

// The labels drawn now, in drawing order.
std::vector<const Text*> ShownLabels() {
    std::vector<const Text*> shown;
    for (const VisibleGraphic& v : CollectVisibleGraphics()) {
        const auto* text = dynamic_cast<const Text*>(v.graphic);
        if (!text || !v.drawn || text->text().empty()) continue;
        // The alpha inherited from the groups and the label's own are multiplied, so a label that
        // has almost faded out counts as gone before it reaches zero.
        if (v.alpha * text->color().a <= 0.02f || !text->isActiveAndEnabled() || !OnScreen(v)) continue;
        shown.push_back(text);
    }
    return shown;
}

// The search begins at the object itself. A disabled Selectable is passed over in favour of one
// further up; one that is enabled but not interactable is returned, and callers test for that.
Selectable* SelectableAbove(const GameObject& o) {
    for (Transform* t = &o.transform(); t; t = t->parent())
        if (auto* s = t->gameObject().GetComponent<Selectable>(); s && s->isActiveAndEnabled()) return s;
    return nullptr;
}

// An object counts as being under itself, which matters when the pointer hits the control's own
// graphic and not a child's.
bool IsUnder(const GameObject& o, const GameObject& ancestor) {
    for (const Transform* t = &o.transform(); t; t = t->parent())
        if (&t->gameObject() == &ancestor) return true;
    return false;
}

// The first of the texts that an interactable object shows where the pointer reaches it.
GameObject* FirstInteractable(const std::vector<std::string>& texts) {
    // The order of the texts is their priority: a later one is tried when no earlier one can be
    // reached.
    for (const std::string& text : texts)
        if (GameObject* target = UiScript::FindInteractableByText(text)) return target;
    return nullptr;
}

// "A", "B" or "C" (or "and").
std::string Listed(const std::vector<std::string>& texts, std::string_view last = " or ") {
    std::string out;
    for (size_t i = 0; i < texts.size(); ++i)
        out += fmt::format("{}\"{}\"", i == 0 ? "" : i + 1 == texts.size() ? last : ", ", texts[i]);
    return out;
}

}  // namespace

// Nothing is played until the whole script has passed. Besides each line by itself, this checks
// what spans lines: a name must be remembered before it is compared with, and if-shown and end
// must pair up.
std::variant<std::vector<UiScriptCommand>, UiScriptError> UiScript::Parse(
    std::string_view script, const std::vector<UiScriptFigure>& figures, const std::vector<UiScriptGameCommand>& games) {
    std::vector<UiScriptCommand> commands;
    std::vector<std::string> remembered;  // the names kept so far, for the lines that compare with them
    std::vector<int> open;                // the lines of the if-shown still waiting for their end
    int number = 0;
    size_t start = 0;
    while (start < script.size()) {
        size_t nl = script.find('\n', start);
        // The last line may lack its line break.
        if (nl == std::string_view::npos) nl = script.size();
        std::string_view line = script.substr(start, nl - start);
        start = nl + 1;
        // Counted before blank and comment lines are skipped, so the numbers match those of an
        // editor.
        ++number;
        // Lines ending in a carriage return and a line feed are accepted too.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        std::string source;
        auto tokens = Tokenize(line, source);
        if (auto* error = std::get_if<std::string>(&tokens)) return UiScriptError{number, *error};
        const auto& words = std::get<std::vector<Token>>(tokens);
        if (words.empty()) continue;
        auto parsed = ParseLine(words, figures, games);
        if (auto* error = std::get_if<std::string>(&parsed)) return UiScriptError{number, *error};
        auto& command = std::get<UiScriptCommand>(parsed);
        if (command.kind == Kind::Remember) remembered.push_back(command.name);
        if ((command.kind == Kind::ExpectSame || command.kind == Kind::ExpectMore) &&
            std::find(remembered.begin(), remembered.end(), command.name) == remembered.end())
            return UiScriptError{number, fmt::format("nothing is remembered as \"{}\" before this line", command.name)};
        if (command.kind == Kind::IfShown) open.push_back(number);
        if (command.kind == Kind::End) {
            if (open.empty()) return UiScriptError{number, "end without an if-shown before it"};
            // An end closes the innermost open block, so blocks can be nested. Whatever is left at
            // the end of the script is reported by the line of the innermost if-shown still open.
            open.pop_back();
        }
        command.line = number;
        command.source = std::move(source);
        commands.push_back(std::move(command));
    }
    if (!open.empty()) return UiScriptError{open.back(), "if-shown without its end"};
    return commands;
}

// None doubles as the answer for an unknown name, which ParseLine turns into an error. Case and
// outer spaces do not matter, but the space inside "left shift" must be a single one.
KeyCode UiScript::KeyFromName(std::string_view name) {
    struct Named {
        const char* name;
        KeyCode key;
    };
    static constexpr Named keys[] = {
        {"backspace", KeyCode::Backspace}, {"delete", KeyCode::Delete},
        {"tab", KeyCode::Tab},             {"return", KeyCode::Return},
        {"escape", KeyCode::Escape},       {"space", KeyCode::Space},
        {"left", KeyCode::Left},           {"right", KeyCode::Right},
        {"up", KeyCode::Up},               {"down", KeyCode::Down},
        {"home", KeyCode::Home},           {"end", KeyCode::End},
        {"a", KeyCode::A},                 {"d", KeyCode::D},
        {"s", KeyCode::S},                 {"w", KeyCode::W},
        {"left shift", KeyCode::LeftShift}, {"right shift", KeyCode::RightShift},
        {"left ctrl", KeyCode::LeftControl}, {"right ctrl", KeyCode::RightControl},
    };
    const std::string wanted = Lower(Trim(name));
    for (const Named& k : keys)
        if (wanted == k.name) return k.key;
    return KeyCode::None;
}

// The texts are copied, so the result stays valid when labels change or go away.
std::vector<std::string> UiScript::ShownTexts() {
    std::vector<std::string> texts;
    for (const Text* t : ShownLabels()) texts.push_back(t->text());
    return texts;
}

// Reads the first number of a label as a player would: "$1.2M" gives 1200000, and both "1,234" and
// "1.234" give 1234. Characters that mean nothing here are stepped over, so digits on both sides
// of them join: "1 234" is 1234 too.
std::optional<double> UiScript::ShownNumber(std::string_view text) {
    const size_t first = text.find_first_of("0123456789");
    if (first == std::string_view::npos) return std::nullopt;
    const auto digit = [&](size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    double n = 0, place = 0;  // place: the worth of the next decimal digit, 0 before the point
    for (size_t i = first; i < text.size(); ++i) {
        const char c = text[i];
        if (digit(i)) {
            if (place > 0) {
                // For 1.25 the digits after the point add 2 * 0.1 and then 5 * 0.01.
                n += (c - '0') * place;
                place /= 10;
            } else {
                n = n * 10 + (c - '0');
            }
        } else if (c == '.' && place == 0 && digit(i + 1) && !(digit(i + 2) && digit(i + 3))) {
            place = 0.1;  // a point before one or two digits; before three it groups them
        } else if (digit(i - 1) && std::string_view("KMBT").find(c) != std::string_view::npos) {
            constexpr double units[] = {1e3, 1e6, 1e9, 1e12};
            // The letter has to follow a digit directly, and it ends the number: "5K" is 5000,
            // while "5 K" stays 5.
            n *= units[std::string_view("KMBT").find(c)];
            break;
        }
    }
    // The sign may stand anywhere before the first digit, so that "-$5" gives -5.
    return text.substr(0, first).find('-') != std::string_view::npos ? -n : n;
}

// The label must equal the text apart from outer spaces, unlike FindInteractableByTexts, which
// accepts a part of a label. Among several matches the last one drawn wins. Null means that none
// can be clicked now.
GameObject* UiScript::FindInteractableByText(std::string_view text) {
    const std::string_view wanted = Trim(text);
    GameObject* found = nullptr;
    for (const Text* label : ShownLabels()) {
        if (Trim(label->text()) != wanted) continue;
        Selectable* target = SelectableAbove(label->gameObject());
        // A control made this frame has not been laid out by its screen yet.
        if (!target || !target->started() || !target->IsInteractable() || !target->gameObject().rectTransform())
            continue;
        // Only what the pointer would reach: the topmost hit at the centre belongs to it.
        const auto hits = EventSystem::RaycastAll(UiHarness::CenterOf(target->gameObject()));
        // A hit on a child, such as the label on a button, counts as the control's own. If
        // something else lies over its centre, the control is not offered.
        if (hits.empty() || !IsUnder(*hits.front(), target->gameObject())) continue;
        found = &target->gameObject();  // later in drawing order is on top
    }
    return found;
}

// Finds a row by several texts that may be spread over its labels. It climbs from each label
// holding the first text to the nearest Selectable that contains all the others, so the first text
// picks the candidates and the rest tell similar rows apart.
GameObject* UiScript::FindInteractableByTexts(const std::vector<std::string>& texts) {
    if (texts.empty()) return nullptr;
    const std::vector<const Text*> labels = ShownLabels();
    const auto shows = [&](const GameObject& row, std::string_view text) {
        return std::any_of(labels.begin(), labels.end(), [&](const Text* l) {
            return l->text().find(Trim(text)) != std::string::npos && IsUnder(l->gameObject(), row);
        });
    };
    GameObject* found = nullptr;
    for (const Text* label : labels) {
        if (label->text().find(Trim(texts.front())) == std::string::npos) continue;
        // The nearest object above the label that is interactable and holds every text.
        for (Transform* t = &label->gameObject().transform(); t; t = t->parent()) {
            auto* s = t->gameObject().GetComponent<Selectable>();
            if (!s || !s->isActiveAndEnabled()) continue;
            GameObject& row = s->gameObject();
            // A Selectable that lacks one of the texts, such as a small button inside the row, is
            // passed over and the climb goes on.
            if (!std::all_of(texts.begin() + 1, texts.end(), [&](const std::string& x) { return shows(row, x); }))
                continue;
            // The right row was found but cannot be used now. The climb stops here, as an object
            // further out would be a different target.
            if (!s->started() || !s->IsInteractable() || !row.rectTransform()) break;
            const auto hits = EventSystem::RaycastAll(UiHarness::CenterOf(row));
            if (!hits.empty() && IsUnder(*hits.front(), row)) found = &row;  // later in drawing order is on top
            break;
        }
    }
    return found;
}

// Used to word a failure: it tells a control that is there but greyed out from one that is absent.
bool UiScript::ShownDisabled(std::string_view text) {
    for (const Text* label : ShownLabels()) {
        if (Trim(label->text()) != Trim(text)) continue;
        if (const Selectable* s = SelectableAbove(label->gameObject()); s && !s->IsInteractable()) return true;
    }
    return false;
}

UiScriptPlayer::UiScriptPlayer(std::vector<UiScriptCommand> commands, Figures figures, Screenshot screenshot,
                               std::vector<UiScriptGameCommand> games)
    : commands_(std::move(commands)),
      figures_(std::move(figures)),
      screenshot_(std::move(screenshot)),
      games_(std::move(games)) {}

// Ends the script: all work still queued is dropped so that no later frame acts on it, and the
// message carries the line number and the line as written.
void UiScriptPlayer::Fail(const UiScriptCommand& c, const std::string& why) {
    failure_ = fmt::format("line {}: {}: {}", c.line, c.source, why);
    line_ = c.line;
    done_ = true;
    frames_.clear();
    retry_ = nullptr;
    then_ = nullptr;
}

// Queues one frame of input and sends nothing yet. The position is remembered when the frame runs,
// for a wheel command that follows.
void UiScriptPlayer::Press(Vector2 at) {
    frames_.push_back([this, at] {
        Input::QueuePointerMove(at);
        Input::QueuePointerButton(0, true);
        pointer_ = at;
        pointerKnown_ = true;
    });
}

void UiScriptPlayer::Release(Vector2 at) {
    frames_.push_back([this, at] {
        Input::QueuePointerMove(at);
        Input::QueuePointerButton(0, false);
        pointer_ = at;
    });
}

// Does at most one frame's worth of pending work and returns true if the coming frame is taken.
// The order matters: queued frames, then the repeated search, then the waits, then the follow-up.
// A hold depends on it: press, a frame that sets the time limit, the wait, and then the release.
bool UiScriptPlayer::Busy() {
    if (!frames_.empty()) {
        auto action = std::move(frames_.front());
        frames_.pop_front();
        action();
        return true;
    }
    if (retry_) {
        if (retry_()) {
            retry_ = nullptr;
            // The search has just queued its input, so the first action goes out in this same
            // frame, before the target can move.
            return Busy();
        }
        // One try is made per frame. Starting from 3, the third failed try brings the count to 0
        // and fails the command.
        if (--retriesLeft_ <= 0) {
            Fail(*retrying_, retryFailure_);
            return true;
        }
        return true;  // a frame passes; try again
    }
    // For wait 2, this takes one frame in the call that began the command and one in the next; the
    // third call goes on to the next line.
    if (waitFrames_ > 0) {
        --waitFrames_;
        return true;
    }
    // A negative value means that no time limit is set. The choice of clock is put back with it,
    // so the next wait runs on game time unless it asks otherwise.
    if (waitUntil_ >= 0) {
        if ((waitUnscaled_ ? Time::unscaledTimeAsDouble() : Time::timeAsDouble()) < waitUntil_) return true;
        waitUntil_ = -1;
        waitUnscaled_ = false;
    }
    if (then_) {
        // Moved out before it is called, because the follow-up may set then_ again, as DismissOne
        // does, or clear it through Fail. Otherwise it would destroy itself while running.
        auto next = std::move(then_);
        then_ = nullptr;
        next();
        return true;
    }
    return false;
}

// Clicks the first target that can be reached and arranges to look again after a pause. False
// means that there is none, on which the first search tries again in the next frame.
bool UiScriptPlayer::DismissOne(const UiScriptCommand& c, int clicksLeft) {
    GameObject* target = FirstInteractable(c.words);
    if (!target) return false;
    const Vector2 at = UiHarness::CenterOf(*target);
    Press(at);
    Release(at);
    // The pause is set in a queued frame of its own so that it counts from after the release and
    // not from the moment the click was queued.
    frames_.push_back([this] { waitUntil_ = Time::timeAsDouble() + DismissPauseSeconds; });
    then_ = [this, c, clicksLeft] {
        if (!FirstInteractable(c.words)) return;  // all dismissed
        // The count includes the click just made: starting from 2, the second click that leaves
        // something shown is the failure.
        if (clicksLeft <= 1) {
            Fail(c, fmt::format("{} is still shown after {} clicks", Listed(c.words), DismissClicks));
            return;
        }
        DismissOne(c, clicksLeft - 1);
    };
    return true;
}

// Does not click at once, but sets up a search that Busy repeats each frame until the target
// appears or the tries run out. The click is then aimed at where the target is in that very frame.
void UiScriptPlayer::PressWhenShown(const UiScriptCommand& c, std::function<GameObject*()> find,
                                    const std::vector<std::string>& texts, double holdSeconds) {
    // A copy, since the failure may be reported many frames later.
    retrying_ = c;
    const bool row = c.kind == Kind::ClickRow;
    const std::string missing = fmt::format("no interactable object shows {}", Listed(texts, " and "));
    retryFailure_ = missing;
    retriesLeft_ = ClickWaitFrames;
    retry_ = [this, find = std::move(find), missing, text = texts.front(), row, holdSeconds] {
        GameObject* target = find();
        if (!target) {
            // A greyed button is a different fault from a missing one.
            const bool disabled = !row && UiScript::ShownDisabled(text);
            // Set anew at each failed try, so the message gives the reason that held at the last
            // one.
            retryFailure_ = disabled ? fmt::format("\"{}\" is shown but disabled", text) : missing;
            return false;
        }
        const Vector2 at = UiHarness::CenterOf(*target);
        Press(at);
        if (holdSeconds > 0) {
            // The release cannot be queued right away, as queued frames run before waits. It goes
            // into then_, which is reached when the time is up.
            frames_.push_back([this, holdSeconds] { waitUntil_ = Time::timeAsDouble() + holdSeconds; });
            then_ = [this, at] { Release(at); };
        } else {
            Release(at);
        }
        return true;
    };
}

// Called with next_ just past an if-shown, and leaves it just past the matching end. The depth
// steps over inner blocks: after if-shown, click, end, click, end it stops behind the second end.
void UiScriptPlayer::SkipBlock() {
    for (int depth = 1; next_ < commands_.size();) {
        const Kind kind = commands_[next_++].kind;
        if (kind == Kind::IfShown) ++depth;
        if (kind == Kind::End && --depth == 0) return;
    }
}

void UiScriptPlayer::GameQuit() {
    if (done_) return;
    // next_ already points past the command being played, so whatever it points to has not begun.
    // Lines left over make the quit a failure; with none left the script is complete.
    if (next_ < commands_.size()) {
        Fail(commands_[next_], "the game quit before this line");
        return;
    }
    done_ = true;
}

// Replaces a game command by the built commands its expand function returns, placed directly after
// it so that they play before the script's next line.
void UiScriptPlayer::Expand(const UiScriptCommand& c) {
    const auto game =
        std::find_if(games_.begin(), games_.end(), [&](const UiScriptGameCommand& g) { return g.name == c.text; });
    if (game == games_.end() || !game->expand) {
        Fail(c, "this player does not know the command");
        return;
    }
    // The function returns either the commands or a text saying why they cannot be made now.
    auto made = game->expand(c.words);
    if (const auto* why = std::get_if<std::string>(&made)) {
        Fail(c, *why);
        return;
    }
    auto& commands = std::get<std::vector<UiScriptCommand>>(made);
    for (UiScriptCommand& m : commands) {
        // The made commands take the line of the one written in the script, so a failure in any of
        // them points there, followed by the step that failed.
        m.line = c.line;
        m.source = c.source + ": " + m.source;
    }
    // `c` lives in commands_ and is not used past this point.
    commands_.insert(commands_.begin() + static_cast<std::ptrdiff_t>(next_), std::make_move_iterator(commands.begin()),
                     std::make_move_iterator(commands.end()));
}

// Must be called once before each frame. Commands that need no frame, such as the expect checks
// and if-shown, run one after another in the same call; the loop returns as soon as Busy takes the
// frame.
void UiScriptPlayer::BeforeFrame() {
    while (!done_) {
        if (Busy()) return;
        if (next_ >= commands_.size()) {
            done_ = true;
            return;
        }
        // next_ moves on before the command begins, because SkipBlock and Expand both work from
        // the position after it.
        const UiScriptCommand& c = commands_[next_++];
        line_ = c.line;
        Begin(c);
    }
}

// Starts a command and does not wait for it: input and waits are left for Busy, while checks are
// made on the spot.
void UiScriptPlayer::Begin(const UiScriptCommand& c) {
    switch (c.kind) {
        case Kind::Click:
            // The text is copied into the search, which runs in later frames.
            PressWhenShown(c, [text = c.text] { return UiScript::FindInteractableByText(text); }, {c.text}, 0);
            break;
        case Kind::ClickRow:
            PressWhenShown(c, [texts = c.words] { return UiScript::FindInteractableByTexts(texts); }, c.words, 0);
            break;
        case Kind::Hold:
            PressWhenShown(c, [text = c.text] { return UiScript::FindInteractableByText(text); }, {c.text},
                           c.numbers[0]);
            break;
        case Kind::IfShown: {
            // Looked at once, without waiting, and a part of a label is enough. A block for
            // something that appears later needs a wait before it.
            const auto texts = UiScript::ShownTexts();
            const bool shown = std::any_of(texts.begin(), texts.end(),
                                           [&](const std::string& t) { return t.find(c.text) != std::string::npos; });
            if (!shown) SkipBlock();
            break;
        }
        // Reached when the block was played. It does nothing by itself and marks where SkipBlock
        // stops.
        case Kind::End:
            break;
        case Kind::Quit:
            // Its own frame, so that no line after it runs before the game has quit.
            frames_.push_back([] { Runtime::Quit(); });
            break;
        case Kind::ClickAt: {
            const Vector2 at = CanvasToWindow(c.numbers[0], c.numbers[1]);
            Press(at);
            Release(at);
            break;
        }
        case Kind::ClickPath: {
            // Unlike click, this does not wait for the object, and it does not test whether
            // something covers it.
            GameObject* target = UiHarness::Find(c.text);
            if (!target || !target->rectTransform()) {
                Fail(c, fmt::format("no object at \"{}\"", c.text));
                return;
            }
            const Vector2 at = UiHarness::CenterOf(*target);
            Press(at);
            Release(at);
            break;
        }
        case Kind::Drag: {
            const Vector2 from = CanvasToWindow(c.numbers[0], c.numbers[1]);
            const Vector2 to = CanvasToWindow(c.numbers[2], c.numbers[3]);
            Press(from);
            constexpr int steps = 5;
            // Five moves, one a frame, lead from the start to the goal: from 0 to 100 they go to
            // 20, 40, 60, 80 and 100. With the press and the release a drag takes seven frames.
            for (int i = 1; i <= steps; ++i) {
                const Vector2 p = Vector2::Lerp(from, to, static_cast<float>(i) / steps);
                frames_.push_back([this, p] {
                    Input::QueuePointerMove(p);
                    pointer_ = p;
                });
            }
            Release(to);
            break;
        }
        case Kind::Wheel: {
            // The wheel turns wherever the pointer was last put, so a click on a list can choose
            // what scrolls. Before any pointer command it is the middle of the window.
            const Vector2 at = pointerKnown_ ? pointer_
                                             : Vector2{Screen::width() * 0.5f, Screen::height() * 0.5f};
            const float notches = static_cast<float>(c.numbers[0]);
            frames_.push_back([at, notches] {
                Input::QueuePointerMove(at);
                Input::QueueWheel({0, notches});
            });
            break;
        }
        case Kind::Type:
            frames_.push_back([text = c.text] { Input::QueueText(text); });
            break;
        case Kind::Key:
            // Down and up go into separate frames, so that the key is seen as held for one frame.
            frames_.push_back([key = c.key] { Input::QueueKey(key, true); });
            frames_.push_back([key = c.key] { Input::QueueKey(key, false); });
            break;
        case Kind::HoldKey:
            frames_.push_back([key = c.key] { Input::QueueKey(key, true); });
            // Timed by the unscaled clock, unlike hold and wait-seconds. The limit is set one
            // frame after the key goes down, and the key comes up in the frame after then_ has
            // run.
            frames_.push_back([this, seconds = c.numbers[0]] {
                waitUntil_ = Time::unscaledTimeAsDouble() + seconds;
                waitUnscaled_ = true;
            });
            then_ = [this, key = c.key] { frames_.push_back([key] { Input::QueueKey(key, false); }); };
            break;
        case Kind::Wait:
            waitFrames_ = static_cast<int>(c.numbers[0]);
            break;
        case Kind::WaitSeconds:
            // The limit is tested in this same BeforeFrame call, so 0 seconds costs no frame.
            waitUntil_ = Time::timeAsDouble() + c.numbers[0];
            break;
        case Kind::Screenshot:
            // Just a request: AfterFrame carries it out once the coming frame is finished. The
            // empty action below keeps the next command from starting before that.
            shot_ = c.text;
            shooting_ = c;
            frames_.push_back([] {});  // the frame to be drawn and written
            break;
        case Kind::ExpectText:
        case Kind::ExpectNoText: {
            const auto texts = UiScript::ShownTexts();
            const bool shown = std::any_of(texts.begin(), texts.end(),
                                           [&](const std::string& t) { return t.find(c.text) != std::string::npos; });
            // One test serves both commands: it fails when what is seen differs from what was
            // expected.
            if (shown != (c.kind == Kind::ExpectText))
                Fail(c, shown ? "the text is shown" : "the text is not shown");
            break;
        }
        case Kind::Expect: {
            // Without a figure source every expect fails as not available. The same happens when
            // the source has no value at the moment.
            const std::optional<double> value = figures_ ? figures_(c.text, c.words) : std::nullopt;
            if (!value) {
                std::string named = c.text;
                for (const std::string& w : c.words) named += fmt::format(" \"{}\"", w);
                Fail(c, fmt::format("the figure {} is not available now", named));
            } else if (!Compare(*value, c.op, c.numbers[0])) {
                Fail(c, fmt::format("{} is {}", c.text, fmt::format("{:.15g}", *value)));
            }
            break;
        }
        case Kind::Dismiss:
            retrying_ = c;
            retryFailure_ = fmt::format("no interactable object shows {}", Listed(c.words));
            retriesLeft_ = ClickWaitFrames;
            // The search is repeated just until the first click. After that DismissOne carries on
            // by itself through then_, with its own limit on clicks.
            retry_ = [this, c] { return DismissOne(c, DismissClicks); };
            break;
        case Kind::Game:
            Expand(c);
            break;
        case Kind::Remember:
        case Kind::ExpectSame:
        case Kind::ExpectMore: {
            const Text* label = nullptr;
            // The path may lead to a container: the text is then taken from a label below it.
            if (const GameObject* o = UiHarness::Find(c.text)) label = o->GetComponentInChildren<Text>();
            if (!label) {
                Fail(c, fmt::format("no text at \"{}\"", c.text));
            } else if (c.kind == Kind::Remember) {
                // Remembering a name again replaces what was kept under it.
                remembered_[c.name] = label->text();
            } else if (const std::string& kept = remembered_[c.name]; c.kind == Kind::ExpectSame) {
                // The whole text has to be equal, while expect-more compares the numbers read from
                // both texts.
                if (label->text() != kept)
                    Fail(c, fmt::format("\"{}\" is shown, \"{}\" was remembered", label->text(), kept));
            } else {
                const auto now = UiScript::ShownNumber(label->text());
                const auto before = UiScript::ShownNumber(kept);
                // An equal number is not enough, and a text without a number fails as well.
                if (!now || !before || *now <= *before)
                    Fail(c, fmt::format("\"{}\" is shown, not more than \"{}\" remembered", label->text(), kept));
            }
            break;
        }
    }
}

// Must be called after each frame. It does nothing unless a screenshot command asked for that
// frame.
void UiScriptPlayer::AfterFrame() {
    if (!shot_) return;
    const std::string file = *shot_;
    // Cleared before the file is written, so each request gives one picture whether or not the
    // writing succeeds.
    shot_.reset();
    if (!screenshot_ || !screenshot_(file)) Fail(*shooting_, fmt::format("the screenshot could not be written to {}", file));
}

}  // namespace engine
