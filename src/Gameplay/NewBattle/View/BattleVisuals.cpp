/*
 * Builds the models of a battle's fighters, frames them with the camera and plays skill uses on
 * them. Initialize fills a map from fighter to its model's components, and the later steps look
 * their fighters up in it. ShowSkillUseAnimation queues a pending use and starts the attack. The
 * models' fired events arrive in OnEventFired, which takes the oldest use off the queue and runs
 * its resolution; a time limit in the coroutine does the same when no event comes. Initialize has
 * to run before a skill use, and Deinitialize drops subscriptions, views and pending uses
 * together.
 */
#include "Gameplay/NewBattle/View/BattleVisuals.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/EventActionSystem/EventNames.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/Battle/CharacterVisualConfig.h"
#include "Gameplay/Battle/Skills/SkillsUtils.h"
#include "Gameplay/Customization/CustomizableCharacterView.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Core/BattleCharacter.h"
#include "Gameplay/NewBattle/Utils/BattleUtils.h"
#include "Gameplay/NewBattle/View/BattleCharacterModel.h"
#include "Gameplay/NewBattle/View/BattleTimings.h"
#include "Gameplay/NewBattle/View/IBattleSceneEnvironment.h"
#include "Gameplay/Player/ICustomizationInfo.h"
#include "Gameplay/Taggable/ITagManager.h"
#include "Tasks/Waits.h"

namespace Gameplay::NewBattle::View {

namespace {
using ::Core::Gameplay::EventActionSystem::EventActionsHandler;
using ::Core::Gameplay::EventActionSystem::EventNames;

// The first entry whose TeamCount equals the team's size decides. The result is nullptr without
// such an entry or for a slot past its points, and the callers then use the battle's own node.
// With two points listed for a team of 3, slots 0 and 1 get a point and slot 2 gets nullptr.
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
    // The aliasing constructor: the pointer addresses Visual() but shares ownership of Data, so
    // holding the visual alone is enough to keep both alive.
    return {skill->Data, &skill->Data->Visual()};
}

// The value's fraction of its range, clamped to 0..1; 0 for an empty range.
float Fraction(Engine::Vector2 range, float value) {
    // Equal bounds would divide by zero below, and clamp does not turn a NaN back into a number.
    if (range.x == range.y) return 0.0f;
    // For the range (-10, 10) the value 5 gives 15 / 20 = 0.75, and 30 gives 2, clamped to 1. A
    // reversed range works too, as both differences change sign.
    return std::clamp((value - range.x) / (range.y - range.x), 0.0f, 1.0f);
}

// The inverse of Fraction: 0.75 of (-10, 10) gives -10 + 20 * 0.75 = 5. A value outside its range
// does not survive the round trip; it comes back as the nearer bound.
float FromFraction(Engine::Vector2 range, float fraction) {
    return range.x + (range.y - range.x) * std::clamp(fraction, 0.0f, 1.0f);
}
}  // namespace

void BattleVisuals::SetEnvironment(std::shared_ptr<IBattleSceneEnvironment> environment) {
    _environment = std::move(environment);
}

std::shared_ptr<const Battle::CharacterVisualConfig> BattleVisuals::VisualConfigOf(
    const Core::IBattleActor& actor) const {
    // A computer enemy's visual id is its static enemy record's. A fighter without one (the local player's
    // record names none) has no visual and fights as the headless model.
    const auto& visualId = actor.BattleCharacter().Data().VisualId();
    // GetCharacter throws for an id it does not know, so an empty id must not reach it.
    if (!_environment || visualId.empty()) return nullptr;
    return _environment->GetCharacter(visualId);
}

