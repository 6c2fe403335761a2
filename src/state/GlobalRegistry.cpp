/*
 * Maps the slot numbers to the static weak handles, and clears slots or sends messages through
 * them. Both clearing loops go through ByNumber, so a new slot needs a case in its switch as well
 * as a SlotCount that covers it.
 */
#include "state/GlobalRegistry.h"

#include "engine/GameObject.h"

GlobalRegistry::Slot* GlobalRegistry::ByNumber(int number) {
    switch (number) {
        case 0:
            return &hudRoot;
        case 1:
            return &mapView;
        case 2:
            return &openPopup;
        case 3:
            return &openPopupB;
        case 4:
            return &mapCamera;
        case 5:
            return &globeMap;
        case 6:
            return &gameHud;
        case 7:
            return &statusBar;
        case 8:
            return &gameManager;
        case 9:
            return &financeReport;
        case 10:
            return &monthReport;
        case 11:
            return &smallWindow;
        case 12:
            return &tutorial;
        case 13:
            return &gameCenter;
        case 15:
            return &imageCache;
        case 16:
            return &titleFlow;
        default:
            return nullptr;
    }
}

void GlobalRegistry::ClearGameSlots() {
    // Every number from 0 to 12 has a case in ByNumber, so the result is dereferenced without a
    // test; a gap in that range would dereference null.
    for (int n = 0; n <= 12; ++n)
        if (n != 8) ByNumber(n)->reset();
}

void GlobalRegistry::ClearAll() {
    // ByNumber gives nullptr for 14, hence the test.
    for (int n = 0; n < SlotCount; ++n)
        if (Slot* s = ByNumber(n)) s->reset();
}

void GlobalRegistry::Send(const Slot& slot, std::string_view method, const engine::MessageArg& arg) {
    if (engine::Behaviour* holder = slot.get())
        holder->gameObject().SendMessage(method, arg, engine::SendMessageOptions::DontRequireReceiver);
}
