#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "persistence/FileResult.h"

// Save games on disk: seven numbered slots in the data folder, each one file
// "savedgame_N.dat" holding the scrambled save text. Slots 0-4 are the player's
// own, 5 the autosave, 6 the continue slot. Every operation runs to completion
// on the calling thread and says whether it was done, and if not why (never an
// exception).
//
// A save is written to a temporary file beside the slot, flushed and renamed
// over it, so a crash or a full disk leaves the previous save as it was. A load
// parses the whole file into a blank world of its own first (one kept for the
// process) and changes the world in play only when every field parsed and
// every count and index fits its table; the world read then takes its place,
// as if the game had never held anything else.
class GameFiles {
public:
    GameFiles() = delete;

    static constexpr int SlotCount = 7;
    // A file larger than this is refused before it is read: a world of 25
    // companies with full fleets and route tables is about 30 MB of text, a
    // thirty-year game with 24 rivals under 2 MB.
    static constexpr std::uintmax_t MaxSaveBytes = 64u << 20;
    static constexpr int AutosaveSlot = 5;
    static constexpr int ContinueSlot = 6;

    // Writes the whole game into the slot (the save time set to now, and
    // where the random draws stand).
    static FileResult Save(int slot);
    // Reads the slot into the world and rebuilds the derived tables; a file
    // that kept where the random draws stood resumes them from there. A
    // missing, unreadable or refused file fails, and the world then is as it was.
    static FileResult Load(int slot);
    // Reads only the first 200 bytes of the slot and sets the world's saveTime,
    // slotHeaderMonth, slotHeaderValue and slotHeaderName; fails without a usable header.
    static FileResult ReadSlotHeader(int slot);
    static bool SlotExists(int slot);
    // Done when the file is gone, also when it was never there.
    static FileResult DeleteSlot(int slot);

    // The slot's file in the data folder; empty for a slot outside 0-6.
    static std::string SlotPath(int slot);
    // Save and Load on a file of any name (the headless runner's --save and --load).
    static FileResult SaveToFile(const std::string& path);
    static FileResult LoadFromFile(const std::string& path);

    // The text scrambler of the save files and the server bodies: the Base64
    // text of the scrambled UTF-8 bytes, and back (malformed Base64 gives the
    // empty text; bytes that are not UTF-8 decode to U+FFFD).
    static std::string EncodeText(std::string_view plain);
    static std::string DecodeText(std::string_view base64);
    // The scrambler's key: the build setting VELMORA_SAVE_SCRAMBLE_KEY, else
    // the built-in one. The game server shares it; changing it makes every
    // existing save unreadable.
    static std::string_view ScrambleKey();
};
