/*
 * Runs two flows over one shared look: a timed preview reveal that the view starts on each draw,
 * and a store that the confirm button starts on the model. Both go through ApplyCustomization, so
 * it has to be repeatable. The reveal ends through its token source, which a new draw, a hide and
 * a destroy all cancel. The store instead follows its model through a weak pointer to _alive,
 * since the model may be gone when the server call returns.
 */
#include "Gameplay/Customization/Window/CustomizationUpgradedPopup.h"

#include <chrono>
#include <stdexcept>
#include <utility>

#include "Core/AssetsContainer/ModelAssetSlot.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Renderer.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Customization/CharacterCreator.h"
#include "Gameplay/Customization/CharacterUIViewer.h"
#include "Gameplay/Customization/CustomizableCharacterView.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/EntityCustomizationInfo.h"
#include "Gameplay/Customization/PreviewManager.h"
#include "Gameplay/Customization/Window/CharacterCreatedPopup.h"
#include "Gameplay/Player/ICustomizationInfo.h"
#include "Rendering/Dissolved.h"
#include "Tasks/Waits.h"

namespace Gameplay::Customization::Window {

CustomizationUpgradedPopupViewModel::CustomizationUpgradedPopupViewModel(
    std::shared_ptr<Player::ICustomizationInfo> customizationInfo, CustomizationStage customizationStage,
    std::vector<CustomizationData> addedCustomizations, std::string dissolveSlot,
    std::shared_ptr<ICharacterCreatedEnvironment> environment, Callback closeCallback,
    Callback afterHideCallback)
    : BasePopupViewModel(std::move(closeCallback), std::move(afterHideCallback)),
      _customizationInfo(std::move(customizationInfo)),
      _customizationStage(customizationStage),
      _addedCustomizations(std::move(addedCustomizations)),
      _dissolveSlot(std::move(dissolveSlot)),
      _environment(std::move(environment)) {
    // Checked once here, so the store can use the environment without testing it.
    if (!_environment)
        throw std::invalid_argument("CustomizationUpgradedPopupViewModel without an environment");
}

// Matches pairs to entities by customization id, then looks the modifier up by its own id. With
// entities A and B and the pairs (B, m2) and (C, m1), B gets m2 and the second pair changes
// nothing.
void CustomizationUpgradedPopupViewModel::ApplyCustomization() {
    if (!_customizationInfo) return;
    const auto entities = _customizationInfo->LookCustomizations();
    for (const auto& added : _addedCustomizations) {
        if (added.ModifierId.empty()) continue;
        for (auto* entity : entities) {
            if (!entity || entity->Customization().id != added.CustomizationId) continue;
            if (auto modifier = entity->Customization().ModifierById(added.ModifierId)) {
                // Selecting it again would renew its options: the look already shows it.
                if (entity->SelectedModifier() != modifier) entity->Select(std::move(modifier));
            }
            // The first entity with the id ends the search, even when it has no such modifier.
            break;
        }
    }
}

void CustomizationUpgradedPopupViewModel::ProcessClickConfirm() {
    // The look takes the modifiers before the store begins, also when the reveal has not yet
    // reached its own apply. A second click passes here too and then ends at the _running check.
    ApplyCustomization();
    ExecuteAndClose().Forget();
}

Tasks::Task<void> CustomizationUpgradedPopupViewModel::ExecuteAndClose() {
    if (_running) co_return;
    // Stays set after a failure as well: this model never stores a second time.
    _running = true;
    // This and the environment copy live in the coroutine, so both can be used after the model is
    // destroyed.
    std::weak_ptr<bool> alive = _alive;
    auto environment = _environment;
    std::string failure;
    try {
        // Held in a local and moved into the co_await, like the storing and undissolve tasks
        // below: GCC 12 destroys the temporaries of an operand twice.
        auto run = Store(alive);
        co_await std::move(run);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Members are used from here on, so a destroyed model ends the flow without an error or a
    // close.
    if (!alive.lock()) co_return;
    environment->HideLoading(_loading);
    _loading.reset();
    if (!failure.empty()) {
        Engine::Debug::LogError("CustomizationUpgradedPopupView " + failure);
        environment->ShowError(failure);
        // The close that would move the stage on goes first: the stage is broken off instead.
        ClearCallbacks();
        // Breaking the stage may release this model, hence the second look at alive before the
        // close.
        environment->BreakFailedStage();
        if (!alive.lock()) co_return;
    }
    ProcessClickClose();
}

// Lets a failure pass to ExecuteAndClose, which reports it; the bought items are then not
// forgotten. The overlay handle is a member so that the caller can take it down after a throw too.
Tasks::Task<void> CustomizationUpgradedPopupViewModel::Store(std::weak_ptr<bool> alive) {
    auto environment = _environment;
    _loading = environment->ShowLoading(CustomizationController::GetLoadingKey(_customizationStage), false);
    ApplyCustomization();
    auto storing = environment->SetCustomization();
    co_await std::move(storing);
    if (alive.lock()) environment->ForgetBought();
}

// A redraw restarts the reveal from its beginning; a null model just stops the running one.
void CustomizationUpgradedPopupView::Draw(const std::shared_ptr<CustomizationUpgradedPopupViewModel>& model) {
    StopReveal();
    if (!model) return;
    // Linked to the view's destroy token, so either that or StopReveal ends the waits.
    tokenSource = std::make_unique<Tasks::CancellationTokenSource>(
        Tasks::CancellationTokenSource::CreateLinkedTokenSource(DestroyCancellationToken()));
    Reveal(model, tokenSource->Token()).Forget();
}

void CustomizationUpgradedPopupView::OnShow() {
    BasePopupView::OnShow();
    if (auto* button = confirmButton.Get()) button->OnClick().AddListener(_confirm);
}

void CustomizationUpgradedPopupView::OnHide() {
    BasePopupView::OnHide();
    StopReveal();
    // Comes after StopReveal, so that a reveal still waiting does not bind the look to the cleaned
    // viewer.
    if (auto* viewer = characterUIViewer.Get()) viewer->Clean();
    if (auto* button = confirmButton.Get()) button->OnClick().RemoveListener(_confirm);
}

void CustomizationUpgradedPopupView::OnDestroy() {
    StopReveal();
    BasePopupView::OnDestroy();
}

void CustomizationUpgradedPopupView::StopReveal() {
    if (!tokenSource) return;
    tokenSource->Cancel();
    tokenSource.reset();
}

// Timeline: the current look is bound at 0 ms, its slot starts to dissolve at 600 ms, and at 1000
// ms the added looks are applied and the new model undissolves. The dissolve is not awaited, so
// its length does not move the 1000 ms mark.
Tasks::Task<void> CustomizationUpgradedPopupView::Reveal(
    std::shared_ptr<CustomizationUpgradedPopupViewModel> model, Tasks::CancellationToken token) {
    // A stopped reveal ends quietly; the view may be gone by then.
    Engine::Ref<Engine::Component> self(this);
    // Numbers this run. If run 1 is stopped and run 2 starts before it ends, 1 no longer equals
    // _reveals and run 1 leaves _revealing true for run 2.
    const auto reveal = ++_reveals;
    _revealing = true;
    try {
        auto* viewer = characterUIViewer.Get();
        // Leaves by the same quiet path as a cancelled wait, so _revealing is still cleared.
        if (!viewer) throw Tasks::OperationCanceledException();
        viewer->Bind(model->CustomizationInfo());
        co_await Tasks::Delay(std::chrono::milliseconds(BeforeDissolveMs), token);
        // The old model vanishes while the wait before the new one runs.
        DissolveSlot(model->DissolveSlot(), true, true, token).Forget();
        co_await Tasks::Delay(std::chrono::milliseconds(BeforeUndissolveMs), token);
        model->ApplyCustomization();
        if (!self.Get()) co_return;
        // Bound again after the apply, so that the next DissolveSlot finds the new model as the
        // active one.
        if (auto* held = characterUIViewer.Get()) held->Bind(model->CustomizationInfo());
        auto undissolve = DissolveSlot(model->DissolveSlot(), false, false, token);
        co_await std::move(undissolve);
    } catch (const Tasks::OperationCanceledException&) {
    }
    // A stopped reveal ends a pass later, when the next may have begun.
    if (self.Get() && reveal == _reveals) _revealing = false;
}

// Looks the active model up afresh on each call, so the same slot id gives the old model first and
// the new one later. slotId is a reference and is read only before the first suspension.
Tasks::Task<void> CustomizationUpgradedPopupView::DissolveSlot(const std::string& slotId, bool dissolve,
                                                               bool freeze, Tasks::CancellationToken token) {
    auto* viewer = characterUIViewer.Get();
    auto* preview = viewer ? viewer->Preview() : nullptr;
    auto* creator = preview ? preview->Creator() : nullptr;
    auto* view = creator ? creator->CustomizableView() : nullptr;
    auto* slot = view && !slotId.empty() ? view->GetSlotById(slotId) : nullptr;
    auto* model = slot ? slot->ActiveModel() : nullptr;
    // A missing viewer, preview, slot or model, or an empty slot id, means there is nothing to
    // animate; the reveal goes on.
    if (!model) co_return;
    if (freeze) model->Freeze();
    std::vector<Tasks::Task<void>> transitions;
    for (const auto& group : model->GetMaterialGroups()) {
        auto* mesh = group.Mesh();
        if (!mesh) continue;
        auto* object = mesh->GetGameObject();
        auto* effect = object->GetComponent<Rendering::Dissolved>();
        // The effect stays on the object and is reused by later transitions.
        if (!effect) effect = object->AddComponent<Rendering::Dissolved>();
        transitions.push_back(dissolve ? effect->Dissolve(token) : effect->Undissolve(token));
    }
    co_await Tasks::WhenAll(std::move(transitions));
}

}  // namespace Gameplay::Customization::Window
