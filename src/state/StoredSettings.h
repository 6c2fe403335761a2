#pragma once

class GameManager;

// The settings the preference store keeps (language, sound and music,
// graphics, the two option values and the online credentials), copied into the
// world state once per process. The world state's start-up copies them before
// its first string-table load, so that the stored language selects the texts;
// the title flow's own start finds the copy done.
class StoredSettings {
public:
    // The first call copies and returns true; later calls do nothing.
    static bool Copy(GameManager& manager);
    static bool copied() { return copied_; }

    static void ResetForTests() { copied_ = false; }

private:
    static inline bool copied_ = false;
};
