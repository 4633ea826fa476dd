/*
 * Routes each blood animation to the view that plays it and reports whether there was one. Three
 * of the four look the view up on the player info panel, the lifesteal one on the battle manager
 * of the current session. The lookup is repeated for every call, so no view pointer outlives the
 * call. A missing link anywhere in the chain ends in false, and no animation is started.
 */
#include "Gameplay/Location/UI/BloodFlowAnimationsService.h"

#include "Core/App.h"
#include "Gameplay/BloodVisuals/BloodFlowAnimationView.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Location/UI/PlayerInfoPanel.h"
#include "Gameplay/NewBattle/INewBattleManager.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::BloodVisuals {

namespace {

using Location::UI::PlayerInfoPanel;

// The false argument asks for the panel without making it, so a request cannot bring up the HUD by
// itself.
PlayerInfoPanel* Panel() {
    auto ui = Core::App::UIManager();
    return ui ? ui->GetUiElement<PlayerInfoPanel>(PlayerInfoPanel::Id, false, nullptr, -1) : nullptr;
}

}  // namespace

// The duration is taken from the counter data; the separate duration and the rewards are not used.
bool BloodFlowAnimationsService::ShowFlowRewardFromTargetAnimation(
    const std::vector<Items::InventoryItemPair>& /*rewards*/, float /*animationDuration*/,
    const BloodTargetData& bloodTargetData, const CounterAnimationData& counterAnimationData) {
    auto* panel = Panel();
    auto* view = panel ? panel->BloodFlowAnimation() : nullptr;
    if (view == nullptr) return false;
    view->PlayAnimation(counterAnimationData.AnimationDuration, bloodTargetData, counterAnimationData);
    return true;
}

bool BloodFlowAnimationsService::ShowFlowLifestealAnimation(float animationDuration,
                                                            const BloodTargetData& bloodTargetData) {
    auto services = ::Gameplay::GameplayFlow::CurrentGameplaySession();
    auto battles = services ? services->Services().TryGetService<NewBattle::INewBattleManager>() : nullptr;
    // The battle manager can be there without a view, so both are checked before playing.
    auto* view = battles ? battles->LifestealBloodFlowAnimation() : nullptr;
    if (view == nullptr) return false;
    // This animation has a target but no counter to run, hence the empty last argument.
    view->PlayAnimation(animationDuration, bloodTargetData, std::nullopt);
    return true;
}

bool BloodFlowAnimationsService::ShowHealAnimation(const CounterAnimationData& counterAnimationData) {
    auto* panel = Panel();
    auto* view = panel ? panel->BloodFlowHealAnimation() : nullptr;
    if (view == nullptr) return false;
    // The reverse case: a counter to run and no target for the blood to flow from.
    view->PlayAnimation(counterAnimationData.AnimationDuration, std::nullopt, counterAnimationData);
    return true;
}

bool BloodFlowAnimationsService::ShowRivuruvSenseAnimation(const CounterAnimationData& counterAnimationData) {
    auto* panel = Panel();
    auto* view = panel ? panel->BloodFlowRivuruvSenseAnimation() : nullptr;
    if (view == nullptr) return false;
    view->PlayAnimation(counterAnimationData.AnimationDuration, std::nullopt, counterAnimationData);
    return true;
}

}  // namespace Gameplay::BloodVisuals
