/*
 * Drives the ring's two looks by fading materials, and keeps a model's modifier effects in step
 * with its fighter's modifier list. The ring's looks exclude each other: the flag
 * _showingSelectTarget blocks the skill flash, and each look switches off the other's objects when
 * it starts. Fades are tweens tagged with the ring, so its destruction ends them. The modifiers
 * view works by difference: DrawModifiers compares the current list with the one saved by the
 * previous call, removes what has gone, adds what is new, then saves the list. Initialize must
 * come first, or it draws nothing.
 */
#include "Gameplay/NewBattle/View/BattleCharacterRing.h"

#include <algorithm>
#include <chrono>
#include <exception>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Engine/Debug.h"
#include "Engine/Shader.h"
#include "Engine/Tween.h"
#include "Gameplay/Battle/BattleModuleConfig.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Core/BattleCharacter.h"
#include "Tasks/Waits.h"

namespace Gameplay::NewBattle::View {

namespace {
using Core::Modifiers::BattleActorModifierType;

// References to destroyed objects are skipped, so a partly destroyed ring still switches the rest.
void SetActive(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* live = object.Get()) live->SetActive(active);
}

// Compares kinds, not instances: a modifier replaced by another of the same kind counts as still
// present, so its effect is neither restarted nor removed.
bool HasKind(const std::vector<Core::Modifiers::ModifierPtr>& modifiers, BattleActorModifierType kind) {
    return std::any_of(modifiers.begin(), modifiers.end(),
                       [kind](const auto& modifier) { return modifier && modifier->ModifierType() == kind; });
}
}  // namespace

const int BattleCharacterRing::AlphaStrength = Engine::Shader::PropertyToID("_Alpha_Strength");

// ---- ring ----

void BattleCharacterRing::Init(const Core::BattleActorVisualConfig& visualConfig) {
    // Colours go first: the calls below then force the alpha to 0, whatever alpha the preset may
    // have set.
    if (auto* handler = presetHandler.Get()) handler->ApplyValues(visualConfig.ColorPreset);
    SetMeshRenderersVisible(usingSkillMeshRenderers, false, true);
    SetMeshRenderersVisible(selectingTargetMeshRenderers, false, true);
    SetAlphaRenderersVisible(selectingTargetAlphaRenderers, false, true);
}

void BattleCharacterRing::SetMeshRenderersVisible(
    const std::vector<Engine::Ref<Engine::MeshRenderer>>& renderers, bool isVisible, bool force) {
    const float target = isVisible ? 1.0f : 0.0f;
    for (const auto& renderer : renderers) {
        auto* live = renderer.Get();
        if (live == nullptr) continue;
        auto& material = live->GetMaterial();
        // With force the alpha jumps to the target first, so the tween below runs from target to
        // target and shows no change.
        if (force) {
            auto color = material.GetColor();
            color.a = target;
            material.SetColor(color);
        }
        // Starts from the alpha the material has now: showing a renderer at 0.4 goes from 0.4 to 1
        // over the full showAnimationDuration. The tag this lets OnDestroy find the tween.
        Engine::Tweens::To(material.GetColor().a, target, showAnimationDuration,
                           [faded = Engine::Ref<Engine::MeshRenderer>(live)](float alpha) {
                               if (auto* r = faded.Get()) {
                                   // The colour is read again at each step and only its alpha
                                   // replaced, so a change of red, green or blue during the fade
                                   // is kept.
                                   auto color = r->GetMaterial().GetColor();
                                   color.a = alpha;
                                   r->GetMaterial().SetColor(color);
                               }
                           },
                           nullptr, {0.0f, false, "", this});
    }
}

void BattleCharacterRing::SetAlphaRenderersVisible(
    const std::vector<Engine::Ref<Engine::MeshRenderer>>& renderers, bool isVisible, bool force) {
    const float target = isVisible ? 1.0f : 0.0f;
    for (const auto& renderer : renderers) {
        auto* live = renderer.Get();
        if (live == nullptr) continue;
        auto& material = live->GetMaterial();
        if (force) {
            // The forced value is final, so unlike the colour fade no tween is started.
            material.SetFloat(AlphaStrength, target);
            continue;
        }
        Engine::Tweens::To(material.GetFloat(AlphaStrength), target, showAnimationDuration,
                           [faded = Engine::Ref<Engine::MeshRenderer>(live)](float alpha) {
                               if (auto* r = faded.Get()) r->GetMaterial().SetFloat(AlphaStrength, alpha);
                           },
                           nullptr, {0.0f, false, "", this});
    }
}

Tasks::Task<void> BattleCharacterRing::ShowUsingSkill(Tasks::CancellationToken cancellationToken) {
    if (_showingSelectTarget) co_return;
    SetActive(usingSkillObjects, true);
    // These objects stay off after the flash; SetSelectingTargetActive(true) switches them on
    // again.
    SetActive(selectingTargetObjects, false);
    SetMeshRenderersVisible(usingSkillMeshRenderers, true, false);
    // The component can be destroyed during the delay, so the reference is tested before any
    // member is touched on resuming.
    const Engine::Ref<BattleCharacterRing> self(this);
    co_await Tasks::Delay(std::chrono::duration<double>(usingSkillAnimationDuration));
    if (!self || cancellationToken.IsCancellationRequested()) co_return;
    // If target selection began during the wait, this only fades renderers whose look has already
    // been switched off. The usingSkillObjects themselves stay active at alpha 0.
    SetMeshRenderersVisible(usingSkillMeshRenderers, false, false);
}

