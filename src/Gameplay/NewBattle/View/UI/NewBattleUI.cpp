/*
 * Binds the battle HUD to one battle and takes it apart again. Initialize stores the battle type,
 * the processor and the damage layer, then sets up the stats drawers, equipment panel and chat.
 * The medic kit and phrases buttons have their own calls, which read that stored state and so must
 * come later. Deinitialize also runs on disable and destroy, and _isInitialized makes a repeated
 * call do nothing.
 */
#include "Gameplay/NewBattle/View/UI/NewBattleUI.h"

#include <string>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Engine/Debug.h"
#include "Gameplay/Battle/Chat/ChatPanel.h"
#include "Gameplay/Battle/Chat/IBattleChatManager.h"
#include "Gameplay/Battle/MedicKitService.h"
#include "Gameplay/Battle/UI/DamageUI.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/NewBattle/Core/BattleActor.h"
#include "Gameplay/NewBattle/Core/PveBattleProcessor.h"
#include "Gameplay/NewBattle/View/BattleView.h"

namespace Gameplay::NewBattle::View::UI {

namespace {
// One probe shared by every HUD, created on first use. The setter writes through the returned
// reference, and setting an empty function brings back the session check.
std::function<bool()>& GameplayServicesProbe() {
    static std::function<bool()> probe;
    return probe;
}

bool GameplayServicesExist() {
    if (GameplayServicesProbe()) return GameplayServicesProbe()();
    return ::Gameplay::GameplayFlow::CurrentGameplaySession() != nullptr;
}
}  // namespace

void NewBattleUI::SetGameplayServicesProbe(std::function<bool()> probe) {
    GameplayServicesProbe() = std::move(probe);
}

void NewBattleUI::Initialize(Core::BattleType battleType, Core::IBattleProcessor* battleProcessor,
                             BattleView* battleView, Battle::UI::DamageUI* damageUI,
                             Drawers::EquipmentClicked onEquipmentButtonClicked,
                             ActionPhraseClicked onActionPhraseClicked,
                             std::shared_ptr<Battle::Chat::IBattleChatManager> chatManager) {
    if (_isInitialized) {
        Engine::Debug::LogError("[NewBattleUI Initialize] there is initialized already!");
        // Runs while the members still point to the previous battle, so its damage layer is the
        // one deinitialized; after the assignments below it could no longer be reached.
        Deinitialize();
    }
    _battleType = battleType;
    // Set before the early return for a null processor, so Deinitialize still cleans up the damage
    // layer and the debug panel in that case.
    _isInitialized = true;
    _battleProcessor = battleProcessor;
    _damageUI = damageUI;
    if (_damageUI) _damageUI->Initialize(battleView);
#if RV_DEVELOPER_COMMANDS
    if (auto* panel = battleVisualDebugPanel.Get(); panel && battleView) {
        // The HUD outlives the view (the test battle reuses it): a report after the view is gone is dropped.
        Engine::Ref<BattleView> view(battleView);
        panel->Initialize(
            battleView->InitialBattleVisualDebugData(),
            [view](const Dev::UI::BattleVisualDebugData& data) {
                if (auto* live = view.Get()) live->OnBattleVisualDebugDataChanged(data);
            },
            [view] {
                if (auto* live = view.Get()) live->OnResetButtonClicked();
            });
    }
#endif
    // The rest is skipped without a processor, and that includes the chat panel, although it does
    // not use the fighters.
    if (_battleProcessor == nullptr) return;

    if (_damageUI) {
        for (auto* actor : _battleProcessor->PlayerTeamActors())
            if (actor) _damageUI->CreateCharacterStatsDrawer(*actor, PlayerStatsDrawerId);
        for (auto* actor : _battleProcessor->EnemyTeamActors())
            if (actor) _damageUI->CreateCharacterStatsDrawer(*actor, EnemyStatsDrawerId);
    }

    // The battle test scene has no gameplay services, and a PvP battle has no equipment of the player's.
    const auto players = _battleProcessor->PlayerTeamActors();
    // The emptiness test has to precede front(), which is undefined on an empty vector; the entry
    // itself may also be null.
    if (GameplayServicesExist() && _battleType != Core::BattleType::PvP && !players.empty() &&
        players.front()) {
        if (auto* panel = equipmentBattlePanel.Get())
            panel->Initialize(players.front()->BattleEquipment(), std::move(onEquipmentButtonClicked));
    }
    // Chat depends neither on the gameplay services nor on the battle type, so unlike the
    // equipment panel it can also appear in PvP.
    if (auto* panel = chatPanel.Get(); panel && chatManager && chatManager->IsEnabled())
        panel->Init(std::move(chatManager), std::move(onActionPhraseClicked));
}

void NewBattleUI::InitializeMedicKitButton(std::shared_ptr<Battle::MedicKitService> medicKitService) {
    auto* button = medicKitButton.Get();
    // The processor test also covers a call before Initialize or after Deinitialize, when the
    // pointer is null.
    if (!button || !medicKitService || !_battleProcessor || _battleType == Core::BattleType::PvP) return;
    const auto players = _battleProcessor->PlayerTeamActors();
    if (players.empty() || !players.front()) return;
    button->Initialize(players.front(), std::move(medicKitService));
}

void NewBattleUI::InitializeChatPhrasesButton(
    std::shared_ptr<Battle::IChatActionPhrasesManager> phrasesManager) {
    auto* button = chatPhrasesButton.Get();
    if (!button) return;
    // In PvP the button is still initialized, but with no manager, which is how it gets hidden;
    // returning early would leave it as it was.
    button->Initialize(_battleType == Core::BattleType::PvP ? nullptr : std::move(phrasesManager));
}

Battle::Chat::ChatPanel* NewBattleUI::ChatPanel() const {
    return chatPanel.Get();
}

void NewBattleUI::Deinitialize() {
    if (!_isInitialized) return;
    // Cleared before the teardown, so a nested call returns at once and BattleProcessor() already
    // answers nullptr while the parts are being shut down.
    _isInitialized = false;
    if (auto* button = medicKitButton.Get(); button && button->IsInitialized()) button->DeInitialize();
    if (_damageUI) _damageUI->Deinitialize();
#if RV_DEVELOPER_COMMANDS
    if (auto* panel = battleVisualDebugPanel.Get()) panel->Deinitialize();
#endif
    // Neither object is owned here, so the pointers are only dropped; keeping them would leave
    // them dangling once the battle is gone.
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
