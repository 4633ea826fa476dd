#include "Gameplay/NewBattle/View/UI/NewBattleUI.h"

#include <string>

#include "Engine/Debug.h"
#include "Gameplay/Battle/UI/DamageUI.h"

namespace Gameplay::NewBattle::View::UI {

void NewBattleUI::Initialize(Core::BattleType battleType, Core::IBattleProcessor* battleProcessor,
                             BattleView* /*battleView*/, Battle::UI::DamageUI* damageUI,
                             Drawers::EquipmentClicked /*onEquipmentButtonClicked*/,
                             ActionPhraseClicked /*onActionPhraseClicked*/) {
    if (_isInitialized) {
        Engine::Debug::LogError("[NewBattleUI Initialize] there is initialized already!");
        Deinitialize();
    }
    _battleType = battleType;
    _isInitialized = true;
    _battleProcessor = battleProcessor;
    _damageUI = damageUI;
    // The stats drawers, the turn queue, the equipment panel, the medic kit button and the chat panel are
    // parts of the HUD that come with the next issue.
}

void NewBattleUI::Deinitialize() {
    if (!_isInitialized) return;
    _isInitialized = false;
    _battleProcessor = nullptr;
    _damageUI = nullptr;
}

void NewBattleUI::UpdateRoundIndex(std::uint32_t roundIndex) {
    if (auto* text = roundIndexText.Get()) text->SetText(std::to_string(roundIndex));
}

void NewBattleUI::OnDisable() {
    UIElement::OnDisable();
    Deinitialize();
}

void NewBattleUI::OnDestroy() {
    Deinitialize();
}

}  // namespace Gameplay::NewBattle::View::UI
