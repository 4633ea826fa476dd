#pragma once

// The card of one equipment piece, shared by every screen that shows equipment: its level as a Roman
// numeral, name, icon and battle skill, the colours of its level, the worn mark and the use, upgrade and info
// buttons, whose state groups follow whether the owner made the card interactable, whether the piece can
// still be upgraded and whether the player holds the upgrade price. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Utils/ValueChangers/ColorsPresetHandler.h"

namespace Gameplay::Player {
class PlayerInfo;
}

namespace Gameplay::Equipment {
class IEquipmentManager;
}  // namespace Gameplay::Equipment
namespace Gameplay::Equipment::Configuration {
class EquipmentModuleConfig;
}

namespace Gameplay::Equipment::UI {

// Where the card shows the piece's battle skill (the skill card drawer of the battle presentation when it
// is there).
using SkillCardDrawer = Core::UI::Drawers::UIDrawer<const Battle::Skills::ISkillData>;

class EquipmentCardDrawer : public Core::UI::Drawers::UIDrawer<EquipmentData> {
public:
    using EquipmentPtr = std::shared_ptr<EquipmentData>;
    using Handler = std::function<void(const EquipmentPtr&)>;
    using Objects = std::vector<Engine::Ref<Engine::GameObject>>;

    // Editor data; the single references may be left empty.
    Engine::Ref<Engine::Text> levelText;
    Engine::Ref<Engine::Localize> nameLocalize;
    Engine::Ref<Core::UI::Drawers::SpriteDrawer> equipmentIconDrawer;
    Engine::Ref<SkillCardDrawer> skillDataDrawer;
    std::vector<Engine::Ref<Engine::Button>> useButtons;
    std::vector<Engine::Ref<Engine::Button>> upgradeButtons;
    std::vector<Engine::Ref<Engine::Button>> infoButtons;
    Objects interactableObjects;
    Objects selectedObjects;
    Objects havePriceObjects;
    Objects dontHavePriceObjects;
    Objects hideOnMaxLevelObjects;
    Objects showOnMaxLevelObjects;
    Engine::Ref<Utils::ValueChangers::ColorsPresetHandler> colorsPresetHandler;
    Objects hasSkillStateObjects;
    bool isReactivityEnabled = true;

    // Called by the owner after Bind. The developer buttons stay hidden whatever the two flags say (a build
    // without the developer commands has none).
    void Initialize(Handler onUseClicked, Handler onUpgradeClicked, bool canCheatAdd, bool canCheatRemove,
                    bool interactable);
    bool Interactable() const { return _interactable; }

    void OnUseButtonClicked();
    void OnUpgradeButtonClicked();
    // Opens the info popup, also on a card that is not interactable.
    void OnInfoButtonClicked();

    // The piece's configured name term and its level, as every equipment screen shows them.
    static std::string NameTerm(const EquipmentData& equipment);
    static std::int32_t LevelOf(const EquipmentData& equipment);

protected:
    void OnBind(const EquipmentPtr& target) override;
    void Draw(const EquipmentPtr& target) override;
    void Subscribe(const EquipmentPtr& target) override;
    void Unsubscribe(const EquipmentPtr& target) override;

private:
    void OnActiveValueChanged(bool isActive);
    void OnLevelValueChanged(std::int32_t level);
    void onCurrencyCountChanged(std::int32_t count);
    void ApplyStateObjects();

    Handler _onUseClicked;
    Handler _onUpgradeClicked;
    bool _interactable = false;
    std::shared_ptr<const Configuration::EquipmentModuleConfig> _equipmentModuleConfig;
    std::shared_ptr<IEquipmentManager> _equipmentManager;
    std::shared_ptr<Player::PlayerInfo> _playerInfo;

    Engine::Action<> _use{[this] { OnUseButtonClicked(); }};
    Engine::Action<> _upgrade{[this] { OnUpgradeButtonClicked(); }};
    Engine::Action<> _info{[this] { OnInfoButtonClicked(); }};
    std::vector<Engine::Subscription> _reactions;

#if RV_DEVELOPER_COMMANDS
public:
    // Editor data (may be left empty): the developer buttons, hidden by Initialize.
    Engine::Ref<Engine::Button> cheatAddButton;
    Engine::Ref<Engine::Button> cheatRemoveButton;
    void OnCheatAddButtonClick();
    void OnCheatRemoveButtonClick();

private:
    Engine::Action<> _cheatAdd{[this] { OnCheatAddButtonClick(); }};
    Engine::Action<> _cheatRemove{[this] { OnCheatRemoveButtonClick(); }};
#endif
};

}  // namespace Gameplay::Equipment::UI