void BattleCharacterRing::SetSelectingTargetActive(bool isSelecting) {
    if (isSelecting == _showingSelectTarget) return;
    if (isSelecting) {
        // Objects are activated before the particles play, because the particle systems can sit
        // beneath them, as the glow does in MakeRing.
        SetActive(selectingTargetObjects, true);
        SetActive(usingSkillObjects, false);
        _showingSelectTarget = true;
        SetMeshRenderersVisible(selectingTargetMeshRenderers, true, false);
        for (const auto& particles : selectingTargetParticleSystems)
            if (auto* live = particles.Get()) live->Play();
        SetAlphaRenderersVisible(selectingTargetAlphaRenderers, true, false);
    } else {
        // The objects stay active here, since switching them off would cut the fade-out short.
        _showingSelectTarget = false;
        SetMeshRenderersVisible(selectingTargetMeshRenderers, false, false);
        for (const auto& particles : selectingTargetParticleSystems)
            if (auto* live = particles.Get()) live->Stop();
        SetAlphaRenderersVisible(selectingTargetAlphaRenderers, false, false);
    }
}

void BattleCharacterRing::OnDestroy() {
    // The tween callbacks hold renderer references, not the ring, so without this they would go on
    // changing materials after the ring has gone.
    Engine::Tweens::KillByTag(this);
}

// ---- modifier effects ----

void BattleCharacterModifiersView::Initialize(
    Core::IBattleActor& battleActor, std::shared_ptr<const Battle::BattleModuleConfig> battleModuleConfig) {
    // Kept as a plain pointer: the actor must outlive every later DrawModifiers call.
    _battleActor = &battleActor;
    if (!battleModuleConfig) {
        auto global = ::Core::App::GlobalConfig();
        // Without a global configuration this stays null, and DrawModifiers then finds no visual
        // and shows nothing.
        battleModuleConfig = global ? global->GetConfigOfType<Battle::BattleModuleConfig>() : nullptr;
    }
    _battleModuleConfig = std::move(battleModuleConfig);
    _animator = GetGameObject()->GetComponentInChildren<Engine::Animator>(true);
}

void BattleCharacterModifiersView::DrawModifiers() {
    if (_battleActor == nullptr) return;
    // Read in place: the states of every shown turn come here, and a copy of the list would be made each
    // time.
    const auto& modifiers = _battleActor->BattleCharacter().ViewModifiers;
    auto assets = ::Core::App::AssetsManager();

    // Removal runs before addition: if a kind that leaves and a kind that arrives use the same
    // animator parameter, the flag is cleared first and ends up true.
    for (const auto& last : _lastActorModifiers) {
        if (!last || HasKind(modifiers, last->ModifierType())) continue;
        const auto found = _spawnedVfxs.find(last->ModifierType());
        // Kinds that had no visual, or needed neither effect nor animation, were never entered in
        // the map, so there is nothing to undo.
        if (found == _spawnedVfxs.end()) continue;
        const auto* visual = found->second.ModifierVisual;
        if (visual && visual->NeedVfx()) {
            if (auto* effect = found->second.VfxObject.Get()) {
                if (assets) {
                    assets->DestroyObject(effect);
                } else {
                    Engine::Object::Destroy(effect);
                }
            }
        }
        if (visual && visual->NeedAnimation())
            if (auto* animator = _animator.Get()) animator->SetBool(visual->AnimationParameterHash(), false);
        // Erased last, because found is used above; once erased, the kind can show its effect and
        // sound again when it returns.
        _spawnedVfxs.erase(found);
    }

    for (const auto& modifier : modifiers) {
        if (!modifier) continue;
        const auto kind = modifier->ModifierType();
        // The first test skips kinds seen in the previous call, the second a repeat within this
        // list: of two new modifiers of one kind with an effect, the second finds the first one's
        // entry.
        if (HasKind(_lastActorModifiers, kind) || _spawnedVfxs.count(kind) != 0) continue;
        const auto* visual =
            _battleModuleConfig ? _battleModuleConfig->GetModifierVisualByType(kind) : nullptr;
        if (visual == nullptr) continue;  // a kind without a visual shows nothing
        // Comes before the effect and animation checks, so a kind with only a sound is still
        // heard.
        if (visual->SoundOnApply() != ::Core::Media::SoundId::None)
            if (auto bus = ::Core::App::MessageBus())
                bus->SendMessage(::Core::Media::PlaySoundMessage(visual->SoundOnApply(), nullptr));
        SpawnedVfxInfo info;
        info.ModifierVisual = visual;
        if (visual->NeedVfx()) {
            const auto& id = visual->VfxIdFor(modifier->IsPositive());
            Engine::Transform* slot = nullptr;
            for (const auto& entry : vfxSlots)
                if (entry.SlotType == visual->SlotType()) {
                    // The first entry of the matching type decides. If there is none, or its
                    // transform is gone, slot stays null and the effect goes on the view's own
                    // transform.
                    slot = entry.SlotTransform.Get();
                    break;
                }
            if (!id.empty() && assets) {
                try {
                    info.VfxObject = assets->CreateObject(id, slot ? slot : GetTransform());
                } catch (const std::exception& error) {
                    // An id the asset service does not know gives no effect; the entry is still made.
                    Engine::Debug::LogWarning(error.what());
                }
            }
            if (visual->NeedAnimation())
                if (auto* animator = _animator.Get())
                    animator->SetBool(visual->AnimationParameterHash(), true);
        } else if (visual->NeedAnimation()) {
            if (auto* animator = _animator.Get()) animator->SetBool(visual->AnimationParameterHash(), true);
        } else {
            // No entry is made for such a kind; the saved list alone keeps it from counting as new
            // on the next call.
            continue;
        }
        _spawnedVfxs[kind] = info;
    }
    // Saved only after both loops, which need the previous list to tell what has changed.
    _lastActorModifiers = modifiers;
}

}  // namespace Gameplay::NewBattle::View
