#include "Gameplay/NewBattle/View/BattleVisuals.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Core/Gameplay/EventActionSystem/EventNames.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Battle/Skills/SkillsUtils.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Core/BattleCharacter.h"
#include "Gameplay/NewBattle/Utils/BattleUtils.h"
#include "Gameplay/NewBattle/View/BattleCharacterModel.h"
#include "Gameplay/NewBattle/View/BattleTimings.h"
#include "Tasks/Waits.h"

namespace Gameplay::NewBattle::View {

namespace {
using ::Core::Gameplay::EventActionSystem::EventActionsHandler;
using ::Core::Gameplay::EventActionSystem::EventNames;

Engine::Transform* SpawnPoint(const std::vector<BattleVisuals::PointsByTeamCount>& table,
                              std::size_t teamSize, std::size_t slot) {
    for (const auto& entry : table) {
        if (entry.TeamCount != static_cast<std::int32_t>(teamSize)) continue;
        return slot < entry.Points.size() ? entry.Points[slot].Get() : nullptr;
    }
    return nullptr;
}

// The visual of the skill, kept alive by the skill's data.
std::shared_ptr<const IBattleSkillVisual> VisualOf(const Core::BattleSkillPtr& skill) {
    if (!skill || !skill->Data) return nullptr;
    return {skill->Data, &skill->Data->Visual()};
}
}  // namespace

void BattleVisuals::Initialize(Engine::Transform* battleTransform, Core::TeamView playerTeamActors,
                               Core::TeamView enemyTeamActors, bool /*markNearActors*/,
                               std::shared_ptr<const Battle::BattleModuleConfig> battleModuleConfig) {
    _battleModuleConfig = std::move(battleModuleConfig);
    _playerTeamActors.assign(playerTeamActors.begin(), playerTeamActors.end());
    _enemyTeamActors.assign(enemyTeamActors.begin(), enemyTeamActors.end());
    auto* own = GetTransform();
    if (battleTransform != nullptr) {
        own->SetPosition(battleTransform->Position());
        own->SetRotation(battleTransform->Rotation());
    }
    // The enemies stand in team order: the visual configurations carry no position priority yet, and no
    // location actor is hidden for the camera (the scene has no battle camera of its own yet).
    for (std::size_t i = 0; i < _playerTeamActors.size(); ++i) {
        auto* point = SpawnPoint(playerPointsByTeamCount, _playerTeamActors.size(), i);
        Spawn(_playerTeamActors[i], point ? point : own, true);
    }
    for (std::size_t i = 0; i < _enemyTeamActors.size(); ++i) {
        auto* point = SpawnPoint(enemyPointsByTeamCount, _enemyTeamActors.size(), i);
        Spawn(_enemyTeamActors[i], point ? point : own, false);
    }
    _skillUseSnapshots.reserve(4);
}

void BattleVisuals::Spawn(Core::IBattleActor* actor, Engine::Transform* point, bool /*playerTeam*/) {
    auto* model = MakeBattleCharacterModel(actor->Name(), point);
    BattleCharacterView view;
    view.BattleActor = actor;
    view.Model = model;
    view.ModelWrapper = model->GetComponent<View::ModelWrapper>();
    view.AnimationsView = model->GetComponent<BattleCharacterAnimationsView>();
    if (auto* animations = view.AnimationsView.Get()) {
        std::vector<CharacterAnimationType> withoutWeapon;
        if (_battleModuleConfig)
            for (const auto kind : _battleModuleConfig->WithoutWeaponAnimations())
                withoutWeapon.push_back(static_cast<CharacterAnimationType>(kind));
        animations->Initialize(BattleTimings::From(_battleModuleConfig.get()).maxAnimationTimeAttack,
                               std::move(withoutWeapon));
        if (auto* handler = animations->EventHandler())
            _eventSubscriptions.push_back(
                handler->OnFireEvent.Subscribe([this](EventActionsHandler::EventCategory category, int hash) {
                    OnEventFired(category, hash);
                }));
    }
    _characterViews.emplace(actor, std::move(view));
}

void BattleVisuals::Deinitialize() {
    _eventSubscriptions.clear();
    for (auto& [actor, view] : _characterViews)
        if (auto* model = view.Model.Get()) Engine::Object::Destroy(model);
    _characterViews.clear();
    _skillUseSnapshots.clear();
}

void BattleVisuals::OnDestroy() {
    _eventSubscriptions.clear();
}

BattleCharacterView& BattleVisuals::GetCharacterViewByActor(const Core::IBattleActor* actor) {
    if (auto* view = TryGetCharacterViewByActor(actor)) return *view;
    throw std::out_of_range("BattleVisuals: no character view for " +
                            (actor ? actor->Name() : std::string("null")));
}

BattleCharacterView* BattleVisuals::TryGetCharacterViewByActor(const Core::IBattleActor* actor) {
    const auto found = _characterViews.find(actor);
    return found == _characterViews.end() ? nullptr : &found->second;
}

bool BattleVisuals::IsPending(std::uint64_t id) const {
    return std::any_of(_skillUseSnapshots.begin(), _skillUseSnapshots.end(),
                       [id](const PendingUse& use) { return use.id == id; });
}

Tasks::Task<void> BattleVisuals::ShowSkillUseAnimation(const Core::TurnData& turnData,
                                                       TurnResolution resolution,
                                                       Tasks::CancellationToken token) {
    const std::uint64_t id = ++_nextUseId;
    _skillUseSnapshots.push_back({id, &turnData, std::move(resolution)});
    const bool negative = turnData.Skill && turnData.Skill->Data &&
                          Battle::Skills::SkillsUtils::IsNegative(*turnData.Skill->Data);
    for (auto* target : turnData.Targets) {
        auto* view = TryGetCharacterViewByActor(target);
        if (view == nullptr || !view->AnimationsView) continue;
        if (negative && Utils::BattleUtils::HasIgnoreNegativeEffectsModifier(*target))
            view->AnimationsView.Get()->TriggerAnimation(CharacterAnimationType::Blocking, token).Forget();
    }
    auto& user = GetCharacterViewByActor(turnData.SkillUser);
    auto* animations = user.AnimationsView.Get();
    auto attack =
        animations ? animations->PlaySkillAnimation(VisualOf(turnData.Skill), token) : Tasks::Task<void>{};
    // An attack that never raises "TakeDamage" must not hold the battle for ever: at the limit the turn
    // lands as if it had.
    float remaining = BattleTimings::From(_battleModuleConfig.get()).maxAnimationTimeAttack;
    while (IsPending(id)) {
        if (remaining <= 0.0f) {
            Engine::Debug::LogWarning("[BATTLE] No TakeDamage within the attack's time limit: " +
                                      turnData.ToString());
            const auto found = std::find_if(_skillUseSnapshots.begin(), _skillUseSnapshots.end(),
                                            [id](const PendingUse& use) { return use.id == id; });
            PendingUse use = std::move(*found);
            _skillUseSnapshots.erase(found);
            if (auto* still = user.AnimationsView.Get()) still->TakeDamageFired();
            TakeDamage(std::move(use));
            break;
        }
        co_await Tasks::NextFrame(token);
        remaining -= Engine::Time::DeltaTime();
    }
    if (attack.IsValid()) co_await std::move(attack);
    if (token.IsCancellationRequested()) co_return;
    for (auto* target : turnData.Targets)
        if (auto* view = TryGetCharacterViewByActor(target); view && view->AnimationsView)
            view->AnimationsView.Get()->ResetDamageAnimation();
}

void BattleVisuals::OnEventFired(EventActionsHandler::EventCategory category, int eventHash) {
    if (category != EventActionsHandler::EventCategory::Base || _skillUseSnapshots.empty()) return;
    if (eventHash == EventNames::HitHash) {
        for (auto* target : _skillUseSnapshots.front().turn->Targets) Hit(target);
    } else if (eventHash == EventNames::TakeDamageHash) {
        PendingUse use = std::move(_skillUseSnapshots.front());
        _skillUseSnapshots.erase(_skillUseSnapshots.begin());
        if (auto* user = TryGetCharacterViewByActor(use.turn->SkillUser); user && user->AnimationsView)
            user->AnimationsView.Get()->TakeDamageFired();
        TakeDamage(std::move(use));
    }
}

void BattleVisuals::Hit(Core::IBattleActor* target) {
    // The hit sound and the blood effect of the target's handler come with the next issue's models.
    if (Utils::BattleUtils::HasIgnoreNegativeEffectsModifier(*target)) return;
    if (auto* view = TryGetCharacterViewByActor(target); view && view->AnimationsView)
        view->AnimationsView.Get()
            ->TriggerAnimation(CharacterAnimationType::TakeDamage, DestroyCancellationToken())
            .Forget();
}

void BattleVisuals::TakeDamage(PendingUse use) {
    const Core::TurnResult* result = use.resolution ? use.resolution() : nullptr;
    if (result == nullptr) return;
    const auto& snapshot = result->SkillUseResult.SkillActionUseSnapshot;
    for (auto* target : snapshot.SkillUseData.Targets) {
        const auto* after = snapshot.AfterActionSnapshot.SkillTargetTeamStates.Find(target);
        if (after == nullptr) after = snapshot.AfterActionSnapshot.SkillUserTeamStates.Find(target);
        if (after == nullptr || after->Health != 0) continue;
        if (auto* view = TryGetCharacterViewByActor(target); view && view->AnimationsView) {
            auto* animations = view->AnimationsView.Get();
            animations->TriggerAnimation(CharacterAnimationType::Death, DestroyCancellationToken()).Forget();
            animations->TakeDamageFired();
        }
    }
}

void BattleVisuals::PlayAfterDamageAnimations(const Core::Skill::SkillActionUseSnapshot& skillUseResult,
                                              Tasks::CancellationToken token) {
    for (const auto& [actor, before] : skillUseResult.BeforeActionSnapshot.SkillTargetTeamStates) {
        const auto* after = skillUseResult.AfterActionSnapshot.SkillTargetTeamStates.Find(actor);
        if (after == nullptr || !after->IgnoreNegativeEffects.has_value()) continue;
        auto* view = TryGetCharacterViewByActor(actor);
        if (view == nullptr || !view->AnimationsView) continue;
        auto* animations = view->AnimationsView.Get();
        animations->ResetBlockingAnimation();
        animations
            ->TriggerAnimation(*after->IgnoreNegativeEffects ? CharacterAnimationType::BlockSuccess
                                                             : CharacterAnimationType::BlockFailed,
                               token)
            .Forget();
    }
}

}  // namespace Gameplay::NewBattle::View
