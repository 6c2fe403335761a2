#pragma once

#include <string>

#include "engine/Behaviour.h"

namespace engine {

// A web page shown from the game opens in the user's own browser: the view
// keeps the page it was given and opens it there when shown.
// Hiding or closing the view leaves the browser alone; that window is the user's.
class WebView : public Behaviour {
public:
    void LoadURL(std::string url) { url_ = std::move(url); }
    const std::string& url() const { return url_; }
    // Opens the page (Application::OpenURL); false when there is none or it was refused.
    bool Show();

private:
    std::string url_;
};

}  // namespace engine
