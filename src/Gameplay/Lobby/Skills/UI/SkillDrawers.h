#pragma once

// The small drawers of the skills screens: inventory and deck cards, the rarity, category and deck type
// drawers and selectors, the rarity and deck type tags, and the merge confirmation popup. The skill card
// itself is any drawer of a skill laid in `skillDataDrawer`. Main thread.

#include <functional>
#include <memory>
#include <vector>

#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/Selector/ISelectController.h"
#include "Core/UI/Selector/UISelector.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Battle/Skills/SkillCountPair.h"
#include "Gameplay/Battle/Skills/SkillsModuleConfig.h"
#include "Gameplay/Lobby/Skills/UI/SkillPopups.h"
#include "Gameplay/NewBattle/View/UI/Drawers/SkillTags.h"
#include "Utils/ValueChangers/ColorsPresetHandler.h"

namespace Gameplay::Items::View {
class InventoryItemPairDrawer;
}

namespace Gameplay::Lobby::Skills::UI {

// An inventory entry: its skill's card and count; SetState switches the look of a deck category.
class DeckSkillCountPairDrawer : public Core::UI::Drawers::UIDrawer<Battle::Skills::SkillCountPair> {
public:
    Engine::Ref<SkillCardDrawer> deckSkillDrawer;
    Engine::Ref<Engine::Text> countText;  // optional
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    std::vector<Engine::Ref<Engine::GameObject>> activeStateObjects;
    float activeAlpha = 1.0f;
    std::vector<Engine::Ref<Engine::GameObject>> inactiveStateObjects;
    float inactiveAlpha = 0.5f;
    std::vector<Engine::Ref<Engine::GameObject>> deactivatedStateObjects;
    float deactivatedAlpha = 0.3f;

    void SetState(Battle::Skills::SkillsCategory category);

protected:
    void Draw(const std::shared_ptr<Battle::Skills::SkillCountPair>& entry) override;
    void Subscribe(const std::shared_ptr<Battle::Skills::SkillCountPair>& entry) override;
    void Unsubscribe(const std::shared_ptr<Battle::Skills::SkillCountPair>& entry) override;

private:
    void WriteCount();
    Engine::Subscription _count;
};

// A deck slot: the skill placed in it, or the empty look.
class ActiveSkillSlotDrawer : public Core::UI::Drawers::UIDrawer<Battle::Skills::ActiveSlotData> {
public:
    Engine::Ref<DeckSkillCountPairDrawer> selectedSkillDrawer;
    Engine::Ref<Engine::GameObject> inactiveState;
    Engine::Ref<Engine::GameObject> lockedByEarnRatioState;

protected:
    void Draw(const std::shared_ptr<Battle::Skills::ActiveSlotData>& target) override;
};

// A card of the deck-editing inventory: the skill, its details and add buttons and the locked looks.
class InventorySkillDrawer : public Core::UI::Drawers::UIDrawer<Battle::Skills::SkillCountPair> {
public:
    using SkillAction = std::function<void(const SkillPtr&)>;

    Engine::Ref<SkillCardDrawer> skillDataDrawer;
    Engine::Ref<Engine::GameObject> selectButtonObject;
    Engine::Ref<Engine::Button> selectButton;
    std::vector<Engine::Ref<Engine::GameObject>> availableStateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> lockedByClanObjects;
    std::vector<Engine::Ref<Engine::GameObject>> lockedByLimitObjects;
    Engine::Ref<Engine::GameObject> addButtonObject;
    Engine::Ref<Engine::Button> addButton;

    // Keeps the callbacks (either may be empty) and shows the clan lock; the limit lock has no look.
    void Initialize(bool isLockedByLimit, bool isLockedByClan, SkillAction onSelectButtonClicked,
                    SkillAction onAddButtonClicked);
    void SetAddButtonActive(bool isActive);
    void SetInfoButtonActive(bool isActive);
    Engine::Button* AddButton() const { return addButton.Get(); }

protected:
    void Draw(const std::shared_ptr<Battle::Skills::SkillCountPair>& entry) override;
    void Subscribe(const std::shared_ptr<Battle::Skills::SkillCountPair>& entry) override;
    void Unsubscribe(const std::shared_ptr<Battle::Skills::SkillCountPair>& entry) override;

private:
    void Call(const SkillAction& action);

