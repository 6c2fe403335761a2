#include "app/MenuWalk.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "state/GameManager.h"
#include "ui/CompanyStatusBar.h"
#include "ui/GameHud.h"
#include "ui/HudMenu.h"
#include "ui/ScreenBase.h"
#include "ui/ScreenPaths.h"

namespace velmora::app {

namespace {

// Frames for the notice to fade in; then the seconds it has left and its fade out.
constexpr int NoticeFadeInFrames = 12;
constexpr double NoticeLeftSeconds = 3.5;
// Seconds for a screen to open and settle.
constexpr double ScreenSeconds = 2;
// Frames for the status bar's menu to slide in or out.
constexpr int MenuSlideFrames = 20;

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string Click(std::string_view text) { return "click " + Quoted(text); }

bool IsEntry(std::string_view caption) {
    for (const HudMenu::Group& group : HudMenu::Bar())
        for (const HudMenu::Panel& panel : group.items)
            if (panel.caption == caption) return true;
    const auto& menu = HudMenu::StatusBarMenu();
    return std::any_of(menu.begin(), menu.end(), [&](const HudMenu::Entry& e) { return e.caption == caption; });
}

}  // namespace

const std::vector<std::string>& MenuWalk::CloseCaptions() {
    static const std::vector<std::string> captions{"OK", "No", "Close", "\u00d7"};
    return captions;
}

std::string MenuWalk::PictureOf(size_t menu, std::string_view caption) {
    std::string name(1, static_cast<char>('a' + menu));
    name += '-';
    for (char c : caption) {
        if (c == ' ')
            name += '-';
        else if (std::isalnum(static_cast<unsigned char>(c)))
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return name + ".png";
}

std::vector<engine::UiScriptGameCommand> MenuWalk::Commands() {
    engine::UiScriptGameCommand walk;
    walk.name = "walk-menus";
    walk.check = [](const engine::UiScriptGameCommand::Words& words) {
        return words.empty() ? std::string() : std::string("walk-menus takes nothing");
    };
    walk.expand = [this](const engine::UiScriptGameCommand::Words&)
        -> std::variant<std::vector<engine::UiScriptCommand>, std::string> {
        const Lines lines = Walk();
        if (!lines.failure.empty()) return lines.failure;
        auto parsed = engine::UiScript::Parse(lines.script, {});
        if (const auto* error = std::get_if<engine::UiScriptError>(&parsed))
            return fmt::format("its line {} does not parse: {}", error->line, error->message);
        return std::move(std::get<std::vector<engine::UiScriptCommand>>(parsed));
    };

    engine::UiScriptGameCommand expect;
    expect.name = "walk-expect";
    expect.check = [](const engine::UiScriptGameCommand::Words& words) {
        if (words.size() != 2) return std::string("walk-expect takes an entry of a menu and a text");
        if (!IsEntry(words[0])) return fmt::format("no menu has an entry \"{}\"", words[0]);
        return std::string();
    };
    expect.expand = [this](const engine::UiScriptGameCommand::Words& words)
        -> std::variant<std::vector<engine::UiScriptCommand>, std::string> {
        expected_.emplace_back(words[0], words[1]);
        return std::vector<engine::UiScriptCommand>{};
    };
    return {walk, expect};
}

void MenuWalk::Entry(std::string& out, const std::vector<std::string>& reach, std::string_view caption,
                     std::string_view screen, size_t menu) const {
    for (const std::string& line : reach) out += line + "\n";
    const std::string notice = Quoted(ScreenBase::NotAvailableText);
    const std::string picture = "screenshot " + PictureOf(menu, caption) + "\n";
    if (ScreenPaths::IsNotBuiltYet(screen)) {
        out += fmt::format("wait {}\nexpect-text {}\n", NoticeFadeInFrames, notice);
        out += picture;
        out += fmt::format("wait-seconds {}\nexpect-no-text {}\n", NoticeLeftSeconds, notice);
        return;
    }
    out += fmt::format("wait-seconds {}\nexpect-no-text {}\n", ScreenSeconds, notice);
    for (const auto& [entry, text] : expected_)
        if (entry == caption) out += fmt::format("expect-text {}\n", Quoted(text));
    out += picture;
    out += "dismiss";
    for (const std::string& close : CloseCaptions()) out += fmt::format(" {}", Quoted(close));
    out += fmt::format("\nexpect-no-text {}\n", notice);
}

MenuWalk::Lines MenuWalk::Walk() const {
    const GameManager* gm = GameManager::instance();
    const CompanyStatusBar* statusBar = CompanyStatusBar::instance();
    if (!gm || !GameHud::instance() || !statusBar) return {.failure = "the HUD is not on screen"};
    Lines lines;
    std::string& out = lines.script;

    const auto& bar = HudMenu::Bar();
    for (size_t g = 0; g < bar.size(); ++g) {
        const HudMenu::Group& group = bar[g];
        const HudMenu::GroupGate gate = group.gate ? group.gate(*gm) : HudMenu::GroupGate{};
        if (gate.message)
            return {.failure = fmt::format("the {} menu does not open now (message {})", group.caption, gate.message)};
        if (gate.panelInstead) {
            const HudMenu::Panel* instead = HudMenu::Find(*gate.panelInstead).panel;
            if (!instead) return {.failure = fmt::format("the {} menu opens a kind without a panel", group.caption)};
            Entry(out, {Click(group.caption)}, instead->caption, instead->screen, g);
            continue;
        }
        for (const HudMenu::Panel& panel : group.items)
            Entry(out, {Click(group.caption), Click(panel.caption)}, panel.caption, panel.screen, g);
    }

    const std::string slide = fmt::format("wait {}", MenuSlideFrames);
    bool menuOpen = statusBar->IsMenuOpen();
    for (const HudMenu::Entry& entry : HudMenu::StatusBarMenu()) {
        std::vector<std::string> reach;
        if (!menuOpen) reach = {Click(statusBar->menuSprites[0]), slide};
        reach.push_back(Click(entry.caption));
        Entry(out, reach, entry.caption, entry.screen, bar.size());
        // Every entry closes the menu as it opens its screen (a sub-menu entry collapses it).
        menuOpen = false;
    }
    if (menuOpen) out += Click(statusBar->menuSprites[1]) + "\n" + slide + "\n";
    return lines;
}

}  // namespace velmora::app
