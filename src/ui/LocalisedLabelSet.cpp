#include "ui/LocalisedLabelSet.h"

#include <fmt/format.h>

#include "engine/Text.h"
#include "state/GameManager.h"
#include "state/GlobalRegistry.h"
#include "ui/ButtonLook.h"
#include "ui/ScreenTexts.h"

void LocalisedLabelSet::Start() {
    manager = GlobalRegistry::Get<GameManager>(GlobalRegistry::gameManager);
    const TextTable table = ScreenTexts::Load(TablePrefix, manager ? manager->language : 0);
    for (size_t i = 0; i < captions.size(); ++i)
        if (captions[i]) captions[i]->SetText(table.Get(CaptionKeys[i]));
    if (manager && manager->tutorialActive) ButtonLook::Disable(button);
}

void LocalisedLabelSet::ShowSelectedType() {
    if (!manager) return;
    const int index = manager->selection.aircraftType;
    if (index < 0 || index >= static_cast<int>(manager->aircraftTypes.size())) return;
    const AircraftType& type = manager->aircraftTypes[static_cast<size_t>(index)];
    const float figures[3] = {type.sceneValueA, type.sceneValueC, type.sceneValueB};
    if (values[0]) values[0]->SetText(type.name);
    for (size_t i = 0; i < 3; ++i)
        if (values[i + 1]) values[i + 1]->SetText(fmt::format("{}{}", figures[i], Unit));
}

const engine::MessageTable& LocalisedLabelSet::Messages() const {
    static const engine::MessageTable table = engine::MessageTable::For<LocalisedLabelSet>()
                                                  .Include(Behaviour::Messages())
                                                  .On("ShowSelectedType", &LocalisedLabelSet::ShowSelectedType);
    return table;
}
