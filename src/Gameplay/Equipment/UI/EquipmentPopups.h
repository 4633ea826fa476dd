#pragma once

// The equipment screens around the owned pieces: the equipment popup ("EquipmentPopupView": category tabs
// and the cards of the selected category), the info popup of one piece ("EquipmentInfoPopupView"), the
// database of every piece at every level ("EquipmentDatabasePopupView"), the category drawers and tabs and
// the equipment slot placed on a screen. Every change of a piece goes through the equipment service. Main
// thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/Selector/ISelectController.h"
#include "Core/UI/Selector/UISelector.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Core/UI/ViewModel/BaseViewModelProvider.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Equipment/UI/EquipmentCardDrawer.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"

namespace Gameplay::Equipment {
class EquipmentCategoryData;
}

namespace Gameplay::Equipment::UI {

using CategoryConfig = const GameShared::Static::Core::EquipmentCategoryClientConfig;
using CategoryConfigPtr = std::shared_ptr<CategoryConfig>;
using EquipmentPtr = std::shared_ptr<EquipmentData>;

// A scroll to the selection one frame after a screen shows (so its lists are laid out), unless stopped
// first or the owner goes.
class PendingSnap {
public:
    Tasks::Task<void> Run(Engine::Component& owner, std::function<void()> snap);
    void Stop();

private:
    std::shared_ptr<Tasks::CancellationTokenSource> _cancellationTokenSource;
};

// The content's anchored position that brings the item to the scroll area's origin along one axis (the
// other set to 0).
void SnapContentTo(Engine::ScrollRect& scroll, Engine::RectTransform& content, Engine::Transform& item,
                   bool horizontal);

class EquipmentPopupView;

// The equipment popup's model and the selection of its category tabs. It keeps the inventory list of the
// moment it was made: a piece added later shows the next time the popup opens.
class EquipmentPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<EquipmentPopupView, EquipmentPopupViewModel>,
      public Core::UI::Selector::ISelectController<CategoryConfig> {
public:
    static constexpr const char* ViewId = "EquipmentPopupView";

    // Selects the category of that id, the first category when none has it.
    EquipmentPopupViewModel(const std::string& category, std::shared_ptr<IEquipmentManager> equipmentManager);

    Engine::Event<CategoryConfigPtr> OnSelectEvent;
    const std::vector<CategoryConfigPtr> EquipmentCategories;
    const std::vector<EquipmentPtr> Equipments;

    Engine::Event<CategoryConfigPtr>& OnSelect() override { return OnSelectEvent; }
    CategoryConfigPtr Selected() const override { return _selected; }
    // Nothing for the selected category; otherwise selects it, raises OnSelect and redraws.
    void Select(CategoryConfigPtr value) override;
    bool IsAvailable(const CategoryConfigPtr&) const override { return true; }

    // The pieces of the selected category (their static slot equals its id, exactly), in inventory order.
    std::vector<EquipmentPtr> SelectedCategoryEquipments() const;
    // Puts the piece on or takes it off through the service (not awaited).
    void ProcessUseClicked(const EquipmentPtr& equipmentData);
    // The upgrade popup unless the piece is at its highest level.
    void ProcessUpgradeClicked(const EquipmentPtr& equipmentData);

    const std::shared_ptr<IEquipmentManager>& EquipmentManager() const { return _equipmentManager; }

private:
    CategoryConfigPtr _selected;
    std::shared_ptr<IEquipmentManager> _equipmentManager;
};

// A category's icon.
class EquipmentCategoryClientConfigDrawer : public Core::UI::Drawers::UIDrawer<CategoryConfig> {
public:
    Engine::Ref<Core::UI::Drawers::SpriteDrawer> iconDrawer;

protected:
    void Draw(const CategoryConfigPtr& target) override;
};

class EquipmentCategoryDataDrawer : public Core::UI::Drawers::UIDrawer<EquipmentCategoryData> {
public:
    Engine::Ref<Core::UI::Drawers::SpriteDrawer> iconDrawer;

protected:
    void Draw(const std::shared_ptr<EquipmentCategoryData>& target) override;
};

// A category tab of the equipment popup.
class EquipmentCategoryUISelector
    : public Core::UI::Selector::UISelector<CategoryConfig,
                                            Core::UI::Selector::ISelectController<CategoryConfig>> {};

// A category tab of a screen that selects among the service's categories.
class EquipmentCategoryDataSelectorDrawer
    : public Core::UI::Selector::UISelector<EquipmentCategoryData,
                                            Core::UI::Selector::ISelectController<EquipmentCategoryData>> {};

class EquipmentPopupView
    : public Core::UI::ViewModel::BasePopupView<EquipmentPopupView, EquipmentPopupViewModel> {
public:
    Engine::Ref<Engine::Localize> titleText;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> draftCategoriesDrawer;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> draftCardsCollectionDrawer;
    Engine::Ref<Engine::ScrollRect> categoriesScrollRect;
    Engine::Ref<Engine::RectTransform> categoriesContent;
    Engine::Ref<Engine::ScrollRect> equipmentScrollRect;
    Engine::Ref<Engine::RectTransform> equipmentContent;

    void DrawCategoriesCards();
    // One frame after it starts (so the lists are laid out), unless stopped or hidden first.
    Tasks::Task<void> SnapToSelected();
    void StopSnapToSelected();
    void SnapToSelectedCategory();
    void SnapToSelectedEquipment();

protected:
    void Draw(const std::shared_ptr<EquipmentPopupViewModel>& viewModel) override;
    void OnShow() override;
    void OnHide() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnEquipmentUpdated() { Redraw(); }
    void OnUseClicked(const EquipmentPtr& equipment);
    void OnUpgradeClicked(const EquipmentPtr& equipment);

    PendingSnap _cancellationTokenSource;
    Engine::Subscription _equipmentUpdated;
};

// Shows the equipment popup as a tab of a tabbed popup, on the first category.
class DefaultEquipmentPopupViewModelProvider
    : public Core::UI::ViewModel::BaseViewModelProvider<EquipmentPopupView, EquipmentPopupViewModel> {
public:
    explicit DefaultEquipmentPopupViewModelProvider(std::shared_ptr<IEquipmentManager> equipmentManager)
        : _equipmentManager(std::move(equipmentManager)) {}
    std::string View() override { return EquipmentPopupViewModel::ViewId; }
    std::shared_ptr<Core::UI::ViewModel::BaseViewModel<>> ViewModel() override;

private:
    std::shared_ptr<IEquipmentManager> _equipmentManager;
};

class EquipmentInfoPopupView;

class EquipmentInfoPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<EquipmentInfoPopupView, EquipmentInfoPopupViewModel> {
public:
    static constexpr const char* ViewId = "EquipmentInfoPopupView";

