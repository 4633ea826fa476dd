#pragma once

// The 3D half of the battle view (battle presentation): places the battle at its spot, makes one model per
// fighter at the spawn points for the team's size, and plays a skill use: the user's attack animation, the
// targets' reactions, and the moment ("TakeDamage") at which the battle view lets the rules resolve the turn.
// Main thread.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/VirtualCamera.h"
#include "Gameplay/NewBattle/Core/BattleResult.h"
#include "Gameplay/NewBattle/Core/BattleTypes.h"
#include "Gameplay/NewBattle/Core/TurnData.h"
#include "Gameplay/NewBattle/Dev/UI/BattleVisualDebugData.h"
#include "Gameplay/NewBattle/View/BattleCharacterAnimationsView.h"
#include "Gameplay/NewBattle/View/BattleCharacterSelectorView.h"
#include "Gameplay/NewBattle/View/ModelWrapper.h"
#include "Gameplay/Taggable/TagNames.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Engine {
class GameObject;
}  // namespace Engine
namespace Gameplay::Battle {
class BattleModuleConfig;
}

namespace Gameplay::NewBattle::View {

class IBattleSceneEnvironment;
namespace UI {
class NewBattleUI;
}

// The components on one fighter's model.
struct BattleCharacterView {
    Core::IBattleActor* BattleActor = nullptr;
    Engine::Ref<View::ModelWrapper> ModelWrapper;
    Engine::Ref<BattleCharacterAnimationsView> AnimationsView;
    Engine::Ref<BattleCharacterSelectorView> SelectorView;
    Engine::Ref<Engine::GameObject> Model;
    // The model's object goes with BattleVisuals::Deinitialize.
    void Dispose() {}
};

// Resolves the turn when its attack lands; nullptr when the battle was already finished. The result stays
// valid until the next turn is resolved.
using TurnResolution = std::function<const Core::TurnResult*()>;

class BattleVisuals : public Engine::Component {
public:
    // Scene asset data: the spawn points per team size (slot 0 first).
    struct PointsByTeamCount {
        std::int32_t TeamCount = 0;
        std::vector<Engine::Ref<Engine::Transform>> Points;
    };
    std::vector<PointsByTeamCount> playerPointsByTeamCount;
    std::vector<PointsByTeamCount> enemyPointsByTeamCount;
    // Where the battle camera stands and looks (local positions set per battle), and the camera itself.
    Engine::Ref<Engine::Transform> camerasTransformTarget;
    Engine::Ref<Engine::Transform> cameraLookTransformTarget;
    Engine::Ref<Engine::VirtualCamera> battleCamera;
    // (minimum, maximum) of the developer camera tuning: camera position, field of view, look-at point.
    Engine::Vector2 cameraXPositionMinMax{};
    Engine::Vector2 cameraYPositionMinMax{};
    Engine::Vector2 cameraZPositionMinMax{};
    Engine::Vector2 cameraZoomMinMax{};
    Engine::Vector2 cameraTargetXPositionMinMax{};
    Engine::Vector2 cameraTargetYPositionMinMax{};
    Engine::Vector2 cameraTargetZPositionMinMax{};

    // The scene's tags: location actors near the camera get MarkActorsTag when they carry SelectActorsTag.
    static constexpr Taggable::TagNames MarkActorsTag = Taggable::TagNames::Battle_View_Deactivated;
    static constexpr Taggable::TagNames SelectActorsTag = Taggable::TagNames::Battle_View_Blocker;

    // What the scene reaches outside; without it the models are the headless ones, no actor is hidden and
    // the gameplay camera is not touched. Set before Initialize; must outlive the battle.
    void SetEnvironment(std::shared_ptr<IBattleSceneEnvironment> environment);

    // Moves to battleTransform and makes the fighters' models, each at the spawn point of its slot (the
    // battle's own node when the asset has no points for that team size); the enemies stand by their
    // visuals' battle position priority, highest at slot 0. Points the camera by the team sizes (one
    // computer enemy: by its camera type). markNearActors: hide the location actors between the camera and
    // the fighters. A missing configuration takes the defaults.
    void Initialize(Engine::Transform* battleTransform, Core::TeamView playerTeamActors,
                    Core::TeamView enemyTeamActors, bool markNearActors,
                    std::shared_ptr<const Battle::BattleModuleConfig> battleModuleConfig);
    // Destroys the models and forgets the fighters.
    void Deinitialize();

    // std::out_of_range for a fighter of another battle.
    BattleCharacterView& GetCharacterViewByActor(const Core::IBattleActor* actor);
    // nullptr for a fighter of another battle.
    BattleCharacterView* TryGetCharacterViewByActor(const Core::IBattleActor* actor);

    // Plays one skill use: the user's attack; the resolution runs at the attack's "TakeDamage" event, or,
    // when the attack has not raised it within maxAnimationTimeAttack seconds, at that limit (with a
    // warning). The turn stays referenced until the task ends. Ends with OperationCanceledException on the
    // token.
    Tasks::Task<void> ShowSkillUseAnimation(const Core::TurnData& turnData, TurnResolution resolution,
                                            Tasks::CancellationToken token);
    // The block reactions after a resolved use.
    void PlayAfterDamageAnimations(const Core::Skill::SkillActionUseSnapshot& skillUseResult,
                                   Tasks::CancellationToken token);
    // Skill uses whose "TakeDamage" has not come yet.
    std::size_t PendingSkillUses() const { return _skillUseSnapshots.size(); }

    // Developer camera tuning: the current camera values as fractions of their ranges, and back. The HUD
    // argument is not used.
    Dev::UI::BattleVisualDebugData GetInitialBattleVisualDebugData(UI::NewBattleUI* battleUI) const;
    void ApplyVisualDebugData(const Dev::UI::BattleVisualDebugData& data, UI::NewBattleUI* battleUI);

    // The location actors this battle hid; empty when none.
    const std::vector<std::string>& MarkedActors() const { return _markedActors; }
    // The team orders as placed (the enemies sorted by priority).
    const std::vector<Core::IBattleActor*>& PlacedEnemies() const { return _placedEnemies; }

protected:
    void OnDestroy() override;

private:
    struct PendingUse {
        std::uint64_t id = 0;
        const Core::TurnData* turn = nullptr;
        TurnResolution resolution;
    };

    void Spawn(Core::IBattleActor* actor, Engine::Transform* point, bool playerTeam);
    void SetBattleCameraPosition();
    void MarkNearCameraActors();
    void UnMarkNearCameraActors();
    void OnEventFired(::Core::Gameplay::EventActionSystem::EventActionsHandler::EventCategory category,
                      int eventHash);
    void Hit(Core::IBattleActor* target);
    void TakeDamage(PendingUse use);
    bool IsPending(std::uint64_t id) const;

    std::shared_ptr<const Battle::BattleModuleConfig> _battleModuleConfig;
    std::vector<Core::IBattleActor*> _playerTeamActors;
    std::vector<Core::IBattleActor*> _enemyTeamActors;
    std::unordered_map<const Core::IBattleActor*, BattleCharacterView> _characterViews;
    std::vector<Engine::Subscription> _eventSubscriptions;
    std::vector<PendingUse> _skillUseSnapshots;
    std::vector<std::string> _markedActors;
    std::vector<Core::IBattleActor*> _placedEnemies;
    std::shared_ptr<IBattleSceneEnvironment> _environment;
    std::uint64_t _nextUseId = 0;
};

}  // namespace Gameplay::NewBattle::View
