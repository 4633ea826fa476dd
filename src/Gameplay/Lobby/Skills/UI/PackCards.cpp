/*
 * Fills the booster and phrase-book cards and answers their buttons. Drawing puts counts from the
 * static data into the texts and binds the inner product card; subscribing ties each list of
 * buttons to one of the card's actions. A click then runs a card method, which reaches services,
 * popups and the loading overlay only through the environment. The app's environment looks
 * services up at each call, so a service that is not there yet may be found by a later click.
 */
#include "Gameplay/Lobby/Skills/UI/PackCards.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Debug.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Interfaces/ISkillsManager.h"
#include "Gameplay/Lobby/Skills/UI/PackPopups.h"
#include "Gameplay/Shop/Configs/InAppModuleConfig.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Gameplay/Shop/UI/AppPurchasePopupsEnvironment.h"
#include "Network/GameShared/Static/Core/SkillCommonStatic.h"
#include "Network/GameShared/Static/Statics.h"
#include "UI/uGUIManager/UIManager.h"
#include "Utils/TaskExtensions.h"

namespace Gameplay::Lobby::Skills::UI {

// ---- the running app ----

std::shared_ptr<ISkillsManager> AppPackCardsEnvironment::SkillsManager() {
    return GameplayFlow::TryGameplayService<ISkillsManager>();
}

std::shared_ptr<const GameShared::Static::Core::SkillCommonStatic> AppPackCardsEnvironment::SkillCommon() {
    auto global = ::Core::App::GlobalConfig();
    // The configuration and its statics may each be absent, for which the answer is null.
    auto statics = global ? global->StaticConfigs() : nullptr;
    if (!statics) return nullptr;
    try {
        // A failed lookup arrives as an exception and leaves as null, so the cards have a single
        // case to test when they draw.
        return statics->Get<GameShared::Static::Core::SkillCommonStatic>();
    } catch (const std::exception&) {
        return nullptr;
    }
}

void AppPackCardsEnvironment::ShowPurchasePopup(const Shop::Configs::IProductConfig& product,
                                                const std::string& buttonId, const std::string& windowId) {
    const auto purchasing = GameplayFlow::TryGameplayService<Shop::PurchasingManager>();
    // The card's product serves only for its id; the popup gets the configuration the purchasing
    // module holds under that id.
    auto config = purchasing ? purchasing->inAppModuleConfig()->GetProductConfig(product.Id()) : nullptr;
    if (!config) {
        Engine::Debug::LogWarning("PackCard no purchase of " + product.Id() + " (" + buttonId + ", " +
                                  windowId + ")");
        return;
    }
    purchasing->ShowPurchasePopup(std::move(config), buttonId, windowId, nullptr);
}

void AppPackCardsEnvironment::ShowProductPopup(const Shop::Configs::IProductConfig& product,
                                               const std::string& viewId, const std::string& buttonId,
                                               const std::string& windowId) {
    const auto purchasing = GameplayFlow::TryGameplayService<Shop::PurchasingManager>();
    auto config = purchasing ? purchasing->inAppModuleConfig()->GetProductConfig(product.Id()) : nullptr;
    // Without a configuration the popup is not tried at all. That case and a popup that reports
    // failure end in the same warning.
    if (!config || !Shop::UI::AppPurchasePopupsEnvironment::ShowInAppPurchasePopup(
                       viewId, std::move(config), buttonId, windowId, nullptr, nullptr)) {
        Engine::Debug::LogWarning("PackCard the product popup " + viewId + " of " + product.Id() + " (" +
                                  buttonId + ", " + windowId + ") is not available");
    }
}

// The operation starts here, when it is called for its task. The result is forgotten, so the click
// handler returns without waiting for the opening to finish.
void AppPackCardsEnvironment::ShowLoadingWhileExecuting(std::function<Tasks::Task<void>()> operation) {
    ::Utils::Extensions::ShowLoadingWhileExecuting(
        operation(), "loading", ::UI::uGUIManager::LoadingPopupViewModel::BackgroundMode::Transparent)
        .Forget();
}

void AppPackCardsEnvironment::ShowBoosterFaq() {
    ::Core::App::RequireUIManager()->ViewShow<BoosterFAQPopupView, BoosterFAQPopupViewModel>(
        BoosterFAQPopupViewModel::ViewId, std::make_shared<BoosterFAQPopupViewModel>());
}

void AppPackCardsEnvironment::ShowPhrasesBookFaq() {
    ::Core::App::RequireUIManager()->ViewShow<PhrasesBookFAQPopupView, PhrasesBookFAQPopupViewModel>(
        PhrasesBookFAQPopupViewModel::ViewId, std::make_shared<PhrasesBookFAQPopupViewModel>());
}

// ---- shared ----

PackCardDrawer::PackCardDrawer(std::shared_ptr<IPackCardsEnvironment> environment)
    : _environment(std::move(environment)) {
    // Checked once here, so Environment() can dereference without a test of its own.
    if (!_environment) throw std::invalid_argument("PackCardDrawer needs its environment");
}

IPackCardsEnvironment& PackCardDrawer::Environment() {
    return *_environment;
}

void PackCardDrawer::SetParameter(const std::string& name, std::uint32_t value) {
    for (const auto& manager : paramsManagers)
        if (auto* live = manager.Get()) {
            // The value goes in before OnLocalize, so that the text is redone with the new number.
            // Texts that are unset or gone are skipped.
            live->SetParameterValue(name, std::to_string(value), false);
            live->OnLocalize();
        }
}

void PackCardDrawer::BindProductCard(const std::shared_ptr<const Shop::Configs::IProductConfig>& product) {
    if (auto* card = productCard.Get()) card->Bind(product);
}

// The card passes the same action member here and to UnsubscribeAll, so that the listener added is
// the one removed; a new action made for the removal would be a different object.
void PackCardDrawer::SubscribeAll(const std::vector<Engine::Ref<Engine::Button>>& buttons,
                                  Engine::Action<>& action) {
    for (const auto& button : buttons)
        if (auto* live = button.Get()) live->OnClick().AddListener(action);
}

void PackCardDrawer::UnsubscribeAll(const std::vector<Engine::Ref<Engine::Button>>& buttons,
                                    Engine::Action<>& action) {
    // A button destroyed since subscribing is passed over.
    for (const auto& button : buttons)
        if (auto* live = button.Get()) live->OnClick().RemoveListener(action);
}

void PackCardDrawer::WithProduct(const std::function<void(const Shop::Configs::IProductConfig&)>& action) {
    // A click on a card with no product drawn does nothing.
    if (auto product = Target()) action(*product);
}

// ---- the booster card ----

void BoosterCardDrawer::OnBind(const std::shared_ptr<const Shop::Configs::IProductConfig>&) {
    // Kept from binding for later clicks; it may be null if the services were not up yet, which
    // OpenBooster allows for.
    _skillManager = Environment().SkillsManager();
}

void BoosterCardDrawer::Draw(const std::shared_ptr<const Shop::Configs::IProductConfig>& product) {
    // Without the static data the count texts are left as they are, and the product card is still
    // bound.
    if (auto common = Environment().SkillCommon()) {
        SetParameter("cardsCount", common->SkillsInBooster);
        // The number of entries in the list, not a sum of their values: three entries show 3.
        SetParameter("rareCardsCount", static_cast<std::uint32_t>(common->BoosterRaritiesDefined.size()));
    }
    BindProductCard(product);
}

void BoosterCardDrawer::Subscribe(const std::shared_ptr<const Shop::Configs::IProductConfig>&) {
    // These pairs of list and action must match those in Unsubscribe. A pair added only here would
    // leave its listener on the buttons, and the next subscription would add it again.
    SubscribeAll(openBuyBoosterPopupButtons, _buy);
    SubscribeAll(openBoosterOpenPopupButtons, _openPopup);
    SubscribeAll(openBoosterButtons, _open);
    SubscribeAll(openFaqButtons, _faq);
}

void BoosterCardDrawer::Unsubscribe(const std::shared_ptr<const Shop::Configs::IProductConfig>&) {
    UnsubscribeAll(openBuyBoosterPopupButtons, _buy);
    UnsubscribeAll(openBoosterOpenPopupButtons, _openPopup);
    UnsubscribeAll(openBoosterButtons, _open);
    UnsubscribeAll(openFaqButtons, _faq);
}

void BoosterCardDrawer::OpenBuyBoosterPopup() {
    WithProduct(
        [this](const auto& product) { Environment().ShowPurchasePopup(product, "Buy", "BuyBooster"); });
}

void BoosterCardDrawer::OpenBoosterOpenPopup() {
    WithProduct([this](const auto& product) {
        Environment().ShowProductPopup(product, "BoosterOpenPopupView", "", "");
    });
}

void BoosterCardDrawer::OpenBooster() {
    // Prefers the manager found at binding and looks again only when there was none.
    auto manager = _skillManager ? _skillManager : Environment().SkillsManager();
    if (!manager) return;
    // The lambda captures the manager, not the card, so the opening does not depend on the card
    // staying alive. SkillsManager::OpenBooster in turn holds its own pointer to itself across the
    // await.
    Environment().ShowLoadingWhileExecuting([manager] { return manager->OpenBooster(); });
}

void BoosterCardDrawer::OpenFaq() {
    Environment().ShowBoosterFaq();
}

// ---- the phrase-book card ----

void PhrasesBookDrawer::Draw(const std::shared_ptr<const Shop::Configs::IProductConfig>& product) {
    BindProductCard(product);
    // Only the text depends on the static data, so the product card is bound first and in any
    // case.
    if (auto common = Environment().SkillCommon()) SetParameter("phrasesCount", common->PhrasesInBook);
}

void PhrasesBookDrawer::Subscribe(const std::shared_ptr<const Shop::Configs::IProductConfig>&) {
    // As on the booster card, Unsubscribe must name the same three pairs.
    SubscribeAll(openBookOpenPopupButtons, _openPopup);
    SubscribeAll(openBookButtons, _open);
    SubscribeAll(faqButtons, _faq);
}

void PhrasesBookDrawer::Unsubscribe(const std::shared_ptr<const Shop::Configs::IProductConfig>&) {
    UnsubscribeAll(openBookOpenPopupButtons, _openPopup);
    UnsubscribeAll(openBookButtons, _open);
    UnsubscribeAll(faqButtons, _faq);
}

void PhrasesBookDrawer::OpenBookOpenPopup() {
    WithProduct([this](const auto& product) {
        Environment().ShowProductPopup(product, "PhrasesBookOpenPopupView", "Inventory", "OpenBook");
    });
}

void PhrasesBookDrawer::OpenBook() {
    // Looked up at each click: unlike the booster card, this one keeps no manager from binding.
    auto manager = Environment().SkillsManager();
    if (!manager) return;
    // The phrase book's item is taken inside OpenPhrasesBook once the server has answered, so the
    // card itself changes no inventory.
    Environment().ShowLoadingWhileExecuting([manager] { return manager->OpenPhrasesBook(); });
}

void PhrasesBookDrawer::OpenFaq() {
    Environment().ShowPhrasesBookFaq();
}

}  // namespace Gameplay::Lobby::Skills::UI
