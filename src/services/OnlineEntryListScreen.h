#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/ServerReplies.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The entries the game server offers for online play, ten to a page: one can
// be looked at in a detail panel and joined. Joining keeps the entry's id in
// the preferences and, once the player has closed the confirmation, enters the
// online game. The list is asked for when the screen starts; a reply that does
// not read whole is refused (MessageId::ServerRefused) and changes nothing.
class OnlineEntryListScreen : public PanelBase {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::OnlineEntryList;
    // The screen's own string table: this prefix and the language index.
    static constexpr std::string_view TablePrefix = "OnlineEntryList";
    static constexpr int Capacity = ServerReplies::EntryListLimit;
    static constexpr int RowsPerPage = 10;

    struct Row {
        engine::Button* button = nullptr;
        engine::Image* face = nullptr;
        engine::Text* idLabel = nullptr;
        engine::Text* dateLabel = nullptr;
        engine::Text* countLabel = nullptr;
    };

    std::vector<OnlineEntry> entries;
    int32_t entryCount = 0;
    int32_t page = 0;
    int32_t selectedEntry = -1;
    // 0 while the entry list request is the last one sent, 1 after the join request.
    int32_t requestMode = 0;
    std::optional<TextTable> texts;

    std::array<Row, RowsPerPage> rows{};
    engine::Button* previousButton = nullptr;
    engine::Button* nextButton = nullptr;
    std::array<engine::Text*, 4> headings{};
    engine::GameObject* detailPanel = nullptr;
    engine::Text* detailId = nullptr;
    engine::Text* detailDate = nullptr;
    engine::Text* detailCount = nullptr;

    void Start() override;
    void FillPage();
    void PreviousPage();
    void NextPage();
    void SelectRow(int row);
    void CloseDetail();
    void SendJoin();
    void Back();
    void OnReply(const ServerReply& reply) override;
    void OnMessageClosed() override;

    // The pages that hold entries: 0 to LastPage().
    int LastPage() const { return (entryCount + RowsPerPage - 1) / RowsPerPage - 1; }
    // A game month as the list shows it: year and month of the year.
    std::string DateText(int32_t month) const;

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    // The table's text of the key, or the English one when the table has none.
    std::string TableText(std::string_view key) const;
    void SetRowLook(Row& row, bool selected);
};
