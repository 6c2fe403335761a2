#include "actions/game/DeleteNews.h"

#include "state/GameManager.h"
#include "state/MessageIds.h"

actions::Verdict DeleteNews::Check(const GameManager& world) const {
    if (index == All || (index >= 0 && static_cast<size_t>(index) < world.news.size())) return actions::Verdict::Ok();
    return actions::Verdict::Refuse(MessageId::ActionUnavailable);
}

DeleteNews::Applied DeleteNews::Apply(GameManager& world) const {
    if (index == All)
        world.news.clear();
    else
        world.news.erase(world.news.begin() + index);
    // The count beside the list follows it, as wherever news come and go.
    world.newsCount = static_cast<int32_t>(world.news.size());
    return {};
}
