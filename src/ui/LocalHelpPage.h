#pragma once

#include <string>
#include <string_view>

#include "state/TextTable.h"
#include "ui/ScreenBase.h"
#include "ui/ScreenPaths.h"

namespace engine {
class Button;
class Text;
class WebView;
}  // namespace engine

// The help pages in the web view, which on the desktop is the user's browser:
// the page of the topic GameManager::screens.helpPageTopic asks for (its
// contents page for -1), in the player's language. The screen says where the
// page is, so that it can be opened by hand too; a page that cannot be opened
// is reported in an error window, and the screen stays empty until closed.
class LocalHelpPage : public ScreenBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::HelpPage;
    static constexpr std::string_view TablePrefix = "HelpPage";

    // The web view on the screen's own object.
    engine::WebView* webView = nullptr;
    engine::Text* heading = nullptr;
    engine::Text* body = nullptr;
    engine::Text* pathLabel = nullptr;
    engine::Button* closeButton = nullptr;

    void Start() override;
    // The page's load, whether it worked and what went wrong when it did not.
    void OnLoadComplete(bool success, const std::string& error);
    void Close();

    const engine::MessageTable& Messages() const override;
    static void RegisterPrefab();

private:
    TextTable texts_;
    std::string page_;  // below the streaming assets
};
