/*
 * Gives the customization screens their live app data and shows the two selection-complete popups.
 * The screens environment stores no data of its own: it asks Core::App or the service locator at
 * the moment of a call and answers null, empty or nothing when the source is absent.
 * WithCustomizationScreens wraps an existing window host so that panels reach both the host's
 * calls and this environment through one object. Each popup function builds a fixed-level look of
 * the player, shows the view, then waits on a shared flag that the view model's callback sets. The
 * service locator has to outlive everything made here.
 */
#include "Gameplay/GameplayFlow/AppCustomizationScreens.h"

#include <string>
#include <utility>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Core/Patterns/ServiceLocator.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/PreviewCustomizationInfo.h"
#include "Gameplay/Customization/UI/ButtonWithPrice.h"
#include "Gameplay/Customization/UI/ClanSelectionComplete.h"
#include "Gameplay/Customization/UI/SectSelection.h"
#include "Gameplay/Customization/Window/CustomizationPanels.h"
#include "Gameplay/Interfaces/CustomizationMessages.h"
#include "Gameplay/Lobby/Rating/IRatingManager.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/CameraManager/CameraManager.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Services/Analytics/IAnalyticManager.h"
#include "Services/Localization/ILocalizationService.h"
#include "Tasks/Waits.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::GameplayFlow {

namespace {

namespace UI = Customization::UI;

// Because lookups are repeated at every call, a service registered or replaced after construction
// is picked up without rebuilding the screens. Adding a cached pointer here would break that.
class AppCustomizationScreens final : public UI::ICustomizationScreensEnvironment {
public:
    // Only a reference is kept, so the locator must live longer than the view models that share
    // this object.
    explicit AppCustomizationScreens(Core::Patterns::ServiceLocator& services) : _services(services) {}

    // The raw pointer carries no ownership. It is good only while something else holds the
    // statics, so use it within the call and ask again next time.
    const GameShared::Static::Statics* Statics() override {
        const auto global = Core::App::GlobalConfig();
        return global ? global->StaticConfigs().get() : nullptr;
    }

    // Copies the entries into a new vector, so a later refresh of the account's progress does not
    // change a list already handed out. Missing progress and a missing customization block both
    // give an empty list.
    std::vector<GameShared::User::Data::CustomizationData> StoredCustomizations() override {
        const auto progress = Meta::AccountManager::AccountPrefsManager::PlayerProgressDto();
        if (!progress || !progress->Customization) return {};
        const auto& stored = progress->Customization->Customizations;
        return {stored.begin(), stored.end()};
    }

    // An empty list can mean that no sect is available or that no controller is registered yet;
    // the caller cannot tell the two apart.
    std::vector<std::shared_ptr<Customization::SectConfig>> AvailableSects() override {
        const auto controller = _services.TryGetService<Customization::CustomizationController>();
        return controller ? controller->AvailableSectConfigs()
                          : std::vector<std::shared_ptr<Customization::SectConfig>>{};
    }

    void FireEvent(Services::Analytics::AnalyticEventId eventId,
                   const Services::Analytics::AnalyticParameters& parameters) override {
        if (auto analytics = Core::App::AnalyticManager()) analytics->FireEvent(eventId, parameters);
    }

    const Engine::Camera* UICamera() override {
        const auto* cameras = Core::App::CameraManager();
        return cameras ? cameras->UICamera() : nullptr;
    }

    // The model is handed over to the view. Without a screen manager it is simply dropped, and the
    // caller gets no sign that nothing was shown.
    void ShowSectInfo(std::shared_ptr<UI::SectInfoPopupViewModel> model) override {
        if (auto ui = Core::App::UIManager())
            ui->ViewShow<UI::SectInfoPopupView, UI::SectInfoPopupViewModel>(
                UI::SectInfoPopupViewModel::ViewId, std::move(model));
    }

    // Falls back to the term itself when there is no service or no translation, so an untranslated
    // term "some_key" shows as "some_key". A translation that exists but is empty is returned as
    // empty.
    std::string Translate(const std::string& term) override {
        const auto localization = Core::App::LocalizationService();
        const auto translated = localization ? localization->GetTranslation(term) : std::nullopt;
        return translated.value_or(term);
    }

    // The local shared pointer stays in the coroutine frame, which keeps the rating manager alive
    // through the wait. Without a manager the task completes at once.
    Tasks::Task<void> RateUsIfNeededAsync() override {
        if (auto rating = _services.TryGetService<Lobby::Rating::IRatingManager>())
            co_await rating->RateUsIfNeededAsync();
    }

