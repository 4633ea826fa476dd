#pragma once

// The product preview of the tester menu ("DevShowProductsPopupView"): one button per fixed product, offer,
// VIP category, gift and starter pack, each opening the shop's purchase screen of it with "Dev" as the
// pressed button's and the window's id. The preview stays open. Compiled only with the developer commands.
// Main thread.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Develop/IDevShowProductsEnvironment.h"
#include "Gameplay/Location/LocationConstants.h"

namespace Gameplay::Develop {

class DevShowProductsPopupView;

class DevShowProductsPopupViewModel final
    : public ::Core::UI::ViewModel::BasePopupViewModel<DevShowProductsPopupView,
                                                       DevShowProductsPopupViewModel> {
public:
    static constexpr const char* ViewId = Location::GameplayUIElements::DevShowProductsPopupView;
    // The button and window id the opened screens are given.
    static constexpr const char* DevId = "Dev";
    using VipCategory = GameShared::User::Data::VipCategory;

    // std::invalid_argument without an environment.
    explicit DevShowProductsPopupViewModel(std::shared_ptr<IDevShowProductsEnvironment> environment);

    void ProcessClickShowProtection(const std::string& currencyId);
    void ProcessClickShowUnionsDelay();
    void ProcessClickShowUnionsIncreasedLimit();
    void ShowProduct(const std::string& id);
    void ShowOffer(const std::string& offerId);
    // Not awaited.
    void ShowVipOffer(VipCategory category);
    // The gift of the current static game data; a gift id it does not hold throws (std::out_of_range) and
    // opens nothing, as does missing static data (std::logic_error).
    void ShowGift(std::uint32_t giftId);
    void ShowStarterPack(const std::string& recipeId);

private:
    std::shared_ptr<IDevShowProductsEnvironment> _environment;
};

class DevShowProductsPopupView final
    : public ::Core::UI::ViewModel::BasePopupView<DevShowProductsPopupView, DevShowProductsPopupViewModel> {
public:
    using ButtonMember = Engine::Ref<Engine::Button> DevShowProductsPopupView::*;
    // One button of the popup: its member, its object's name and what it asks of the view model.
    struct ProductButton {
        ButtonMember button;
        const char* name;
        std::function<void(DevShowProductsPopupViewModel&)> press;
    };
    // The buttons in the popup's order.
    static const std::vector<ProductButton>& ProductButtons();

    // Editor data.
    Engine::Ref<Engine::Button> showSunProtectionButton;
    Engine::Ref<Engine::Button> showWaterProtectionButton;
    Engine::Ref<Engine::Button> showColdProtectionButton;
    Engine::Ref<Engine::Button> showUniversalProtectionButton;
    Engine::Ref<Engine::Button> showUnionsDelayButton;
    Engine::Ref<Engine::Button> showUnionsLimitButton;
    Engine::Ref<Engine::Button> showDungeonPassButton;
    Engine::Ref<Engine::Button> showScenarioPassButton;
    Engine::Ref<Engine::Button> showSetOfMedicKitsX3Button;
    Engine::Ref<Engine::Button> showMedicKitSale50Button;
    Engine::Ref<Engine::Button> showSetOfBloodPacksX3Button;
    Engine::Ref<Engine::Button> showSetOfBloodPacksX5Button;
    Engine::Ref<Engine::Button> showSetOfBloodCupsX10Button;
    Engine::Ref<Engine::Button> showSetOfTalismanFuseX10Button;
    Engine::Ref<Engine::Button> showVipOfferGoldButton;
    Engine::Ref<Engine::Button> showVipOfferPlatinumButton;
    Engine::Ref<Engine::Button> showGift1Button;
    Engine::Ref<Engine::Button> showGift2Button;
    Engine::Ref<Engine::Button> showGift3Button;
    Engine::Ref<Engine::Button> showGift4Button;
    Engine::Ref<Engine::Button> showGift5Button;
    Engine::Ref<Engine::Button> showGift6Button;
    Engine::Ref<Engine::Button> showGift7Button;
    Engine::Ref<Engine::Button> showGift8Button;
    Engine::Ref<Engine::Button> showGift9Button;
    Engine::Ref<Engine::Button> showGift10Button;
    Engine::Ref<Engine::Button> showGift11Button;
    Engine::Ref<Engine::Button> showGift12Button;
    Engine::Ref<Engine::Button> showStarterPack1Button;
    Engine::Ref<Engine::Button> showStarterPack2Button;
    Engine::Ref<Engine::Button> showStarterPack3Button;
    Engine::Ref<Engine::Button> showStarterPack4Button;
    Engine::Ref<Engine::Button> showStarterPack5Button;
    Engine::Ref<Engine::Button> showStarterPack6Button;

    // The shipped layout: a close button and the preview buttons, each named as its member.
    static void Layout(DevShowProductsPopupView& view);

protected:
    void Draw(const std::shared_ptr<DevShowProductsPopupViewModel>&) override {}
    void Subscribe(const std::shared_ptr<DevShowProductsPopupViewModel>& model) override;
};

}  // namespace Gameplay::Develop

#endif
