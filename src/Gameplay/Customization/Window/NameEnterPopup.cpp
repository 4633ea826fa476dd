/*
 * Guards the name with two checks before it can be confirmed, and with a separate server call that
 * assigns it. Binding a model and each text change start Check, which asks the server only about
 * text that passes the local validator. The confirm buttons lead to SetName, and an accepted name
 * goes through the model into the look before the popup closes. Checks can overlap and the view
 * can be destroyed during a call, so replies are compared with the current text and the view is
 * held by a Ref.
 */
#include "Gameplay/Customization/Window/NameEnterPopup.h"

#include <random>
#include <stdexcept>

#include "Engine/Debug.h"
#include "Gameplay/Player/ICustomizationInfo.h"

namespace Gameplay::Customization::Window {

NameEnterPopupViewModel::NameEnterPopupViewModel(
    std::shared_ptr<Player::ICustomizationInfo> customizationInfo,
    std::shared_ptr<INameEnterEnvironment> environment, Callback closeCallback, Callback afterHideCallback)
    : BasePopupViewModel(std::move(closeCallback), std::move(afterHideCallback)),
      _customizationInfo(std::move(customizationInfo)),
      _environment(std::move(environment)) {
    // Both are used unchecked by the methods and by the view's coroutines.
    if (!_customizationInfo || !_environment)
        throw std::invalid_argument("NameEnterPopupViewModel without a look or the server's name calls");
}

void NameEnterPopupViewModel::ApplyInput(const std::string& text) {
    _customizationInfo->Name().SetValue(text);
}

std::string NameEnterPopupViewModel::RandomName(int length) {
    static constexpr std::string_view Alphabet = randomNameChars;
    std::mt19937 generator(std::random_device{}());
    // The upper bound is inclusive, hence the minus one: 62 characters give indices 0 to 61. A
    // length of 5 makes an 8-character name, and zero or less gives just "rnd".
    std::uniform_int_distribution<std::size_t> draw(0, Alphabet.size() - 1);
    std::string name = "rnd";
    for (int i = 0; i < length; ++i) name += Alphabet[draw(generator)];
    return name;
}

std::string NameEnterPopupView::FieldText() const {
    auto* field = inputField.Get();
    // A missing field reads as empty text, which keeps confirming disabled.
    return field ? field->GetText() : std::string();
}

void NameEnterPopupView::SetConfirmInteractable(bool interactable) {
    for (const auto& button : closeButtons)
        if (auto* live = button.Get()) live->SetInteractable(interactable);
}

void NameEnterPopupView::OnShow() {
    BasePopupView::OnShow();
    // Clearing without notifying starts no check.
    if (auto* field = inputField.Get()) field->SetTextWithoutNotify("");
    SetConfirmInteractable(false);
    // An accepted name leaves this set, so a view shown again has to reset it.
    _isAwaitSetName = false;
}

void NameEnterPopupView::OnHide() {
    BasePopupView::OnHide();
    if (auto* field = inputField.Get()) field->OnValueChanged().RemoveListener(_valueChanged);
}

void NameEnterPopupView::Subscribe(const std::shared_ptr<NameEnterPopupViewModel>& model) {
    BasePopupView::Subscribe(model);
    if (!model) return;
    if (auto* field = inputField.Get()) {
        // Removed first, so that binding again leaves a single listener and one check per change.
        field->OnValueChanged().RemoveListener(_valueChanged);
        field->OnValueChanged().AddListener(_valueChanged);
    }
    Check(FieldText()).Forget();
}

void NameEnterPopupView::Unsubscribe(const std::shared_ptr<NameEnterPopupViewModel>& model) {
    if (auto* field = inputField.Get()) field->OnValueChanged().RemoveListener(_valueChanged);
    BasePopupView::Unsubscribe(model);
}

Tasks::Task<void> NameEnterPopupView::Check(std::string value) {
    Engine::Ref<Engine::Component> self(this);
    // Off for the whole check, so a name cannot be confirmed while its reply is pending.
    SetConfirmInteractable(false);
    std::string error;
    bool correct = inputValidator.Validate(FieldText(), error);
    if (correct) {
        auto model = Target();
        if (!model) co_return;
        // The error line doubles as the progress message while the server is asked.
        if (auto* line = nameIncorrect.Get()) line->SetActive(true);
        if (auto* text = nameIncorrectText.Get()) text->SetTerm(checkingNameKey);
        // Named before the co_await: GCC 12 destroys the temporaries of a co_await operand twice.
        auto verify = model->Environment()->VerifyCharacterName(value);
        // If "Ann" was sent and the field now holds "Anna", the reply for "Ann" does not enable
        // confirming.
        const auto [accepted, name] = co_await std::move(verify);
        if (self.Get() == nullptr) co_return;
        if (accepted) {
            // A reply for an older text does not count.
            correct = name == FieldText();
        } else {
            correct = false;
            error = occupiedNameKey;
        }
    }
    // Read again because the text may have changed during the wait. An empty field hides the error
    // line but still cannot be confirmed.
    const bool empty = FieldText().empty();
    if (auto* line = nameIncorrect.Get()) line->SetActive(!empty && !correct);
    if (!empty && !correct)
        if (auto* text = nameIncorrectText.Get()) text->SetTerm(error);
    SetConfirmInteractable(correct && !empty);
}

void NameEnterPopupView::ProcessClickClose() {
    // Further clicks during a pending request send no second one.
    if (_isAwaitSetName) return;
    auto model = Target();
    if (!model) return;
    Engine::Debug::Log("Assigned name: " + FieldText());
    SetName(std::move(model), FieldText()).Forget();
}

// Owns the model and a copy of the name, so an accepted name reaches the look as it was sent, even
// if the field changes or the view goes away meanwhile.
Tasks::Task<void> NameEnterPopupView::SetName(std::shared_ptr<NameEnterPopupViewModel> model,
                                              std::string name) {
    Engine::Ref<Engine::Component> self(this);
    _isAwaitSetName = true;
    auto request = model->Environment()->SetCharacterName(name);
    const bool accepted = co_await std::move(request);
    if (accepted) {
        // Stays awaiting: the popup is closing.
        model->ApplyInput(name);
        // The model's close is the real one; the view's method of the same name only starts this
        // request.
        model->ProcessClickClose();
        co_return;
    }
    // A refusal lets the player try again.
    if (self.Get() != nullptr) _isAwaitSetName = false;
}

}  // namespace Gameplay::Customization::Window
