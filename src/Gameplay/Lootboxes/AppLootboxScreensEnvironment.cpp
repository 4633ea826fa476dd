/*
 * Serves the lootbox screens by finding the app's or the play session's service at the moment of
 * each call and passing the request on; the object keeps no state between calls. The popups get a
 * shared pointer to this environment in their view models, so it must itself be owned by a
 * shared_ptr, or shared_from_this throws. A missing service is met in two ways: lookups and
 * display calls return null, an empty list or false, or do nothing, while granting a reward and
 * resolving lootbox items throw, because they have no sensible empty result.
 */
#include "Gameplay/Lootboxes/AppLootboxScreensEnvironment.h"

#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/Media/PlaySoundMessage.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Battle/Skills/SkillsModuleConfig.h"
#include "Gameplay/Equipment/Configuration/EquipmentModuleConfig.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Items/InventoryItemVisualStorage.h"
#include "Gameplay/Items/RewardController.h"
#include "Gameplay/Items/View/ItemTooltip.h"
#include "Gameplay/Lootboxes/LootboxScreens.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/Configs/InAppProductConfig.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/CameraManager/CameraManager.h"
#include "Meta/NetworkManager/GameNetworkManager.h"
#include "Network/GameShared/Config/ItemPair.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "UI/uGUIManager/UIManager.h"

#if RV_DEVELOPER_COMMANDS
#include "Meta/NetworkManager/GameNetworkManagerRpc.h"
#include "Network/RpcCommands/RpcCommands.h"
#endif

