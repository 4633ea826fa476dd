#pragma once

#include <string>
#include <unordered_set>

namespace Utils::InputValidation {

// The character filter of text input fields: admits only the characters of its character file (UTF-8
// text), each in its own case and in lower and upper case.
class InputSymbolsValidator {
public:
    explicit InputSymbolsValidator(std::string symbolsFile);

    // ch when allowed, else U+0000 (rejected). Changes neither the text nor the position. The allowed set
    // is built on the first call and kept.
    char32_t Validate(std::string& text, int& pos, char32_t ch);

private:
    void BuildSymbolsSet();

    std::string _symbolsFile;
    std::unordered_set<char32_t> _symbolsSet;
    bool _built = false;
};

}  // namespace Utils::InputValidation
