#pragma once

#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Handle.h"

// The numbered slots through which screens and steps reach the scene
// singletons. Slots hold weak handles: a singleton that has been destroyed
// reads as empty, never as a dangling pointer. Slot 14 is not used.
class GlobalRegistry {
public:
    using Slot = engine::Handle<engine::Behaviour>;

    static inline Slot hudRoot;        // 0  the HUD switcher
    static inline Slot mapView;        // 1  the map view root
    static inline Slot openPopup;      // 2  the popup window open now
    static inline Slot openPopupB;     // 3  a second popup window
    static inline Slot mapCamera;      // 4  the world-map camera
    static inline Slot globeMap;       // 5  the globe
    static inline Slot gameHud;        // 6  the HUD
    static inline Slot statusBar;      // 7  the company status bar
    static inline Slot gameManager;    // 8  the world state
    static inline Slot financeReport;  // 9
    static inline Slot monthReport;    // 10
    static inline Slot smallWindow;    // 11 the company-level window
    static inline Slot tutorial;       // 12
    static inline Slot gameCenter;     // 13 the game-service link
    static inline Slot imageCache;     // 15 the remote image cache (kept across loads)
    static inline Slot titleFlow;      // 16 the title flow (kept across loads)

    static constexpr int SlotCount = 17;

    // What the month turn tells the screens through their slots: the HUD to
    // show the new date, the status bar to show its news badge again.
    static constexpr std::string_view ShowDateMessage = "ShowDate";
    static constexpr std::string_view NewsBadgeMessage = "SetPanelActive";

    // The slot of that number; nullptr for 14 and numbers outside 0..16.
    static Slot* ByNumber(int number);

    // The holder of a slot as its own class, or nullptr when empty or of another class.
    template <class T>
    static T* Get(const Slot& slot) {
        return dynamic_cast<T*>(slot.get());
    }

    // Sends the holder's object the message by name (receiver not required);
    // nothing when the slot is empty. How a lower layer reaches a screen.
    static void Send(const Slot& slot, std::string_view method, const engine::MessageArg& arg = {});

    // Empties the slots of the game scenes (0 to 7 and 9 to 12) for a new game;
    // the world state, the game-service link, the image cache and the title
    // flow keep theirs: they live on the title flow's object across games
    // (the link signs in once, at the title, and every month's level window
    // reports the score through it).
    static void ClearGameSlots();
    // Empties every slot.
    static void ClearAll();
};
