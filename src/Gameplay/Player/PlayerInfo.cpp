/*
 * Builds the local player's model from locally saved data and the cached server progress.
 * Initialize restores the saved values first, applies the progress through
 * InitializePlayerProgress, and connects the change hooks last, so loading does not raise
 * OnPlayerInfoUpdated through them. From then on a change to a hooked value, collection or state
 * raises that event, and GetData gathers the saved part again. Level, health, inventory and
 * activity counters come from the progress record and stay out of GetData.
 */
#include "Gameplay/Player/PlayerInfo.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "Core/App.h"
#include "Engine/Clock.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Items/ItemID.h"
#include "Gameplay/Player/Power/IPowerService.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Utils/AccountUtils.h"

namespace Gameplay::Player {

namespace {

using ActivityPoints::ActivityId;
using GameShared::User::Data::PlayerProgressDto;
using Saving::Data::DateTimeValue;

constexpr const char* MainLocation = "location1";
constexpr const char* DungeonLocation = "location_dungeon";

// Clamps in 64 bits before narrowing, so 3,000,000,000 becomes 2,147,483,647 where a plain cast
// would turn negative.
std::int32_t SaturatedInt(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// A saved date into the model's local reading; the never-set minimum (and anything the clock cannot
// hold) is EarliestDate.
PlayerInfo::DateTime ToModelDate(const DateTimeValue& value) {
    using Duration = PlayerInfo::DateTime::duration;
    // Both bounds are converted into the saved date's unit, so the range check comes before the
    // cast to the clock's own unit, which could overflow. A date at or past the upper bound
    // becomes the clock's maximum, not EarliestDate.
    const auto earliest = std::chrono::time_point_cast<Wire::TimeSpan>(PlayerInfo::EarliestDate);
    const auto latest = std::chrono::floor<Wire::TimeSpan>(PlayerInfo::DateTime::max());
    if (value.Value <= earliest) return PlayerInfo::EarliestDate;
    if (value.Value >= latest) return PlayerInfo::DateTime::max();
    return std::chrono::time_point_cast<Duration>(value.Value);
}

// Reverse of ToModelDate: EarliestDate stands for a date never set and is written as the saved
// minimum, which reads back as EarliestDate.
DateTimeValue ToSavedDate(PlayerInfo::DateTime date) {
    return date == PlayerInfo::EarliestDate ? DateTimeValue::MinValue() : DateTimeValue::Local(date);
}

std::optional<std::string> SavedText(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional<std::string>(text);
}

// Without a cached record callers get a default-made one, so they can read its fields without a
// null check.
std::shared_ptr<const PlayerProgressDto> CachedProgress() {
    auto cached = Meta::AccountManager::AccountPrefsManager::PlayerProgressDto();
    return cached ? cached : std::make_shared<const PlayerProgressDto>();
}

}  // namespace

// customizationInfo may be null: the methods here then skip the look, except CustomizationInfo,
// which throws. The goods environment is installed before InitializePlayerProgress fills the two
// inventory models.
PlayerInfo::PlayerInfo(std::shared_ptr<IPlayerCustomization> customizationInfo,
                       std::shared_ptr<Inventory::IShopGoodsEnvironment> shopGoods)
    : _customizationInfo(std::move(customizationInfo)) {
    _inventory.ItemsWithProgressionModel().SetEnvironment(shopGoods);
    _inventory.RewardsForAdModel().SetEnvironment(shopGoods);
}

PlayerInfo::~PlayerInfo() = default;

IPlayerCustomization& PlayerInfo::CustomizationInfo() {
    if (!_customizationInfo) throw std::logic_error("PlayerInfo: the player's look is not provided");
    return *_customizationInfo;
}

// ---- initialization ----

void PlayerInfo::Initialize() {
    // The limit comes first because SetMaxHealth caps by it, then the maximum, which caps the
    // current health. The cached progress replaces these starting values below.
    _healthLimit = DefaultHealthLimit;
    SetMaxHealth(100);
    SetCurrentHealth(100);
    SetLevel(1);
    InitializeFromCachedProgress();
}

// Run this once, on a new model: it appends to the lists without clearing them and ends by
// connecting the hooks, so a second run would double list entries and notifications.
void PlayerInfo::Initialize(const Saving::Data::PlayerInfoData& data) {
    CustomizationStepObservable.SetValue(data.customizationStep);
    CustomizationStageObservable.SetValue(0);
    CurrentLocationObservable.SetValue(data.currentLocation.value_or(""));
    LastLocationCompletedObservable.SetValue(data.lastLocationCompleted.value_or(""));

    for (const auto& location : data.visitedLocations) VisitedLocations.Add(location);
    // The hook that records a new current location is not connected yet, so the restored one is
    // added by hand; an empty or already listed name is ignored.
    AddVisitedLocation(CurrentLocationObservable.Value());
    for (const auto& location : data.locationsSaveData) LocationsSaveData.Add(location);

    _lastLoginDate = ToModelDate(data.lastLoginDate);
    _loginCount = data.loginCount;
    _lastSessionDate = ToModelDate(data.lastSessionDate);
    _sessionNumber = data.sessionNumber;
    SetBattleStateData(data.battleStateData);

    RateUsShownCounter.SetValue(data.rateUsShownCounter);
    ShareBloodVIPOfferCount.SetValue(data.shareBloodVIPOfferCount);
    RivuruvSenseVIPOfferCount.SetValue(data.rivuruvSenseVIPOfferCount);
    if (data.rivuruvSenseDeactivatedTags)
        for (auto tag : *data.rivuruvSenseDeactivatedTags) RivuruvSenseDeactivatedTags.Add(tag);

    InitiatedOriginalPurchase.SetValue(data.initiatedOriginalPurchase.value_or(""));
    InitiatedRecipePurchase.SetValue(data.initiatedRecipePurchase.value_or(""));
    AutoConfirmUseRivuruvSense.SetValue(data.autoConfirmUseRivuruvSense);
    AutoConfirmUseBloodInDialogs.SetValue(data.autoConfirmUseBloodInDialogs);
    AutoConfirmUseBloodForObstacles.SetValue(data.autoConfirmUseBloodForObstacles);
    AutoConfirmUseSkillForObstacles.SetValue(data.autoConfirmUseSkillForObstacles);
    AutoConfirmLairUpgradesObstacles.SetValue(data.autoConfirmLairUpgradesObstacles);

    if (data.questsSaveData)
        for (const auto& pair : data.questsSaveData->PinnedQuestsOnLocations)
            LocationPinnedQuestsSaveData.Add(pair);

    // Null entries are dropped because the lookups and MakeChangeHooks dereference the states
    // unchecked. The kept pointers share their states with data.
    for (const auto& state : data.amuletStates) {
        if (!state) continue;
        state->Validate();
        _amuletStates.push_back(state);
    }
    for (const auto& state : data.equipmentSkillStates)
        if (state) _equipmentSkillStates.push_back(state);

    InitializeFromCachedProgress();
}

void PlayerInfo::InitializeFromCachedProgress() {
    const auto cached = CachedProgress();
    // Runs before the progress is applied, so the look first receives the level held so far;
    // SetLevel in InitializePlayerProgress then brings it to the record's level.
    SetUpCustomization();
    _characterCreated =
        cached->Customization.has_value() && !cached->Name.IsNil() && cached->Clan.has_value();
    const PlayerProgressDto copy = *cached;
    InitializePlayerProgress(copy);
    // Connected last, so neither the values set above nor changes made by
    // OnPlayerProgressDtoInitialized listeners during this call raise OnPlayerInfoUpdated through
    // the hooks.
    MakeChangeHooks();
}

void PlayerInfo::SetUpCustomization() {
    if (!_customizationInfo) return;
    const auto cached = CachedProgress();
    // The look keeps 0 for no sect, so the record's sect is shifted by one: 0 is passed as 1, 2 as
    // 3. VIP category and equipment start out empty.
    _customizationInfo->SetCustomizationData(cached->Name, cached->Clan ? static_cast<int>(*cached->Clan) : 0,
                                             cached->Gender ? static_cast<int>(*cached->Gender) : 0,
                                             cached->Sect ? static_cast<int>(*cached->Sect) + 1 : 0, Level(),
                                             cached->Customization, std::nullopt, {}, false);
}

void PlayerInfo::InitializePlayerProgress(const PlayerProgressDto& progress) {
    SetLevel(progress.Level);
    _healthLimit = DefaultHealthLimit;
    // The maximum goes before the current health, which it caps: with an old maximum of 100, a
    // record of 150 out of 200 would otherwise load as 100.
    SetMaxHealth(progress.MaxHealth);
    SetCurrentHealth(progress.Health);
    // SetMaxHealth stamps the current time when the maximum changes, so the record's own time has
    // to be written after it.
    _lastMaxHealthChange = progress.LastMaxHealthChange;
    ApplyInventory(progress.Inventory);
    _inventory.ItemsWithProgressionModel().Initialize(progress.Inventory.ItemsWithPriceProgression);
    _inventory.RewardsForAdModel().Initialize(progress.Inventory.AdRewardItems);

    const auto& subscription = progress.SubscriptionData;
    if (const auto& active = subscription.ActiveSubscription)
        _subscription = PlayerSubscription{active->TransactionId, active->Platform, active->VipCategory,
                                           active->StartDayNumber};
    else
        _subscription.reset();
    // Summed in 64 bits and then capped: 4,294,967,290 and 10 days give 4,294,967,295, where a
    // 32-bit sum would wrap to 4.
    _vipDays = static_cast<std::uint32_t>(std::min<std::uint64_t>(
        static_cast<std::uint64_t>(subscription.GoldVipDays) + subscription.PlatinumVipDays,
        std::numeric_limits<std::uint32_t>::max()));

    ApplyActivity(progress);
    _dungeonTutorialStarted = progress.DungeonTutorialStarted;

    ReferralLink.SetValue(progress.Referral.ReferralLink);
    if (progress.Referral.ReferrerRivuruvId) Referrer.SetValue(*progress.Referral.ReferrerRivuruvId);
    Referrals.Clear();
    for (auto id : progress.Referral.ReferralsRivuruvIds) Referrals.Add(id);

    ZylTokens.SetValue(subscription.ZylTokens);
    EarnNfts.Clear();
    for (const auto& id : subscription.EarnNfts) EarnNfts.Add(id);

    for (const auto& facility : progress.LairProgress.Facilities)
        GetOrCreateLairFacility(facility.FacilityId)->Level.SetValue(facility.Level);

    _receivedGifts.assign(progress.ReceivedClientGifts.begin(), progress.ReceivedClientGifts.end());
    _arcadeGamesLastPlayedWithReward.assign(progress.ArcadeGame.LastPlayed.begin(),
                                            progress.ArcadeGame.LastPlayed.end());

    // Raised last, so listeners find the record already applied. The copy keeps their argument
    // intact even if a listener replaces the object the caller passed in.
    const PlayerProgressDto copy = progress;
    OnPlayerProgressDtoInitialized.Invoke(copy);
}

void PlayerInfo::ApplyInventory(const GameShared::User::Data::InventoryDto& inventory) {
    // The server's counts are unsigned; a count beyond the signed range saturates instead of turning
    // negative.
    std::vector<std::pair<std::string, std::int64_t>> server;
    for (const auto& pair : inventory.Currency) {
        if (pair.Count > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
            Engine::Debug::LogError(
                Engine::Format("PlayerInfo item {0} count {1} is out of range", pair.Id.Str(), pair.Count));
        server.emplace_back(pair.Id,
                            std::min<std::int64_t>(pair.Count, std::numeric_limits<std::int32_t>::max()));
    }
    for (const auto& pair : Items::StringArrayExtensions::ToInventoryItemPairs(inventory.RandomRewards))
        server.emplace_back(pair.Id(), pair.Count());

    // One pass over each list: a progress may hold hundreds of thousands of entries.
    std::unordered_map<std::string_view, std::int64_t> totals;
    // The keys are views into the strings of server, so server must not change while totals is in
    // use: growing it could move the strings and leave the views dangling. Equal ids are summed in
    // 64 bits, so two entries of 2,000,000,000 reach 4,000,000,000 before SaturatedInt cuts them.
    totals.reserve(server.size());
    for (const auto& [id, count] : server) totals[id] += count;
    const auto held = _inventory.Items();
    for (const auto& item : held) {
        const auto total = totals.find(item->Id());
        // A held item that the server does not list drops to 0; the loop below visits only listed
        // ids and would leave its old count.
        item->SetCount(SaturatedInt(total == totals.end() ? 0 : total->second));
    }
    for (const auto& [id, count] : server) _inventory.SetItem(id, SaturatedInt(count));
}

void PlayerInfo::ApplyActivity(const PlayerProgressDto& progress) {
    const auto& total = progress.TempUserStatistics;
    // Most counts below are added to what is there, so the old ones must go first or a second
    // record would pile up on them.
    _activityPoints.Clear();
    // location1 receives the counts of TempUserStatistics. A location entry below with the same id
    // is added on top, so 10 and 3 give 13.
    _activityPoints.SetEntry(ActivityId::BattleWon, SaturatedInt(total.EnemyKills), MainLocation);
    _activityPoints.SetEntry(
        ActivityId::VictimKill,
        SaturatedInt(static_cast<std::int64_t>(progress.DungeonVictims) + total.VictimBites), MainLocation);
    _activityPoints.SetEntry(ActivityId::BattleLost, SaturatedInt(total.BattlesLost), MainLocation);
    _activityPoints.AddEntry(ActivityId::BattleWon, SaturatedInt(progress.DungeonPveWins), DungeonLocation);
    _activityPoints.AddEntry(ActivityId::BattleLost, SaturatedInt(progress.DungeonPveLoses), DungeonLocation);
    for (const auto& entry : progress.TempLocationUserStatistics) {
        const std::string location = entry.LocationStaticId;
        _activityPoints.AddEntry(ActivityId::BattleWon, SaturatedInt(entry.Statistics.EnemyKills), location);
        _activityPoints.AddEntry(ActivityId::VictimKill, SaturatedInt(entry.Statistics.VictimBites),
                                 location);
        _activityPoints.AddEntry(ActivityId::BattleLost, SaturatedInt(entry.Statistics.BattlesLost),
                                 location);
    }
}

// ---- change hooks ----

template <class Observed>
void PlayerInfo::HookValue(Observed& observable) {
    _hooks.push_back(
        observable.OnValueChanged.Subscribe([this](const auto&) { OnPlayerInfoUpdated.Invoke(); }));
}

template <class State>
void PlayerInfo::HookState(State& state) {
    _hooks.push_back(state.OnSetState.Subscribe([this] { OnPlayerInfoUpdated.Invoke(); }));
}

// Hooks observables, lists and states that GetData saves, so the event tells that the saved data
// has changed. A new saved observable needs a line in Initialize, here and in GetData. The login
// and session fields get no hook here.
void PlayerInfo::MakeChangeHooks() {
    _hooks.push_back(CurrentLocationObservable.OnValueChanged.Subscribe([this](const std::string& location) {
        Engine::Debug::Log("PlayerInfo CurrentLocationObservable: " + location);
        // Added before the event so that a listener calling GetData finds the location in the
        // visited list. A new location also raises the event through the hook on VisitedLocations,
        // so it comes twice; a known one raises it once.
        AddVisitedLocation(location);
        OnPlayerInfoUpdated.Invoke();
    }));
    HookValue(LastLocationCompletedObservable);
    HookValue(CustomizationStepObservable);
    HookValue(RateUsShownCounter);
    HookValue(ShareBloodVIPOfferCount);
    HookValue(RivuruvSenseVIPOfferCount);
    HookValue(InitiatedOriginalPurchase);
    HookValue(InitiatedRecipePurchase);
    HookValue(AutoConfirmUseRivuruvSense);
    HookValue(AutoConfirmUseBloodInDialogs);
    HookValue(AutoConfirmUseBloodForObstacles);
    HookValue(AutoConfirmUseSkillForObstacles);
    HookValue(AutoConfirmLairUpgradesObstacles);
    HookValue(BattleStateDataObservable);
    auto collectionChanged = [this](CollectionChangeAction, std::size_t) { OnPlayerInfoUpdated.Invoke(); };
    _hooks.push_back(VisitedLocations.OnCollectionChanged.Subscribe(collectionChanged));
    _hooks.push_back(LocationsSaveData.OnCollectionChanged.Subscribe(collectionChanged));
    _hooks.push_back(RivuruvSenseDeactivatedTags.OnCollectionChanged.Subscribe(collectionChanged));
    _hooks.push_back(LocationPinnedQuestsSaveData.OnCollectionChanged.Subscribe(collectionChanged));
    for (const auto& state : _amuletStates) HookState(*state);
    for (const auto& state : _equipmentSkillStates) HookState(*state);
}

// ---- values ----

void PlayerInfo::SetLevel(std::int32_t level) {
    LevelObservable.SetValue(level);
    if (_customizationInfo) _customizationInfo->SetCustomizationLevel(level);
}

void PlayerInfo::SetMaxHealth(std::uint32_t value) {
    const std::uint32_t max = std::min(value, _healthLimit);
    // The capped value is compared, so asking for more while already at the limit changes nothing
    // and keeps the old change time.
    if (max != MaxHealthObservable.Value()) {
        MaxHealthObservable.SetValue(max);
        _lastMaxHealthChange = std::chrono::floor<Wire::TimeSpan>(Engine::Clock::UtcNow());
    }
    // Caps the current health again: at 150, a maximum lowered from 200 to 120 brings it to 120,
    // while a raised maximum leaves it at 150.
    SetCurrentHealth(CurrentHealth());
}

void PlayerInfo::SetCurrentHealth(std::uint32_t value) {
    CurrentHealthObservable.SetValue(std::min(value, MaxHealth()));
}

std::shared_ptr<Power::IPowerService> PlayerInfo::PowerService() const {
    return ::Gameplay::GameplayFlow::GetGameplayService<::Gameplay::Player::Power::IPowerService>();
}

// Looks the service up on each call and uses the result directly, so call this only while a power
// service is registered.
Utils::ObservableVars::Observable<std::uint32_t>& PlayerInfo::PowerLevel() const {
    return PowerService()->PowerLevelObservable();
}

std::string PlayerInfo::VisualId() const {
    return _customizationInfo ? _customizationInfo->VisualId() : std::string();
}

std::string PlayerInfo::LocalizedName() const {
    return _customizationInfo
               ? Utils::AccountUtils::GetLocalizedNameWithSubscriptionIcon(*_customizationInfo, false)
               : std::string();
}

// ---- operations ----

void PlayerInfo::AddVisitedLocation(const std::string& location) {
    if (location.empty() || VisitedLocations.Contains(location)) return;
    VisitedLocations.Add(location);
}

void PlayerInfo::SetCustomizationEquipment(const std::vector<GameShared::Config::IdLevel>& equipment) {
    if (_customizationInfo) _customizationInfo->SetCustomizationEquipment(equipment);
}

// Returns the first state with this id, or creates one. Creation raises nothing, but the hook is
// set before the state is handed out, so the caller's first change that raises OnSetState is
// already announced.
std::shared_ptr<Saving::Data::AmuletSaveData> PlayerInfo::GetAmuletState(const std::string& currencyId) {
    for (const auto& state : _amuletStates)
        if (state->CurrencyId == currencyId) return state;
    auto state = std::make_shared<Saving::Data::AmuletSaveData>(currencyId);
    HookState(*state);
    _amuletStates.push_back(state);
    return state;
}

std::shared_ptr<Saving::Data::EquipmentSkillSaveData> PlayerInfo::GetEquipmentSkillStates(
    const std::string& equipmentStaticId) {
    for (const auto& state : _equipmentSkillStates)
        if (state->EquipmentStaticId == equipmentStaticId) return state;
    auto state = std::make_shared<Saving::Data::EquipmentSkillSaveData>(equipmentStaticId);
    HookState(*state);
    _equipmentSkillStates.push_back(state);
    return state;
}

void PlayerInfo::RemoveEquipmentSkillState(
    const std::shared_ptr<Saving::Data::EquipmentSkillSaveData>& state) {
    // Compares pointers, not ids: another object with the same equipment id stays in the list, and
    // an unlisted pointer changes nothing.
    std::erase(_equipmentSkillStates, state);
}

std::shared_ptr<PlayerInfo::LairFacilityState> PlayerInfo::GetOrCreateLairFacility(
    const std::string& facilityId) {
    auto& facility = _lairFacilities[facilityId];
    if (!facility) facility = std::make_shared<LairFacilityState>(facilityId);
    return facility;
}

bool PlayerInfo::LevelUp() {
    Engine::Debug::Log("LevelUp");
    if (Level() >= MaxLevel) {
        Engine::Debug::LogError("LevelUp above max");
        return false;
    }
    SetLevel(Level() + 1);
    return true;
}

// Trades blood for health one to one. The amount is the smallest of the missing health, the blood
// held and healAmount, where 0 means no limit: missing 30, asked 50, blood 12 heals 12; asked 0
// with blood 40 heals 30 and leaves 10. On false, healedAmount is 0 and no health or blood is
// exchanged. Telling the server is a separate step, SendUpdateHealthCommand.
bool PlayerInfo::RestoreHealthFromInventory(std::uint32_t healAmount, std::uint32_t& healedAmount) {
    healedAmount = 0;
    if (MissingHealth() == 0) return false;
    auto blood = _inventory.GetItemOrCreate(Items::ItemID::CurrencyBlood);
    // Also keeps a negative count away from the unsigned cast below, where it would turn into a
    // huge amount.
    if (blood->Count() < 1) return false;
    std::uint32_t amount = MissingHealth();
    if (healAmount != 0) amount = std::min(healAmount, amount);
    amount = std::min(static_cast<std::uint32_t>(blood->Count()), amount);
    if (amount == 0) return false;
    SetCurrentHealth(CurrentHealth() + amount);
    blood->SetCount(blood->Count() - static_cast<std::int32_t>(amount));
    healedAmount = amount;
    return true;
}

void PlayerInfo::SendUpdateHealthCommand() {
    if (auto network = Core::App::GameNetwork()) network->Temp_SetHealth(CurrentHealth()).Forget();
}

void PlayerInfo::SendUpdateMaxHealthCommand() {
    if (auto network = Core::App::GameNetwork()) network->Temp_SetMaxHealth(MaxHealth()).Forget();
}

// Counterpart of the Initialize overload that takes data: empty texts become missing values, which
// Initialize turns back into empty ones. Lair levels, referrals and gifts are absent because
// loading takes them from the cached progress.
Saving::Data::PlayerInfoData PlayerInfo::GetData() const {
    Saving::Data::PlayerInfoData data(Saving::Data::PlayerInfoData::CurrentSaveVersion);
    data.currentLocation = SavedText(CurrentLocationObservable.Value());
    data.visitedLocations = VisitedLocations.Items();
    data.lastLocationCompleted = SavedText(LastLocationCompletedObservable.Value());
    data.locationsSaveData = LocationsSaveData.Items();
    data.customizationStep = CustomizationStepObservable.Value();
    data.lastLoginDate = ToSavedDate(_lastLoginDate);
    data.loginCount = _loginCount;
    data.lastSessionDate = ToSavedDate(_lastSessionDate);
    data.sessionNumber = _sessionNumber;
    data.rateUsShownCounter = RateUsShownCounter.Value();
    data.shareBloodVIPOfferCount = ShareBloodVIPOfferCount.Value();
    data.rivuruvSenseVIPOfferCount = RivuruvSenseVIPOfferCount.Value();
    data.rivuruvSenseDeactivatedTags = RivuruvSenseDeactivatedTags.Items();
    data.initiatedOriginalPurchase = SavedText(InitiatedOriginalPurchase.Value());
    data.initiatedRecipePurchase = SavedText(InitiatedRecipePurchase.Value());
    data.autoConfirmUseRivuruvSense = AutoConfirmUseRivuruvSense.Value();
    data.autoConfirmUseBloodInDialogs = AutoConfirmUseBloodInDialogs.Value();
    data.autoConfirmUseBloodForObstacles = AutoConfirmUseBloodForObstacles.Value();
    data.autoConfirmUseSkillForObstacles = AutoConfirmUseSkillForObstacles.Value();
    data.autoConfirmLairUpgradesObstacles = AutoConfirmLairUpgradesObstacles.Value();
    data.battleStateData = BattleStateDataObservable.Value();
    data.questsSaveData = Saving::Data::QuestsSaveData{LocationPinnedQuestsSaveData.Items()};
    // The lists are copied but their states are shared, so a later change to an amulet or skill
    // state also shows in data returned earlier.
    data.amuletStates = _amuletStates;
    data.equipmentSkillStates = _equipmentSkillStates;
    return data;
}

}  // namespace Gameplay::Player
