/*
 * Builds the milestone grid in code and keeps each cell in step with the player's progress. The
 * builder creates blank texts and keeps pointers to them in the component. Start then fills the
 * fixed captions from the text table and calls Refresh, which works out each cell afresh from
 * MilestoneTerms. A press goes from a cell's flat index through OnClaimButton to Claim, which
 * performs the action and refreshes the grid only if it succeeds. Refresh also writes the shared
 * optionalPanelShown flag on the manager, so it must run after anything that changes what can be
 * claimed.
 */
#include "company/MilestoneRewardScreen.h"

#include <fmt/format.h>

#include "actions/company/ClaimMilestone.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/ParticleAutoDestroy.h"
#include "engine/ParticleEmitter.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Selectable.h"
#include "engine/Text.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "state/NumberFormat.h"
#include "state/SoundIds.h"
#include "ui/DialogFrame.h"
#include "ui/ScreenTexts.h"
#include "ui/Theme.h"
#include "ui/UiKit.h"

using engine::GameObject;
using engine::Text;
using engine::TextAnchor;

namespace {

// With five milestones a row is 5 x 208 + 4 x 12 = 1088 wide, which leaves 36 on each side of this
// sheet. The three tracks start at 88, 236 and 384, and each is 140 high, so a pitch below 140
// would make rows overlap.
constexpr engine::Vector2 SheetSize{1160, 620};
constexpr float TrackTop = 88, TrackPitch = 148, CellTop = 40;
constexpr engine::Vector2 CellSize{208, 100};
constexpr float CellGap = 12;
constexpr float FooterY = SheetSize.y - Theme::Margin - Theme::ButtonHeight;
constexpr std::string_view DoneGlyph = "\xe2\x9c\x93";  // a check mark
// The open cells of each track in a light tint of their own.
constexpr engine::Color TrackTints[MilestoneRewardScreen::Tracks] = {
    {0.84f, 0.92f, 0.98f, 1}, {0.99f, 0.90f, 0.80f, 1}, {0.84f, 0.96f, 0.92f, 1}};
constexpr engine::Color Highlight{1.0f, 0.86f, 0.30f, 1};

// The cell is filled in a local and returned by value, so nothing may keep its address; the
// button's listener carries an index instead. The reward text and the claim button take the same
// strip at the bottom of the cell, and Refresh shows one or the other.
MilestoneRewardScreen::Cell BuildCell(GameObject& row, MilestoneRewardScreen& screen, int track, int milestone) {
    MilestoneRewardScreen::Cell c;
    c.root = UiKit::Node(row, fmt::format("Milestone{}", milestone));
    c.root->rectTransform()->Place({0, 1}, {0, 1}, {static_cast<float>(milestone) * (CellSize.x + CellGap), -CellTop},
                                   CellSize);
    c.image = UiKit::Face(*c.root, TrackTints[track], Theme::RadiusMedium);
    GameObject* label = UiKit::Node(*c.root, "Label");
    label->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -8}, {CellSize.x - 2 * Theme::Gap, 40});
    c.label = UiKit::Label(*label, "Text", "", Theme::BodySize, Theme::Ink);
    c.label->SetFontStyle(engine::FontStyle::Bold);
    c.label->SetBestFit(true, Theme::SmallestSize, Theme::BodySize);
    GameObject* reward = UiKit::Node(*c.root, "Reward");
    reward->rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {0, 6}, {CellSize.x - 2 * Theme::Gap, 44});
    c.rewardLabel = UiKit::Label(*reward, "Text", "", Theme::SmallSize, Theme::Ink);
    c.doneMarker = UiKit::Node(*c.root, "Done");
    c.doneMarker->rectTransform()->Place({1, 1}, {1, 1}, {-6, -6}, {30, 30});
    UiKit::Face(*c.doneMarker, Theme::Good, 15);
    UiKit::Label(*c.doneMarker, "Text", std::string(DoneGlyph), Theme::SmallSize, Theme::OnDark)
        ->SetFontStyle(engine::FontStyle::Bold);
    c.claimButton = UiKit::ColouredButton(*c.root, "ClaimButton", "", Theme::BodySize, Theme::Teal);
    c.claimButton->gameObject().rectTransform()->Place({0.5f, 0}, {0.5f, 0}, {0, 8}, {CellSize.x - 32, 44});
    // Track and milestone are packed into one number that Claim takes apart again: with five
    // milestones, track 1 and milestone 2 give 7, and 7 / 5 and 7 % 5 give back 1 and 2.
    const int index = track * MilestoneRewardScreen::Milestones + milestone;
    MilestoneRewardScreen* s = &screen;
    c.claimButton->onClick.AddListener(screen, [s, index] { s->OnClaimButton(index); });
    return c;
}