namespace Gameplay::Shop::Lootboxes {

namespace {

std::shared_ptr<PurchasingManager> RequirePurchasing() {
    // For callers that cannot go on without the shop; Purchasing() is the variant that reports its
    // absence as null.
    auto purchasing = GameplayFlow::TryGameplayService<PurchasingManager>();
    if (!purchasing) throw std::logic_error("Lootbox screens: no purchasing manager");
    return purchasing;
}

}  // namespace

Tasks::Task<std::vector<GameShared::Config::ItemPair>> AppLootboxScreensEnvironment::OpenRandomReward(
    std::string rewardId) {
    // The id is taken by value and moved on, so the coroutine does not depend on a caller's string
    // while it is suspended. The drawn items are then copied into a vector that outlives the
    // answer.
    const auto answer = co_await ::Core::App::RequireGameNetwork()->OpenRandomReward(std::move(rewardId));
    co_return std::vector<GameShared::Config::ItemPair>(answer.Reward.Items.begin(),
                                                        answer.Reward.Items.end());
}

Tasks::Task<void> AppLootboxScreensEnvironment::RefreshPlayerProgress() {
    return Meta::AccountManager::AccountPrefsManager::RefreshPlayerProgressDtoAsync();
}

Tasks::Task<void> AppLootboxScreensEnvironment::GiveReward(std::vector<Items::InventoryItemPair> items,
                                                           bool notify) {
    // The local shared pointer lives in the coroutine's frame, so the controller survives until
    // the grant has finished, even if the session drops it meanwhile.
    const auto rewards = GameplayFlow::TryGameplayService<Items::RewardController>();
    if (!rewards) throw std::logic_error("Lootbox screens: no reward controller");
    co_await rewards->GiveReward(std::move(items), notify, false, false);
}

std::shared_ptr<Inventory::InventoryItemModel> AppLootboxScreensEnvironment::InventoryItem(
    const std::string& itemId) {
    const auto player = PlayerInfo();
    // Not a pure lookup: asking for an item the player does not have adds an entry to the
    // inventory model.
    return player ? player->Inventory().GetItemOrCreate(itemId) : nullptr;
}

const std::vector<Configs::LootboxGroup>& AppLootboxScreensEnvironment::GetLootboxGroups(
    const std::string& id) {
    // Outside a play session there is no shop, and no odds to show.
    static const std::vector<Configs::LootboxGroup> none;
    const auto purchasing = Purchasing();
    // The result is a reference, so both branches must name lasting objects: the static empty
    // list, or the list owned by the purchasing manager. The local shared pointer ends with this
    // call, so callers should use the list at once or copy it, not keep the reference past the
    // session.
    return purchasing ? purchasing->GetLootboxGroups(id) : none;
}

ILootboxScreensEnvironment::LootboxItems AppLootboxScreensEnvironment::GetLootboxItems(
    const std::vector<GameShared::Config::ItemPair>& items) {
    // Unlike GetLootboxGroups, this throws std::logic_error outside a play session instead of
    // returning an empty list.
    return RequirePurchasing()->GetLootboxItems(items);
}

std::shared_ptr<PurchasingManager> AppLootboxScreensEnvironment::Purchasing() {
    return GameplayFlow::TryGameplayService<PurchasingManager>();
}

std::shared_ptr<Player::PlayerInfo> AppLootboxScreensEnvironment::PlayerInfo() {
    return GameplayFlow::TryGameplayService<Player::PlayerInfo>();
}

void AppLootboxScreensEnvironment::ShowLootboxPopup(
    std::shared_ptr<const Configs::LootboxProductConfig> product, const std::string& buttonId,
    const std::string& windowId, std::shared_ptr<Inventory::InventoryItemModel> inventoryItem,
    bool openForPurchase, std::function<void()> closeCallback) {
    const auto ui = ::Core::App::UIManager();
    // Without a UI manager or a product no popup opens, and closeCallback is not called either; a
    // caller must not wait for it in that case.
    if (!ui || !product) return;
    const auto& screen = product->PurchasePopup();
    // A product may name its own purchase screen; an empty name falls back to the standard
    // ScreenId. The view and view model types are the same in both cases, so a custom screen has
    // to work with them.
    ui->ViewShow<LootboxPurchasePopupView, LootboxPurchasePopupViewModel>(
        screen.empty() ? std::string(LootboxPurchasePopupView::ScreenId) : screen,
        std::make_shared<LootboxPurchasePopupViewModel>(shared_from_this(), std::move(product), buttonId,
                                                        windowId, std::move(inventoryItem), openForPurchase,
                                                        std::move(closeCallback)));
}

void AppLootboxScreensEnvironment::ShowRewardPopup(
    std::shared_ptr<const Configs::LootboxProductConfig> product, LootboxItems items) {
    // Without a UI manager the items are simply not shown; nothing is granted here, so the reward
    // itself does not depend on this popup.
    if (const auto ui = ::Core::App::UIManager())
        ui->ViewShow<LootboxRewardPopupView, LootboxRewardPopupViewModel>(
            LootboxRewardPopupView::ScreenId, std::make_shared<LootboxRewardPopupViewModel>(
                                                  shared_from_this(), std::move(product), std::move(items)));
}

bool AppLootboxScreensEnvironment::IsRewardPopupVisible() {
    const auto ui = ::Core::App::UIManager();
    auto* view =
        ui ? ui->GetUiElement<::Core::UI::UIElement>(LootboxRewardPopupView::ScreenId, false) : nullptr;
    // A popup that cannot be found counts as not visible, the same as one that exists but is
    // hidden.
    return view && view->IsVisible();
}

Engine::Camera* AppLootboxScreensEnvironment::UICamera() {
    auto* cameras = ::Core::App::CameraManager();
    return cameras ? cameras->UICamera() : nullptr;
}

void AppLootboxScreensEnvironment::PlaySound(::Core::Media::SoundId sound) {
    // Sound goes out as a message, so this class needs no audio service; without a bus the request
    // is dropped.
    if (auto bus = ::Core::App::MessageBus())
        bus->SendMessage(::Core::Media::PlaySoundMessage(sound, nullptr));
}

void AppLootboxScreensEnvironment::FireEvent(Services::Analytics::AnalyticEventId eventId,
                                             const Services::Analytics::AnalyticParameters& parameters) {
    if (auto analytics = ::Core::App::AnalyticManager()) analytics->FireEvent(eventId, parameters);
}

Engine::GameObject* AppLootboxScreensEnvironment::CreateObject(const std::string& assetId,
                                                               Engine::Transform* parent) {
    const auto assets = ::Core::App::AssetsManager();
    // Null has two causes that the caller cannot tell apart: no assets manager, or an asset that
    // could not be made.
    return assets ? assets->CreateObject(assetId, parent) : nullptr;
}

void AppLootboxScreensEnvironment::DestroyObject(Engine::GameObject* object) {
    // Objects from CreateObject come back here so that the assets manager that made them also
    // disposes of them.
    if (const auto assets = ::Core::App::AssetsManager()) assets->DestroyObject(object);
}

std::shared_ptr<Engine::Sprite> AppLootboxScreensEnvironment::ItemIcon(const std::string& itemId) {
    const auto storage = Items::IInventoryItemVisualStorage::Current();
    if (!storage) return nullptr;
    // A std::invalid_argument from the storage is treated as an unknown item and becomes a null
    // icon, so one bad id does not stop a screen from drawing. Other exceptions pass through.
    try {
        const auto visual = storage->GetInventoryItem(itemId);
        return visual ? visual->IconSprite() : nullptr;
    } catch (const std::invalid_argument&) {
        return nullptr;
    }
}

const Utils::ValueChangers::ColorsPreset* AppLootboxScreensEnvironment::EquipmentLevelColors(
    std::int32_t level) {
    // Global configuration, module configuration, level visual and preset may each be missing, and
    // the first gap ends in null. The pointer returned is borrowed from the configuration: the
    // caller must not delete it.
    const auto global = ::Core::App::GlobalConfig();
    const auto config =
        global ? global->GetConfigOfType<Equipment::Configuration::EquipmentModuleConfig>() : nullptr;
    const auto* visual = config ? config->TryGetEquipmentLevelVisual(level) : nullptr;
    return visual ? visual->ColorsPreset.get() : nullptr;
}

const Utils::ValueChangers::ColorsPreset* AppLootboxScreensEnvironment::SkillRarityColors(
    std::uint32_t rarity) {
    const auto global = ::Core::App::GlobalConfig();
    const auto config = global ? global->GetConfigOfType<Battle::Skills::SkillsModuleConfig>() : nullptr;
    const auto* record = config ? config->GetSkillRarity(rarity) : nullptr;
    // The preset is stored inside the rarity record, so its address is valid only as long as the
    // record.
    return record ? &record->colorsPreset : nullptr;
}

void AppLootboxScreensEnvironment::ShowInfo(const Configs::LootboxItem& item, Engine::Button* at) {
    // The most specific tooltip wins. A skill or equipment item whose model is null falls through:
    // a LootboxItemSkill without a Skill fails this test, is no equipment either, and ends up with
    // the plain tooltip made from its ItemId and Count.
    if (const auto* skill = dynamic_cast<const Configs::LootboxItemSkill*>(&item); skill && skill->Skill) {
        Items::View::ShowInfoTooltip(at, skill->Skill);
    } else if (const auto* piece = dynamic_cast<const Configs::LootboxItemEquipment*>(&item);
               piece && piece->Equipment) {
        Items::View::ShowInfoTooltip(at, piece->Equipment);
    } else {
        Items::View::ShowInfoTooltip(at, Items::InventoryItemPair(item.ItemId, item.Count));
    }
}

#if RV_DEVELOPER_COMMANDS
void AppLootboxScreensEnvironment::CheatPurchase(const std::string& productId) {
    // The coroutine below is a lambda without captures that takes all it needs as parameters.
    // Parameters are stored in the coroutine's frame, whereas captures would live in the lambda
    // object, which is destroyed at the end of the statement while the task may still be waiting
    // for the server. The self parameter keeps this environment alive for the same time.
    Network::RpcCommands::CheatPurchaseCommand::Request request;
    request.ShopItemStaticId = productId;
    // The items are shown only once the server has granted them: a refused cheat grants nothing.
    [](std::shared_ptr<AppLootboxScreensEnvironment> self,
       Network::RpcCommands::CheatPurchaseCommand::Request sent, std::string product) -> Tasks::Task<void> {
        co_await ::Core::App::RequireGameNetwork()->Execute(Network::RpcCommands::CheatPurchaseCommand{},
                                                            std::move(sent));
        // Looked up only after the server's answer, as the session may have ended during the wait;
        // in that case the task stops here, before GiveReward could throw.
        const auto purchasing = self->Purchasing();
        if (!purchasing || !purchasing->inAppModuleConfig()) co_return;
        // A product id that the shop configuration does not know yields no config, and no items
        // are given locally.
        if (const auto config = purchasing->inAppModuleConfig()->GetProductConfig(product))
            co_await self->GiveReward(config->GetItems(), true);
    }(shared_from_this(), std::move(request), productId)
                                                                                             .Forget();
}
#endif

}  // namespace Gameplay::Shop::Lootboxes
