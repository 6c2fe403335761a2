#pragma once

#include <functional>
#include <string>

namespace engine {

// The system clipboard, as text. Without a window (headless, tests) it is a
// text kept by the process, so paste can be driven in tests. Its contents are
// the user's: never written to the log.
class Clipboard {
public:
    static std::string GetText();
    static void SetText(std::string text);

    // What the window puts in place of the process's own text while it is
    // open (empty functions: the process's own again).
    using Getter = std::function<std::string()>;
    using Setter = std::function<void(const std::string&)>;
    static void SetBackend(Getter get, Setter set);
};

}  // namespace engine
