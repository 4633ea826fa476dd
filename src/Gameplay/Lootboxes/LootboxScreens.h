#pragma once

// The lootbox screens: the lootbox card (its price, reward card, coffin model and the odds of its reward
// groups, with buttons that open a held lootbox), the item cards of the groups, the lootbox popup that sells
// a lootbox or opens a held one through the game server, and the reward popup that shows what came out. The
// UI camera draws in perspective while one of the popups is up so that the coffin model shows. Main thread.

#include <memory>
#include <string>
#include <vector>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Purchasing.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Lootboxes/ILootboxScreensEnvironment.h"
#include "Gameplay/Shop/Configs/IProductConfig.h"
#include "Gameplay/Shop/Configs/LootboxData.h"
#include "Gameplay/Shop/UI/InAppButton.h"
#include "Gameplay/Shop/UI/OfferPopups.h"
#include "Gameplay/Shop/UI/ProductCards.h"
#include "Tasks/Task.h"
#include "Utils/ValueChangers/ColorsPresetHandler.h"

namespace Gameplay::Shop::Lootboxes {

using Environment = std::shared_ptr<ILootboxScreensEnvironment>;

// The card of one item: its info button opens the item's tooltip, its count shows countFormat. Every item
// card is bound to a LootboxItem; the equipment and skill cards draw their kind's look.
class LootboxItemDrawerBase : public ::Core::UI::Drawers::UIDrawer<const Configs::LootboxItem> {
public:
    Engine::Ref<Engine::Button> infoButton;
    Engine::Ref<Engine::Text> count;
    std::string countFormat;

    LootboxItemDrawerBase(Environment environment, std::string format)
        : countFormat(std::move(format)), _environment(std::move(environment)) {}
    void ShowInfo();

protected:
    void Subscribe(const std::shared_ptr<const Configs::LootboxItem>&) override;
    void Unsubscribe(const std::shared_ptr<const Configs::LootboxItem>&) override;
    void DrawCount(const Configs::LootboxItem& item);
    ILootboxScreensEnvironment* Env() const { return _environment.get(); }

private:
    Environment _environment;
    Engine::Action<> _info{[this] { ShowInfo(); }};
};

class LootboxItemDrawer final : public LootboxItemDrawerBase {
public:
    Engine::Ref<Engine::Image> icon;
    explicit LootboxItemDrawer(Environment environment)
        : LootboxItemDrawerBase(std::move(environment), "+{0}") {}

protected:
    void Draw(const std::shared_ptr<const Configs::LootboxItem>& item) override;
};

class LootboxItemEquipmentView final : public LootboxItemDrawerBase {
public:
    static constexpr const char* FrameColorId = "frame_color";
    Engine::Ref<::Core::UI::Drawers::SpriteDrawer> equipmentIcon;
    std::vector<Engine::Ref<Engine::Image>> borderColorImages;
    explicit LootboxItemEquipmentView(Environment environment)
        : LootboxItemDrawerBase(std::move(environment), "x{0}") {}

protected:
    void Draw(const std::shared_ptr<const Configs::LootboxItem>& item) override;
};

class LootboxItemSkillView final : public LootboxItemDrawerBase {
public:
    Engine::Ref<::Core::UI::Drawers::SpriteDrawer> skillIcon;
    Engine::Ref<::Utils::ValueChangers::ColorsPresetHandler> colorsPresetHandler;
    explicit LootboxItemSkillView(Environment environment)
        : LootboxItemDrawerBase(std::move(environment), "x{0}") {}

protected:
    void Draw(const std::shared_ptr<const Configs::LootboxItem>& item) override;
};

// The items of a group or of a reward: a skill, equipment or plain item card by the item's kind (skill
// tested first); anything else takes the default template.
class LootboxCollectionDrawer final : public ::Core::UI::Drawers::UICollectionDrawer {
public:
    Engine::Ref<::Core::UI::Drawers::UIDrawer<>> _lootboxItemSkillView;
    Engine::Ref<::Core::UI::Drawers::UIDrawer<>> _lootboxItemView;
    Engine::Ref<::Core::UI::Drawers::UIDrawer<>> _lootboxItemEquipmentView;

protected:
    ::Core::UI::Drawers::UIDrawer<>* TemplateForTarget(
        const ::Core::UI::Drawers::DrawerTarget& target) override;
};

// One reward group: its odds, cut to a whole per cent, and its items.
class LootboxGroupDrawer final : public ::Core::UI::Drawers::UIDrawer<const Configs::LootboxGroup> {
public:
    Engine::Ref<Engine::Text> probabilityText;
    std::string probabilityFormat = "{0}%";
    Engine::Ref<LootboxCollectionDrawer> contentCollection;

