#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Event.h"
#include "Gameplay/Inventory/InventoryModel.h"
#include "Gameplay/Player/ActivityPointsModel.h"
#include "Gameplay/Player/IPlayerInfo.h"
#include "Gameplay/Player/ObservableCollection.h"
#include "Gameplay/Saving/Data/PlayerInfoData.h"
#include "Network/ClientEnums/TagNames.h"
#include "Network/GameShared/User/Data/ClientDeviceType.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Network/GameShared/User/Data/VipCategory.h"
#include "Utils/ObservableVars/Observable.h"

namespace Gameplay::Battle {
// The interrupted battle's record: the model only keeps it for the save and the battle.
struct BattleStateData;
}  // namespace Gameplay::Battle
namespace Gameplay::Player::Power {
class IPowerService;
}

namespace Gameplay::Player {

// The local player's model for one play session, filled from the server's progress record
// (InitializePlayerProgress) and from the local save (Initialize). OnPlayerInfoUpdated is raised once per
// change of a locally saved value (the local save writes shortly after); values filled from the server
// raise only OnPlayerProgressDtoInitialized. Registered in the gameplay service locator. Main thread.
class PlayerInfo : public IPlayerInfo {
public:
    // Login and session dates are local calendar readings on the system clock's scale
    // (Engine::LocalDateTime::time).
    using DateTime = std::chrono::system_clock::time_point;
    // The date of a player never saved.
    static constexpr DateTime EarliestDate = DateTime::min();
    static constexpr std::uint32_t DefaultHealthLimit = 100;
    static constexpr std::int32_t MaxLevel = 7;

    struct PlayerSubscription {
        std::string TransactionId;
        GameShared::User::Data::ClientDeviceType Platform{};
        GameShared::User::Data::VipCategory VipCategory{};
        std::int32_t StartDayNumber = 0;
    };

    // The level of one lair facility; the lair builds its facility on the state of the same id.
    class LairFacilityState {
    public:
        explicit LairFacilityState(std::string facilityId) : FacilityId(std::move(facilityId)) {}
        const std::string FacilityId;
        Utils::ObservableVars::Observable<std::int32_t> Level{"LairFacilityState", 0};
    };

    // The look may be missing until the customization subsystem provides it; the model then skips it.
    // The goods limited per period reach the server clock, calls and screens through shopGoods (the app's:
    // AppShopGoodsEnvironment); without one their purchases and refreshes throw std::logic_error.
    explicit PlayerInfo(std::shared_ptr<IPlayerCustomization> customizationInfo = nullptr,
                        std::shared_ptr<Inventory::IShopGoodsEnvironment> shopGoods = nullptr);
    ~PlayerInfo() override;
    PlayerInfo(const PlayerInfo&) = delete;
    PlayerInfo& operator=(const PlayerInfo&) = delete;

    // ---- events ----
    // A locally saved value changed (only after Initialize; see the change hooks in PlayerInfo.cpp).
    Engine::Event<> OnPlayerInfoUpdated;
    // A server progress record has just been applied; the argument is a copy of it.
    Engine::Event<const GameShared::User::Data::PlayerProgressDto&> OnPlayerProgressDtoInitialized;

