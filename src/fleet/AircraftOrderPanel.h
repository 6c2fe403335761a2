#pragma once

#include <cstdint>
#include <string_view>

#include "engine/Handle.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// The last step of buying or leasing: the quantity (1 to 10), the total, and
// the order paid in cash or delivered at once for the second balance. It
// opens over the screen that opened it (the options screen for a purchase,
// the cabin editor or the shop for a lease), which stays open under it and is
// closed with it once the order is placed.
class AircraftOrderPanel : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = "fleet/AircraftOrderPanel";
    static constexpr std::string_view TablePrefix = "AircraftOrder";
    // While a new route is planned, the planner (its object named by whether
    // the route has a stop) hears of the order through its aircraft list:
    // first the ordered message, then the message of a window closed over it.
    static constexpr std::string_view PlannerName = "RoutePlanScreen";
    static constexpr std::string_view PlannerWithStopName = "RoutePlanScreenB";
    static constexpr std::string_view PlannerChildName = "AircraftChoice";
    static constexpr std::string_view OrderedMessage = "OnAircraftOrdered";
    static constexpr std::string_view ReturnMessage = "OnReturnToScreen";

    TextTable textTable;
    engine::Button* minusButton = nullptr;
    engine::Button* plusButton = nullptr;
    engine::Button* immediateButton = nullptr;
    engine::Button* confirmButton = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Text* kindCaptionA = nullptr;
    engine::Text* typeNameText = nullptr;
    engine::Text* captionA = nullptr;
    engine::Text* fixedCaption = nullptr;
    engine::Text* kindCaptionB = nullptr;
    engine::Text* quantityText = nullptr;
    engine::Text* kindCaptionC = nullptr;
    engine::Text* totalText = nullptr;
    engine::Text* captionB = nullptr;
    int32_t leasedCount = 0;
    int64_t immediateCost = 0;
    int32_t orderKind = 0;  // 1 lease, + 2 immediate
    engine::Handle<engine::GameObject> opener;

    void Start() override;
    // The screen under the panel, destroyed with it once the order is placed.
    void SetOpener(engine::GameObject* screen);
    void Refresh();
    void OnMinusButton();
    void OnPlusButton();
    void OnConfirmButton();
    void OnImmediateButton();
    void OnMessageYes() override;
    // Places the order (mode 0 paid in cash, 1 delivered at once); a refusal is shown instead.
    void PlaceOrder(int mode);
    void OnCloseButton();
    void Close();

    // Opens the panel over `screen`; null when its prefab is not registered.
    static AircraftOrderPanel* OpenOver(engine::GameObject& screen);
    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    void Commit(int mode);
    void HandOverToPlanner();
};
