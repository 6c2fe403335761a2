/*
 * Holds the clipboard text for the process, and passes reads and writes to a backend while one is
 * set.
 */
#include "engine/Clipboard.h"

#include <utility>

namespace engine {

namespace {
struct ClipboardState {
    std::string text;
    Clipboard::Getter get;
    Clipboard::Setter set;
};
ClipboardState& C() {
    static ClipboardState c;
    return c;
}
}  // namespace

std::string Clipboard::GetText() { return C().get ? C().get() : C().text; }

void Clipboard::SetText(std::string text) {
    if (C().set)
        C().set(text);
    else
        C().text = std::move(text);
}

// The process text is kept while a backend serves, so clearing the backend brings it back.
void Clipboard::SetBackend(Getter get, Setter set) {
    C().get = std::move(get);
    C().set = std::move(set);
}

}  // namespace engine
