/*
 * Builds the settings popup's child objects in code and stores references to them in the window's
 * public fields, where the popup's own code later finds them. Small helpers each create one kind
 * of control, and SettingsWindow calls them in turn. It has to run before the popup starts and is
 * initialized: wiring skips a control whose reference is empty, and the authentication manager
 * reaches just the drawers already in loginDrawers. It appends to that list, so it is meant for
 * one run per window.
 */
#include "Gameplay/Lobby/Settings/SettingsLayouts.h"

#include <memory>
#include <string>

#include "Core/Transition/TransitionsGroup.h"
#include "Engine/Sprite.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Slider.h"
#include "Gameplay/Lobby/Settings/LoginMethodDrawer.h"
#include "Gameplay/Lobby/Settings/SettingsPopupWindow.h"
#include "Gameplay/Lobby/Settings/SettingsToggle.h"
#include "Meta/AccountManager/UIComponents/Buttons/LoginButtons.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::Lobby::Settings {

namespace {

using Meta::AccountManager::LoginMethod;
using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::Under;

// The range matters beyond the control itself: the popup reads MinValue and MaxValue back when it
// converts the frame rate.
Engine::Slider* Slider(Engine::Transform* parent, const std::string& name, float minimum, float maximum) {
    auto* slider = ChildWith<Engine::Slider>(parent, name);
    slider->SetRange(minimum, maximum);
    return slider;
}

// A one-action button of the account's pieces: the object is the button.
template <class T>
T* ActionButton(Engine::Transform* parent, const std::string& name) {
    // The action component goes on the button's own object and gets the button through its public
    // field, so T must be a component with a button field.
    auto* button = Button(parent, name);
    auto* action = button->GetGameObject()->AddComponent<T>();
    action->button = button;
    return action;
}

// The support buttons (the log upload, the admin page of the player's progress, the localization keys) and
// the copy buttons of the token contracts' addresses and of the player's NFT ids.
void AccountTools(Engine::Transform* parent) {
    namespace Buttons = Meta::AccountManager::UIComponents::Buttons;
    auto* support = Child(parent, "Support");
    ActionButton<Buttons::SendLogButton>(Under(support), "SendLogButton");
    ActionButton<Buttons::OpenAdminPanelButton>(Under(support), "AdminPanelButton");
    ActionButton<Buttons::ShowLocalizationKeysButton>(Under(support), "LocalizationKeysButton");
    auto* contracts = Child(parent, "Contracts");
    using Type = Buttons::CopyContractAddress::ContractType;
    for (const auto& [name, type] :
         {std::pair{"ContractNft", Type::ContractNft}, std::pair{"ContractNftEarn", Type::ContractNftEarn},
          std::pair{"ContractZyl", Type::ContractZyl}}) {
        auto* copy = ActionButton<Buttons::CopyContractAddress>(Under(contracts), name);
        copy->_contractType = type;
        // copy sits on the button's object, so the label made under it becomes a child of that
        // button. The three entries differ in object name and contract type but share one label
        // term.
        auto* label = LocalizedLabel(Under(*copy), "Address");
        label->SetTerm("menu/settings_contract_address");
        copy->_contractAddressText = label;
    }
    auto* nfts = Child(parent, "NftIds");
    ActionButton<Buttons::CopyNFTID>(Under(nfts), "CopyNftIdButton");
    ActionButton<Buttons::CopyNFTEarnID>(Under(nfts), "CopyNftEarnIdButton");
}

// The state shows through the two transitions alone, as onStateObjects and offStateObjects stay
// empty here. OnButton is the button that turns the toggle off, and OffButton the one that turns
// it on.
SettingsToggle* Toggle(Engine::Transform* parent, const std::string& name) {
    auto* toggle = ChildWith<SettingsToggle>(parent, name);
    toggle->SetEditorData(0, Core::UI::UIElement::UiGroup::Popup, Core::UI::UIElement::OnAwakeAction::Show);
    toggle->onButton = Button(Under(*toggle), "OnButton");
    toggle->offButton = Button(Under(*toggle), "OffButton");
    toggle->onTransition = ChildWith<Core::Transition::TransitionsGroup>(Under(*toggle), "OnTransition");
    toggle->offTransition = ChildWith<Core::Transition::TransitionsGroup>(Under(*toggle), "OffTransition");
    return toggle;
}

// Parents come first: both buttons go under the Buttons group and each label under its own button,
// so each must exist before its children are made.
void LoginRow(Engine::Transform* parent, SettingsPopupWindow& window, LoginMethod method) {
    auto* drawer = ChildWith<LoginMethodDrawer>(
        parent, "Login" + std::string(Meta::AccountManager::LoginMethodName(method)));
    drawer->_loginMethod = method;
    auto* texts = ChildWith<Core::Transition::TransitionsGroup>(Under(*drawer), "Texts");
    drawer->textsTransition = texts;
    auto* buttons = ChildWith<Core::Transition::TransitionsGroup>(Under(*drawer), "Buttons");
    drawer->buttonsTransition = buttons;
    drawer->loginButton = Button(Under(*buttons), "LoginButton");
    drawer->loginLabel = LocalizedLabel(Under(*drawer->loginButton), "Label");
    drawer->logoutButton = Button(Under(*buttons), "LogoutButton");
    drawer->logoutLabel = LocalizedLabel(Under(*drawer->logoutButton), "Label");
    // Registers the row for Initialize, which binds the authentication manager to the drawers in
    // this list. A row left out would not hear of login changes.
    window.loginDrawers.emplace_back(drawer);
}

// The vector 16, 16 is the middle of the 32 by 32 rectangle.
std::shared_ptr<Engine::Sprite> SliderSprite(const std::string& name) {
    return std::make_shared<Engine::Sprite>(name, Engine::Rect{0.0f, 0.0f, 32.0f, 32.0f},
                                            Engine::Vector2{16.0f, 16.0f});
}

}  // namespace

