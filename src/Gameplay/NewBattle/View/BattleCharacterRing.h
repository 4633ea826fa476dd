#pragma once

// Scene pieces under and on a battle fighter (battle presentation): the ring under its feet (side colours,
// a flash when it uses a skill, a lit look while it can be picked as an equipment target) and the effects
// of its active modifiers on its model. Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Engine/Animator.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Ref.h"
#include "Engine/Renderer.h"
#include "Engine/Transform.h"
#include "Gameplay/NewBattle/Core/BattleActorVisualConfig.h"
#include "Gameplay/NewBattle/Core/Modifiers/BattleActorModifier.h"
#include "Gameplay/NewBattle/Core/Modifiers/BattleModifierVisual.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "Utils/ValueChangers/ColorsPresetHandler.h"

namespace Gameplay::Battle {
class BattleModuleConfig;
}
namespace Gameplay::NewBattle::Core {
class IBattleActor;
}

namespace Gameplay::NewBattle::View {

class BattleCharacterRing : public Engine::Component {
public:
    static constexpr const char* AssetId = "BattleCharacterRing";
    // The shader property "_Alpha_Strength".
    static const int AlphaStrength;

    // Editor data.
    Engine::Ref<::Utils::ValueChangers::ColorsPresetHandler> presetHandler;
    std::vector<Engine::Ref<Engine::GameObject>> usingSkillObjects;
    std::vector<Engine::Ref<Engine::MeshRenderer>> usingSkillMeshRenderers;
    std::vector<Engine::Ref<Engine::GameObject>> selectingTargetObjects;
    std::vector<Engine::Ref<Engine::MeshRenderer>> selectingTargetMeshRenderers;
    std::vector<Engine::Ref<Engine::MeshRenderer>> selectingTargetAlphaRenderers;
    std::vector<Engine::Ref<Engine::ParticleSystem>> selectingTargetParticleSystems;
    float usingSkillAnimationDuration = 1.5f;
    float showAnimationDuration = 0.25f;

    // The side's colours, both looks hidden at once.
    void Init(const Core::BattleActorVisualConfig& visualConfig);
    // Lights the ring for usingSkillAnimationDuration; nothing while the selecting-target look is on. The
    // wait does not observe the token; a cancelled token leaves the look lit.
    Tasks::Task<void> ShowUsingSkill(Tasks::CancellationToken cancellationToken);
    // Switches the selecting-target look only on a change of the flag.
    void SetSelectingTargetActive(bool isSelecting);
    bool ShowingSelectTarget() const { return _showingSelectTarget; }

    // Fades the material colour alpha to 1 or 0 (at once first with force).
    void SetMeshRenderersVisible(const std::vector<Engine::Ref<Engine::MeshRenderer>>& renderers,
                                 bool isVisible, bool force);
    // Sets or tweens the material float "_Alpha_Strength" to 1 or 0.
    void SetAlphaRenderersVisible(const std::vector<Engine::Ref<Engine::MeshRenderer>>& renderers,
                                  bool isVisible, bool force);

protected:
    void OnDestroy() override;

private:
    bool _showingSelectTarget = false;
};

// Keeps the effects of a fighter's active modifiers on its model: one effect and/or animator flag per
// modifier kind, and a sound when a kind first occurs.
class BattleCharacterModifiersView : public Engine::Component {
public:
    struct VfxSlot {
        Core::Modifiers::VFXSlotType SlotType = Core::Modifiers::VFXSlotType::None;
        Engine::Ref<Engine::Transform> SlotTransform;
    };
    struct SpawnedVfxInfo {
        const Core::Modifiers::BattleModifierVisual* ModifierVisual = nullptr;
        Engine::Ref<Engine::GameObject> VfxObject;
    };

    // Editor data.
    std::vector<VfxSlot> vfxSlots;

    // The configuration is the battle module's of the global configuration unless one is given.
    void Initialize(Core::IBattleActor& battleActor,
                    std::shared_ptr<const Battle::BattleModuleConfig> battleModuleConfig = nullptr);
    void DrawModifiers();
    void Deinitialize() {}

    const std::map<Core::Modifiers::BattleActorModifierType, SpawnedVfxInfo>& SpawnedVfxs() const {
        return _spawnedVfxs;
    }

private:
    Core::IBattleActor* _battleActor = nullptr;
    Engine::Ref<Engine::Animator> _animator;
    std::map<Core::Modifiers::BattleActorModifierType, SpawnedVfxInfo> _spawnedVfxs;
    std::vector<Core::Modifiers::ModifierPtr> _lastActorModifiers;
    std::shared_ptr<const Battle::BattleModuleConfig> _battleModuleConfig;
};

}  // namespace Gameplay::NewBattle::View
