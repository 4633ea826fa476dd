/*
 * Builds a label's text from a term or literal and its parameters. The setters store their value
 * and, unless told not to, end in OnLocalize, which starts again from the stored term each time,
 * so a new parameter value replaces the old one in the label.
 */
#include "Engine/UI/Localize.h"

#include <utility>

#include "Engine/GameObject.h"
#include "Engine/UI/Text.h"

namespace Engine {

namespace {

Localize::Translator& CurrentTranslator() {
    static Localize::Translator translator;
    return translator;
}

}  // namespace

void Localize::SetTranslator(Translator translator) {
    CurrentTranslator() = std::move(translator);
}

std::optional<std::string> Localize::Translate(const std::string& term) {
    auto& translator = CurrentTranslator();
    if (!translator) return std::nullopt;
    return translator(term);
}

void Localize::SetTerm(std::string term) {
    _term = std::move(term);
    _literal = false;
    OnLocalize();
}

void Localize::SetLiteral(std::string text) {
    _term = std::move(text);
    _literal = true;
    OnLocalize();
}

void Localize::SetParameterValue(const std::string& name, std::string value, bool localize) {
    _parameters[name] = std::move(value);
    // Passing false lets several parameters be set before a single rebuild.
    if (localize) OnLocalize();
}

void Localize::OnLocalize() {
    std::string text = _term;
    if (!_literal && !_term.empty()) {
        if (auto translated = Translate(_term)) text = *translated;
    }
    for (const auto& [name, value] : _parameters) {
        const std::string key = "{[" + name + "]}";
        // With n set to 3, "{[n]} left" becomes "3 left". The search resumes behind the inserted
        // value, so a value that holds its own key cannot loop forever.
        for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
            text.replace(at, key.size(), value);
    }
    _shown = text;
    if (auto* label = GetGameObject()->GetComponent<Text>()) label->SetText(_shown);
}

}  // namespace Engine
