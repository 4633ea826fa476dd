#pragma once

// Shows the translation of a term, or a literal text, in the Text of its object, with "{[name]}"
// parameters filled in. Translations come from the one translator the application installs (over its
// localization service); every UI text that translates a term asks it. Without one, or for a term it does
// not know, the term itself is shown.

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Engine/UI/UIBehaviour.h"

namespace Engine {

class Localize : public UIBehaviour {
public:
    using Translator = std::function<std::optional<std::string>(const std::string& term)>;
    static void SetTranslator(Translator translator);
    static std::optional<std::string> Translate(const std::string& term);

    const std::string& Term() const { return _term; }
    void SetTerm(std::string term);
    // Shows text as it stands (no translation).
    void SetLiteral(std::string text);
    void SetParameterValue(const std::string& name, std::string value, bool localize = true);
    // Builds the shown text again and writes it to the object's Text.
    void OnLocalize();
    const std::string& ShownText() const { return _shown; }

protected:
    void OnEnable() override { OnLocalize(); }

private:
    std::string _term;
    bool _literal = false;
    std::map<std::string, std::string> _parameters;
    std::string _shown;
};

}  // namespace Engine
