#pragma once

// The battle HUD laid over the battle scene (battle presentation): the round counter, the turn-queue
// strip, the equipment panel, the lifesteal blood flow and, through the damage layer, one stats drawer per
// fighter. The battle view initializes it once per battle; the battle instances write the round number into
// it. Main thread.

#include <cstdint>
#include <functional>
#include <memory>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Core/UI/UIElement.h"
#include "Engine/Ref.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Battle/Chat/ChatPanel.h"
#include "Gameplay/Battle/Chat/ChatPhrasesPopup.h"
#include "Gameplay/Battle/UI/MedicKitButton.h"
#include "Gameplay/BloodVisuals/BloodFlowAnimationView.h"
#include "Gameplay/NewBattle/Core/BattleTypes.h"
#if RV_DEVELOPER_COMMANDS
#include "Gameplay/NewBattle/Dev/UI/BattleVisualDebugPanel.h"
#endif
#include "Gameplay/NewBattle/View/UI/BattleTurnsQueueView.h"
#include "Gameplay/NewBattle/View/UI/Drawers/EquipmentBattlePanel.h"
#include "Gameplay/NewBattle/View/UI/EquipmentTargetSelectorView.h"

namespace Gameplay::Battle::UI {
class DamageUI;
}
namespace Gameplay::Battle {
class MedicKitService;
}
namespace Gameplay::Battle::Chat {
class ActionPhraseData;
class IBattleChatManager;
}  // namespace Gameplay::Battle::Chat
namespace Gameplay::NewBattle::Core {
class IBattleProcessor;
}

namespace Gameplay::NewBattle::View {
class BattleView;
}

namespace Gameplay::NewBattle::View::UI {

class NewBattleUI : public ::Core::UI::UIElement {
public:
    static constexpr const char* Id = "NewBattleUI";
    static constexpr const char* PlayerStatsDrawerId = "PlayerStatsDrawer";
    static constexpr const char* EnemyStatsDrawerId = "EnemyStatsDrawer";

    using ActionPhraseClicked = std::function<void(const Battle::Chat::ActionPhraseData&)>;

    // Editor data; each optional.
    Engine::Ref<Engine::Text> roundIndexText;
    Engine::Ref<BloodVisuals::BloodFlowAnimationView> lifestealBloodFlowAnimation;
    Engine::Ref<UI::BattleTurnsQueueView> battleTurnsQueueView;
    Engine::Ref<Drawers::EquipmentBattlePanel> equipmentBattlePanel;
    Engine::Ref<UI::EquipmentTargetSelectorView> equipmentSelectorView;
    Engine::Ref<Battle::Chat::ChatPanel> chatPanel;
    Engine::Ref<Battle::MedicKitButton> medicKitButton;
    Engine::Ref<Battle::Chat::ChatPhrasesButton> chatPhrasesButton;
#if RV_DEVELOPER_COMMANDS
    // Initialised with the battle view's camera values; its reports move the view's camera.
    Engine::Ref<Dev::UI::BattleVisualDebugPanel> battleVisualDebugPanel;
#endif

    BloodVisuals::BloodFlowAnimationView* LifestealBloodFlowAnimation() const {
        return lifestealBloodFlowAnimation.Get();
    }
    UI::BattleTurnsQueueView* BattleTurnsQueueView() const {
        return battleTurnsQueueView.Get();
    }
    Drawers::EquipmentBattlePanel* EquipmentBattlePanel() const {
        return equipmentBattlePanel.Get();
    }
    UI::EquipmentTargetSelectorView* EquipmentSelectorView() const {
        return equipmentSelectorView.Get();
    }
    Battle::Chat::ChatPanel* ChatPanel() const;

    // A second call without Deinitialize logs "[NewBattleUI Initialize] there is initialized already!" and
    // starts clean. Makes a stats drawer per fighter (player team, then enemies) through the damage layer;
    // with the gameplay services and outside PvP, binds the equipment panel to the first player fighter's
    // equipment with onEquipmentButtonClicked; with a chat panel and an enabled chat, sets the panel up
    // with the chat and onActionPhraseClicked; in developer builds, initialises the visual debug panel with
    // the view's initial record, reporting to the view. The processor and the damage layer must outlive the
    // HUD's battle.
    void Initialize(Core::BattleType battleType, Core::IBattleProcessor* battleProcessor,
                    BattleView* battleView, Battle::UI::DamageUI* damageUI,
                    Drawers::EquipmentClicked onEquipmentButtonClicked = nullptr,
                    ActionPhraseClicked onActionPhraseClicked = nullptr,
                    std::shared_ptr<Battle::Chat::IBattleChatManager> chatManager = nullptr);
    // The medic kit button of a PvE battle that is not a test battle, for the first player fighter; call
    // after Initialize. Nothing without the button or the service.
    void InitializeMedicKitButton(std::shared_ptr<Battle::MedicKitService> medicKitService);
    // The button that lists the player's phrases, outside PvP; call after Initialize. Hidden without the
    // manager.
    void InitializeChatPhrasesButton(std::shared_ptr<Battle::IChatActionPhrasesManager> phrasesManager);
    // Nothing when not initialized; also runs when the element is disabled or destroyed. Destroys the
    // stats drawers (through the damage layer) and stops the visual debug panel's reports.
    void Deinitialize();
    // Shows the number in decimal when the round text exists.
    void UpdateRoundIndex(std::uint32_t roundIndex);

    bool IsInitialized() const {
        return _isInitialized;
    }

    // Whether the gameplay services exist (the battle test scene has none). Tests may override it.
    static void SetGameplayServicesProbe(std::function<bool()> probe);

protected:
    void OnDisable() override;
    void OnDestroy() override;
    // The battle shown since Initialize; nullptr when not initialized.
    Core::IBattleProcessor* BattleProcessor() const {
        return _isInitialized ? _battleProcessor : nullptr;
    }

private:
    bool _isInitialized = false;
    Core::BattleType _battleType = Core::BattleType::PvE;
    Core::IBattleProcessor* _battleProcessor = nullptr;
    Battle::UI::DamageUI* _damageUI = nullptr;
};

}  // namespace Gameplay::NewBattle::View::UI