    EquipmentInfoPopupViewModel(EquipmentPtr equipmentData, bool interactable,
                                std::shared_ptr<IEquipmentManager> equipmentManager);

    const EquipmentPtr EquipmentData;
    const bool Interactable;

    void ProcessClickUpgrade(const EquipmentPtr& equipment);

private:
    std::shared_ptr<IEquipmentManager> _equipmentManager;
};

class EquipmentInfoPopupView
    : public Core::UI::ViewModel::BasePopupView<EquipmentInfoPopupView, EquipmentInfoPopupViewModel> {
public:
    Engine::Ref<EquipmentCardDrawer> equipmentCardDrawer;
    Engine::Ref<Engine::GameObject> skillGroup;
    Engine::Ref<SkillCardDrawer> skillDataDrawer;
    Engine::Ref<Engine::Localize> nameLocalization;
    Engine::Ref<Engine::Text> technicalInfoLocalization;
    Engine::Ref<Engine::Localize> narrativeLocalizations;
    Engine::Ref<Core::UI::Drawers::SpriteDrawer> categoryDrawer;

protected:
    void Draw(const std::shared_ptr<EquipmentInfoPopupViewModel>& viewModel) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnUpgradeClicked(const EquipmentPtr& equipment);

    Engine::Subscription _levelChanged;
};

class EquipmentDatabasePopupView;

// Every level of every piece of the static data, in registry order, as the equipment service made them.
class EquipmentDatabasePopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<EquipmentDatabasePopupView,
                                                     EquipmentDatabasePopupViewModel> {
public:
    static constexpr const char* ViewId = "EquipmentDatabasePopupView";

    explicit EquipmentDatabasePopupViewModel(std::vector<EquipmentPtr> equipments);

    const std::vector<EquipmentPtr> Equipments;

    // All for an empty text, else the pieces whose static id holds it (exact, case-sensitive).
    std::vector<EquipmentPtr> Filter(const std::string& text) const;
};

class EquipmentDatabasePopupView
    : public Core::UI::ViewModel::BasePopupView<EquipmentDatabasePopupView, EquipmentDatabasePopupViewModel> {
public:
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> equipmentsDrawer;
    Engine::Ref<Engine::InputField> inputField;

    void OnInputValueChanged(const std::string& inputValue);

protected:
    void Draw(const std::shared_ptr<EquipmentDatabasePopupViewModel>&) override { OnInputValueChanged({}); }
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnEquipmentUseClicked(const EquipmentPtr&) {}

    Engine::Action<const std::string&> _inputChanged{
        [this](const std::string& text) { OnInputValueChanged(text); }};
};

// What the equipment and the emote slots share: the editor data of a slot button, its look by lock and by
// the worn icon, and the tooltip at the slot.
class CategorySlot : public Engine::Component {
public:
    // Editor data.
    std::vector<Engine::Ref<Engine::GameObject>> lockObjects;
    Engine::Color lockedColor;
    Engine::Color availableColor;
    Engine::Color equippedColor;
    Engine::Ref<Engine::Image> iconImage;
    std::string equipmentCategory;
    Engine::Ref<Engine::Button> button;
    std::string lockedKey;
    std::string notFoundKey;

