#include "state/NumberSeparators.h"

namespace {
int& CurrentLanguage() {
    static int language = 0;
    return language;
}
}  // namespace

NumberSeparators NumberSeparators::Of(int language) {
    switch (language) {
        case 1:  // German
        case 3:  // Spanish
            return {".", ","};
        case 2:  // French
            return {"\xE2\x80\xAF", ","};
        default:  // English, Japanese, both Chinese, Korean
            return {",", "."};
    }
}

NumberSeparators NumberSeparators::Current() { return Of(CurrentLanguage()); }

void NumberSeparators::Use(int language) { CurrentLanguage() = language; }
