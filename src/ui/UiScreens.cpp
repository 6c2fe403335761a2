#include "ui/UiScreens.h"

#include "ui/BarGrowAnimator.h"
#include "ui/ChartPanel.h"
#include "ui/CompanyLevelPopup.h"
#include "ui/CompanyNameDialog.h"
#include "ui/CompanyStatusBar.h"
#include "ui/GameHud.h"
#include "ui/InfoPopup.h"
#include "ui/LanguagePicker.h"
#include "ui/LocalHelpPage.h"
#include "ui/LookAtHelper.h"
#include "ui/MessagePopup.h"
#include "ui/OptionsPanel.h"
#include "ui/PooledListView.h"
#include "ui/QuitDialog.h"
#include "ui/SettingsScreen.h"
#include "ui/TextEntryDialog.h"
#include "ui/TitleFlow.h"
#include "ui/TitleScreen.h"
#include "ui/Tutorial.h"

void UiScreens::Register() {
    TitleFlow::RegisterPrefabs();
    TitleScreen::RegisterPrefab();
    MessagePopup::RegisterPrefab();
    ChartPanel::RegisterPrefab();
    LookAtHelper::RegisterPrefab();
    PooledListView::RegisterPrefab();
    BarGrowAnimator::RegisterPrefab();
    GameHud::RegisterPrefabs();
    CompanyStatusBar::RegisterPrefab();
    CompanyLevelPopup::RegisterPrefab();
    Tutorial::RegisterPrefab();
    SettingsScreen::RegisterPrefab();
    OptionsPanel::RegisterPrefab();
    LanguagePicker::RegisterPrefab();
    TextEntryDialog::RegisterPrefab();
    CompanyNameDialog::RegisterPrefab();
    QuitDialog::RegisterPrefab();
    InfoPopup::RegisterPrefab();
    LocalHelpPage::RegisterPrefab();
}
