/*
 * Runs the sense as a cycle of states: Passive, OnActivation, Active, OnDeActivation and Passive
 * again. ActivateAsync goes through price check, confirmation and payment, then fades the vision
 * in; Refresh ends the active phase once TimeLeft runs out and renews the actor marks when
 * _haveToTick is set. MarkActors picks the actors of each tag group with SelectGroup, and
 * StoreGroup marks them and remembers their ids. ActivateAsync, DeactivateAsync and
 * TransitionAsync compare _alive and _generation after their waits, so that Initialize, Dispose or
 * destruction stops them.
 */
#include "Gameplay/RivuruvSense/RivuruvSenseManager.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/GameplaySystem/IGameplayManager.h"
#include "Core/UI/IScreenOperations.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Taggable/ITagManager.h"
#include "Gameplay/Taggable/ITaggable.h"
#include "Tasks/TaskCompletionSource.h"
#include "Tasks/Waits.h"

namespace Gameplay::RivuruvSense {

using ::Core::Gameplay::ActorSystem::IActor;

namespace {

bool Carries(IActor* actor, TagNames tag) {
    auto* taggable = actor ? actor->Taggable() : nullptr;
    return taggable && taggable->IsTag(tag);
}

std::vector<TagNames> CollectGroupTags(const GameShared::Static::Core::RivuruvSenseConfig& config) {
    std::vector<TagNames> tags;
    tags.reserve(config.GroupConfigs.size());
    for (const auto& group : config.GroupConfigs) tags.push_back(group.Tag);
    return tags;
}

}  // namespace

// The group tags and the total time are computed from _config, not from the moved-from argument.
// This relies on the class declaring _config before them, since members are built in declaration
// order.
RivuruvSenseManager::RivuruvSenseManager(Dependencies dependencies)
    : _playerInfo(std::move(dependencies.playerInfo)),
      _environment(std::move(dependencies.environment)),
      _screens(std::move(dependencies.screens)),
      _tagManager(std::move(dependencies.tagManager)),
      _gameplayManager(std::move(dependencies.gameplayManager)),
      _config(std::move(dependencies.config)),
      _vipConfig(dependencies.vipConfig),
      _price(std::move(dependencies.price)),
      _allGroupTags(CollectGroupTags(_config)),
      _timeTotal(std::chrono::seconds(_config.Time)) {
    if (_playerInfo) _playerInfo->Inventory().GetItemOrCreate(BloodItemId);
}

// Running coroutines and the shop callback hold weak pointers to _alive, so dropping its one owner
// makes their check fail before they touch a member.
RivuruvSenseManager::~RivuruvSenseManager() {
    _alive.reset();
}

bool RivuruvSenseManager::IsAvailable() {
    return _environment && _environment->IsUnlocked() && _environment->AvailableOnCurrentLocation();
}

bool RivuruvSenseManager::IsLockedByLevel() {
    return _environment && _environment->IsLockedByLevel();
}

bool RivuruvSenseManager::AvailableOnCurrentLocation() {
    return _environment && _environment->AvailableOnCurrentLocation();
}

bool RivuruvSenseManager::IsVipFree() {
    if (!_playerInfo) return false;
    const auto& subscription = _playerInfo->Subscription();
    // Categories are compared by order, so those above CategoryVipFree are free too; without a
    // subscription the sense has to be paid for.
    return subscription && subscription->VipCategory >= CategoryVipFree;
}

Wire::TimeSpan RivuruvSenseManager::TimeLeft() {
    switch (_state) {
        case SenseState::Active:
            // Can be zero or negative once the time has run out, which is what Refresh tests for.
            // _environment needs no check here: only ActivateAsync leads to Active, and it returns
            // early without one.
            return _activateTime + _timeTotal - _environment->ServerNow();
        case SenseState::OnActivation:
            return _timeTotal;
        default:
            return {};
    }
}

void RivuruvSenseManager::SetState(SenseState state) {
    // Stored before the event is raised, so that a subscriber reading State or TimeLeft in its
    // handler gets the new state.
    _state = state;
    OnChangeState.Invoke(state);
}

void RivuruvSenseManager::Initialize() {
    // A coroutine started under the old generation stops at its next check and cannot set its own
    // state over the Passive set below.
    ++_generation;
    _activateTime = Wire::DateTimeMinValue;
    _markedActorsByGroup.clear();
    SetState(SenseState::Passive);
    if (_gameplayManager) {
        _paused = _gameplayManager->OnGamePaused.Subscribe([this] { OnGamePaused(); });
        _resumed = _gameplayManager->OnGameResumed.Subscribe([this] { OnGameResumed(); });
    }
    // While the sense is Passive there is no periodic marking, so a changed quest pin has to
    // request a pass; the next unpaused Refresh makes it.
    if (_environment)
        _questPins = _environment->SubscribeQuestPinStateChanged([this] { _haveToTick = true; });
}

void RivuruvSenseManager::Dispose() {
    ++_generation;
    _usedCount = 0;
    // Written directly, so OnChangeState is not raised here, unlike in Initialize.
    _state = SenseState::Passive;
    _markedActorsByGroup.clear();
    _paused.Unsubscribe();
    _resumed.Unsubscribe();
    _questPins.Unsubscribe();
}

void RivuruvSenseManager::Activate() {
    Engine::Debug::Log("RivuruvSenseManager Activate");
    ActivateAsync().Forget();
}

bool RivuruvSenseManager::ShouldShowOffer(int usedCount, int perUseCount, int shownCount, int maxCount) {
    // The zero test also keeps the remainder below from dividing by zero. With 3 uses per offer
    // and a maximum of 2, the offer comes at uses 3 and 6; at use 9 shownCount is already 2 and
    // the answer is false.
    if (shownCount >= maxCount || perUseCount == 0) return false;
    return usedCount % perUseCount == 0;
}

std::int64_t RivuruvSenseManager::BloodCount() const {
    return _playerInfo ? _playerInfo->Inventory().GetItemOrCreate(BloodItemId)->Count() : 0;
}

Tasks::Task<void> RivuruvSenseManager::ActivateAsync() {
    if (_state != SenseState::Passive || !_environment || !_playerInfo) co_return;
    const std::weak_ptr<bool> alive = _alive;
    const int generation = _generation;
    // The order matters: _generation belongs to the manager and may be read only while _alive
    // still exists.
    auto gone = [&] { return alive.expired() || generation != _generation; };

    if (!IsVipFree() && !_playerInfo->Inventory().ContainsItems(_price)) {
        // The dialog's callback can run after this coroutine has ended, so it carries its own weak
        // pointer instead of using the coroutine's locals.
        std::weak_ptr<bool> shopAlive = _alive;
        _environment->ShowNoCurrencyDialog([this, shopAlive] {
            if (!shopAlive.expired()) OpenShop();
        });
        co_return;
    }
    const bool confirmed = co_await ConfirmAsync();
    if (gone() || !confirmed) co_return;
    co_await _environment->ShowTutorialAsync();
    if (gone()) co_return;

    // Counted before the offer test, so the first use is 1, not 0, which would divide evenly by
    // anything. VIP-free uses count too.
    ++_usedCount;
    if (!IsVipFree()) {
        if (ShouldShowOffer(_usedCount, _vipConfig.RivuruvSenseOfferPerUseCount,
                            _playerInfo->RivuruvSenseVIPOfferCount.Value(),
                            _vipConfig.RivuruvSenseOfferMaxCount)) {
            co_await _environment->ShowVipOfferAsync(CategoryVipFree, ButtonIdActivate, WindowIdActivate);
            if (gone()) co_return;
            _playerInfo->RivuruvSenseVIPOfferCount.SetValue(_playerInfo->RivuruvSenseVIPOfferCount.Value() +
                                                            1);
        }
        const auto count = static_cast<std::int32_t>(BloodCount());
        const auto spent = static_cast<std::int32_t>(
            Items::InventoryItemPairArrayExtensions::TotalCount(_price, BloodItemId));
        _environment->ShowBloodAnimation(
            BloodVisuals::CounterAnimationData(0.0f, count, count - spent, 1.0f));
    }

    SetState(SenseState::OnActivation);
    // Taken before the price is removed, so the analytics event gets both amounts: 10 drops and a
    // price of 3 are reported as 10 and 7. For a VIP-free use the two are equal.
    const std::int64_t bloodOld = BloodCount();
    if (!IsVipFree()) {
        try {
            co_await _environment->UseRivuruvSenseAsync();
        } catch (const std::exception& error) {
            // The server refused: nothing was spent, so the sense goes back to off.
            Engine::Debug::LogError(std::string("RivuruvSenseManager activation refused: ") + error.what());
            if (!gone()) SetState(SenseState::Passive);
            co_return;
        }
        if (gone()) co_return;
        // The items leave the local inventory only after the call has returned without an
        // exception; a refusal leaves through the handler above and keeps them.
        _playerInfo->Inventory().RemoveItems(_price);
    }
    if (_screens) {
        using namespace ::Services::Analytics;
        _screens->FireEvent(AnalyticEventId::UseRivuruvSense,
                            {{AnaliticParameterId::BloodAmountOld, bloodOld},
                             {AnaliticParameterId::BloodAmount, BloodCount()}});
    }

    // The clock starts before the fade-in, which therefore uses up part of the active time: with a
    // Time of 10 seconds, about 9 are left when the state becomes Active.
    _activateTime = _environment->ServerNow();
    _pauseTimeLeft = _timeTotal;
    // Lets the next Refresh mark actors while the vision is still fading in; the state is
    // OnActivation by now, so that pass is not a passive one.
    _haveToTick = true;
    _environment->SetVisionFadePow(VisionPrePow, VisionPostPow);
    co_await TransitionAsync(0.0f, 0.0f, static_cast<float>(_config.GlobalMinDistance),
                             static_cast<float>(_config.GlobalMaxDistance - _config.GlobalMinDistance));
    if (gone()) co_return;
    SetState(SenseState::Active);
}

Tasks::Task<bool> RivuruvSenseManager::ConfirmAsync() {
    if (_playerInfo->AutoConfirmUseRivuruvSense.Value() || IsVipFree()) co_return true;
    Tasks::TaskCompletionSource<bool> answer;
    const std::weak_ptr<bool> alive = _alive;
    // The popup's callback owns the player info itself, so the remembered choice can be stored
    // even if the manager is gone by then.
    const std::shared_ptr<Player::PlayerInfo> player = _playerInfo;
    _environment->ShowConfirmPopup(
        "game/rivuruv_sense_title", "game/rivuruv_sense_subtitle", "game/rivuruv_sense_remember",
        "game/rivuruv_sense_confirm", _price, [answer]() mutable { answer.TrySetResult(false); },
        [answer, player](bool remember) mutable {
            if (remember) player->AutoConfirmUseRivuruvSense.SetValue(true);
            answer.TrySetResult(true);
        });
    co_return co_await answer.Task();
}

void RivuruvSenseManager::OpenShop() {
    _environment->ShowShop(ButtonIdActivate, WindowIdActivate);
}

// A rate of 30 gives 33 milliseconds; a rate of 2000 gives 0.5, which is cut to 0 and then raised
// to 1.
int RivuruvSenseManager::TransitionStepMilliseconds(float targetFramerate) {
    // Written as a negation so that NaN, for which each comparison is false, also falls back to
    // the default.
    if (!(targetFramerate > 0.0f)) targetFramerate = DefaultTargetFramerate;
    // At least one millisecond, so a huge rate cannot make the loop endless.
    return std::max(1, static_cast<int>(static_cast<float>(TransitionMilliseconds) / targetFramerate));
}

Tasks::Task<void> RivuruvSenseManager::TransitionAsync(float fromMin, float fromSize, float toMin,
                                                       float toSize) {
    const std::weak_ptr<bool> alive = _alive;
    const int generation = _generation;
    const int step = TransitionStepMilliseconds(_environment->TargetFramerate());
    int t = 0;
    // The first pass sets the starting range, since t is 0. With a step of 33, t runs from 0 to
    // 990, which makes 31 passes.
    do {
        const float k = std::clamp(static_cast<float>(t) / TransitionMilliseconds, 0.0f, 1.0f);
        _environment->SetVisionFadeRange(fromMin + k * (toMin - fromMin), fromSize + k * (toSize - fromSize));
        co_await Tasks::Delay(std::chrono::milliseconds(step));
        if (alive.expired() || generation != _generation) co_return;
        t += step;
    } while (t < TransitionMilliseconds);
    // The last pass stops short of the end (k is 0.99 at t = 990), so the exact target is set
    // here.
    _environment->SetVisionFadeRange(toMin, toSize);
}

Tasks::Task<void> RivuruvSenseManager::DeactivateAsync() {
    if (_state != SenseState::Active) co_return;
    const std::weak_ptr<bool> alive = _alive;
    const int generation = _generation;
    // Leaving Active before the fade begins keeps later Refresh calls from starting a second
    // deactivation while this one waits.
    SetState(SenseState::OnDeActivation);
    co_await TransitionAsync(static_cast<float>(_config.GlobalMinDistance),
                             static_cast<float>(_config.GlobalMaxDistance - _config.GlobalMinDistance), 0.0f,
                             0.0f);
    if (alive.expired() || generation != _generation) co_return;
    // Requests one passive pass, which removes the marks left from the active phase; without it
    // they would stay, because Passive has no periodic marking.
    _haveToTick = true;
    _environment->DisableVision();
    SetState(SenseState::Passive);
}

void RivuruvSenseManager::Refresh(float /*deltaTime*/) {
    if (_isPaused || !_environment) return;
    const float now = _environment->EngineTime();
    if (_state == SenseState::Active) {
        // Actors and the player move, so the marks are renewed once more than TimeBetweenTicks has
        // passed; in the other states a pass happens only on request.
        if (now > _lastTickTime + TimeBetweenTicks) _haveToTick = true;
        if (TimeLeft() <= Wire::TimeSpan::zero()) DeactivateAsync().Forget();
    }
    if (_haveToTick) {
        MarkActors(_state == SenseState::Passive);
        _lastTickTime = now;
        _haveToTick = false;
    }
}

void RivuruvSenseManager::OnGamePaused() {
    if (_isPaused) return;
    _isPaused = true;
    // Saved because the server clock runs on during the pause; OnGameResumed rebuilds
    // _activateTime from it.
    _pauseTimeLeft = TimeLeft();
    OnChangePause.Invoke(true);
    if (!_tagManager) return;
    // Only the marks go; the id lists stay, so MarkedActors still answers during the pause.
    for (const auto& [tag, ids] : _markedActorsByGroup) _tagManager->UnMarkActors(ids, MarkActorsTag);
}

void RivuruvSenseManager::OnGameResumed() {
    if (!_isPaused) return;
    _isPaused = false;
    // Moves the start forward by the length of the pause. With 10 seconds in total and 4 left at
    // the pause, the start becomes 6 seconds before now, so 4 are left again.
    _activateTime = _environment->ServerNow() - (_timeTotal - _pauseTimeLeft);
    OnChangePause.Invoke(false);
    _haveToTick = true;
}

bool RivuruvSenseManager::IsGroupVisible(TagNames groupTag) const {
    return !_playerInfo || !_playerInfo->RivuruvSenseDeactivatedTags.Contains(groupTag);
}

void RivuruvSenseManager::SetGroupVisible(TagNames groupTag, bool visible) {
    if (!_playerInfo || visible == IsGroupVisible(groupTag)) return;
    if (visible)
        _playerInfo->RivuruvSenseDeactivatedTags.Remove(groupTag);
    else
        _playerInfo->RivuruvSenseDeactivatedTags.Add(groupTag);
    const auto stored = _markedActorsByGroup.find(groupTag);
    // During a pause only the player's choice is stored; the pass requested on resuming applies
    // it. Otherwise the stored ids are marked or unmarked at once, without a new search.
    if (_isPaused || stored == _markedActorsByGroup.end() || !_tagManager) return;
    if (visible)
        _tagManager->MarkActors(stored->second, MarkActorsTag, SelectActorsTag);
    else
        _tagManager->UnMarkActors(stored->second, MarkActorsTag);
}

std::vector<std::string> RivuruvSenseManager::MarkedActors(TagNames groupTag) const {
    const auto stored = _markedActorsByGroup.find(groupTag);
    return stored == _markedActorsByGroup.end() ? std::vector<std::string>{} : stored->second;
}

void RivuruvSenseManager::MarkActors(bool passive) {
    if (!_tagManager || !_environment) return;
    IActor* player = _tagManager->PlayerActor();
    // Without a player on the scene there is no centre to search from, and the stored groups stay
    // as they are.
    if (!player || !player->IsExistOnScene()) return;
    const Engine::Vector3 from = player->SceneObject()->GetTransform()->Position();
    const auto pinned = _environment->PinnedQuestsActorsIds();
    auto questVisible = [&](IActor* actor) {
        return Carries(actor, TagNames::QuestStartPoint) || pinned.contains(actor->Id());
    };

    for (const auto& group : _config.GroupConfigs) {
        std::vector<TagNames> excluded;
        // Actors tagged Sense_PassiveOn are left to their own group, so no other configured group
        // picks them up.
        if (group.Tag != TagNames::Sense_PassiveOn) excluded.push_back(TagNames::Sense_PassiveOn);
        auto actors = SelectGroup(group, from, excluded, passive);
        if (group.Tag == TagNames::MainQuest || group.Tag == TagNames::SideQuest) {
            std::erase_if(actors, [&](IActor* actor) { return !questVisible(actor); });
        } else if (group.Tag == TagNames::Sense_PassiveOn) {
            // Quest actors with the passive tag were excluded from the quest groups above, so the
            // quest condition has to be applied to them here as well.
            std::erase_if(actors, [&](IActor* actor) {
                const bool quest = Carries(actor, TagNames::SideQuest) || Carries(actor, TagNames::MainQuest);
                return quest && !questVisible(actor);
            });
        }
        StoreGroup(group.Tag, actors);
    }
    // Excluding all configured group tags leaves the default group only those actors that no
    // configured group claims.
    StoreGroup(TagNames::None, SelectGroup(_config.DefaultGroupConfig, from, _allGroupTags, passive));
}

std::vector<IActor*> RivuruvSenseManager::SelectGroup(
    const GameShared::Static::Core::RivuruvSenseActorsGroupConfig& config, Engine::Vector3 from,
    const std::vector<TagNames>& excluded, bool passive) {
    std::vector<IActor*> actors;
    // An empty result still goes through StoreGroup, which is how a passive pass clears the marks
    // of the other groups.
    if (passive && config.Tag != TagNames::Sense_PassiveOn) return actors;
    std::vector<TagNames> required{SelectActorsTag};
    if (config.Tag != TagNames::None) required.push_back(config.Tag);
    // A negative count becomes 0 instead of wrapping round to a huge unsigned number.
    const auto count = static_cast<std::size_t>(std::max(config.Count, 0));
    const auto found = _tagManager->GetActorsInRange(from, config.DistanceMin, config.DistanceMax, required,
                                                     excluded, count);
    // The scale is interpolated over squared distances, from ParticleScaleMax near to
    // ParticleScaleMin far. For distances 0 to 10 and scales 2 to 1, an actor at 5 has k = 25 /
    // 100 = 0.25 and gets 1.75. An empty span gives k = 0, the largest scale.
    const float minSquared = config.DistanceMin * config.DistanceMin;
    const float span = config.DistanceMax * config.DistanceMax - minSquared;
    for (const auto& [actor, squared] : found) {
        const float k = span > 0.0f ? std::clamp((squared - minSquared) / span, 0.0f, 1.0f) : 0.0f;
        if (auto* taggable = actor->Taggable())
            taggable->SetViewScale(config.ParticleScaleMax +
                                   k * (config.ParticleScaleMin - config.ParticleScaleMax));
        actors.push_back(actor);
    }
    return actors;
}

void RivuruvSenseManager::StoreGroup(TagNames groupTag, const std::vector<IActor*>& actors) {
    const bool visible = IsGroupVisible(groupTag);
    std::vector<std::string> ids;
    ids.reserve(actors.size());
    for (IActor* actor : actors) ids.push_back(actor->Id());
    auto& stored = _markedActorsByGroup[groupTag];
    // Only actors that dropped out are unmarked: with a and b stored and b and c found, a loses
    // its mark. A hidden group just has its ids stored, ready for SetGroupVisible.
    if (visible) {
        for (const auto& id : stored)
            if (std::find(ids.begin(), ids.end(), id) == ids.end())
                _tagManager->UnMarkActor(id, MarkActorsTag);
    }
    stored = std::move(ids);
    // Marks the whole list, not just the newcomers, which also restores the marks taken off by a
    // pause.
    if (visible) _tagManager->MarkActors(actors, MarkActorsTag, SelectActorsTag);
}

}  // namespace Gameplay::RivuruvSense