    // ---- observables (ids are their names; setting an equal value raises nothing) ----
    Utils::ObservableVars::Observable<std::uint32_t> MaxHealthObservable{"MaxHealthObservable", 0};
    Utils::ObservableVars::Observable<std::uint32_t> CurrentHealthObservable{"CurrentHealthObservable", 0};
    Utils::ObservableVars::Observable<std::int32_t> LevelObservable{"LevelObservable", 0};
    Utils::ObservableVars::Observable<std::int32_t> CustomizationStepObservable{"CustomizationStepObservable",
                                                                                0};
    Utils::ObservableVars::Observable<std::int32_t> CustomizationStageObservable{
        "CustomizationStageObservable", 0};
    // Ids of completed locations, kept by the local progress bookkeeping.
    ObservableCollection<std::string> CompleteLocations;
    ObservableCollection<std::string> VisitedLocations;
    ObservableCollection<std::shared_ptr<Saving::Data::LocationSaveData>> LocationsSaveData;
    // Empty: in no location.
    Utils::ObservableVars::Observable<std::string> CurrentLocationObservable{"CurrentLocationObservable", ""};
    Utils::ObservableVars::Observable<std::string> LastLocationCompletedObservable{
        "LastLocationCompletedObservable", ""};
    // The interrupted battle to resume; nullptr when none.
    Utils::ObservableVars::Observable<std::shared_ptr<Battle::BattleStateData>> BattleStateDataObservable{
        "BattleStateDataObservable", nullptr};
    Utils::ObservableVars::Observable<std::int32_t> RateUsShownCounter{"RateUsShownCounter", 0};
    Utils::ObservableVars::Observable<std::int32_t> ShareBloodVIPOfferCount{"ShareBloodVIPOfferCount", 0};
    Utils::ObservableVars::Observable<std::int32_t> RivuruvSenseVIPOfferCount{"RivuruvSenseVIPOfferCount", 0};
    ObservableCollection<Core::Gameplay::TagNames> RivuruvSenseDeactivatedTags;
    Utils::ObservableVars::Observable<std::string> InitiatedOriginalPurchase{"InitiatedOriginalPurchase", ""};
    Utils::ObservableVars::Observable<std::string> InitiatedRecipePurchase{"InitiatedRecipePurchase", ""};
    Utils::ObservableVars::Observable<bool> AutoConfirmUseRivuruvSense{"AutoConfirmUseRivuruvSense", false};
    Utils::ObservableVars::Observable<bool> AutoConfirmUseBloodInDialogs{"AutoConfirmUseBloodInDialogs",
                                                                         false};
    Utils::ObservableVars::Observable<bool> AutoConfirmUseBloodForObstacles{"AutoConfirmUseBloodForObstacles",
                                                                            false};
    Utils::ObservableVars::Observable<bool> AutoConfirmUseSkillForObstacles{"AutoConfirmUseSkillForObstacles",
                                                                            false};
    Utils::ObservableVars::Observable<bool> AutoConfirmLairUpgradesObstacles{
        "AutoConfirmLairUpgradesObstacles", false};
    Utils::ObservableVars::Observable<std::string> ReferralLink{"ReferralLink", ""};
    // Character id of the referrer; 0 when none.
    Utils::ObservableVars::Observable<std::int64_t> Referrer{"Referrer", 0};
    ObservableCollection<std::int64_t> Referrals;
    ObservableCollection<Saving::Data::LocationQuestsPair> LocationPinnedQuestsSaveData;
    Utils::ObservableVars::Observable<double> ZylTokens{"ZylTokens", 0.0};
    ObservableCollection<std::string> EarnNfts;

    // ---- initialization ----
    // Without a saved record: health 100 of 100, level 1, then the cached progress record.
    void Initialize();
    // From a saved record, then the cached progress record.
    void Initialize(const Saving::Data::PlayerInfoData& playerInfoData);
    // Applies a server progress record (any number of times after initialization).
    void InitializePlayerProgress(const GameShared::User::Data::PlayerProgressDto& playerProgressDto);

    // ---- values ----
    int Level() const override { return LevelObservable.Value(); }
    // Stores the level and passes it to the look.
    void SetLevel(std::int32_t level);
    std::uint32_t MaxHealth() const { return MaxHealthObservable.Value(); }
    // Stores min(value, HealthLimit); a real change stamps LastMaxHealthChange with the device's UTC now.
    // The current health is then clamped to the new maximum.
    void SetMaxHealth(std::uint32_t value);
    std::uint32_t CurrentHealth() const { return CurrentHealthObservable.Value(); }
    // Stores min(value, MaxHealth).
    void SetCurrentHealth(std::uint32_t value);
    std::uint32_t MissingHealth() const { return MaxHealth() - CurrentHealth(); }
    std::uint32_t HealthLimit() const { return _healthLimit; }
    void SetHealthLimit(std::uint32_t value) { _healthLimit = value; }
    std::uint32_t Defence() const { return _defence; }
    void SetDefence(std::uint32_t value) { _defence = value; }
    Wire::DateTime LastMaxHealthChange() const { return _lastMaxHealthChange; }
    void SetLastMaxHealthChange(Wire::DateTime value) { _lastMaxHealthChange = value; }

