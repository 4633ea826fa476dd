/*
 * Connects the popup's controls to the settings manager and to the environment. Start attaches one
 * listener per existing control, and each listener looks its dependency up when it fires, so
 * wiring does not depend on Initialize having run. Showing the popup goes the other way and loads
 * the current values into the controls, which does need Initialize first. Volumes go to the
 * environment, while toggles, sensitivities and frame rate are written to SettingsProperty values.
 * Log-out, account deletion and the way home each ask through a dialog whose callback may outlive
 * the popup.
 */
#include "Gameplay/Lobby/Settings/SettingsPopupWindow.h"

#include <functional>
#include <stdexcept>
#include <utility>

#include "Core/Settings/SettingsManager.h"
#include "Engine/Debug.h"
#include "Gameplay/Lobby/Settings/LoginMethodDrawer.h"
#include "Gameplay/Lobby/Settings/SettingsToggle.h"
#include "UI/UIElements/Popups/StandardPopups.h"

namespace Gameplay::Lobby::Settings {

namespace {

using Core::Settings::SettingsManager;
using Core::Settings::SettingsProperty;
using UI::UIElements::Popups::DialogPopupViewModel;
using UI::UIElements::Popups::PopupHeaderIconType;

// Used as a divisor by FramerateToSlider, so FPS_MAX and FPS_MIN must differ.
constexpr float FpsSpan = SettingsManager::FPS_MAX - SettingsManager::FPS_MIN;

// Settings are stored as floats, so a switch counts as on for anything above zero; the toggles
// themselves write exactly 1 or 0.
bool IsOn(const SettingsProperty& property) {
    return property.value.Value() > 0.0f;
}

// Runs after the account's return to the login, which may already have destroyed the popup.
Tasks::Task<void> ReturnToLoginAsync(std::shared_ptr<ISettingsEnvironment> environment,
                                     Engine::Ref<SettingsPopupWindow> popup, bool deleteAccount) {
    // The coroutine holds its own copy of environment, which keeps it alive across the wait. The
    // popup is held by a Ref and looked up again only afterwards, because it may be gone by then.
    co_await environment->ReturnToLogin(deleteAccount);
    if (auto* live = popup.Get()) live->Hide();
}

}  // namespace

// On a slider from 0 to 1, a frame rate halfway between FPS_MIN and FPS_MAX gives 0.5. Values
// outside the two limits are not clamped and land outside the slider's range.
float SettingsPopupWindow::FramerateToSlider(float framerate, float minimum, float maximum) {
    return minimum + (framerate - SettingsManager::FPS_MIN) / FpsSpan * (maximum - minimum);
}

float SettingsPopupWindow::FramerateFromSlider(float value, float minimum, float maximum) {
    // A slider without any range would divide by zero below, so it yields the lowest frame rate.
    // Otherwise this is the inverse of FramerateToSlider: 0.25 on a slider from 0 to 1 gives
    // FPS_MIN plus a quarter of FpsSpan.
    if (maximum == minimum) return SettingsManager::FPS_MIN;
    return (value - minimum) / (maximum - minimum) * FpsSpan + SettingsManager::FPS_MIN;
}

// Both checks come before the move, so a call that throws leaves the earlier dependencies and
// bindings as they were. A null authentication manager is accepted and handed on, which unbinds
// the drawers.
void SettingsPopupWindow::Initialize(Dependencies dependencies) {
    if (!dependencies.settings) throw std::invalid_argument("SettingsPopupWindow needs the settings");
    if (!dependencies.environment) throw std::invalid_argument("SettingsPopupWindow needs its environment");
    _dependencies = std::move(dependencies);
    for (const auto& drawer : loginDrawers)
        if (auto* live = drawer.Get()) live->Bind(_dependencies.authentication);
}

void SettingsPopupWindow::Start() {
    UIElement::Start();
    Wire();
}

void SettingsPopupWindow::OnDestroy() {
    // The listeners capture this, so they have to come off before the popup is gone; a control
    // that outlived it would otherwise call into a destroyed object.
    Unwire();
    UIElement::OnDestroy();
}

// Three local helpers do the attaching and record what Unwire must undo. Each one skips an empty
// reference, so a layout may leave a control out.
void SettingsPopupWindow::Wire() {
    const auto button = [this](const Engine::Ref<Engine::Button>& target, std::function<void()> action) {
        auto* live = target.Get();
        if (!live) return;
        Engine::Action<> listener(std::move(action));
        live->OnClick().AddListener(listener);
        // Keeps the listener together with its target, because RemoveListener needs both later.
        _buttonListeners.emplace_back(target, std::move(listener));
    };
    const auto slider = [this](const Engine::Ref<Engine::Slider>& target, std::function<void(float)> action) {
        auto* live = target.Get();
        if (!live) return;
        Engine::Action<float> listener(std::move(action));
        live->OnValueChanged().AddListener(listener);
        _sliderListeners.emplace_back(target, std::move(listener));
    };
    // A toggle writes 1 or 0 into its setting; after is what else its change does.
    const auto toggle = [this](const Engine::Ref<SettingsToggle>& target,
                               SettingsProperty SettingsManager::*field, std::function<void()> after) {
        auto* live = target.Get();
        if (!live) return;
        // field is a pointer to member, so one handler serves each toggle: turning the joystick
        // toggle on writes 1 to joystickEnabled. Without settings the handler stops early and
        // skips after too.
        _toggleListeners.push_back(live->OnValueChanged.Subscribe([this, field, after](bool on) {
            if (!_dependencies.settings) return;
            ((*_dependencies.settings).*field).value.SetValue(on ? 1.0f : 0.0f);
            if (after) after();
        }));
    };
    // Makes a slider handler that stores convert(value) in the given setting. The settings are
    // looked up at each change, so a later Initialize takes effect without wiring again.
    const auto setting = [this](SettingsProperty SettingsManager::*field,
                                std::function<float(float)> convert) {
        return [this, field, convert](float value) {
            if (_dependencies.settings) ((*_dependencies.settings).*field).value.SetValue(convert(value));
        };
    };
    const auto same = [](float value) { return value; };

    for (const auto& close : closeButtons) button(close, [this] { Hide(); });
    slider(musicSlider, [this](float value) { OnMusicChanged(value); });
    slider(soundSlider, [this](float value) { OnSoundChanged(value); });
    button(languagesButton, [this] {
        if (auto environment = _dependencies.environment) environment->ShowLanguageSelect();
    });
    button(logoutButton, [this] { ShowAccountDialog(LogoutDialogId, false); });
    button(deleteAccountButton, [this] { ShowAccountDialog(DeleteAccountDialogId, true); });
    // The push token is requested on each change event of this toggle, whether it goes on or off.
    toggle(notificationsToggle, &SettingsManager::notificationsGame, [this] {
        if (auto environment = _dependencies.environment) environment->RequestPushToken();
    });
    toggle(joystickToggle, &SettingsManager::joystickEnabled, nullptr);
    slider(sensitivityXSlider, setting(&SettingsManager::sensivityX, same));
    slider(sensitivityYSlider, setting(&SettingsManager::sensivityY, same));
    // Reads the slider's range at each change, matching the conversion in OnShow, so the two stay
    // inverse if the range is altered.
    slider(framerateSlider, setting(&SettingsManager::targetFramerate, [this](float value) {
               auto* live = framerateSlider.Get();
               return FramerateFromSlider(value, live->MinValue(), live->MaxValue());
           }));
    toggle(dynamicResolutionToggle, &SettingsManager::dynamicResolution, nullptr);
    button(goHomeButton, [this] { ShowGoHomeDialog(); });
    button(errorReportButton, [this] {
        if (auto environment = _dependencies.environment) environment->ShowErrorReport();
    });
}

// Targets may already be destroyed, so each is looked up first. Clearing the lists makes a second
// call do nothing.
void SettingsPopupWindow::Unwire() {
    for (auto& [target, listener] : _buttonListeners)
        if (auto* live = target.Get()) live->OnClick().RemoveListener(listener);
    _buttonListeners.clear();
    for (auto& [target, listener] : _sliderListeners)
        if (auto* live = target.Get()) live->OnValueChanged().RemoveListener(listener);
    _sliderListeners.clear();
    for (auto& subscription : _toggleListeners) subscription.Unsubscribe();
    _toggleListeners.clear();
}

void SettingsPopupWindow::OnMusicChanged(float value) {
    if (auto environment = _dependencies.environment) environment->SetMusicVolume(value);
    if (auto* image = musicSliderImage.Get())
        image->SetSprite(value > 0.0f ? sliderEnabledSprite : sliderDisabledSprite);
}

void SettingsPopupWindow::OnSoundChanged(float value) {
    if (auto environment = _dependencies.environment) environment->SetSoundVolume(value);
    if (auto* image = soundSliderImage.Get())
        image->SetSprite(value > 0.0f ? sliderEnabledSprite : sliderDisabledSprite);
}

void SettingsPopupWindow::OnShow() {
    UIElement::OnShow();
    const auto environment = _dependencies.environment;
    const auto settings = _dependencies.settings;
    // The base class has already been told of the showing, so an uninitialized popup still
    // appears, but its controls are not loaded with current values.
    if (!environment || !settings) {
        Engine::Debug::LogError("SettingsPopupWindow shown before it was initialized");
        return;
    }
    environment->PlaySound(Core::Media::SoundId::PopupOpened);
    const float music = environment->MusicVolume();
    // The slider is set silently, so OnMusicChanged is called by hand to bring the icon in line.
    // It also sets the volume to the value just read. Sound works the same way.
    if (auto* live = musicSlider.Get()) live->SetValueWithoutNotify(music);
    OnMusicChanged(music);
    const float sound = environment->SoundVolume();
    if (auto* live = soundSlider.Get()) live->SetValueWithoutNotify(sound);
    OnSoundChanged(sound);
    // SetState raises OnValueChanged even here, so on a wired toggle the handlers run as well and
    // write the state back as 1 or 0. The false makes the switch immediate.
    if (auto* live = notificationsToggle.Get()) live->SetState(IsOn(settings->notificationsGame), false);
    if (auto* live = joystickToggle.Get()) live->SetState(IsOn(settings->joystickEnabled), false);
    if (auto* live = dynamicResolutionToggle.Get()) live->SetState(IsOn(settings->dynamicResolution), false);
    if (auto* live = sensitivityXSlider.Get())
        live->SetValueWithoutNotify(settings->sensivityX.value.Value());
    if (auto* live = sensitivityYSlider.Get())
        live->SetValueWithoutNotify(settings->sensivityY.value.Value());
    // The setting holds frames per second, so it is converted to the slider's own scale before it
    // is shown.
    if (auto* live = framerateSlider.Get())
        live->SetValueWithoutNotify(
            FramerateToSlider(settings->targetFramerate.value.Value(), live->MinValue(), live->MaxValue()));
    if (auto* group = goHomeGroup.Get()) group->SetActive(environment->IsInLocation());
}

void SettingsPopupWindow::OnHide() {
    if (auto environment = _dependencies.environment)
        environment->PlaySound(Core::Media::SoundId::PopupClosed);
    UIElement::OnHide();
}

// The dialog's own layout carries its texts. Deleting the account waits for this answer.
void SettingsPopupWindow::ShowAccountDialog(const char* viewId, bool deleteAccount) {
    // Log-out and deletion share this path and differ in the dialog id and the flag passed to
    // ReturnToLogin. Without an environment there is nothing to show the dialog, so the click does
    // nothing.
    auto environment = _dependencies.environment;
    if (!environment) return;
    Engine::Ref<SettingsPopupWindow> self(this);
    // Captures the environment and a Ref instead of this, since the answer can come after the
    // popup is destroyed.
    auto yes = [environment, self, deleteAccount] {
        ReturnToLoginAsync(environment, self, deleteAccount).Forget();
    };
    environment->ShowDialog(
        viewId, std::make_shared<DialogPopupViewModel>("", "", nullptr, nullptr, "", std::move(yes), "", true,
                                                       true, PopupHeaderIconType::Info));
}

void SettingsPopupWindow::ShowGoHomeDialog() {
    auto environment = _dependencies.environment;
    if (!environment) return;
    Engine::Ref<SettingsPopupWindow> self(this);
    auto yes = [environment, self] {
        // The popup is hidden before the return starts, not after it as with the account dialogs.
        // The return still runs if the popup is already gone, because environment is captured on
        // its own.
        if (auto* live = self.Get()) live->Hide();
        environment->ReturnPlayerToStartPosition().Forget();
    };
    environment->ShowDialog(GoHomeDialogId,
                            std::make_shared<DialogPopupViewModel>(
                                "popup/go_home_popup_title", "popup/go_home_popup_text", nullptr, nullptr,
                                "popup/go_home_popup_cancel_button", std::move(yes),
                                "popup/go_home_popup_ok_button", true, true, PopupHeaderIconType::Info));
}

}  // namespace Gameplay::Lobby::Settings
