/*
 * Previews shop screens from a table that ties each button to a small function calling the view
 * model. Layout creates the buttons from the table and Subscribe wires them from the same table,
 * so Layout has to come first. A press runs its row's function on the current model, which
 * forwards a fixed id to the environment; only gifts need a lookup in the static game data before
 * their screen opens.
 */
#include "Gameplay/Develop/DevShowProductsPopup.h"

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <stdexcept>
#include <utility>

#include "Network/GameShared/Static/Core/ClientGiftStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::Develop {

DevShowProductsPopupViewModel::DevShowProductsPopupViewModel(
    std::shared_ptr<IDevShowProductsEnvironment> environment)
    : BasePopupViewModel(nullptr, nullptr, -1), _environment(std::move(environment)) {
    // Checked once so that the handlers below can use the environment directly. The member is
    // tested since the parameter was moved from.
    if (!_environment) throw std::invalid_argument("DevShowProductsPopupViewModel without an environment");
}

// The sun protection button, for example, ends in ShowAmuletPurchase("currency_sun_protection",
// "Dev", "Dev").
void DevShowProductsPopupViewModel::ProcessClickShowProtection(const std::string& currencyId) {
    _environment->ShowAmuletPurchase(currencyId, DevId, DevId);
}

void DevShowProductsPopupViewModel::ProcessClickShowUnionsDelay() {
    _environment->OpenUnionsDelayProduct(DevId, DevId);
}

void DevShowProductsPopupViewModel::ProcessClickShowUnionsIncreasedLimit() {
    _environment->OpenUnionsLimitProduct(DevId, DevId);
}

// Mind the names: ShowProduct opens the purchase popup, while ShowOffer calls the environment's
// ShowProductView.
void DevShowProductsPopupViewModel::ShowProduct(const std::string& id) {
    _environment->ShowPurchasePopup(id, DevId, DevId, nullptr);
}

// This call takes the developer id once, not twice as the purchase popup does.
void DevShowProductsPopupViewModel::ShowOffer(const std::string& offerId) {
    _environment->ShowProductView(offerId, DevId, nullptr);
}

void DevShowProductsPopupViewModel::ShowVipOffer(VipCategory category) {
    // The task is dropped on purpose of the call's shape: this method returns void, so its caller
    // cannot wait for the screen or learn its outcome.
    _environment->ShowVipOfferAsync(category, DevId, DevId).Forget();
}

void DevShowProductsPopupViewModel::ShowGift(std::uint32_t giftId) {
    // Fetched on every press rather than kept, so the gift comes from the data current at that
    // moment. The local holds the result for the whole call.
    const auto statics = _environment->StaticConfigs();
    if (!statics) throw std::logic_error("DevShowProductsPopupViewModel: no static game data for the gifts");
    // The gift is looked up while the arguments are evaluated, so a failed lookup throws before
    // the view is asked to open. Button 7 passes 7 here, which is the id searched for.
    _environment->ShowGiftView(statics->Get<GameShared::Static::Core::ClientGiftStatic>(giftId), nullptr);
}

// Starter packs, like gifts, are opened without the developer id.
void DevShowProductsPopupViewModel::ShowStarterPack(const std::string& recipeId) {
    _environment->ShowStarterPackView(recipeId, nullptr);
}

namespace {

using V = DevShowProductsPopupView;
using M = DevShowProductsPopupViewModel;
using Button = V::ProductButton;

// These helpers each build one table row. The id is copied into the row's function, so it lives as
// long as the table, while the model is passed in at press time and never stored.
Button Protection(V::ButtonMember member, const char* name, std::string currencyId) {
    return {member, name, [currencyId](M& model) { model.ProcessClickShowProtection(currencyId); }};
}
Button Product(V::ButtonMember member, const char* name, std::string id) {
    return {member, name, [id](M& model) { model.ShowProduct(id); }};
}
Button Offer(V::ButtonMember member, const char* name, std::string id) {
    return {member, name, [id](M& model) { model.ShowOffer(id); }};
}
// The category is captured as a value, so gold and platinum share one path and differ only in this
// argument.
Button Vip(V::ButtonMember member, const char* name, M::VipCategory category) {
    return {member, name, [category](M& model) { model.ShowVipOffer(category); }};
}
// The number is the gift's id in the static data, not a position in the table.
Button Gift(V::ButtonMember member, const char* name, std::uint32_t giftId) {
    return {member, name, [giftId](M& model) { model.ShowGift(giftId); }};
}
Button StarterPack(V::ButtonMember member, const char* name, std::string recipeId) {
    return {member, name, [recipeId](M& model) { model.ShowStarterPack(recipeId); }};
}

}  // namespace