    // Listeners tell the two moments apart by message type, not by a field: true sends the
    // after-show message, false the on-show one.
    void SendColorCustomizationShown(bool afterShow) override {
        auto bus = Core::App::MessageBus();
        if (!bus) return;
        if (afterShow) {
            bus->SendMessage(Customization::ColorCustomizationAfterShowMessage{});
        } else {
            bus->SendMessage(Customization::ColorCustomizationOnShowMessage{});
        }
    }

    // Here the services are resolved once and passed on as they are, null included. A service
    // registered later is picked up only by calling this again.
    std::shared_ptr<UI::IButtonWithPriceEnvironment> PriceButton() override {
        return UI::MakeAppButtonWithPriceEnvironment(_services.TryGetService<Player::PlayerInfo>(),
                                                     _services.TryGetService<Shop::PurchasingManager>(),
                                                     Core::App::UIManager());
    }

private:
    Core::Patterns::ServiceLocator& _services;
};

namespace Window = Customization::Window;

// Passes the window host's calls on and adds the screens'.
class ScreensCreationWindowHost final : public Window::ICreationWindowHost,
                                        public Window::ICustomizationScreensHost {
public:
    // The host must not be null: each forwarded call dereferences it unchecked.
    ScreensCreationWindowHost(std::shared_ptr<Window::ICreationWindowHost> host,
                              std::shared_ptr<UI::ICustomizationScreensEnvironment> screens)
        : _host(std::move(host)), _screens(std::move(screens)) {}

    std::shared_ptr<Player::PlayerInfo> PlayerInfo() override { return _host->PlayerInfo(); }
    void FinishCreation(Customization::CustomizationStage stage) override { _host->FinishCreation(stage); }
    void BreakCustomization() override { _host->BreakCustomization(); }
    // Hands on the wrapped host's reference without copying, so its lifetime is whatever that host
    // guarantees.
    const Customization::ClanEquipment& ClanEquipmentOf(int clanId) override {
        return _host->ClanEquipmentOf(clanId);
    }
    const Customization::CustomizationStepConfig* StepConfig(
        Customization::CustomizationStage stage) override {
        return _host->StepConfig(stage);
    }
    void ShowPopup(Window::PopupRequest request) override { _host->ShowPopup(std::move(request)); }
    int ProvenCreationStep() override { return _host->ProvenCreationStep(); }
    std::shared_ptr<Window::INameEnterEnvironment> NameCalls() override { return _host->NameCalls(); }
    std::shared_ptr<Window::ICharacterCreatedEnvironment> ResultCalls() override {
        return _host->ResultCalls();
    }
    std::shared_ptr<Window::IClanSelectEnvironment> ClanCalls() override { return _host->ClanCalls(); }
    std::shared_ptr<const Shop::Configs::IProductConfig> PaidClanProduct() override {
        return _host->PaidClanProduct();
    }
    // The one call answered here and not forwarded. Every caller gets the same environment object.
    std::shared_ptr<UI::ICustomizationScreensEnvironment> ScreensCalls() override { return _screens; }

private:
    std::shared_ptr<Window::ICreationWindowHost> _host;
    std::shared_ptr<UI::ICustomizationScreensEnvironment> _screens;
};

}  // namespace

// Takes shared ownership of the host and makes one screens environment for it. The environment
// refers to the locator, so the locator must outlive the returned host too.
std::shared_ptr<Window::ICreationWindowHost> WithCustomizationScreens(
    std::shared_ptr<Window::ICreationWindowHost> host, Core::Patterns::ServiceLocator& services) {
    return std::make_shared<ScreensCreationWindowHost>(std::move(host),
                                                       MakeAppCustomizationScreens(services));
}

std::shared_ptr<UI::ICustomizationScreensEnvironment> MakeAppCustomizationScreens(
    Core::Patterns::ServiceLocator& services) {
    return std::make_shared<AppCustomizationScreens>(services);
}