    // The tooltip with that title at the slot.
    void ShowInfo(const std::string& key);

protected:
    // The lock objects, the colour and the category icon by available; over them the worn icon when
    // available and one is given.
    void DrawLook(bool available, const std::shared_ptr<Engine::Sprite>& wornIcon, bool worn);
    // Takes the category, its icon and its unlock watch (calling onUnlock), and listens to the button.
    void StartWatching(IEquipmentManager& equipmentManager, std::function<void()> onUnlock,
                       std::function<void()> onClick);
    void StopWatching();

    std::shared_ptr<EquipmentCategoryData> _category;
    std::shared_ptr<Engine::Sprite> _categoryIcon;

private:
    std::shared_ptr<void> _unlockWatch;
    Engine::Action<> _click;
};

// A button placed on a screen for one equipment category: the category's icon or the worn piece's, a lock
// while the category is locked, and the equipment popup on its category when pressed. It takes the
// equipment service from the gameplay services when enabled.
class EquipmentSlot : public CategorySlot {
public:
    void Redraw();
    void OnSlotClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<IEquipmentManager> _equipmentManager;
    Engine::Subscription _equipmentUpdated;
};

// Adds onChanged to the category's unlock handler; it runs while the returned token lives (the conditions
// keep one combined handler, so dropping the token is the removal).
std::shared_ptr<void> WatchCategoryUnlock(EquipmentCategoryData& category, std::function<void()> onChanged);

// The tooltip screen with the title at the point.
void ShowSlotTooltip(const Engine::Vector3& point, const std::string& key);

// The sprite of an icon id through the asset manager; nullptr (and a log line naming the owner) when the
// assets do not know it.
std::shared_ptr<Engine::Sprite> EquipmentIconSprite(const std::string& owner, const std::string& iconId);

}  // namespace Gameplay::Equipment::UI
