/*
 * Binds the VIP widget to the subscriptions' current category and turns a category into visible
 * object groups. Draw sets all five groups on each call, so nothing stays lit from the previous
 * category.
 */
#include "Gameplay/Lobby/StatsDrawers/PlayerVIPDrawer.h"

#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Shop/ISubscriptionsManager.h"

namespace Gameplay::Lobby::StatsDrawers {

namespace {

void SetActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* live = object.Get()) live->SetActive(active);
}

}  // namespace

ObservableSource<PlayerVIPDrawer::OptionalVipCategory> PlayerVIPDrawer::Source() {
    auto subscriptions = GameplayFlow::TryGameplayService<Shop::ISubscriptionsManager>();
    if (!subscriptions) return {};
    return {&subscriptions->CurrentVipCategoryObservable(), subscriptions};
}

void PlayerVIPDrawer::Draw(const OptionalVipCategory& category) {
    using GameShared::User::Data::VipCategory;
    SetActive(hasStatus, category.has_value());
    SetActive(statusNone, !category.has_value());
    // An empty optional never equals a category, so without a status both comparisons are false
    // and only statusNone is on.
    SetActive(statusOnyx, category == VipCategory::Gold);
    SetActive(statusEmerald, category == VipCategory::Platinum);
    SetActive(statusRuby, false);
}

}  // namespace Gameplay::Lobby::StatsDrawers
