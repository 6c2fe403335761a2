#pragma once

class GameManager;

// The boot and title flow. For now it holds only its first start step: the
// copy of the stored settings into the world state.
class TitleFlow {
public:
    // Copies the stored settings (language, sound and music, graphics, the two
    // option values and the online credentials) into the world state, once per
    // process: the first call copies and returns true, later calls do nothing.
    // The world state's start-up calls it before its first string-table load, so
    // that the stored language selects the texts; the title flow's own start
    // finds it done.
    static bool CopySettings(GameManager& manager);
    static bool settingsCopied() { return settingsCopied_; }

    static void ResetForTests() { settingsCopied_ = false; }

private:
    static inline bool settingsCopied_ = false;
};
