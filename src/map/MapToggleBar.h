#pragma once

#include <array>

#include "engine/Behaviour.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

// Steps a map screen through its four panels, A to D, one shown at a time,
// forward and back; the step to C leaves only the flagged airports' markers
// on the globe. It also offers the way back to the title.
class MapToggleBar : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> panelA, panelB, panelC, panelD;

    void ShowPanelB() { Swap(panelA, panelB); }
    void BackToPanelA() { Swap(panelB, panelA); }
    void ShowMarkers();
    void BackToPanelB() { Swap(panelC, panelB); }
    void ShowPanelD() { Swap(panelC, panelD); }
    void BackToPanelC() { Swap(panelD, panelC); }
    void BackToTitle();

private:
    static void Swap(const engine::Handle<engine::GameObject>& hide, const engine::Handle<engine::GameObject>& show);
};
