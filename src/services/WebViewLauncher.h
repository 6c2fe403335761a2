#pragma once

#include <string_view>

#include "engine/Behaviour.h"

namespace engine {
class InputField;
}

// Opens the page whose address the player typed, in the user's browser (the
// web view of the desktop). The field starts on the game's web page (the
// address the preferences give it, as for WebPagePopup). Every press opens
// the field's address again. Only http(s) addresses and the game's own pages
// are handed to the browser; anything else is refused and logged, as is a
// browser that cannot be started.
class WebViewLauncher : public engine::Behaviour {
public:
    static constexpr std::string_view OpenFailedLog = "web page launcher: the page did not open: ";

    engine::InputField* addressField = nullptr;

    void Start() override;
    void OpenPage();

    const engine::MessageTable& Messages() const override;
};