    // Kept by the session controller, which writes them without raising any event.
    std::int32_t LoginCount() const { return _loginCount; }
    void SetLoginCount(std::int32_t value) { _loginCount = value; }
    DateTime LastLoginDate() const { return _lastLoginDate; }
    void SetLastLoginDate(DateTime value) { _lastLoginDate = value; }
    std::int32_t SessionNumber() const { return _sessionNumber; }
    void SetSessionNumber(std::int32_t value) { _sessionNumber = value; }
    DateTime LastSessionDate() const { return _lastSessionDate; }
    void SetLastSessionDate(DateTime value) { _lastSessionDate = value; }

    // The cached progress record has a customization, a name and a clan.
    bool CharacterCreated() const { return _characterCreated; }
    void SetCharacterCreated(bool value) { _characterCreated = value; }
    const std::optional<PlayerSubscription>& Subscription() const { return _subscription; }
    void SetSubscription(std::optional<PlayerSubscription> value) { _subscription = std::move(value); }
    // Gold plus Platinum VIP days.
    std::uint32_t VipDays() const { return _vipDays; }
    void SetVipDays(std::uint32_t value) { _vipDays = value; }
    bool DungeonTutorialStarted() const { return _dungeonTutorialStarted; }
    void SetDungeonTutorialStarted(bool value) { _dungeonTutorialStarted = value; }
    bool RateUsWasShown() const { return _rateUsWasShown; }
    void SetRateUsWasShown(bool value) { _rateUsWasShown = value; }

    const std::shared_ptr<Battle::BattleStateData>& BattleStateData() const {
        return BattleStateDataObservable.Value();
    }
    void SetBattleStateData(std::shared_ptr<Battle::BattleStateData> value) {
        BattleStateDataObservable.SetValue(std::move(value));
    }

    Inventory::InventoryModel& Inventory() { return _inventory; }
    ActivityPoints::ActivityPointsModel& ActivityPoints() { return _activityPoints; }
    // std::logic_error while no look is provided.
    IPlayerCustomization& CustomizationInfo() override;
    const std::shared_ptr<IPlayerCustomization>& TryCustomizationInfo() const { return _customizationInfo; }

    const std::vector<std::shared_ptr<Saving::Data::AmuletSaveData>>& AmuletStates() const {
        return _amuletStates;
    }
    const std::vector<std::shared_ptr<Saving::Data::EquipmentSkillSaveData>>& EquipmentSkillStates() const {
        return _equipmentSkillStates;
    }
    const std::map<std::string, std::shared_ptr<LairFacilityState>>& LairFacilities() const {
        return _lairFacilities;
    }
    const std::vector<std::uint32_t>& ReceivedGifts() const { return _receivedGifts; }
    // A gift the server has just granted (once).
    void AddReceivedGift(std::uint32_t giftId) {
        if (std::find(_receivedGifts.begin(), _receivedGifts.end(), giftId) == _receivedGifts.end())
            _receivedGifts.push_back(giftId);
    }
    const std::vector<Wire::DateTime>& ArcadeGamesLastPlayedWithReward() const {
        return _arcadeGamesLastPlayedWithReward;
    }
    // A rewarded arcade play at time, after those on record.
    void AddArcadeGamesLastPlayedWithReward(Wire::DateTime time) {
        _arcadeGamesLastPlayedWithReward.push_back(time);
    }

