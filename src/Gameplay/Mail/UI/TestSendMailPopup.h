#pragma once

// The developer popup "TestSendMailPopupView" that asks the server to send the player a mail made here:
// a category, and a title and a body, each a localization key with an optional int and string parameter.
// Compiled only with the developer commands. Main thread.

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <memory>
#include <string>
#include <vector>

#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Gameplay/Mail/IMailService.h"
#include "UI/UIElements/Dropdown.h"

namespace Gameplay::Mail::UI {

class TestSendMailPopupView;

class TestSendMailPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<TestSendMailPopupView, TestSendMailPopupViewModel> {
public:
    static constexpr const char* ViewId = "TestSendMailPopupView";

    // std::invalid_argument without the service.
    explicit TestSendMailPopupViewModel(std::shared_ptr<IMailService> mailService);

    // Sends the mail (not awaited).
    void SendTestMail(GameShared::Mail::Data::MailCategory category,
                      GameShared::Mail::Data::TextWithParameters title,
                      GameShared::Mail::Data::TextWithParameters body);

private:
    std::shared_ptr<IMailService> _mailService;
};

class TestSendMailPopupView final
    : public Core::UI::ViewModel::BasePopupView<TestSendMailPopupView, TestSendMailPopupViewModel> {
public:
    // The names of the server's mail categories in value order.
    static const std::vector<std::string>& CategoryNames();

    // Editor data.
    Engine::Ref<::UI::UIElements::DropdownView> categoryDropdown;
    Engine::Ref<Engine::InputField> titleLocalization;
    Engine::Ref<Engine::InputField> titleIntArg;
    Engine::Ref<Engine::InputField> titleStringArg;
    Engine::Ref<Engine::InputField> bodyLocalization;
    Engine::Ref<Engine::InputField> bodyIntArg;
    Engine::Ref<Engine::InputField> bodyStringArg;
    Engine::Ref<Engine::Button> sendButton;

    // Format = key; then an int parameter when intText reads as a 32-bit integer, then a string parameter
    // when stringText is not empty.
    static GameShared::Mail::Data::TextWithParameters GetTextWithParameters(const std::string& key,
                                                                            const std::string& intText,
                                                                            const std::string& stringText);
    // Sends the mail of the inputs and closes the popup.
    void OnSendButtonClicked();
    int SelectedCategory() const { return _selectedCategory; }

protected:
    void Draw(const std::shared_ptr<TestSendMailPopupViewModel>& model) override;
    void Subscribe(const std::shared_ptr<TestSendMailPopupViewModel>& model) override;

private:
    void SelectCategory(int index);

    int _selectedCategory = 0;
};

}  // namespace Gameplay::Mail::UI

#endif
