/*
 * Turns the raw events of one text field and one button into events that carry the element itself,
 * so that an owner of several words can tell which one was touched. SetReferences supplies the
 * controls, Bind the position, and Initialize connects the stored actions that Deinitialize takes
 * off again. Typed text passes through ValidateInput, which hands on lower-case text.
 */
#include "Meta/AccountManager/UIComponents/AccountKeyword.h"

#include <algorithm>

#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Meta/AccountManager/AuthenticateData.h"

namespace Meta::AccountManager::UIComponents {

namespace {

// The English list is ASCII, so ASCII case is all the validation needs.
std::string ToLower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

}  // namespace

void AccountKeyword::SetReferences(Engine::Text* wordNumber, Engine::InputField* wordInput,
                                   Engine::Button* button) {
    _wordNumber = wordNumber;
    _wordInput = wordInput;
    _button = button;
}

std::string AccountKeyword::text() const {
    auto* input = _wordInput.Get();
    return input != nullptr ? input->GetText() : std::string();
}

void AccountKeyword::Bind(std::int32_t index) {
    _wordIndex = index;
    // Widened before the addition, so that the largest index cannot overflow; index 0 shows "1".
    if (auto* label = _wordNumber.Get()) label->SetText(std::to_string(static_cast<long long>(index) + 1));
}

// Needs the input field from SetReferences; the button may be missing.
void AccountKeyword::Initialize() {
    auto& input = *_wordInput;
    // Emptied before the listeners go on, so that a first call does not report the clearing as
    // typed input.
    input.SetText("");
    input.SetInteractable(true);
    input.OnValueChanged().AddListener(_validate);
    input.OnSubmit().AddListener(_finish);
    input.OnSelectEvent().AddListener(_select);
    input.OnDeselectEvent().AddListener(_deselect);
    if (auto* button = _button.Get()) button->OnClick().AddListener(_click);
}

void AccountKeyword::Deinitialize() {
    if (auto* input = _wordInput.Get()) {
        input->OnValueChanged().RemoveListener(_validate);
        input->OnSubmit().RemoveListener(_finish);
        input->OnSelectEvent().RemoveListener(_select);
        input->OnDeselectEvent().RemoveListener(_deselect);
    }
    if (auto* button = _button.Get()) button->OnClick().RemoveListener(_click);
}

void AccountKeyword::SetWord(const std::string& word, bool interactable) {
    auto& input = *_wordInput;
    input.SetText(word);
    input.SetInteractable(interactable);
}

void AccountKeyword::SetSelected() {
    auto& input = *_wordInput;
    if (!input.IsSelected()) input.Select();
}

void AccountKeyword::ValidateInput(const std::string& inputText) {
    const std::string lower = ToLower(inputText);
    if (lower != inputText) {
        // Setting the text raises the change event again, so this pass stops here: "Zoo" becomes
        // "zoo", and the second pass colours it and raises OnInputChanged once, with "zoo".
        _wordInput->SetText(lower);
        return;
    }
    if (auto* label = _wordInput->TextComponent())
        label->SetColor(AuthenticateData::IsValidWord(_wordInput->GetText()) ? _colorWhite : _colorRed);
    OnInputChanged.Invoke(this, inputText);
}

void AccountKeyword::FinishInput(const std::string&) {
    OnInputFinished.Invoke(this);
}

void AccountKeyword::SelectInput(const std::string&) {
    OnInputSelected.Invoke(this);
}

void AccountKeyword::DeselectInput(const std::string&) {
    OnInputDeselected.Invoke(this);
}

void AccountKeyword::ClickButton() {
    OnClick.Invoke(this);
}

}  // namespace Meta::AccountManager::UIComponents