    // The power service of the gameplay services (std::logic_error without a session, std::out_of_range
    // before its step), and its observable power level.
    std::shared_ptr<Power::IPowerService> PowerService() const;
    Utils::ObservableVars::Observable<std::uint32_t>& PowerLevel() const;

    // ---- battle statistics of the player ----
    std::string VisualId() const;
    bool IsUnique() const { return false; }
    // The look's name with its VIP icon, not coloured; empty without a look.
    std::string LocalizedName() const;

    // ---- operations ----
    // Adds the id unless it is empty or already listed.
    void AddVisitedLocation(const std::string& location);
    // Passes the levels of the worn pieces to the look; the equipment manager calls it whenever its
    // equipment changes.
    void SetCustomizationEquipment(const std::vector<GameShared::Config::IdLevel>& equipment);
    // The state of that amulet currency (ordinal match), created Passive with the minimum end time and
    // hooked to OnPlayerInfoUpdated when missing; the creation raises nothing.
    std::shared_ptr<Saving::Data::AmuletSaveData> GetAmuletState(const std::string& currencyId);
    std::shared_ptr<Saving::Data::EquipmentSkillSaveData> GetEquipmentSkillStates(
        const std::string& equipmentStaticId);
    // Drops that record from the list; raises nothing.
    void RemoveEquipmentSkillState(const std::shared_ptr<Saving::Data::EquipmentSkillSaveData>& state);
    // Created at level 0 when missing.
    std::shared_ptr<LairFacilityState> GetOrCreateLairFacility(const std::string& facilityId);
    // Logs "LevelUp"; above level 6 logs the error "LevelUp above max" and gives false, else raises the
    // level by one.
    bool LevelUp();
    // Heals from the blood currency: at most healAmount (0: all that is missing) and at most the blood held.
    // Local only. False, and healedAmount 0, when nothing was healed.
    bool RestoreHealthFromInventory(std::uint32_t healAmount, std::uint32_t& healedAmount);
    // Reports the current (maximum) health to the server without waiting; nothing without a game server
    // interface.
    void SendUpdateHealthCommand();
    void SendUpdateMaxHealthCommand();
    // The saved values as a new record of the present version.
    Saving::Data::PlayerInfoData GetData() const;
    void InvokeInfoUpdate() { OnPlayerInfoUpdated.Invoke(); }

    void Dispose() override {}

private:
    void SetUpCustomization();
    void ApplyInventory(const GameShared::User::Data::InventoryDto& inventory);
    void ApplyActivity(const GameShared::User::Data::PlayerProgressDto& progress);
    void InitializeFromCachedProgress();
    void MakeChangeHooks();
    template <class Observed>
    void HookValue(Observed& observable);
    template <class State>
    void HookState(State& state);

    std::shared_ptr<IPlayerCustomization> _customizationInfo;
    Inventory::InventoryModel _inventory;
    ActivityPoints::ActivityPointsModel _activityPoints;
    std::optional<PlayerSubscription> _subscription;
    std::uint32_t _vipDays = 0;
    bool _dungeonTutorialStarted = false;
    bool _rateUsWasShown = false;
    std::vector<std::shared_ptr<Saving::Data::AmuletSaveData>> _amuletStates;
    std::vector<std::shared_ptr<Saving::Data::EquipmentSkillSaveData>> _equipmentSkillStates;
    std::map<std::string, std::shared_ptr<LairFacilityState>> _lairFacilities;
    std::vector<std::uint32_t> _receivedGifts;
    std::vector<Wire::DateTime> _arcadeGamesLastPlayedWithReward;
    std::uint32_t _healthLimit = 0;
    std::uint32_t _defence = 0;
    Wire::DateTime _lastMaxHealthChange{};
    DateTime _lastLoginDate = EarliestDate;
    std::int32_t _loginCount = 0;
    DateTime _lastSessionDate = EarliestDate;
    std::int32_t _sessionNumber = 0;
    bool _characterCreated = false;
    std::vector<Engine::Subscription> _hooks;
};

}  // namespace Gameplay::Player