    SkillAction _onSelectButtonClicked;
    SkillAction _onAddButtonClicked;
    Engine::Action<> _select{[this] { Call(_onSelectButtonClicked); }};
    Engine::Action<> _add{[this] { Call(_onAddButtonClicked); }};
};

// A rarity's mark.
class SkillLevelDrawer : public Core::UI::Drawers::UIDrawer<const Battle::Skills::SkillRarity> {
public:
    Engine::Ref<Core::UI::Drawers::SpriteDrawer> iconDrawer;

protected:
    void Draw(const std::shared_ptr<const Battle::Skills::SkillRarity>& rarity) override;
};

// Every sprite drawer shows the record's icon, every text gets its name term.
template <class TRecord>
class SkillsDeckRecordDrawer : public Core::UI::Drawers::UIDrawer<const TRecord> {
public:
    std::vector<Engine::Ref<Core::UI::Drawers::SpriteDrawer>> spriteDrawers;
    std::vector<Engine::Ref<Engine::Localize>> texts;

protected:
    void Draw(const std::shared_ptr<const TRecord>& record) override;
};

using SkillsDeckCategoryDrawer = SkillsDeckRecordDrawer<Battle::Skills::SkillsDeckCategory>;
using SkillsDeckTypeDrawer = SkillsDeckRecordDrawer<Battle::Skills::SkillsDeckType>;

template <class T>
using RecordSelectorDrawer =
    Core::UI::Selector::UISelector<const T, Core::UI::Selector::ISelectController<const T>>;
using SkillLevelSelectorDrawer = RecordSelectorDrawer<Battle::Skills::SkillRarity>;
using SkillsDeckCategorySelectorDrawer = RecordSelectorDrawer<Battle::Skills::SkillsDeckCategory>;
using SkillsDeckTypeSelectorDrawer = RecordSelectorDrawer<Battle::Skills::SkillsDeckType>;

class SkillsMergePopupView;

// The merge confirmation of a source skill into its target.
class SkillsMergePopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<SkillsMergePopupView, SkillsMergePopupViewModel>,
      public std::enable_shared_from_this<SkillsMergePopupViewModel> {
public:
    static constexpr const char* ViewId = "SkillsMergePopupView";

    SkillsMergePopupViewModel(SkillPtr fromSkillData, SkillPtr toSkillData,
                              std::shared_ptr<ISkillsManager> skillsManager,
                              std::shared_ptr<Player::PlayerInfo> playerInfo);

    const SkillPtr FromSkillData;
    const SkillPtr ToSkillData;
    // Made on the first call (its screens need this model shared).
    const std::shared_ptr<SkillsMerge>& Merge();

private:
    std::shared_ptr<ISkillsManager> _skillsManager;
    std::shared_ptr<Player::PlayerInfo> _playerInfo;
    std::shared_ptr<SkillsMerge> _merge;
};

class SkillsMergePopupView
    : public Core::UI::ViewModel::BasePopupView<SkillsMergePopupView, SkillsMergePopupViewModel> {
public:
    Engine::Ref<DeckSkillCountPairDrawer> fromSkillDrawer;
    Engine::Ref<DeckSkillCountPairDrawer> toSkillDrawer;
    Engine::Ref<Engine::Button> mergeButton;
    Engine::Ref<Core::UI::Drawers::UIDrawer<Items::InventoryItemPair>> mergePrice;

protected:
    void Draw(const std::shared_ptr<SkillsMergePopupViewModel>& viewModel) override;
    void OnSubscribe() override;
};

}  // namespace Gameplay::Lobby::Skills::UI