GameObject* BuildScreen() {
    DialogFrame::Frame f = DialogFrame::Window("MilestoneRewardScreen", SheetSize);
    // The canvas is used without a null check, so the window from DialogFrame must have one on its
    // root.
    f.root->GetComponent<engine::Canvas>()->SetSortingOrder(MilestoneRewardScreen::SortingOrder);
    auto* s = f.root->AddComponent<MilestoneRewardScreen>();
    s->titleText = f.heading;
    constexpr int milestones = MilestoneRewardScreen::Milestones;
    constexpr float width = milestones * CellSize.x + (milestones - 1) * CellGap;
    for (int t = 0; t < MilestoneRewardScreen::Tracks; ++t) {
        GameObject* row = UiKit::Node(*f.sheet, fmt::format("Track{}", t));
        row->rectTransform()->Place({0.5f, 1}, {0.5f, 1}, {0, -(TrackTop + static_cast<float>(t) * TrackPitch)},
                                    {width, CellTop + CellSize.y});
        GameObject* title = UiKit::Node(*row, "Title");
        title->rectTransform()->Place({0, 1}, {0, 1}, {0, 0}, {width, 36});
        s->trackTitles[static_cast<size_t>(t)] =
            UiKit::Label(*title, "Text", "", Theme::BodySize, Theme::Teal, TextAnchor::MiddleLeft);
        s->trackTitles[static_cast<size_t>(t)]->SetFontStyle(engine::FontStyle::Bold);
        for (int m = 0; m < MilestoneRewardScreen::Milestones; ++m)
            s->cells[static_cast<size_t>(t)][static_cast<size_t>(m)] = BuildCell(*row, *s, t, m);
    }
    // The close button is made after the tracks and is the only one handed to Answers; the claim
    // buttons are left out of both lists.
    s->closeButton = DialogFrame::WayOut(*f.sheet, "CloseButton", 220);
    s->closeButton->onClick.AddListener(*s, [s] { s->Close(); });
    DialogFrame::Answers(*f.root, {}, {s->closeButton});
    return f.root;
}

}  // namespace

void MilestoneRewardScreen::RegisterPrefab() {
    // Only the function is handed over here, so nothing is built yet. This must run before
    // PrefabPath is asked for.
    engine::Resources::RegisterPrefab(std::string(PrefabPath), BuildScreen);
}

engine::Color MilestoneRewardScreen::LookColour(int track, Look look) {
    switch (look) {
        case Look::Highlighted:
            return Highlight;
        case Look::Reached:
            return Theme::White;
        default:
            // Open cells land here. A track out of range takes the tint of track 0, so the array
            // is never read past its ends.
            return TrackTints[track >= 0 && track < Tracks ? track : 0];
    }
}

void MilestoneRewardScreen::Start() {
    // Without a manager there is neither a language nor figures, so the captions stay blank.
    if (!manager) return;
    table = ScreenTexts::Load(TablePrefix, manager->language);
    titleText->SetText(table.Get("title"));
    for (int t = 0; t < Tracks; ++t)
        trackTitles[static_cast<size_t>(t)]->SetText(table.Get(fmt::format("track_{}", t)));
    // Each button gets its caption once, shown or not, because Refresh only switches the buttons
    // on and off.
    for (auto& track : cells)
        for (Cell& c : track) UiKit::Caption(*c.claimButton)->SetText(table.Get("claim"));
    UiKit::Caption(*closeButton)->SetText(table.Get("close"));
    Refresh();
}

