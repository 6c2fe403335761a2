#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "company/LiveryScreen.h"

// Repaints the company's livery during play: the eight parts' colours, the
// emblem (through the emblem picker) and the name (through the company-name
// dialog). Every change is kept at once; there is nothing to confirm. One
// press of a stepper is one step. Closing tells the status bar when the
// colours or the emblem differ from what they were at the opening.
class LiveryEditor : public LiveryScreen {
public:
    static constexpr std::string_view PrefabPath = "company/LiveryEditor";
    static constexpr std::string_view TablePrefix = "Livery";
    static constexpr std::string_view CompanyChangedMessage = "Refresh";

    engine::Text* companyNameText = nullptr;
    std::array<std::array<int32_t, 3>, 8> openingColours{};
    int openingLogo = -1;

    void Start() override;
    void StepUp(int channel);
    void StepDown(int channel);
    void OpenNameDialog();
    void ShowCompanyName();
    void OnDialogClosed();
    void Close();
    // Whether the colours or the emblem differ from the opening.
    bool Changed() const;

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;
};
