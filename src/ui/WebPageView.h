#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"

namespace engine {
class WebView;
}

// Shows a page shipped with the game in the web view, which on the desktop is
// the user's browser. Every page opened goes to the one view on the scene
// object of a fixed name.
class WebPageView : public engine::Behaviour {
public:
    static constexpr std::string_view ViewObjectName = "WebView";

    std::string pagePath;  // inside the streaming assets

    // The web view: the one on the object of that name (made when missing).
    static engine::WebView* GetView();
    void OpenLocalPage();

    const engine::MessageTable& Messages() const override;
};
