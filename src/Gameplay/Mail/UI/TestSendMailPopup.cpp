/*
 * Collects the inputs of a developer popup into a category and two parameterised texts, and passes
 * them to the mail service. Draw resets the category to the first one, and each dropdown choice
 * goes through SelectCategory, which keeps the index. A click on the send button reads the fields
 * at that moment, so no text is kept between clicks.
 */
#include "Gameplay/Mail/UI/TestSendMailPopup.h"

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <charconv>
#include <stdexcept>
#include <utility>

namespace Gameplay::Mail::UI {

namespace {

// An unassigned or destroyed field reads as empty text, which GetTextWithParameters treats as no
// parameter.
std::string TextOf(const Engine::Ref<Engine::InputField>& field) {
    auto* live = field.Get();
    return live ? live->GetText() : std::string();
}

}  // namespace

TestSendMailPopupViewModel::TestSendMailPopupViewModel(std::shared_ptr<IMailService> mailService)
    : BasePopupViewModel(nullptr), _mailService(std::move(mailService)) {
    if (!_mailService) throw std::invalid_argument("TestSendMailPopupViewModel without a mail service");
}

void TestSendMailPopupViewModel::SendTestMail(GameShared::Mail::Data::MailCategory category,
                                              GameShared::Mail::Data::TextWithParameters title,
                                              GameShared::Mail::Data::TextWithParameters body) {
    _mailService->SendLocalMessage(category, std::move(title), std::move(body)).Forget();
}

const std::vector<std::string>& TestSendMailPopupView::CategoryNames() {
    // A name's position is cast to MailCategory on sending, so the order must follow the enum's
    // values: choosing "Event" sends value 2.
    static const std::vector<std::string> names{"Other", "Union", "Event", "Reward", "Lair"};
    return names;
}

GameShared::Mail::Data::TextWithParameters TestSendMailPopupView::GetTextWithParameters(
    const std::string& key, const std::string& intText, const std::string& stringText) {
    GameShared::Mail::Data::TextWithParameters text(key);
    std::int32_t value = 0;
    const char* end = intText.data() + intText.size();
    const auto [stop, error] = std::from_chars(intText.data(), end, value);
    // The whole text must be a number: "12" adds 12, while "12a" stops before the end and
    // "3000000000" overflows, so neither adds a parameter.
    if (!intText.empty() && error == std::errc() && stop == end) {
        auto parameter = std::make_shared<GameShared::Mail::Data::IntTextParameter>();
        parameter->Value = value;
        text.Parameters.push_back(std::move(parameter));
    }
    if (!stringText.empty()) {
        auto parameter = std::make_shared<GameShared::Mail::Data::StringTextParameter>();
        parameter->Value = stringText;
        text.Parameters.push_back(std::move(parameter));
    }
    return text;
}

void TestSendMailPopupView::Draw(const std::shared_ptr<TestSendMailPopupViewModel>&) {
    SelectCategory(0);
}

void TestSendMailPopupView::SelectCategory(int index) {
    // Stored before the dropdown is looked up, so the choice holds even without one.
    _selectedCategory = index;
    if (auto* dropdown = categoryDropdown.Get())
        dropdown->Init(
            CategoryNames(), [this](int selected) { SelectCategory(selected); }, index);
}

void TestSendMailPopupView::Subscribe(const std::shared_ptr<TestSendMailPopupViewModel>& model) {
    BasePopupView::Subscribe(model);
    SubscribeButton(sendButton.Get(), [this] { OnSendButtonClicked(); });
}

void TestSendMailPopupView::OnSendButtonClicked() {
    auto model = Target();
    if (!model) return;
    model->SendTestMail(
        static_cast<GameShared::Mail::Data::MailCategory>(_selectedCategory),
        GetTextWithParameters(TextOf(titleLocalization), TextOf(titleIntArg), TextOf(titleStringArg)),
        GetTextWithParameters(TextOf(bodyLocalization), TextOf(bodyIntArg), TextOf(bodyStringArg)));
    // The send was only started, so the popup closes without waiting for its outcome.
    model->ProcessClickClose();
}

}  // namespace Gameplay::Mail::UI

#endif