void SettingsLayouts::SettingsWindow(SettingsPopupWindow& window) {
    window.closeButtons = {Button(Under(window), "CloseButton")};
    // One pair of sprites serves both volume sliders: the popup shows the enabled one above zero
    // volume and the disabled one otherwise.
    window.sliderEnabledSprite = SliderSprite("SliderEnabled");
    window.sliderDisabledSprite = SliderSprite("SliderDisabled");
    window.musicSlider = Slider(Under(window), "MusicSlider", 0.0f, 1.0f);
    window.musicSliderImage = ChildWith<Engine::Image>(Under(*window.musicSlider), "Icon");
    window.soundSlider = Slider(Under(window), "SoundSlider", 0.0f, 1.0f);
    window.soundSliderImage = ChildWith<Engine::Image>(Under(*window.soundSlider), "Icon");
    window.languagesButton = Button(Under(window), "LanguagesButton");
    window.logoutButton = Button(Under(window), "LogoutButton");
    window.deleteAccountButton = Button(Under(window), "DeleteAccountButton");
    window.notificationsToggle = Toggle(Under(window), "NotificationsToggle");
    window.joystickToggle = Toggle(Under(window), "JoystickToggle");
    // The sensitivities go into the settings unconverted, so 1 to 20 is also the range of values
    // these sliders store.
    window.sensitivityXSlider = Slider(Under(window), "SensitivityXSlider", 1.0f, 20.0f);
    window.sensitivityYSlider = Slider(Under(window), "SensitivityYSlider", 1.0f, 20.0f);
    // Holds a fraction, not a frame rate: 0 stands for FPS_MIN, 1 for FPS_MAX and 0.5 for the
    // midpoint between them.
    window.framerateSlider = Slider(Under(window), "FramerateSlider", 0.0f, 1.0f);
    window.dynamicResolutionToggle = Toggle(Under(window), "DynamicResolutionToggle");
    // The button is a child of the group, so the popup hides it by deactivating the group outside
    // a location.
    auto* goHome = Child(Under(window), "GoHomeGroup");
    window.goHomeGroup = goHome;
    window.goHomeButton = Button(Under(goHome), "GoHomeButton");
    window.errorReportButton = Button(Under(window), "ErrorReportButton");
    auto* logins = Child(Under(window), "LoginMethods");
    for (const auto method : {LoginMethod::SocialGoogle, LoginMethod::SocialApple,
                              LoginMethod::SocialFacebook, LoginMethod::WalletConnect})
        LoginRow(Under(logins), window, method);
    // The guest drawer joins the same list as the method rows, since it needs the same manager to
    // know when to redraw.
    auto* guest = ChildWith<LoginMethodGuestDrawer>(Under(logins), "Guest");
    guest->guestIndicator = Child(Under(*guest), "GuestIndicator");
    window.loginDrawers.emplace_back(guest);
    AccountTools(Under(window));
}

}  // namespace Gameplay::Lobby::Settings
