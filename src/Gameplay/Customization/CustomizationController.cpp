/*
 * Takes the player through the stages of making or changing a character and catches up on stages
 * and levels that completed locations have made due. StartCreation shows a stage's window and
 * waits frame by frame; meanwhile FinishCreation completes the stage or BreakCustomization
 * abandons it, and both end that wait by hiding the window. They communicate through shared flags,
 * among them _windowShown, _isOnCustomization, _wasInterrupted and _canUpdateNftCard, which
 * EndAfterFailure sets together. The long coroutines keep a weak copy of _alive and their own hold
 * on the environment, since the controller may be gone when they resume.
 */
#include "Gameplay/Customization/CustomizationController.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Tasks/Waits.h"

namespace Gameplay::Customization {

namespace {

const char* StageName(CustomizationStage stage) {
    switch (stage) {
        case CustomizationStage::None:
            return "None";
        case CustomizationStage::Clan:
            return "Clan";
        case CustomizationStage::Sect:
            return "Sect";
        case CustomizationStage::Weapon:
            return "Weapon";
        case CustomizationStage::Body:
            return "Body";
        case CustomizationStage::Recustomize:
            return "Recustomize";
    }
    return "Unknown";
}

const char* BoolText(bool value) {
    return value ? "True" : "False";
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::string What(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown failure";
    }
}

}  // namespace

CustomizationController::CustomizationController(Dependencies dependencies)
    : _dependencies(std::move(dependencies)) {
    // Without a configuration a default-built one stands in, so the later code can use
    // _moduleConfig with no null check.
    _moduleConfig = _dependencies.moduleConfig ? _dependencies.moduleConfig
                                               : std::make_shared<const CustomizationModuleConfig>();
    // Availability is the server's, read once for the session; the clan and sect records are the
    // configuration's own copies, so marking them here is what every look of the session sees.
    for (const auto& clan : _moduleConfig->ClanConfigs()) {
        if (!clan) continue;
        clan->available = Contains(_dependencies.enabledClans, clan->id);
        if (clan->Available()) _availableClans.push_back(clan);
        _clanCash[clan->id] = clan;
    }
    for (const auto& sect : _moduleConfig->SectConfigs()) {
        if (!sect) continue;
        sect->available = Contains(_dependencies.enabledSects, sect->id);
        _sects.push_back(sect);
        if (sect->Available()) _availableSects.push_back(sect);
        _sectCash[sect->id] = sect;
    }
    for (const auto& step : _moduleConfig->CustomizationStepConfigs()) _customizationStepCash[step.Id] = step;
    _attachmentTypeByLevels = _moduleConfig->AttachmentTypeByLevels();
    if (_dependencies.messageBus) {
        _dependencies.messageBus->Subscribe(this);
        _subscribed = true;
    }
}

CustomizationController::~CustomizationController() {
    Dispose();
}

// May run twice, by hand and again from the destructor: _subscribed lets the first run alone
// unsubscribe. Clearing _windowShown also makes a waiting StartCreation leave its loop at the next
// check.
void CustomizationController::Dispose() {
    if (_subscribed && _dependencies.messageBus) _dependencies.messageBus->Unsubscribe(this);
    _subscribed = false;
    _windowShown = false;
}

void CustomizationController::OnMessage(const ColorCustomizationOnShowMessage&) {
    _isOnShowColorCustomization = true;
}

void CustomizationController::OnMessage(const ColorCustomizationAfterShowMessage&) {
    _isOnShowColorCustomization = false;
}

// ---- registry ----

std::shared_ptr<ClanConfig> CustomizationController::ClanByID(int id) const {
    if (const auto found = _clanCash.find(id); found != _clanCash.end()) return found->second;
    Engine::Debug::LogError(Engine::Format("ClanByID not found {0}", id));
    return nullptr;
}

std::shared_ptr<SectConfig> CustomizationController::SectById(int id) const {
    if (const auto found = _sectCash.find(id); found != _sectCash.end()) return found->second;
    Engine::Debug::LogError(Engine::Format("SectById not found {0}", id));
    return nullptr;
}

const CustomizationStepConfig* CustomizationController::CustomizationStepById(CustomizationStage id) const {
    if (const auto found = _customizationStepCash.find(id); found != _customizationStepCash.end())
        return &found->second;
    Engine::Debug::LogError(Engine::Format("CustomizationStepById not found {0}", StageName(id)));
    return nullptr;
}

std::string CustomizationController::GetLoadingKey(CustomizationStage stage) {
    switch (stage) {
        case CustomizationStage::Clan:
            return ClanCustomizationLoadingKey;
        case CustomizationStage::Sect:
            return SectCustomizationLoadingKey;
        case CustomizationStage::Weapon:
            return WeaponCustomizationLoadingKey;
        case CustomizationStage::Body:
            return BodyCustomizationLoadingKey;
        default:
            return "loading";
    }
}

// Tests the most advanced proof first, so a later field outweighs missing earlier ones: a record
// with Customization gives 5 even if its name is empty, while a clan without a gender does not
// count, and a name then gives 1.
int CustomizationController::ProvenCreationStep(const GameShared::User::Data::PlayerProgressDto& record) {
    if (record.Customization) return 5;
    if (record.Clan && record.Gender) return 2;
    return record.Name.empty() ? 0 : 1;
}

std::vector<AttachmentStatus> CustomizationController::GetAttachmentStatusesByLevel(int level) const {
    return AttachmentStatuses(_attachmentTypeByLevels, level);
}

// Changes every entry of that type in the controller's own list, which
// GetAttachmentStatusesByLevel reads; a type without an entry is not added.
void CustomizationController::SetAttachmentUnlockLevel(AttachmentType attachmentType, int level) {
    for (auto& unlock : _attachmentTypeByLevels)
        if (unlock.AttachmentToUnlock == attachmentType) unlock.Level = level;
}

// Fills the cache for all clans on the first call and serves it from then on, so later calls ask
// the environment nothing. Without an environment the sets are cached empty.
const ClanEquipment& CustomizationController::GetClanEquipment(int clanId) {
    if (!_clanEquipmentInitialized) {
        const auto& environment = _dependencies.environment;
        for (const auto& clan : _moduleConfig->ClanConfigs()) {
            if (!clan) continue;
            ClanEquipment equipment;
            if (environment) {
                equipment.ClanStage =
                    environment->ClanRewardEquipment(_moduleConfig->EquipmentForClan(), clan->id);
                equipment.SectStage =
                    environment->ClanRewardEquipment(_moduleConfig->EquipmentForSect(), clan->id);
            }
            _clanEquipmentCash[clan->id] = std::move(equipment);
        }
        _clanEquipmentInitialized = true;
    }
    // Throws std::out_of_range for an id that no clan configuration has, in contrast to ClanByID,
    // which logs and returns null.
    return _clanEquipmentCash.at(clanId);
}

// ---- creation ----

void CustomizationController::EndAfterFailure(const std::shared_ptr<void>& loading, const std::string& what) {
    // The common way out of a failed stage: overlays go down before the error is shown, then the
    // window is hidden. A null loading means the caller has no overlay left to hide, and an empty
    // text shows no error. The environment must be set.
    auto& environment = *_dependencies.environment;
    if (loading) environment.HideLoading(loading);
    environment.ForceHideLoading();
    if (!what.empty()) environment.ShowError(what);
    if (_windowShown) environment.HideCreationWindow();
    _windowShown = false;
    _wasInterrupted = true;
    _isOnCustomization = false;
    _canUpdateNftCard = true;
}

// Returns true only when the window was shown and went away without an interruption. A refused
// start, a cancelled token, a destroyed controller and a newer stage all give false, so the caller
// cannot tell them apart.
Tasks::Task<bool> CustomizationController::StartCreation(CustomizationStage customization) {
    Engine::Debug::Log(Engine::Format("CustomizationController StartCreation {0} isActive {1}",
                                      StageName(customization), BoolText(_isActive)));
    if (!_isActive || !_dependencies.environment || !_dependencies.playerInfo) co_return false;
    if (_isOnCustomization) {
        Engine::Debug::LogError("CustomizationController StartCreation when its already started");
        co_return false;
    }
    // After a wait, members must not be read until _alive has been tested, as the controller may
    // have been destroyed meanwhile. The environment is held separately so that the reference
    // below stays valid through the waits.
    const std::weak_ptr<bool> alive = _alive;
    const auto environmentHeld = _dependencies.environment;
    auto& environment = *environmentHeld;
    // A client whose view catalogue has no creation window for the stage cannot run it: nothing is
    // downloaded or shown for it, and the stage stays due.
    const auto* step = CustomizationStepById(customization);
    if (!step || !environment.HasCreationWindow(step->CharacterCustomizationWindowId)) {
        if (step)
            Engine::Debug::Log(Engine::Format("CustomizationController StartCreation no window {0}",
                                              step->CharacterCustomizationWindowId));
        co_return false;
    }
    // Cleared only after the checks above, so a waited stage that cannot run yet stays waited.
    // From here on the stage counts as running and TryUpdateNftCard does nothing.
    _waitedCustomizationStep = CustomizationStage::None;
    _isOnCustomization = true;
    _canUpdateNftCard = false;
    _wasInterrupted = false;
    _dependencies.playerInfo->CustomizationStageObservable.SetValue(static_cast<std::int32_t>(customization));
    environment.FireCustomizationEvent(true, static_cast<int>(customization));

    const auto token = environment.AppToken();
    if (customization == CustomizationStage::Clan) {
        bool failed = false;
        try {
            co_await PreloadClanBundles(token);
        } catch (...) {
            failed = true;  // PreloadClanBundles has shown the error and ended the stage
        }
        if (failed || token.IsCancellationRequested() || alive.expired()) co_return false;
    }
    environment.ForceHideLoading();

    environment.SetCustomizationMusic(true);
    // HasCreationWindow was true, yet showing the window may still fail; the music, the running
    // flag and the hold on the card are then undone.
    if (!environment.ShowCreationWindow(step->CharacterCustomizationWindowId)) {
        Engine::Debug::LogError(Engine::Format("CustomizationController StartCreation no window {0}",
                                               step->CharacterCustomizationWindowId));
        environment.SetCustomizationMusic(false);
        _isOnCustomization = false;
        _canUpdateNftCard = true;
        co_return false;
    }
    _windowShown = true;
    // A stage ended by a failure may be followed by a new one before this wait sees it.
    const auto creation = ++_creation;
    // Three things end the wait: a newer stage has taken the counter, the controller has cleared
    // _windowShown, or the window is no longer visible.
    while (creation == _creation && _windowShown && environment.IsCreationWindowVisible()) {
        co_await Tasks::NextFrame();
        // Tested right after the wait because the loop condition reads members, which are gone if
        // the controller is.
        if (token.IsCancellationRequested() || alive.expired()) co_return false;
    }
    // For example, this wait holds 3 and a stage started since has made _creation 4. The flags
    // below then belong to the newer stage, so they are left alone.
    if (creation != _creation) co_return false;
    _windowShown = false;
    environment.SetCustomizationMusic(false);
    _isOnCustomization = false;
    Engine::Debug::Log("CustomizationController StartCreation Complete");
    co_return !_wasInterrupted;
}

// Meant to run while StartCreation waits on the window: it rebuilds the avatar under an overlay,
// runs the closing steps of the clan or sect stage, then hides the window, which ends that wait. A
// failure is cleaned up after and rethrown.
Tasks::Task<void> CustomizationController::FinishCreation(CustomizationStage customizationStage) {
    if (!_dependencies.environment || !_dependencies.playerInfo)
        throw std::logic_error("CustomizationController FinishCreation without its dependencies");
    const std::weak_ptr<bool> alive = _alive;
    // Holds what this creation uses while it waits, even past the controller.
    const auto environmentHeld = _dependencies.environment;
    const auto playerHeld = _dependencies.playerInfo;
    auto& environment = *environmentHeld;
    auto& player = *playerHeld;
    environment.FireCustomizationEvent(false, player.CustomizationStageObservable.Value());
    const bool updateCard = environment.HaveToUpdateNftCard();
    auto loading = environment.ShowLoading(GetLoadingKey(customizationStage), updateCard);
    std::exception_ptr failure;
    try {
        environment.RemovePlayerAvatar();
        co_await environment.SynchronizeEquipment();
        co_await Tasks::NextFrame();
        co_await environment.SetAvatarAsync();
        if (updateCard) co_await environment.SetNftCardAsync();
    } catch (...) {
        // Kept and not handled in place, as EndAfterFailure touches members and _alive has to be
        // tested first.
        failure = std::current_exception();
    }
    if (alive.expired()) {
        if (failure) std::rethrow_exception(failure);
        co_return;
    }
    if (failure) {
        EndAfterFailure(loading, What(failure));
        std::rethrow_exception(failure);
    }
    environment.HideLoading(loading);
    environment.ForceHideLoading();
    try {
        if (customizationStage == CustomizationStage::Clan) {
            environment.SetTransferStatusNotTransferred();
            co_await PutOnClanEquipment();
            co_await ShowClanSelectionComplete();
            // Comes last: if the equipment or the screen before it throws, the mark is not set
            // here, and ApplyUncompletedCustomization can start the clan stage again.
            player.SetCharacterCreated(true);
        } else if (customizationStage == CustomizationStage::Sect) {
            co_await ShowSectSelectionComplete();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (alive.expired()) {
        if (failure) std::rethrow_exception(failure);
        co_return;
    }
    if (failure) {
        EndAfterFailure(nullptr, What(failure));
        std::rethrow_exception(failure);
    }
    if (_windowShown) environment.HideCreationWindow();
    _windowShown = false;
    environment.SendCustomizationComplete();
    _canUpdateNftCard = true;
}

// Gives the stage up: the look returns to the stored record and the window is hidden, while
// _wasInterrupted makes the waiting StartCreation return false. _isOnCustomization is left to that
// wait, which clears it when it ends.
void CustomizationController::BreakCustomization() {
    _wasInterrupted = true;
    if (_dependencies.environment && _dependencies.playerInfo) {
        auto& environment = *_dependencies.environment;
        const auto stored = environment.StoredProgress();
        if (const auto look = std::dynamic_pointer_cast<CustomizationInfo>(
                _dependencies.playerInfo->TryCustomizationInfo());
            look && stored)
            look->SetRivuruvCustomizationData(stored->Customization);
        // Blood taken for an unconfirmed choice comes back with the server's inventory.
        environment.RefreshInventoryFromServer().Forget();
        if (_windowShown) environment.HideCreationWindow();
    }
    _windowShown = false;
    _canUpdateNftCard = true;
}

void CustomizationController::BreakFailedCustomization() {
    // The stage is read before the break and _isOnCustomization after it: BreakCustomization
    // leaves that flag on, so it still tells whether a stage was running that has to be remembered
    // for ApplyWaitedCustomization.
    const auto stage =
        _dependencies.playerInfo
            ? static_cast<CustomizationStage>(_dependencies.playerInfo->CustomizationStageObservable.Value())
            : CustomizationStage::None;
    BreakCustomization();
    if (_isOnCustomization && stage != CustomizationStage::None) SetWaitedCustomization(stage);
}

void CustomizationController::SetWaitedCustomization(CustomizationStage value) {
    if (!_isActive) return;
    Engine::Debug::Log(
        Engine::Format("CustomizationController SetWaitedCustomization {0}", StageName(value)));
    _waitedCustomizationStep = value;
}

Tasks::Task<bool> CustomizationController::ApplyWaitedCustomization() {
    if (!_isActive || _waitedCustomizationStep == CustomizationStage::None) co_return false;
    // The stage is passed by value, so StartCreation may clear the member; if it refuses early,
    // the member keeps the stage and a later call tries again.
    co_return co_await StartCreation(_waitedCustomizationStep);
}

// Raises one level at a time, for example twice from 3 to 5, and stops as soon as LevelUp refuses,
// so the loop cannot spin. True means the level was short on entry, which tells the caller to
// rebuild the avatar. The player info and the environment must be set.
Tasks::Task<bool> CustomizationController::LevelUpForLevel(int expectedLevel) {
    auto& player = *_dependencies.playerInfo;
    if (player.Level() >= expectedLevel) co_return false;
    while (player.Level() < expectedLevel && player.LevelUp()) {
    }
    co_await _dependencies.environment->SetCustomizationAsync();
    co_return true;
}

// Walks the locations in a fixed order, each completed one calling for its level, from 2 up to 7.
// A level already reached is skipped, so the walk can be repeated: a player at level 4 passes the
// first three unchanged and is raised by the dungeon's 5.
Tasks::Task<void> CustomizationController::ApplyUncompletedCustomization() {
    Engine::Debug::Log(Engine::Format("CustomizationController ApplyUncompletedCustomization isActive {0}",
                                      BoolText(_isActive)));
    if (!_isActive || !_dependencies.environment || !_dependencies.playerInfo) co_return;
    const std::weak_ptr<bool> alive = _alive;
    const auto environmentHeld = _dependencies.environment;
    const auto playerHeld = _dependencies.playerInfo;
    auto& environment = *environmentHeld;
    auto& player = *playerHeld;
    _canUpdateNftCard = false;
    bool raised = false;
    std::exception_ptr failure;
    try {
        if (environment.IsLocationCompleted("location1")) {
            // The co_await must stand before "|| raised": the other way round, an earlier true
            // would short-circuit and skip the later level-ups. The same holds for the similar
            // lines below.
            if (player.CharacterCreated())
                raised = co_await LevelUpForLevel(2) || raised;
            else
                co_await StartCreation(CustomizationStage::Clan);
        }
        if (alive.expired()) co_return;
        if (environment.IsLocationCompleted("location2_01")) {
            const auto stored = environment.StoredProgress();
            if (stored && stored->Sect.has_value())
                raised = co_await LevelUpForLevel(3) || raised;
            else
                co_await StartCreation(CustomizationStage::Sect);
        }
        if (alive.expired()) co_return;
        if (environment.IsLocationCompleted("location3")) raised = co_await LevelUpForLevel(4) || raised;
        if (alive.expired()) co_return;
        if (environment.IsLocationCompleted("location_dungeon")) {
            raised = co_await LevelUpForLevel(5) || raised;
            if (alive.expired()) co_return;
            co_await ApplyCustomizationIfNeeded(CustomizationStage::Weapon, player);
        }
        if (alive.expired()) co_return;
        if (environment.IsLocationCompleted("location4")) raised = co_await LevelUpForLevel(6) || raised;
        if (alive.expired()) co_return;
        if (environment.IsLocationCompleted("location6")) {
            raised = co_await LevelUpForLevel(7) || raised;
            if (alive.expired()) co_return;
            co_await ApplyCustomizationIfNeeded(CustomizationStage::Body, player);
        }
        if (alive.expired()) co_return;
        // One rebuild covers all the level-ups above; when none was needed, the avatar and card
        // are not touched here.
        if (raised) {
            co_await Tasks::NextFrame();
            co_await environment.SetAvatarAsync();
            if (environment.HaveToUpdateNftCard()) {
                co_await Tasks::NextFrame();
                co_await environment.SetNftCardAsync();
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    if (alive.expired()) {
        if (failure) std::rethrow_exception(failure);
        co_return;
    }
    // A failure must not hold the purchase-driven card upload back for the rest of the session.
    _canUpdateNftCard = true;
    if (failure) std::rethrow_exception(failure);
}

// Starts the stage if the look misses at least one of the step's pairs: no record of the id, a nil
// modifier or another modifier. With pairs A-x and B-y, a look of A-x and B-z starts it. A step
// without pairs never does, as any_of on an empty range is false.
Tasks::Task<void> CustomizationController::ApplyCustomizationIfNeeded(CustomizationStage stage,
                                                                      Player::PlayerInfo& playerInfo) {
    const auto* step = CustomizationStepById(stage);
    if (!step) co_return;
    const auto look = playerInfo.CustomizationInfo().GetCustomizationData();
    const bool differs =
        std::any_of(step->Customizations.begin(), step->Customizations.end(), [&](const auto& pair) {
            const auto found = std::find_if(look.begin(), look.end(), [&](const auto& record) {
                return record.CustomizationId.Str() == pair.CustomizationId;
            });
            return found == look.end() || found->ModifierId.IsNil() ||
                   found->ModifierId.Str() != pair.ModifierId;
        });
    if (differs) co_await StartCreation(stage);
}

Tasks::Task<void> CustomizationController::TryUpdateNftCard() {
    if (!_dependencies.environment) co_return;
    auto& environment = *_dependencies.environment;
    if (!_canUpdateNftCard || !environment.HaveToUpdateNftCard()) co_return;
    // A failed upload takes the overlay down and shows its error; the caller gets the failure too.
    co_await UnderLoading("loading", false, true, [&]() -> Tasks::Task<void> {
        co_await Tasks::NextFrame();
        co_await environment.SetNftCardAsync();
    });
}

Tasks::Task<void> CustomizationController::PutOnClanEquipment() {
    const auto& player = *_dependencies.playerInfo;
    // Without a look the clan id is 0, and GetClanEquipment throws unless a clan has that id. The
    // pieces are copied, so the wait does not depend on the cache.
    const auto pieces =
        GetClanEquipment(player.TryCustomizationInfo() ? player.TryCustomizationInfo()->ClanId() : 0)
            .ClanStage;
    co_await _dependencies.environment->PutOnEquipment(pieces);
}

Tasks::Task<void> CustomizationController::PreloadClanBundles(Tasks::CancellationToken token) {
    auto& environment = *_dependencies.environment;
    co_await UnderLoading("downloading_assets", true, true,
                          [&]() { return environment.PreloadClanBundles(token); });
}

// Keeps an overlay up while the work runs. On failure EndAfterFailure takes it down and also ends
// a stage in progress, then the exception goes on to the caller.
Tasks::Task<void> CustomizationController::UnderLoading(std::string key, bool imageBackground, bool showError,
                                                        std::function<Tasks::Task<void>()> work) {
    auto& environment = *_dependencies.environment;
    auto loading = environment.ShowLoading(key, imageBackground);
    std::exception_ptr failure;
    try {
        // The work is a by-value parameter and so lives in this coroutine's frame; a coroutine
        // lambda reads its captures from that object until it finishes.
        co_await work();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        EndAfterFailure(loading, showError ? What(failure) : std::string());
        std::rethrow_exception(failure);
    }
    environment.HideLoading(loading);
}

Tasks::Task<void> CustomizationController::ShowClanSelectionComplete() {
    co_await _dependencies.environment->ShowClanSelectionComplete();
}

Tasks::Task<void> CustomizationController::ShowSectSelectionComplete() {
    const auto& look = _dependencies.playerInfo->TryCustomizationInfo();
    // Null when there is no look or SectById finds nothing, and the environment is then passed
    // null. The shared pointer stays in this frame during the wait, so the raw pointer passed
    // below stays valid.
    const auto sect = look ? SectById(look->SectId()) : nullptr;
    co_await _dependencies.environment->ShowSectSelectionComplete(sect.get());
}

}  // namespace Gameplay::Customization