namespace {

// The player's look at a stage's level with that stage's equipment.
std::shared_ptr<Customization::FixedLevelCustomizationInfo> StageLook(
    const std::shared_ptr<Player::PlayerInfo>& player,
    const std::shared_ptr<Customization::CustomizationController>& controller, int level,
    Customization::FixedLevelCustomizationInfo::EquipmentMode mode) {
    // The look can outlive the session inside a popup; a shared pointer in the callback would keep
    // the controller alive with it.
    std::weak_ptr<Customization::CustomizationController> weakController = controller;
    // The player is dereferenced here, so callers check the player and its customization info
    // first, as both popups below do.
    return std::make_shared<Customization::FixedLevelCustomizationInfo>(
        player->TryCustomizationInfo(), level, mode,
        [weakController](int clanId) -> const Customization::ClanEquipment& {
            // The callback returns a reference, so the fallback needs static storage; a plain
            // local would be gone before the caller read it. This empty equipment is used once the
            // controller no longer exists.
            static const Customization::ClanEquipment none;
            const auto live = weakController.lock();
            return live ? live->GetClanEquipment(clanId) : none;
        });
}

}  // namespace

// Any missing service, or a player without customization info, ends the task at once without a
// popup. The sect pointer is read only for its id, before the wait begins.
Tasks::Task<void> ShowSectSelectionCompletePopup(Core::Patterns::ServiceLocator& services,
                                                 const Customization::SectConfig* sect) {
    auto ui = Core::App::UIManager();
    const auto player = services.TryGetService<Player::PlayerInfo>();
    const auto controller = services.TryGetService<Customization::CustomizationController>();
    if (!ui || !player || !player->TryCustomizationInfo() || !controller) co_return;
    std::shared_ptr<Customization::SectConfig> shown;
    // Finds the controller's own shared pointer for the sect, because the view model takes
    // ownership while the caller has only a raw pointer. The loop runs to the end, so if the first
    // and third configs had the same id, the third would win. A null or unknown sect leaves this
    // null, and the popup is still shown.
    for (const auto& known : controller->SectConfigs())
        if (known && sect && known->id == sect->id) shown = known;
    auto look =
        StageLook(player, controller, 3, Customization::FixedLevelCustomizationInfo::EquipmentMode::Sect);
    // On the heap because the popup's callback and the wait share it, and the popup may outlive
    // this coroutine. A captured reference to a local would dangle then.
    auto hidden = std::make_shared<bool>(false);
    auto model = std::make_shared<UI::SectSelectionCompletePopupViewModel>(
        std::move(shown), std::move(look), nullptr, [hidden] { *hidden = true; },
        MakeAppCustomizationScreens(services));
    // If the view was not shown, its callback would never set the flag and the wait below would
    // hang until the app token is cancelled.
    if (!ui->ViewShow<UI::SectSelectionCompletePopupView, UI::SectSelectionCompletePopupViewModel>(
            UI::SectSelectionCompletePopupViewModel::ViewId, model))
        co_return;
    // Named before the co_await: GCC 12 destroys the temporaries of a co_await operand twice.
    auto wait = Tasks::WaitUntil([hidden] { return *hidden; }, Core::App::AppCancelationToken());
    co_await std::move(wait);
}

// Follows the same steps as the sect popup, but has no config to look up: the look alone goes to
// the view model.
Tasks::Task<void> ShowClanSelectionCompletePopup(Core::Patterns::ServiceLocator& services) {
    auto ui = Core::App::UIManager();
    const auto player = services.TryGetService<Player::PlayerInfo>();
    const auto controller = services.TryGetService<Customization::CustomizationController>();
    if (!ui || !player || !player->TryCustomizationInfo() || !controller) co_return;
    auto look =
        StageLook(player, controller, 2, Customization::FixedLevelCustomizationInfo::EquipmentMode::Clan);
    // Shared by the close callback and the wait, so neither depends on the other's lifetime.
    auto closed = std::make_shared<bool>(false);
    auto model = std::make_shared<UI::ClanSelectionCompletePopupViewModel>(
        std::move(look), [closed] { *closed = true; }, MakeAppCustomizationScreens(services));
    if (!ui->ViewShow<UI::ClanSelectionCompletePopupView, UI::ClanSelectionCompletePopupViewModel>(
            UI::ClanSelectionCompletePopupViewModel::ViewId, model))
        co_return;
    // Named before the co_await: GCC 12 destroys the temporaries of a co_await operand twice.
    auto wait = Tasks::WaitUntil([closed] { return *closed; }, Core::App::AppCancelationToken());
    // Resumes once the close callback has run. The app's token is passed as well, so the wait does
    // not depend on the popup alone.
    co_await std::move(wait);
}

}  // namespace Gameplay::GameplayFlow