// Built once, on the first call, and shared by all views, which works because rows hold member
// pointers and not buttons. It has 34 rows, one for each product button field of the view. A row's
// member and name must agree, as nothing checks that they do. The two unions rows are written out
// in full because their model methods take no id.
const std::vector<V::ProductButton>& DevShowProductsPopupView::ProductButtons() {
    static const std::vector<ProductButton> buttons{
        Protection(&V::showSunProtectionButton, "showSunProtectionButton", "currency_sun_protection"),
        Protection(&V::showWaterProtectionButton, "showWaterProtectionButton", "currency_water_protection"),
        Protection(&V::showColdProtectionButton, "showColdProtectionButton", "currency_cold_protection"),
        Protection(&V::showUniversalProtectionButton, "showUniversalProtectionButton",
                   "currency_universal_protection"),
        {&V::showUnionsDelayButton, "showUnionsDelayButton",
         [](M& model) { model.ProcessClickShowUnionsDelay(); }},
        {&V::showUnionsLimitButton, "showUnionsLimitButton",
         [](M& model) { model.ProcessClickShowUnionsIncreasedLimit(); }},
        Product(&V::showDungeonPassButton, "showDungeonPassButton", "shop_dungeon_pass"),
        Product(&V::showScenarioPassButton, "showScenarioPassButton", "shop_scenario_pass"),
        Offer(&V::showSetOfMedicKitsX3Button, "showSetOfMedicKitsX3Button", "shop_aid_kit_x3"),
        Offer(&V::showMedicKitSale50Button, "showMedicKitSale50Button", "shop_aid_kit_sale_50"),
        Offer(&V::showSetOfBloodPacksX3Button, "showSetOfBloodPacksX3Button", "shop_small_blood_pack_x3"),
        Offer(&V::showSetOfBloodPacksX5Button, "showSetOfBloodPacksX5Button", "shop_small_blood_pack_x5"),
        Offer(&V::showSetOfBloodCupsX10Button, "showSetOfBloodCupsX10Button", "shop_glass_of_blood_x10"),
        Offer(&V::showSetOfTalismanFuseX10Button, "showSetOfTalismanFuseX10Button",
              "shop_equipment_fuse_x10"),
        Vip(&V::showVipOfferGoldButton, "showVipOfferGoldButton", M::VipCategory::Gold),
        Vip(&V::showVipOfferPlatinumButton, "showVipOfferPlatinumButton", M::VipCategory::Platinum),
        Gift(&V::showGift1Button, "showGift1Button", 1),
        Gift(&V::showGift2Button, "showGift2Button", 2),
        Gift(&V::showGift3Button, "showGift3Button", 3),
        Gift(&V::showGift4Button, "showGift4Button", 4),
        Gift(&V::showGift5Button, "showGift5Button", 5),
        Gift(&V::showGift6Button, "showGift6Button", 6),
        Gift(&V::showGift7Button, "showGift7Button", 7),
        Gift(&V::showGift8Button, "showGift8Button", 8),
        Gift(&V::showGift9Button, "showGift9Button", 9),
        Gift(&V::showGift10Button, "showGift10Button", 10),
        Gift(&V::showGift11Button, "showGift11Button", 11),
        Gift(&V::showGift12Button, "showGift12Button", 12),
        StarterPack(&V::showStarterPack1Button, "showStarterPack1Button", "recipe_start_awakening"),
        StarterPack(&V::showStarterPack2Button, "showStarterPack2Button", "recipe_striving_perfection"),
        StarterPack(&V::showStarterPack3Button, "showStarterPack3Button", "recipe_klondike"),
        StarterPack(&V::showStarterPack4Button, "showStarterPack4Button", "recipe_diplomat"),
        StarterPack(&V::showStarterPack5Button, "showStarterPack5Button", "recipe_chase_depths"),
        StarterPack(&V::showStarterPack6Button, "showStarterPack6Button", "recipe_forge_fortune"),
    };
    return buttons;
}

// Inside this function the using declaration makes Button mean the layout builder, hiding the row
// type of the same name declared above.
void DevShowProductsPopupView::Layout(DevShowProductsPopupView& view) {
    using ::UI::uGUIManager::LayoutBuilders::Button;
    using ::UI::uGUIManager::LayoutBuilders::Under;
    // The result is stored through the row's member pointer, so the object name and the field it
    // fills come from the same row.
    for (const auto& product : ProductButtons()) view.*product.button = Button(Under(view), product.name);
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void DevShowProductsPopupView::Subscribe(const std::shared_ptr<DevShowProductsPopupViewModel>& model) {
    // The base subscription runs first, before the product buttons are added.
    BasePopupView::Subscribe(model);
    for (const auto& product : ProductButtons()) {
        // The handler keeps its own copy of the row's function and captures the view, not the
        // model. Target is asked at each press, so the function runs on whichever model is current
        // and is skipped when there is none.
        SubscribeButton((this->*product.button).Get(), [this, press = product.press] {
            if (auto target = Target()) press(*target);
        });
    }
}

}  // namespace Gameplay::Develop

#endif
