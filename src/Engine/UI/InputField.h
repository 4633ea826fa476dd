#pragma once

// A text input field. Headless: SetText stands for typing (the whole text at once), Submit for the return
// key, Select for the tap that focuses it. Its label (TextComponent) shows the text in the label's colour.

#include <string>
#include <utility>

#include "Engine/ActionEvent.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/EventSystem.h"
#include "Engine/UI/Text.h"

namespace Engine {

class InputField : public Selectable, public ISelectHandler, public IDeselectHandler {
public:
    const std::string& GetText() const { return _text; }
    // Sets the text and the label's text; raises OnValueChanged(text) when the text changed. A listener
    // may set the text again (the nested change is raised inside the first).
    void SetText(std::string text) {
        if (text == _text) return;
        SetTextWithoutNotify(std::move(text));
        const std::string current = _text;
        _onValueChanged.Invoke(current);
    }
    void SetTextWithoutNotify(std::string text) {
        _text = std::move(text);
        if (auto* label = _textComponent.Get()) label->SetText(_text);
    }

    Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* label) {
        _textComponent = label;
        if (label != nullptr) label->SetText(_text);
    }

    ActionEvent<const std::string&>& OnValueChanged() { return _onValueChanged; }
    ActionEvent<const std::string&>& OnSubmit() { return _onSubmit; }
    ActionEvent<const std::string&>& OnSelectEvent() { return _onSelect; }
    ActionEvent<const std::string&>& OnDeselectEvent() { return _onDeselect; }

    // Raises OnSubmit(text) when interactable, active and enabled; whether it was raised.
    bool Submit() {
        if (!IsInteractable()) return false;
        const std::string current = _text;
        _onSubmit.Invoke(current);
        return true;
    }

    // Makes this field the selected control of the current event system (nothing without one).
    void Select() {
        if (auto* system = EventSystem::Current()) system->SetSelectedGameObject(GetGameObject());
    }
    bool IsSelected() const {
        const auto* system = EventSystem::Current();
        return system != nullptr && system->CurrentSelectedGameObject() == GetGameObject();
    }

    void OnSelect() override {
        const std::string current = _text;
        _onSelect.Invoke(current);
    }
    void OnDeselect() override {
        const std::string current = _text;
        _onDeselect.Invoke(current);
    }

private:
    std::string _text;
    Ref<Text> _textComponent;
    ActionEvent<const std::string&> _onValueChanged;
    ActionEvent<const std::string&> _onSubmit;
    ActionEvent<const std::string&> _onSelect;
    ActionEvent<const std::string&> _onDeselect;
};

}  // namespace Engine