    // The odds as the card shows them: the format with the probability x 100 cut to a whole number.
    static std::string ProbabilityText(const std::string& format, float probability);

protected:
    void Draw(const std::shared_ptr<const Configs::LootboxGroup>& group) override;
};

// The lootbox card. Bound to another product it logs "{0} is not LootboxProductConfig" and draws nothing.
class LootboxProductConfigDrawer final : public ::Core::UI::Drawers::UIDrawer<const Configs::IProductConfig> {
public:
    Engine::Ref<UI::RewardVisualDataDrawer> rewardVisualDataDrawer;
    Engine::Ref<Engine::Transform> coffinPrefabContainer;
    bool purchasePrefab = true;
    bool canBuy = true;
    std::vector<Engine::Ref<Engine::Button>> openButtons;
    std::vector<Engine::Ref<Engine::Localize>> localizationParams;
    Engine::Ref<Engine::ScrollRect> contentScroll;
    Engine::Ref<::Core::UI::Drawers::UICollectionDrawer> contentCollection;

    explicit LootboxProductConfigDrawer(Environment environment);
    // Opens the held lootbox of the card in the opening mode.
    void Open();
    Engine::GameObject* CreatedLootboxInstance() const { return _createdLootboxInstance.Get(); }

protected:
    void Draw(const std::shared_ptr<const Configs::IProductConfig>& target) override;
    void Subscribe(const std::shared_ptr<const Configs::IProductConfig>& target) override;
    void Unsubscribe(const std::shared_ptr<const Configs::IProductConfig>& target) override;

private:
    Environment _environment;
    Engine::Ref<Engine::GameObject> _createdLootboxInstance;
    Engine::Action<> _open{[this] { Open(); }};
};

// The lootbox card in the shop's list: a selectable product card whose card is a lootbox card.
class LootboxProductConfigSelectorDrawer final : public UI::ProductConfigSelectorDrawer {};

class LootboxPurchasePopupView;
class LootboxRewardPopupView;

// Switches the UI camera to perspective (the coffin model shows) or back to orthographic.
void SetUICameraPerspective(ILootboxScreensEnvironment& environment, bool perspective);

class LootboxPurchasePopupViewModel
    : public ::Core::UI::ViewModel::BasePopupViewModel<LootboxPurchasePopupView,
                                                       LootboxPurchasePopupViewModel>,
      public std::enable_shared_from_this<LootboxPurchasePopupViewModel> {
public:
    // std::invalid_argument without an environment or a product.
    LootboxPurchasePopupViewModel(Environment environment,
                                  std::shared_ptr<const Configs::LootboxProductConfig> product,
                                  std::string buttonId, std::string windowId,
                                  std::shared_ptr<Inventory::InventoryItemModel> inventoryItem,
                                  bool openForPurchase, Callback closeCallback);

    const std::shared_ptr<const Configs::LootboxProductConfig>& Product() const { return _product; }
    bool OpenForPurchase() const { return _openForPurchase; }
    const Environment& Env() const { return _environment; }
    bool OpenInProgress() const { return _openInProgress; }

    void OnBind() override;
    // Reports "purchase_start"; the in-app button buys.
    void ProcessClickBuy();
    // Opens one held lootbox (not awaited): nothing while none is held or an opening of this popup has
    // started. A failed opening leaves the popup open with its open button dead, and refreshes the progress
    // so that the count shown is the server's.
    void ProcessClickOpen();
    Tasks::Task<void> OpenLootboxAsync();

private:
    Environment _environment;
    std::shared_ptr<const Configs::LootboxProductConfig> _product;
    std::string _buttonId;
    std::string _windowId;
    std::shared_ptr<Inventory::InventoryItemModel> _inventoryItem;
    bool _openForPurchase = false;
    bool _openInProgress = false;
};

// Closes itself when the success popup of its product closes or the store finds its product already bought.
class LootboxPurchasePopupView final
    : public ::Core::UI::ViewModel::BasePopupView<LootboxPurchasePopupView, LootboxPurchasePopupViewModel> {
public:
    static constexpr const char* ScreenId = "LootboxPurchasePopupView";
    Engine::Ref<UI::InAppButton> buyIapButton;
    Engine::Ref<Engine::Button> buyButton;
    Engine::Ref<Engine::Button> openButton;
    Engine::Ref<::Core::UI::Drawers::UIDrawer<const Configs::IProductConfig>> productCard;
    Engine::Ref<Engine::GameObject> purchaseState;
    Engine::Ref<Engine::GameObject> openState;

    void OnConsumeProduct(const std::shared_ptr<const Configs::IProductConfig>& product);
    void OnProductAlreadyBought(const Engine::StoreProductPtr& product);

protected:
    void OnBind(const std::shared_ptr<LootboxPurchasePopupViewModel>& model) override;
    void Draw(const std::shared_ptr<LootboxPurchasePopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;
    void AfterHide() override;

private:
    Engine::Subscription _successClosed;
    Engine::Subscription _alreadyBought;
};

class LootboxRewardPopupViewModel
    : public ::Core::UI::ViewModel::BasePopupViewModel<LootboxRewardPopupView, LootboxRewardPopupViewModel> {
public:
    LootboxRewardPopupViewModel(Environment environment,
                                std::shared_ptr<const Configs::LootboxProductConfig> product,
                                ILootboxScreensEnvironment::LootboxItems items)
        : BasePopupViewModel(nullptr),
          _environment(std::move(environment)),
          product(std::move(product)),
          items(std::move(items)) {}

    void OnBind() override;
    const Environment& Env() const { return _environment; }

private:
    Environment _environment;

public:
    std::shared_ptr<const Configs::LootboxProductConfig> product;
    ILootboxScreensEnvironment::LootboxItems items;
};

class LootboxRewardPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<LootboxRewardPopupView, LootboxRewardPopupViewModel> {
public:
    static constexpr const char* ScreenId = "LootboxRewardPopupView";
    Engine::Ref<LootboxCollectionDrawer> contentCollection;
    Engine::Ref<LootboxProductConfigDrawer> productCard;

protected:
    void Draw(const std::shared_ptr<LootboxRewardPopupViewModel>& model) override;
    void AfterHide() override;

private:
    Environment _hiddenWith;
};

#if RV_DEVELOPER_COMMANDS
// For testers: buys the card's lootbox through the server's cheat purchase.
class CheatAddLootboxButton final : public Engine::Component {
public:
    Engine::Ref<Engine::Button> button;
    Engine::Ref<LootboxProductConfigDrawer> lootboxCardDrawer;
    explicit CheatAddLootboxButton(Environment environment) : _environment(std::move(environment)) {}
    void Execute();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Environment _environment;
    Engine::Action<> _click{[this] { Execute(); }};
};
#endif

// The layouts of the card and the two popups, built in code on their prefab objects (see
// UI/uGUIManager/ViewPrefabs); the environment reaches every card they make.
struct LootboxLayouts {
    // A card of the shop's list has an open button; the popups' cards have none.
    static LootboxProductConfigDrawer* Card(Engine::Transform* parent, const std::string& name,
                                            const Environment& environment, bool purchasePrefab,
                                            bool openButton);
    static LootboxCollectionDrawer* Items(Engine::Transform* parent, const std::string& name,
                                          const Environment& environment);
    static void PurchasePopup(LootboxPurchasePopupView& view, const Environment& environment);
    static void RewardPopup(LootboxRewardPopupView& view, const Environment& environment);
    // With the running client's environment.
    static void PurchasePopup(LootboxPurchasePopupView& view);
    static void RewardPopup(LootboxRewardPopupView& view);
    // The coffin models the cards show (an object of that name).
    static Engine::GameObject* MakeCoffinModel(const std::string& id, Engine::Transform* parent);
};

}  // namespace Gameplay::Shop::Lootboxes
