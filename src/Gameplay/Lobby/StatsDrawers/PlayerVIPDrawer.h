#pragma once

#include <optional>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Gameplay/Lobby/StatsDrawers/ObservableDrawer.h"
#include "Network/GameShared/User/Data/VipCategory.h"

namespace Gameplay::Lobby::StatsDrawers {

// The player's VIP status as groups of scene objects: hasStatus or statusNone, onyx for Gold, emerald for
// Platinum; ruby is never shown and Diamond shows only hasStatus. Follows the subscriptions' current
// category while enabled, or shows the editor's fixed category (drawFixedStatus) and never binds.
class PlayerVIPDrawer : public ObservableDrawer<std::optional<GameShared::User::Data::VipCategory>> {
public:
    using OptionalVipCategory = std::optional<GameShared::User::Data::VipCategory>;

    std::vector<Engine::Ref<Engine::GameObject>> hasStatus;
    std::vector<Engine::Ref<Engine::GameObject>> statusNone;
    std::vector<Engine::Ref<Engine::GameObject>> statusOnyx;
    std::vector<Engine::Ref<Engine::GameObject>> statusEmerald;
    std::vector<Engine::Ref<Engine::GameObject>> statusRuby;
    bool drawFixedStatus = false;
    GameShared::User::Data::VipCategory fixedStatus = GameShared::User::Data::VipCategory::Gold;

    void Draw(const OptionalVipCategory& category);

protected:
    ObservableSource<OptionalVipCategory> Source() override;
    void DrawValue(const OptionalVipCategory& category) override { Draw(category); }
    bool IsFixed() const override { return drawFixedStatus; }
    void DrawFixed() override { Draw(OptionalVipCategory(fixedStatus)); }
};

}  // namespace Gameplay::Lobby::StatsDrawers
