/*
 * Writes player counts into text labels and keeps them current while the widgets are enabled. The
 * activity widget leaves its binding to ObservableDrawer; the other two hold their own
 * subscriptions and drop them both at the start of OnEnable and in OnDisable, so enabling twice
 * does not leave two handlers. Without a player the activity and currency widgets draw nothing,
 * while the progress widget still draws from the stored record.
 */
#include "Gameplay/Lobby/StatsDrawers/CountDrawers.h"

#include <stdexcept>

#include "Core/App.h"
#include "Core/Storages/ItemStorages.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Items/InventoryItemVisualConfig.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"

namespace Gameplay::Lobby::StatsDrawers {

// ---- activity ----

ObservableSource<std::int32_t> ActivityEntryDrawer::Source() {
    auto player = GameplayFlow::TryGameplayService<Player::PlayerInfo>();
    if (!player) return {};
    auto entry = player->ActivityPoints().GetEntry(activityId);
    if (!entry) return {};
    // The entry travels as owner, so the address of its totalCount stays valid for as long as the
    // widget follows it.
    return {&entry->totalCount, entry};
}

void ActivityEntryDrawer::DrawValue(const std::int32_t& count) {
    if (auto* label = text.Get()) label->SetText(Engine::Format(textFormat, count));
}

// ---- currency ----

void CurrencyDrawer::OnEnable() {
    _countChanged.Unsubscribe();
    _item.reset();
    auto player = GameplayFlow::TryGameplayService<Player::PlayerInfo>();
    if (!player) return;
    _item = player->Inventory().GetItemOrCreate(currencyId);
    if (!_item) return;
    // The event reports only later changes, so the present count is drawn by hand first.
    Draw(_item->Count());
    _countChanged = _item->OnCountChanged.Subscribe([this](std::int32_t count) { Draw(count); });
    // The icon comes last: a missing image, storage or visual ends the method with the count
    // already drawn and followed.
    auto* image = icon.Get();
    if (image == nullptr) return;
    auto storages = ::Core::App::ItemStorages();
    if (!storages) return;
    try {
        if (auto visual = storages->GetInventoryItem(currencyId)) image->SetSprite(visual->IconSprite());
    } catch (const std::invalid_argument& error) {
        Engine::Debug::LogError(std::string("CurrencyDrawer ") + error.what());
    }
}

void CurrencyDrawer::OnDisable() {
    // The handler is detached before the item is let go, since this may be the last reference to
    // the object that raises the event.
    _countChanged.Unsubscribe();
    _item.reset();
}

void CurrencyDrawer::Draw(std::int32_t count) {
    if (auto* label = text.Get()) label->SetText(Engine::Format(textFormat, count));
}

// ---- progress statistics ----

std::int64_t ProgressionStatDrawer::StatValue(StatId statId, std::uint32_t pvpWins, std::uint32_t pvpLoses,
                                              std::size_t referrals) {
    // There is no default case, so an id outside the enumeration falls through to the throw. With
    // 7 wins, 3 losses and 2 referrals, BattlesLose gives 3.
    switch (statId) {
        case StatId::BattlesWin:
            return pvpWins;
        case StatId::BattlesLose:
            return pvpLoses;
        case StatId::Referrals:
            return static_cast<std::int64_t>(referrals);
    }
    throw std::out_of_range(Engine::Format("ProgressionStatDrawer UpdateValue unknown statId {0}",
                                           static_cast<std::int32_t>(statId)));
}

void ProgressionStatDrawer::OnEnable() {
    Unsubscribe();
    _player = GameplayFlow::TryGameplayService<Player::PlayerInfo>();
    if (_player) {
        _progressInitialized = _player->OnPlayerProgressDtoInitialized.Subscribe(
            [this](const GameShared::User::Data::PlayerProgressDto& progress) {
                UpdateValue(progress.PvpWins, progress.PvpLoses);
            });
        _referralsChanged = _player->Referrals.OnCollectionChanged.Subscribe(
            [this](Player::CollectionChangeAction, std::size_t) { UpdateValue(_pvpWins, _pvpLoses); });
    }
    // This draw does not wait for an event; without a stored record both counts start at 0, and a
    // later initialisation replaces them.
    const auto stored = Meta::AccountManager::AccountPrefsManager::PlayerProgressDto();
    UpdateValue(stored ? stored->PvpWins : 0, stored ? stored->PvpLoses : 0);
}

void ProgressionStatDrawer::OnDisable() {
    Unsubscribe();
}

void ProgressionStatDrawer::Unsubscribe() {
    _progressInitialized.Unsubscribe();
    _referralsChanged.Unsubscribe();
    _player.reset();
}

void ProgressionStatDrawer::UpdateValue(std::uint32_t pvpWins, std::uint32_t pvpLoses) {
    // The counts are stored whichever statistic is shown, because the referral handler reads them
    // back.
    _pvpWins = pvpWins;
    _pvpLoses = pvpLoses;
    // The referral count is read live from the player at each draw and is 0 when there is no
    // player.
    const std::size_t referrals = _player ? _player->Referrals.size() : 0;
    const auto value = StatValue(statId, pvpWins, pvpLoses, referrals);
    if (auto* label = text.Get()) label->SetText(Engine::Format(textFormat, value));
}

}  // namespace Gameplay::Lobby::StatsDrawers
