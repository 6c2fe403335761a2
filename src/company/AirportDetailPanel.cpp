/*
 * Fills the airport detail panel from the game state and opens its help notice. OnEnable calls
 * Refresh, so the panel is brought up to date whenever it is shown, and then hides two controls if
 * the player came from the route plan. Refresh takes its decisions and texts from AirportViewRules
 * and only puts them on the widgets. It needs the manager that Awake fetches, and without one it
 * changes nothing.
 */
#include "company/AirportDetailPanel.h"

#include "company/AirportView.h"
#include "company/AirportViewRules.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameManager.h"
#include "state/SoundIds.h"
#include "ui/ButtonLook.h"
#include "ui/ScreenBase.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

namespace {

// A widget that is not wired up is passed over, so Refresh can set its texts without testing them
// one by one.
void SetText(engine::Text* t, const std::string& text) {
    if (t) t->SetText(text);
}

void Show(engine::Button* b, bool shown) {
    if (b) b->gameObject().SetActive(shown);
}

}  // namespace

void AirportDetailPanel::Awake() { manager = GameManager::instance(); }

void AirportDetailPanel::OnEnable() {
    Refresh();
    // Without a manager this counts as not coming from the plan, and the controls stay visible.
    const bool fromPlan = manager && manager->routePlan.returnToPlan;
    if (planHiddenObject) planHiddenObject->SetActive(!fromPlan);
    Show(planHiddenButton, !fromPlan);
}

void AirportDetailPanel::Refresh() {
    if (!manager) return;
    const GameManager& gm = *manager;
    // The table is read again only after a change of language. This comes first because the
    // captions and DetailTexts below use it.
    if (loadedLanguage != gm.language) {
        strings = ScreenTexts::Load(AirportView::TablePrefix, gm.language);
        loadedLanguage = gm.language;
        SetText(labelA, strings.Get("slots_caption"));
        SetText(labelB, strings.Get("routes_caption"));
    }

    const AirportViewRules::Ownership o = AirportViewRules::OwnershipButtons(gm);
    Show(businessButton, o.businessOffered);
    // Offered and enabled are separate: the button can be visible yet not usable. The tutorial
    // lock at the end leaves this button out, so the state set here stands.
    ButtonLook::Set(businessButton, o.businessEnabled);
    Show(ownerButton, o.ownerButton);
    Show(ownershipButton, o.look != AirportViewRules::OwnershipLook::Hidden);
    if (ownershipButton) {
        // A look other than Buy gets the upgrade caption and colour, Hidden included, where it is
        // not seen.
        const bool buy = o.look == AirportViewRules::OwnershipLook::Buy;
        // The cast relies on the button's target graphic being an Image.
        static_cast<engine::Image*>(ownershipButton->targetGraphic())->SetColor(buy ? Theme::Orange : Theme::Teal);
        SetText(ownershipCaption, strings.Get(buy ? "buy_airport" : "upgrade_airport"));
    }

    const AirportViewRules::Detail d = AirportViewRules::DetailTexts(gm, strings);
    SetText(nameText, d.name);
    SetText(levelText, d.level);
    SetText(ownerText, d.owner);
    SetText(slotsHeldText, d.slotsHeld);
    SetText(slotCapacityText, d.slotCapacity);
    // The capacity follows the figure in use directly.
    if (slotsHeldText && slotCapacityText) {
        // Must follow the two SetText calls, because the width depends on the new text. With the
        // held figure at x = 100 and 42 wide, the capacity moves to 142 and keeps its own y.
        engine::RectTransform* held = slotsHeldText->gameObject().rectTransform();
        engine::RectTransform* capacity = slotCapacityText->gameObject().rectTransform();
        capacity->SetAnchoredPosition({held->anchoredPosition().x + slotsHeldText->preferredWidth(),
                                       capacity->anchoredPosition().y});
    }
    SetText(passengersText, d.passengers);
    SetText(freightText, d.freight);
    SetText(routeCountText, d.routeEnds);
    SetText(playerRoutesText, d.playerRoutes);
    for (size_t i = 0; i < businessImages.size(); ++i) {
        engine::Image* image = businessImages[i];
        if (!image) continue;
        // Box and label change together, dark text on lime and light text on glass, so the label
        // stays readable.
        image->SetColor(d.businesses[i] ? Theme::Lime : Theme::Glass);
        if (engine::Transform* name = image->transform().Find("Text"))
            if (auto* text = name->gameObject().GetComponent<engine::Text>())
                text->SetColor(d.businesses[i] ? Theme::Ink : Theme::OnDark);
    }

    // While the tutorial runs only its own step's buttons may be pressed.
    for (engine::Button* b : {ownershipButton, ownerButton, planHiddenButton})
        ButtonLook::Set(b, !gm.tutorialActive);
    if (planHiddenObject)
        if (auto* b = planHiddenObject->GetComponent<engine::Button>()) ButtonLook::Set(b, !gm.tutorialActive);
}

void AirportDetailPanel::OnHelpButton() {
    if (!manager) return;
    manager->screens.helpTopic = HelpTopic;
    manager->PlaySound(SoundId::SubPanel);
    // The flag is raised before the notice opens, so it is already set while the notice is being
    // built.
    manager->screens.airportDialogOpen = true;
    // The notice clears the flag when it closes; without one nothing would.
    if (!ScreenBase::OpenScreenIfBuilt(ScreenPaths::HelpNotice)) manager->screens.airportDialogOpen = false;
}
