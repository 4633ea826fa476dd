#pragma once

// The input element of one recovery word on the phrase screens: its number label, a text input that
// turns what is typed into lower case and colours it red while it is not a word of the English list,
// and an optional button. Main thread.

#include <cstdint>
#include <string>

#include "Core/UI/UIElement.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"

namespace Meta::AccountManager::UIComponents {

class AccountKeyword : public Core::UI::UIElement {
public:
    Engine::Event<AccountKeyword*, const std::string&> OnInputChanged;
    Engine::Event<AccountKeyword*> OnInputSelected;
    Engine::Event<AccountKeyword*> OnInputDeselected;
    Engine::Event<AccountKeyword*> OnInputFinished;
    Engine::Event<AccountKeyword*> OnClick;

    // Editor data: the number label, the word's input field and the optional button.
    void SetReferences(Engine::Text* wordNumber, Engine::InputField* wordInput, Engine::Button* button);

    std::int32_t wordIndex() const { return _wordIndex; }
    // The input field's current text (empty without one).
    std::string text() const;

    // wordIndex = index; the label shows index + 1.
    void Bind(std::int32_t index);
    // Empties the input, makes it interactable and connects its change, submit, select and deselect (and
    // the button's click) to this element; Deinitialize disconnects them.
    void Initialize();
    void Deinitialize();
    void SetWord(const std::string& word, bool interactable);
    // Makes the input the selected control of the UI unless it already is.
    void SetSelected();

    // A text already in lower case is coloured white when it is a list word, red otherwise, and raises
    // OnInputChanged; any other text is replaced by its lower-case form, which validates that one.
    void ValidateInput(const std::string& inputText);
    void FinishInput(const std::string& input);
    void SelectInput(const std::string& input);
    void DeselectInput(const std::string& input);
    void ClickButton();

private:
    std::int32_t _wordIndex = 0;
    Engine::Ref<Engine::Text> _wordNumber;
    Engine::Ref<Engine::InputField> _wordInput;
    Engine::Ref<Engine::Button> _button;
    Engine::Color _colorWhite{1, 1, 1, 1};
    Engine::Color _colorRed{1, 0, 0, 1};

    Engine::Action<const std::string&> _validate{[this](const std::string& t) { ValidateInput(t); }};
    Engine::Action<const std::string&> _finish{[this](const std::string& t) { FinishInput(t); }};
    Engine::Action<const std::string&> _select{[this](const std::string& t) { SelectInput(t); }};
    Engine::Action<const std::string&> _deselect{[this](const std::string& t) { DeselectInput(t); }};
    Engine::Action<> _click{[this] { ClickButton(); }};
};

}  // namespace Meta::AccountManager::UIComponents
