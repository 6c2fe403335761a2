#pragma once

// Save games on disk: the numbered save slots (slot 5 is the autosave).
class GameFiles {
public:
    GameFiles() = delete;

    // Writes the game into the slot; 1 on success, 0 on failure.
    static int Save(int slot);
};
