#pragma once

// The name step of creation ("NameEnterPopupView"): one text field, checked locally and with the server
// while the player types; confirming asks the server to set the name and only its yes writes the name
// into the look and closes the popup. Main thread.

#include <memory>
#include <string>
#include <utility>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/ActionEvent.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Localize.h"
#include "Tasks/Task.h"
#include "UI/UIElements/Widgets.h"

namespace Gameplay::Player {
class ICustomizationInfo;
}

namespace Gameplay::Customization::Window {

// The server's name calls.
class INameEnterEnvironment {
public:
    virtual ~INameEnterEnvironment() = default;
    // CheckNameCommand: (true, name) when the server accepts the name, (false, name) on a server error.
    virtual Tasks::Task<std::pair<bool, std::string>> VerifyCharacterName(std::string name) = 0;
    // SetNameCommand: whether the server accepted.
    virtual Tasks::Task<bool> SetCharacterName(std::string name) = 0;
};

class NameEnterPopupView;

class NameEnterPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<NameEnterPopupView, NameEnterPopupViewModel> {
public:
    static constexpr const char* ViewId = "NameEnterPopupView";
    static constexpr const char* randomNameChars =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

    // std::invalid_argument without the look or the environment.
    NameEnterPopupViewModel(std::shared_ptr<Player::ICustomizationInfo> customizationInfo,
                            std::shared_ptr<INameEnterEnvironment> environment, Callback closeCallback,
                            Callback afterHideCallback);

    void ApplyInput(const std::string& text);
    // "rnd" and length characters drawn from randomNameChars.
    static std::string RandomName(int length);
    const std::shared_ptr<INameEnterEnvironment>& Environment() const { return _environment; }

private:
    std::shared_ptr<Player::ICustomizationInfo> _customizationInfo;
    std::shared_ptr<INameEnterEnvironment> _environment;
};

class NameEnterPopupView final
    : public Core::UI::ViewModel::BasePopupView<NameEnterPopupView, NameEnterPopupViewModel> {
public:
    static constexpr const char* checkingNameKey = "name_checking_availability";
    static constexpr const char* occupiedNameKey = "name_error_occupied";

    Engine::Ref<Engine::InputField> inputField;
    Engine::Ref<Engine::GameObject> nameIncorrect;
    Engine::Ref<Engine::Localize> nameIncorrectText;
    ::UI::UIElements::TextInputValidator inputValidator;

    // The close buttons confirm the name instead of closing.
    void ProcessClickClose() override;
    bool IsAwaitingSetName() const { return _isAwaitSetName; }

protected:
    void OnShow() override;
    void OnHide() override;
    // The checks need the model's server calls: they start once it is bound.
    void Subscribe(const std::shared_ptr<NameEnterPopupViewModel>& model) override;
    void Unsubscribe(const std::shared_ptr<NameEnterPopupViewModel>& model) override;
    void Draw(const std::shared_ptr<NameEnterPopupViewModel>&) override {}

private:
    Tasks::Task<void> Check(std::string value);
    Tasks::Task<void> SetName(std::shared_ptr<NameEnterPopupViewModel> model, std::string name);
    void SetConfirmInteractable(bool interactable);
    std::string FieldText() const;

    bool _isAwaitSetName = false;
    Engine::Action<const std::string&> _valueChanged{
        [this](const std::string& value) { Check(value).Forget(); }};
};

}  // namespace Gameplay::Customization::Window