// Rebuilds texts, colours and visibility in place, so it can be called as often as needed. For
// example, with two claimed, milestone 2 claimable and a figure past the fourth threshold, cells 0
// and 1 carry the mark, cell 2 the button, cell 3 is white, and cell 4 shows the figure before its
// threshold.
void MilestoneRewardScreen::Refresh() {
    if (!manager) return;
    const GameManager& gm = *manager;
    bool claimWaiting = false;
    for (int t = 0; t < Tracks; ++t) {
        const int32_t claimed = MilestoneTerms::Claimed(gm, t);
        const int64_t figure = MilestoneTerms::Figure(gm, t);
        // A negative result means the track has nothing to claim; it then matches no cell, and
        // each one shows its reward text.
        const int claimable = MilestoneTerms::FirstClaimable(gm, t);
        bool progressShown = false;
        for (int m = 0; m < Milestones; ++m) {
            Cell& c = cells[static_cast<size_t>(t)][static_cast<size_t>(m)];
            const int32_t threshold = MilestoneTerms::Threshold(gm, t, m);
            c.claimButton->gameObject().SetActive(m == claimable);
            c.doneMarker->SetActive(m < claimed);
            c.rewardLabel->gameObject().SetActive(m != claimable);
            c.rewardLabel->SetText(fmt::format("+{}", NumberFormat::FormatMoney(MilestoneTerms::Reward(t, m))));
            std::string label = NumberFormat::FormatInt(threshold);
            // This test comes before the one on the figure, because a claimable cell must be
            // highlighted and not just shown as reached.
            if (m < claimed || m == claimable) {
                c.look = Look::Highlighted;
            } else if (figure >= threshold) {
                c.look = Look::Reached;
            } else {
                c.look = Look::Open;
                // The first one ahead shows how far the figure has come.
                if (!progressShown) label = NumberFormat::FormatLong(figure) + std::string(ProgressSeparator) + label;
                progressShown = true;
            }
            c.label->SetText(label);
            c.image->SetColor(LookColour(t, c.look));
        }
        claimWaiting = claimWaiting || claimable >= 0;
    }
    // Set once after all tracks, so one waiting claim in any of them is enough to keep the flag
    // up.
    manager->screens.optionalPanelShown = claimWaiting;
}

void MilestoneRewardScreen::OnClaimButton(int cell) {
    // Stored before Claim checks anything, so it holds the last cell pressed even when the claim
    // is refused.
    selectedCell = cell;
    Claim(cell);
}

void MilestoneRewardScreen::Claim(int cell) {
    // The index can also arrive through the message table, so it is checked before it is used on
    // the arrays.
    if (!manager || cell < 0 || cell >= Tracks * Milestones) return;
    const int track = cell / Milestones, milestone = cell % Milestones;
    // A refused action ends here, with no sparks, no sound and no change to the grid. After a
    // successful one, Refresh comes before BroadcastUi so that optionalPanelShown is already up to
    // date when the broadcast goes out.
    if (!actions::Perform(*manager, ClaimMilestone{track, milestone}).ok()) return;
    Burst(*cells[static_cast<size_t>(track)][static_cast<size_t>(milestone)].root);
    manager->PlaySound(SoundId::Upgrade);
    Refresh();
    BroadcastUi();
}

// The emitter hangs on the cell's own transform, at its centre. Refresh changes cells without
// rebuilding them, so the effect outlives the refresh that follows a claim. Begin comes last, once
// all settings are in place.
void MilestoneRewardScreen::Burst(GameObject& cell) {
    GameObject* effect = GameObject::CreateUI("RewardEffect", &cell.transform());
    effect->rectTransform()->Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {1, 1});
    auto* sparks = effect->AddComponent<engine::ParticleEmitter>();
    engine::ParticleEmitter::Settings& s = sparks->settings;
    s.burst = 48;
    s.planar = true;
    s.speed = {150, 380};
    s.gravity = {0, -320, 0};
    s.life = {0.5f, 0.9f};
    s.startSize = {8, 16};
    s.endSizeFactor = 0.35f;
    s.startColor = Theme::Orange;
    s.endColor = Theme::Red.WithAlpha(0);
    s.playOnStart = false;
    s.duration = s.life.max;  // the effect goes with its last spark
    effect->AddComponent<engine::ParticleAutoDestroy>()->Begin();
}

// Only the sound needs the manager; the HUD message and the removal happen without one too.
void MilestoneRewardScreen::Close() {
    if (manager) manager->PlaySound(SoundId::Close);
    // The badge follows what is left to claim.
    GlobalRegistry::Send(GlobalRegistry::gameHud, "ShowMoneyPanel");
    GameObject::Destroy(&gameObject());
}

// The table is static, built on the first call and shared by all instances. It includes the base
// panel's messages, which would otherwise be lost to this override.
const engine::MessageTable& MilestoneRewardScreen::Messages() const {
    static const engine::MessageTable messages = engine::MessageTable::For<MilestoneRewardScreen>()
                                                     .Include(PanelBase::Messages())
                                                     .On("OnClaimButton", &MilestoneRewardScreen::OnClaimButton)
                                                     .On("Close", &MilestoneRewardScreen::Close);
    return messages;
}
