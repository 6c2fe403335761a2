#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Coroutine.h"
#include "state/TextTable.h"
#include "ui/PanelBase.h"
#include "ui/PooledRows.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// One row of the list as it was composed when the list opened.
struct NewsRowData {
    int kind = 0;
    std::string text;
    std::string date;
};

// The parts of a row.
class NewsRowView : public engine::Behaviour {
public:
    engine::Image* iconFace = nullptr;
    engine::Text* icon = nullptr;
    engine::Text* text = nullptr;
    engine::Text* date = nullptr;
    engine::Button* openButton = nullptr;
    engine::Button* deleteButton = nullptr;
};

// The company's news, newest first: each row with the icon of its kind, its
// text and its date, a button to the screen concerned for the kinds that have
// one, and a delete button; a further button deletes every item after a
// question. Ten rows serve any number of items, recycled as the list scrolls.
// Opening the list marks the news as read, which takes the status bar's badge
// away. While the game period is over the list stays empty.
class RecordListScreen : public PanelBase, public PooledRowSource {
public:
    static constexpr std::string_view PrefabPath = ScreenPaths::NewsList;
    static constexpr std::string_view TablePrefix = "NewsList";
    static constexpr std::string_view RowNamePrefix = "Row";
    static constexpr int SortingOrder = 90;
    static constexpr int PoolSize = 10;

    TextTable labelTable;
    engine::RectTransform* panel = nullptr;
    engine::Text* labelA = nullptr;  // the title
    engine::Text* labelB = nullptr;  // the delete-all button's caption
    engine::Text* labelC = nullptr;  // the close button's caption
    std::vector<NewsRowData> rowData;
    PooledRows list;
    engine::GameObject* emptyNotice = nullptr;
    engine::Button* deleteAllButton = nullptr;
    int rowCount = 0;
    // The item the last delete was for; DeleteNews::All for every item.
    int pendingIndex = -1;
    bool listed = false;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OpenDetail(int index);
    void DeleteAt(int index);
    void AskDeleteAll();
    void DeleteAllNow();
    void OnMessageYes() override;
    void OnCloseButton();

    int ItemCount() const override { return rowCount; }
    bool IsListed(int) const override { return true; }
    bool SortsAfter(int, int, int) const override { return false; }
    void FillRow(engine::GameObject& row, int index) override;
    // The news index the row shows; -1 for none.
    int IndexOf(const engine::GameObject& row) const;

    static void RegisterPrefab();
    const engine::MessageTable& Messages() const override;

private:
    engine::Coroutine ShowList();
    void LoadLabels();
    void MarkRead();
    void BuildRows();
    void CreateRowPool();
    void FillRows();
    void RemoveNews();
};
