#pragma once

#include <cstdint>

// The game's 24 sound effects, played by GameManager::PlaySound. Named by what
// they answer; the clips themselves are made by GameAudio, index for index.
namespace SoundId {

enum Id : int32_t {
    Upgrade = 0,         // an upgrade bought: a rising arpeggio
    TakeOff = 1,         // a route opened, take-off: an upward sweep
    Chime = 2,           // a soft chime
    LowBell = 3,         // a low two-note bell
    Confirm = 4,         // a change confirmed
    Pluck = 5,           // a gentle pluck
    Press = 6,           // the general button press
    Close = 7,           // a screen closes
    Coin = 8,            // a pack bought
    ErrorKnock = 9,      // an error notice
    SubPanel = 10,       // a sub-panel opens
    LevelUp = 11,        // the company goes up a level
    GameStart = 12,      // New game, Continue
    Toggle = 13,         // a display toggle, the rival view
    Information = 14,    // an information notice
    Select = 15,         // a selection, a screen opened from a menu
    ListAction = 16,     // an action on a list
    MenuOpen = 17,       // a menu group opens
    Step = 18,           // a stepper step
    MapTap = 19,         // a tap on the map
    Sort = 20,           // the sort order changes
    LevelDown = 21,      // the company goes down a level
    Question = 22,       // a yes/no question
    BackToMap = 23,      // back to the map
};

}  // namespace SoundId
