#include "engine/WebView.h"

#include "engine/Application.h"

namespace engine {

bool WebView::Show() { return !url_.empty() && Application::OpenURL(url_); }

}  // namespace engine
