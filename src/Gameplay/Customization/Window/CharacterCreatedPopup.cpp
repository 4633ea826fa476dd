/*
 * Closes a creation stage with one chain of coroutines: drawing the popup starts ExecuteAndClose,
 * which calls Execute, which awaits BuyPaidChoices before it raises the level and stores anything.
 * The model can be destroyed at a co_await, so each coroutine keeps its own copy of the
 * environment pointer and a weak _alive token, and goes back to members only while that token
 * still locks. Exceptions from the inner coroutines end up in ExecuteAndClose, the one place that
 * reports a failure.
 */
#include "Gameplay/Customization/Window/CharacterCreatedPopup.h"

#include <stdexcept>

#include "Engine/Debug.h"
#include "Engine/Format.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Customization/EntityCustomizationInfo.h"
#include "Gameplay/Customization/Modifiers/CustomizationModifiers.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Network/GameShared/ExceptionWithCode.h"

namespace Gameplay::Customization::Window {

CharacterCreatedPopupViewModel::CharacterCreatedPopupViewModel(
    std::shared_ptr<Player::ICustomizationInfo> customizationInfo, CustomizationStage stage,
    std::shared_ptr<ICharacterCreatedEnvironment> environment, Callback closeCallback,
    Callback afterHideCallback)
    : BasePopupViewModel(std::move(closeCallback), std::move(afterHideCallback)),
      CustomizationInfo(std::move(customizationInfo)),
      Stage(stage),
      IsRecustomize(stage == CustomizationStage::Recustomize),
      _environment(std::move(environment)) {
    // Tests the member, because the parameter has already been moved from by the time the body
    // runs.
    if (!_environment) throw std::invalid_argument("CharacterCreatedPopupViewModel without an environment");
}

int CharacterCreatedPopupViewModel::StageLevel(CustomizationStage stage) {
    switch (stage) {
        case CustomizationStage::Clan:
            return 2;
        case CustomizationStage::Sect:
            return 3;
        case CustomizationStage::Weapon:
            return 5;
        case CustomizationStage::Body:
            return 7;
        case CustomizationStage::Recustomize:
            // Same target as the sect stage, so a character already at level 3 or above gains no
            // level by recustomizing.
            return 3;
        default:
            throw std::out_of_range(
                Engine::Format("Unknown CustomizationStageType {0}", static_cast<int>(stage)));
    }
}

Tasks::Task<void> CharacterCreatedPopupViewModel::ExecuteAndClose() {
    // One run per showing; a redraw while it runs starts nothing.
    if (_running) co_return;
    // Nothing sets this back to false: a model runs the step once, and a new attempt needs a new
    // model.
    _running = true;
    // The model may be dropped while a call runs: the run then ends quietly.
    std::weak_ptr<bool> alive = _alive;
    auto environment = _environment;
    std::string failure;
    try {
        // Named before the co_await: GCC 12 destroys the temporaries of a co_await operand twice.
        auto run = Execute(alive);
        co_await std::move(run);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (failure.empty() || !alive.lock()) co_return;
    Engine::Debug::LogError("CharacterCreatedPopupView " + failure);
    environment->HideLoading(_loading);
    _loading.reset();
    environment->ShowError(failure);
    // The stage does not move on: the close that would move it goes before the stage is broken off and the
    // popup taken down.
    ClearCallbacks();
    // Breaking the stage can drop this model, so the token is tested once more before the popup is
    // closed.
    environment->BreakFailedStage();
    if (!alive.lock()) co_return;
    ProcessClickClose();
}

Tasks::Task<void> CharacterCreatedPopupViewModel::Execute(std::weak_ptr<bool> alive) {
    auto environment = _environment;
    // The sect stage stores the sect chosen: none chosen is no sect to store (0 would store the first).
    if (Stage == CustomizationStage::Sect) {
        auto* look = environment->PlayerLook();
        // Thrown before the overlay goes up and before the first purchase, so a missing sect
        // leaves nothing bought or stored.
        if (!look || look->SectId() <= 0) throw std::logic_error("the sect stage ends without a sect");
    }
    _loading = environment->ShowLoading(CustomizationController::GetLoadingKey(Stage), true);
    auto buying = BuyPaidChoices(alive);
    co_await std::move(buying);
    if (!alive.lock()) co_return;
    const int level = StageLevel(Stage);
    auto player = environment->PlayerInfo();
    if (!player) throw std::logic_error("no player to raise");
    // A player already at the level is left alone, so a repeated attempt does not raise the level
    // again. A refused LevelUp has to end the loop, or a level that stays put would keep it
    // spinning.
    while (player->Level() < level)
        if (!player->LevelUp()) break;
    auto storing = environment->SetCustomization();
    co_await std::move(storing);
    // Reached only when the look was stored. If SetCustomization throws, the marks stay and the
    // next attempt does not pay again. It stands before the token test because the look is stored
    // whether or not the popup still exists.
    environment->ForgetBought();
    if (!alive.lock()) co_return;
    if (Stage == CustomizationStage::Sect) {
        auto sect = environment->SetSect();
        co_await std::move(sect);
        environment->PlaySectSelectedSound();
        if (!alive.lock()) co_return;
    }
    // The skills service may hold this callback longer than the model lives, so the raw this is
    // used only after the token locks.
    std::function<void()> onClose = [this, alive] {
        if (alive.lock()) ProcessClickClose();
    };
    auto skills = environment->TryShowNewRandomSkills(std::move(onClose));
    co_await std::move(skills);
}

// Buys one choice at a time and marks each success at once. With three paid choices and a failure
// on the second, the first stays marked, so the next attempt asks only for the second and third.
Tasks::Task<void> CharacterCreatedPopupViewModel::BuyPaidChoices(std::weak_ptr<bool> alive) {
    auto environment = _environment;
    const bool recustomize = IsRecustomize;
    auto* look = environment->PlayerLook();
    if (!look) throw std::logic_error("no player look to buy");
    const auto stored = environment->StoredCustomizations();
    // Ids first: the look may change while a purchase runs.
    std::vector<std::pair<std::string, std::string>> toBuy;
    for (const auto& entity : look->Customizations()) {
        if (!entity || !entity->HaveToPaid(recustomize, stored, nullptr)) continue;
        toBuy.emplace_back(entity->Customization().id,
                           entity->SelectedModifier() ? entity->SelectedModifier()->Id() : std::string());
    }
    for (const auto& [id, modifier] : toBuy) {
        if (environment->WasBought(id, modifier)) continue;
        bool skipped = false;
        try {
            auto buy = environment->BuyCustomization(id, recustomize);
            co_await std::move(buy);
        } catch (const GameShared::ExceptionWithCode& error) {
            Engine::Debug::LogError(
                std::string("CharacterCreatedPopupView BuyCustomizationAsync catch error: ") + error.what());
            // NotAllowed passes over this one choice and leaves it unmarked, while the others are
            // still bought. Another code ends the whole step through ExecuteAndClose.
            if (error.Code != GameShared::RpcErrorCode::NotAllowed) throw;
            skipped = true;
        }
        // Marked before the token test: the purchase went through even if the popup has gone
        // meanwhile.
        if (!skipped) environment->MarkBought(id, modifier);
        if (!alive.lock()) co_return;
    }
}

void CharacterCreatedPopupView::Draw(const std::shared_ptr<CharacterCreatedPopupViewModel>& model) {
    if (model) model->ExecuteAndClose().Forget();
}

}  // namespace Gameplay::Customization::Window