// The order matters. The configuration and the teams are stored first because Spawn and the camera
// setup read them. The node moves before the models are made, as it is the fallback spawn point.
// The camera is placed before the marking, which measures from the camera node. The teams are
// copied as pointers, so the fighters stay owned by the caller's side.
void BattleVisuals::Initialize(Engine::Transform* battleTransform, Core::TeamView playerTeamActors,
                               Core::TeamView enemyTeamActors, bool markNearActors,
                               std::shared_ptr<const Battle::BattleModuleConfig> battleModuleConfig) {
    _battleModuleConfig = std::move(battleModuleConfig);
    _playerTeamActors.assign(playerTeamActors.begin(), playerTeamActors.end());
    _enemyTeamActors.assign(enemyTeamActors.begin(), enemyTeamActors.end());
    auto* own = GetTransform();
    if (battleTransform != nullptr) {
        own->SetPosition(battleTransform->Position());
        own->SetRotation(battleTransform->Rotation());
    }
    for (std::size_t i = 0; i < _playerTeamActors.size(); ++i) {
        auto* point = SpawnPoint(playerPointsByTeamCount, _playerTeamActors.size(), i);
        Spawn(_playerTeamActors[i], point ? point : own);
    }
    // The enemy of the highest position priority stands at slot 0.
    std::vector<std::pair<std::int32_t, Core::IBattleActor*>> byPriority;
    for (auto* enemy : _enemyTeamActors) {
        const auto visual = VisualConfigOf(*enemy);
        // An enemy without a visual counts as priority 0, so it stands behind positive priorities
        // and ahead of negative ones.
        byPriority.emplace_back(visual ? visual->BattlePositionPriority() : 0, enemy);
    }
    // The sort is stable, so enemies of equal priority keep their team order: A, B, C with
    // priorities 1, 3, 1 stand as B, A, C. _enemyTeamActors itself stays unsorted, so an index
    // into it is not a spawn slot.
    std::stable_sort(byPriority.begin(), byPriority.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    _placedEnemies.clear();
    for (const auto& entry : byPriority) _placedEnemies.push_back(entry.second);
    for (std::size_t i = 0; i < _placedEnemies.size(); ++i) {
        auto* point = SpawnPoint(enemyPointsByTeamCount, _placedEnemies.size(), i);
        Spawn(_placedEnemies[i], point ? point : own);
    }
    _skillUseSnapshots.reserve(4);
    SetBattleCameraPosition();
    if (markNearActors) MarkNearCameraActors();
}

// Without a configuration entry for these team sizes nothing is moved, and the override for a
// single computer enemy is not looked at either, although it would replace both positions.
void BattleVisuals::SetBattleCameraPosition() {
    if (!_battleModuleConfig) return;
    const Battle::BattleCharactersCount count(static_cast<std::uint32_t>(_playerTeamActors.size()),
                                              static_cast<std::uint32_t>(_enemyTeamActors.size()));
    const auto* config = _battleModuleConfig->FindBattleCameraConfig(count);
    if (config == nullptr) return;
    Engine::Vector3 position = config->CameraPosition().ToVector3();
    Engine::Vector3 lookAt = config->CameraLookAtPosition().ToVector3();
    // One against one computer enemy: the enemy's own framing.
    if (_playerTeamActors.size() == 1 && _enemyTeamActors.size() == 1 &&
        dynamic_cast<const Core::AIBattleActor*>(_enemyTeamActors.front()) != nullptr) {
        if (const auto visual = VisualConfigOf(*_enemyTeamActors.front())) {
            // The first entry of the visual's camera type wins; with no match the framing by team
            // size stays.
            for (const auto& entry : _battleModuleConfig->CameraOverrideConfigs()) {
                if (entry.CameraType() != visual->CameraType()) continue;
                position = entry.CameraPosition().ToVector3();
                lookAt = entry.CameraLookAtPosition().ToVector3();
                break;
            }
        }
    }
    auto* cameraNode = camerasTransformTarget.Get();
    auto* lookNode = cameraLookTransformTarget.Get();
    // The configured positions are local to the nodes' parents. The camera is placed further down
    // from the nodes' resulting world positions, so the nodes have to be set first.
    if (cameraNode) cameraNode->SetLocalPosition(position);
    if (lookNode) lookNode->SetLocalPosition(lookAt);
    auto* camera = battleCamera.Get();
    if (camera == nullptr || cameraNode == nullptr) return;
    // Forced at once, so that the first frame already shows the battle framing.
    auto* cameraTransform = camera->GetTransform();
    cameraTransform->SetPosition(cameraNode->Position());
    if (lookNode) {
        const auto forward = lookNode->Position() - cameraNode->Position();
        // Two nodes at the same spot give no direction to look in; the camera then keeps its
        // rotation.
        if (forward.Magnitude() > 1e-6f)
            cameraTransform->SetRotation(Engine::Quaternion::LookRotation(forward));
    }
    if (_environment) _environment->UpdateGameplayCameraNow();
}

// The search is a sphere around the camera node that reaches the battle's centre plus a margin, 10
// without a configuration. A camera 12 units from the centre with a margin of 10 searches a radius
// of 22.
void BattleVisuals::MarkNearCameraActors() {
    auto* tags = _environment ? _environment->TagManager() : nullptr;
    auto* cameraNode = camerasTransformTarget.Get();
    if (tags == nullptr || cameraNode == nullptr) return;
    const auto from = cameraNode->Position();
    const float radius =
        Engine::Vector3::Distance(from, GetTransform()->Position()) +
        static_cast<float>(_battleModuleConfig ? _battleModuleConfig->DeactivateActorsViewDistance() : 10);
    const auto near = tags->GetActorsInRange(from, 0.0f, radius, {SelectActorsTag}, {});
    std::vector<::Core::Gameplay::ActorSystem::IActor*> actors;
    for (const auto& [actor, squaredDistance] : near) {
        actors.push_back(actor);
        // Unmarking goes by id, so no actor pointer has to stay valid for the length of the
        // battle.
        _markedActors.push_back(actor->Id());
    }
    tags->MarkActors(actors, MarkActorsTag);
}

// The list is emptied even when there is no tag manager, so a repeated call does nothing.
void BattleVisuals::UnMarkNearCameraActors() {
    auto* tags = _environment ? _environment->TagManager() : nullptr;
    if (tags != nullptr && !_markedActors.empty()) tags->UnMarkActors(_markedActors, MarkActorsTag);
    _markedActors.clear();
}

void BattleVisuals::Spawn(Core::IBattleActor* actor, Engine::Transform* point) {
    const auto visual = VisualConfigOf(*actor);
    Engine::GameObject* model = nullptr;
    // A visual can only come from the environment, so a non-null visual also proves that
    // _environment is set for the call below.
    if (visual && !visual->BattlePrefabReference().empty()) {
        model = _environment->CreateObject(visual->BattlePrefabReference(), point);
        if (model == nullptr)
            Engine::Debug::LogError("BattleVisuals: no battle model asset " +
                                    visual->BattlePrefabReference());
    }
    // A visual without a model asset of its own fights as the headless model.
    if (model == nullptr) model = MakeBattleCharacterModel(actor->Name(), point);
    BattleCharacterView view;
    view.BattleActor = actor;
    view.Model = model;
    view.ModelWrapper = model->GetComponent<View::ModelWrapper>();
    view.AnimationsView = model->GetComponent<BattleCharacterAnimationsView>();
    view.ModifiersVfxView = model->GetComponent<BattleCharacterModifiersView>();
    view.SelectorView = model->GetComponentInChildren<BattleCharacterSelectorView>(true);
    // The components looked up above are optional: a model may lack some of them, so each use
    // tests its reference first.
    if (auto* selector = view.SelectorView.Get()) selector->Initialize(actor);
    if (_environment)
        if (auto* ringObject =
                _environment->CreateObject(View::BattleCharacterRing::AssetId, model->GetTransform()))
            view.BattleCharacterRing = ringObject->GetComponent<View::BattleCharacterRing>();
    if (auto* ring = view.BattleCharacterRing.Get()) ring->Init(actor->VisualConfig());
    if (auto* animations = view.AnimationsView.Get()) {
        std::vector<CharacterAnimationType> withoutWeapon;
        if (_battleModuleConfig)
            for (const auto kind : _battleModuleConfig->WithoutWeaponAnimations())
                withoutWeapon.push_back(static_cast<CharacterAnimationType>(kind));
        // The limit comes from the same setting that ShowSkillUseAnimation counts down while it
        // waits for "TakeDamage".
        animations->Initialize(BattleTimings::From(_battleModuleConfig.get()).maxAnimationTimeAttack,
                               std::move(withoutWeapon));
        // The callback does not pass on which model raised the event; OnEventFired applies it to
        // the oldest pending use. It captures this, so the subscription must be dropped before
        // this component goes.
        if (auto* handler = animations->EventHandler())
            _eventSubscriptions.push_back(
                handler->OnFireEvent.Subscribe([this](EventActionsHandler::EventCategory category, int hash) {
                    OnEventFired(category, hash);
                }));
    }
    if (auto* modifiers = view.ModifiersVfxView.Get()) modifiers->Initialize(*actor, _battleModuleConfig);
    // A player's vampire wears the look as it is when the battle starts.
    if (auto look = actor->CustomizationInfo())
        if (auto* lookView = model->GetComponentInChildren<Customization::CustomizableCharacterView>(true)) {
            lookView->Bind(std::move(look));
            lookView->Clean();
        }
    _characterViews.emplace(actor, std::move(view));
}

// Subscriptions go before the models, so an event raised while a model is destroyed no longer gets
// here. Clearing the pending uses also ends the waiting loop of a running ShowSkillUseAnimation,
// without resolving its turn.
void BattleVisuals::Deinitialize() {
    UnMarkNearCameraActors();
    _eventSubscriptions.clear();
    for (auto& [actor, view] : _characterViews) {
        if (auto* model = view.Model.Get()) Engine::Object::Destroy(model);
        view.Dispose();
    }
    _characterViews.clear();
    _skillUseSnapshots.clear();
}

// The event handlers sit on the models and may outlive this component, while their callbacks hold
// this.
void BattleVisuals::OnDestroy() {
    _eventSubscriptions.clear();
}

// For callers to whom a missing view is an error, such as the lookup of the skill's user. A null
// actor is simply not found and is named "null" in the message.
BattleCharacterView& BattleVisuals::GetCharacterViewByActor(const Core::IBattleActor* actor) {
    if (auto* view = TryGetCharacterViewByActor(actor)) return *view;
    throw std::out_of_range("BattleVisuals: no character view for " +
                            (actor ? actor->Name() : std::string("null")));
}

BattleCharacterView* BattleVisuals::TryGetCharacterViewByActor(const Core::IBattleActor* actor) {
    const auto found = _characterViews.find(actor);
    return found == _characterViews.end() ? nullptr : &found->second;
}

// Uses are told apart by id because erasing one shifts the others, which makes an index or an
// address into the queue useless across frames.
bool BattleVisuals::IsPending(std::uint64_t id) const {
    return std::any_of(_skillUseSnapshots.begin(), _skillUseSnapshots.end(),
                       [id](const PendingUse& use) { return use.id == id; });
}

// A missing node or camera leaves its fields at their defaults. Positions are read as local ones,
// matching what ApplyVisualDebugData writes.
Dev::UI::BattleVisualDebugData BattleVisuals::GetInitialBattleVisualDebugData(UI::NewBattleUI*) const {
    Dev::UI::BattleVisualDebugData data;
    data.ShowCards = true;
    if (auto* node = camerasTransformTarget.Get()) {
        const auto p = node->LocalPosition();
        data.CameraPosition = {Fraction(cameraXPositionMinMax, p.x), Fraction(cameraYPositionMinMax, p.y),
                               Fraction(cameraZPositionMinMax, p.z)};
    }
    if (auto* camera = battleCamera.Get())
        data.CameraZoom = Fraction(cameraZoomMinMax, camera->FieldOfView());
    if (auto* node = cameraLookTransformTarget.Get()) {
        const auto p = node->LocalPosition();
        data.CameraTargetPosition = {Fraction(cameraTargetXPositionMinMax, p.x),
                                     Fraction(cameraTargetYPositionMinMax, p.y),
                                     Fraction(cameraTargetZPositionMinMax, p.z)};
    }
    return data;
}

// Moves the target nodes and sets the field of view; unlike SetBattleCameraPosition it does not
// place the camera's own transform. Fractions outside 0..1 are clamped to the range's bounds.
void BattleVisuals::ApplyVisualDebugData(const Dev::UI::BattleVisualDebugData& data, UI::NewBattleUI*) {
    if (auto* node = camerasTransformTarget.Get())
        node->SetLocalPosition({FromFraction(cameraXPositionMinMax, data.CameraPosition.x),
                                FromFraction(cameraYPositionMinMax, data.CameraPosition.y),
                                FromFraction(cameraZPositionMinMax, data.CameraPosition.z)});
    if (auto* camera = battleCamera.Get())
        camera->SetFieldOfView(FromFraction(cameraZoomMinMax, data.CameraZoom));
    if (auto* node = cameraLookTransformTarget.Get())
        node->SetLocalPosition({FromFraction(cameraTargetXPositionMinMax, data.CameraTargetPosition.x),
                                FromFraction(cameraTargetYPositionMinMax, data.CameraTargetPosition.y),
                                FromFraction(cameraTargetZPositionMinMax, data.CameraTargetPosition.z)});
}

// The queue entry is the signal between this coroutine and the events: the loop below checks once
// a frame whether it is still there. Whoever resolves the use removes the entry first, so the
// resolution runs at most once. The queue keeps a pointer to turnData, not a copy.
Tasks::Task<void> BattleVisuals::ShowSkillUseAnimation(const Core::TurnData& turnData,
                                                       TurnResolution resolution,
                                                       Tasks::CancellationToken token) {
    const std::uint64_t id = ++_nextUseId;
    // Queued before the attack starts, so that an event raised at its very beginning already finds
    // the use.
    _skillUseSnapshots.push_back({id, &turnData, std::move(resolution)});
    const bool negative = turnData.Skill && turnData.Skill->Data &&
                          Battle::Skills::SkillsUtils::IsNegative(*turnData.Skill->Data);
    for (auto* target : turnData.Targets) {
        auto* view = TryGetCharacterViewByActor(target);
        if (view == nullptr || !view->AnimationsView) continue;
        // The block pose starts with the attack and is not awaited. Hit makes the same modifier
        // test and leaves out the damage reaction for such a target; PlayAfterDamageAnimations
        // ends the pose.
        if (negative && Utils::BattleUtils::HasIgnoreNegativeEffectsModifier(*target))
            view->AnimationsView.Get()->TriggerAnimation(CharacterAnimationType::Blocking, token).Forget();
    }
    // The reference is held across frames but read only while the use is pending. Deinitialize
    // clears the views and the queue together, so the loop ends before a removed view could be
    // read.
    auto& user = GetCharacterViewByActor(turnData.SkillUser);
    auto* animations = user.AnimationsView.Get();
    // A user without an animations view gets an empty task. No attack is awaited then, and the
    // turn lands at the time limit unless an event comes first.
    auto attack =
        animations ? animations->PlaySkillAnimation(VisualOf(turnData.Skill), token) : Tasks::Task<void>{};
    // An attack that never raises "TakeDamage" must not hold the battle for ever: at the limit the turn
    // lands as if it had.
    float remaining = BattleTimings::From(_battleModuleConfig.get()).maxAnimationTimeAttack;
    // The limit is tested before each wait. With 2 seconds and frames of 0.5, four frames pass and
    // the fifth check resolves the turn; a limit of 0 resolves it at once.
    while (IsPending(id)) {
        if (remaining <= 0.0f) {
            Engine::Debug::LogWarning("[BATTLE] No TakeDamage within the attack's time limit: " +
                                      turnData.ToString());
            // The entry must exist: IsPending has just found it and nothing has suspended since.
            // It is searched by id because an older use may stand at the front.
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
    // The damage lands in the middle of the attack, so the rest of the animation is waited out
    // here before the targets are reset.
    if (attack.IsValid()) co_await std::move(attack);
    if (token.IsCancellationRequested()) co_return;
    // The views are looked up again, as the battle may have been deinitialized during the waits.
    for (auto* target : turnData.Targets)
        if (auto* view = TryGetCharacterViewByActor(target); view && view->AnimationsView)
            view->AnimationsView.Get()->ResetDamageAnimation();
}

// Events are served to the oldest use first. A hit leaves the use queued, so an attack can hit
// several times, while "TakeDamage" removes it. An event that comes with nothing pending, such as
// a "TakeDamage" after the time limit, is ignored.
void BattleVisuals::OnEventFired(EventActionsHandler::EventCategory category, int eventHash) {
    if (category != EventActionsHandler::EventCategory::Base || _skillUseSnapshots.empty()) return;
    if (eventHash == EventNames::HitHash) {
        for (auto* target : _skillUseSnapshots.front().turn->Targets) Hit(target);
    } else if (eventHash == EventNames::TakeDamageHash) {
        // Taken out of the queue before it is resolved, so that code run by the resolution no
        // longer sees this use as pending.
        PendingUse use = std::move(_skillUseSnapshots.front());
        _skillUseSnapshots.erase(_skillUseSnapshots.begin());
        if (auto* user = TryGetCharacterViewByActor(use.turn->SkillUser); user && user->AnimationsView)
            user->AnimationsView.Get()->TakeDamageFired();
        TakeDamage(std::move(use));
    }
}

void BattleVisuals::Hit(Core::IBattleActor* target) {
    auto* view = TryGetCharacterViewByActor(target);
    auto* animations = view ? view->AnimationsView.Get() : nullptr;
    // Sound and blood come before the modifier test, so a blocking target gets them too and misses
    // only the damage reaction.
    if (auto* handler = animations ? animations->EventHandler() : nullptr) {
        handler->SFXById(EventNames::TakeHitHash).Forget();
        handler->FireEventById(EventNames::BloodHash).Forget();
    }
    if (Utils::BattleUtils::HasIgnoreNegativeEffectsModifier(*target)) return;
    if (animations != nullptr)
        animations->TriggerAnimation(CharacterAnimationType::TakeDamage, DestroyCancellationToken()).Forget();
}

// Runs the resolution and starts the death animation of targets left with 0 health. The use is
// taken by value, since its queue entry is already gone. The result is read without suspending,
// because it is valid only until the next turn is resolved.
void BattleVisuals::TakeDamage(PendingUse use) {
    const Core::TurnResult* result = use.resolution ? use.resolution() : nullptr;
    if (result == nullptr) return;
    const auto& snapshot = result->SkillUseResult.SkillActionUseSnapshot;
    for (auto* target : snapshot.SkillUseData.Targets) {
        const auto* after = snapshot.AfterActionSnapshot.SkillTargetTeamStates.Find(target);
        // A skill may aim at its user's own side, so a target not found among the target team's
        // states is looked up in the user's team.
        if (after == nullptr) after = snapshot.AfterActionSnapshot.SkillUserTeamStates.Find(target);
        if (after == nullptr || after->Health != 0) continue;
        if (auto* view = TryGetCharacterViewByActor(target); view && view->AnimationsView) {
            auto* animations = view->AnimationsView.Get();
            animations->TriggerAnimation(CharacterAnimationType::Death, DestroyCancellationToken()).Forget();
            animations->TakeDamageFired();
        }
    }
}

// A target without an IgnoreNegativeEffects value after the action made no block and is skipped;
// true plays BlockSuccess and false BlockFailed. Only the target team's states are walked.
void BattleVisuals::PlayAfterDamageAnimations(const Core::Skill::SkillActionUseSnapshot& skillUseResult,
                                              Tasks::CancellationToken token) {
    for (const auto& [actor, before] : skillUseResult.BeforeActionSnapshot.SkillTargetTeamStates) {
        const auto* after = skillUseResult.AfterActionSnapshot.SkillTargetTeamStates.Find(actor);
        if (after == nullptr || !after->IgnoreNegativeEffects.has_value()) continue;
        auto* view = TryGetCharacterViewByActor(actor);
        if (view == nullptr || !view->AnimationsView) continue;
        auto* animations = view->AnimationsView.Get();
        // The Blocking pose begun in ShowSkillUseAnimation is reset before the outcome is
        // triggered.
        animations->ResetBlockingAnimation();
        animations
            ->TriggerAnimation(*after->IgnoreNegativeEffects ? CharacterAnimationType::BlockSuccess
                                                             : CharacterAnimationType::BlockFailed,
                               token)
            .Forget();
    }
}

}  // namespace Gameplay::NewBattle::View
