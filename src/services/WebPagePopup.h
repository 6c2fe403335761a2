#pragma once

#include <string>
#include <string_view>

#include "engine/Behaviour.h"

// The game's page on the web, shown in the user's browser: Show opens the
// page there.
// The address comes from the preferences (PageAddressKey), an http(s) address
// only. The browser's window is the user's: nothing here hides or closes it.
class WebPagePopup : public engine::Behaviour {
public:
    static constexpr std::string_view PageAddressKey = "web_page_url";
    static constexpr std::string_view DefaultPageAddress = "https://velmora.invalid/";

    // Set once the address was given to the web view.
    bool loaded = false;

    void Start() override { Load(); }
    // Opens the page; one that was not loaded is loaded again for the next time.
    void Show();

    const engine::MessageTable& Messages() const override;

private:
    void Load();
};
