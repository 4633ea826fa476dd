#pragma once

// Counts of the player as plain texts: an activity's total, an inventory currency and the progress
// statistics (PvP wins, losses, referrals). Bound while enabled. Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Lobby/StatsDrawers/ObservableDrawer.h"
#include "Gameplay/Player/ActivityPointsModel.h"

namespace Gameplay::Inventory {
class InventoryItemModel;
}
namespace Gameplay::Player {
class PlayerInfo;
}

namespace Gameplay::Lobby::StatsDrawers {

// The total count of one activity of the player (the entry is made when missing).
class ActivityEntryDrawer : public ObservableDrawer<std::int32_t> {
public:
    ActivityPoints::ActivityId activityId = ActivityPoints::ActivityId::BattleWon;
    Engine::Ref<Engine::Text> text;
    std::string textFormat = "{0}";

protected:
    ObservableSource<std::int32_t> Source() override;
    void DrawValue(const std::int32_t& count) override;
};

// The count of one inventory currency of the player, and its icon when there is an icon image.
class CurrencyDrawer : public Engine::Component {
public:
    std::string currencyId;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Image> icon;
    std::string textFormat = "{0}";

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Draw(std::int32_t count);

    std::shared_ptr<Inventory::InventoryItemModel> _item;
    Engine::Subscription _countChanged;
};

// One statistic of the player's progress: redrawn when the progress record is (re)initialised and when
// the referrals change; drawn at enable from the stored progress record.
class ProgressionStatDrawer : public Engine::Component {
public:
    enum class StatId : std::int32_t { BattlesWin = 0, BattlesLose = 1, Referrals = 2 };

    StatId statId = StatId::BattlesWin;
    Engine::Ref<Engine::Text> text;
    std::string textFormat = "{0}";

    // The statistic's value; std::out_of_range "ProgressionStatDrawer UpdateValue unknown statId {0}" for
    // an id outside the enumeration.
    static std::int64_t StatValue(StatId statId, std::uint32_t pvpWins, std::uint32_t pvpLoses,
                                  std::size_t referrals);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateValue(std::uint32_t pvpWins, std::uint32_t pvpLoses);
    void Unsubscribe();

    std::shared_ptr<Player::PlayerInfo> _player;
    std::uint32_t _pvpWins = 0;
    std::uint32_t _pvpLoses = 0;
    Engine::Subscription _progressInitialized;
    Engine::Subscription _referralsChanged;
};

}  // namespace Gameplay::Lobby::StatsDrawers
