#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/ActionEvent.h"
#include "Engine/Component.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/Items/InventoryItemPair.h"
#include "Gameplay/Items/View/InventoryItemPairDrawer.h"
#include "Utils/ValueChangers/ColorsPresetHandler.h"

namespace Gameplay::Items::View {

// A list of reward items as popups show it: one slot for a skill, one for an equipment, and the rest in a
// list whose first item also has a drawer of its own. Clan-specific rewards show the item of the player's
// clan. Every screen part may be left empty. Main thread.
class RewardsView : public Engine::Component {
public:
    // The screen parts a slot shares: its reward object and the objects shown with it, the icon, the count
    // and the info button.
    struct RewardViewPair {
        Engine::Ref<Engine::GameObject> _rewardObject;
        std::vector<Engine::Ref<Engine::GameObject>> _additionalObjects;
        Engine::Ref<Core::UI::Drawers::SpriteDrawer> _icon;
        Engine::Ref<Engine::Text> _count;
        std::string _countFormat = "x{0}";
        Engine::Ref<Engine::Button> _rewardInfoButton;

        void SetActive(bool active) const;
        void SetCount(std::int32_t count) const;
    };

    struct SkillRewardViewPair : RewardViewPair {
        Engine::Ref<Utils::ValueChangers::ColorsPresetHandler> _colorsPresetHandler;
        Engine::Ref<Core::UI::Drawers::UIDrawer<const Battle::Skills::ISkillData>> _skillDrawer;
        std::shared_ptr<const Battle::Skills::ISkillData> _shownSkill;

        void Show(std::shared_ptr<const Battle::Skills::ISkillData> skill, std::int32_t count);
        void Hide();
    };

    struct EquipmentRewardViewPair : RewardViewPair {
        Engine::Ref<Core::UI::Drawers::UIDrawer<const Equipment::EquipmentData>> _equipmentDrawer;
        std::shared_ptr<const Equipment::EquipmentData> _shownEquipment;

        void Show(std::shared_ptr<const Equipment::EquipmentData> equipment, std::int32_t count);
        void Hide();
    };

    // Screen data.
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> _itemsCollection;
    Engine::Ref<Engine::GameObject> _firstItemGroup;
    Engine::Ref<InventoryItemPairDrawer> _firstItemDrawer;
    SkillRewardViewPair _skillRewardView;
    EquipmentRewardViewPair _equipmentRewardViewPair;

    // Each pair after the clan substitution becomes the skill reward, the equipment reward (a later one
    // replaces an earlier one) or an ordinary item. The managers come from the gameplay services; one that
    // is not there recognises nothing.
    void ShowRewards(const std::vector<InventoryItemPair>& items);
    void HideRewards();

    // The ordinary items shown, in order.
    const std::vector<std::shared_ptr<InventoryItemPair>>& CurrencyItems() const { return *_currencyItems; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowSkillInfo() const;
    void ShowEquipmentInfo() const;

    // Bound to the collection drawer, which draws one child per element.
    std::shared_ptr<std::vector<std::shared_ptr<InventoryItemPair>>> _currencyItems =
        std::make_shared<std::vector<std::shared_ptr<InventoryItemPair>>>();
    Engine::Action<> _onSkillInfo;
    Engine::Action<> _onEquipmentInfo;
};

}  // namespace Gameplay::Items::View
