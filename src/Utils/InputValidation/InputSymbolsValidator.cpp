/*
 * Answers whether a character belongs to an allowed set that is built on demand. The first
 * Validate call decodes the UTF-8 text into code points and stores each with its lower and upper
 * forms; later calls are a single hash lookup. The case mapping is one object shared by all
 * validators. Building changes the set and its flag without a lock, so a first call must not
 * overlap another call on the same validator.
 */
#include "Utils/InputValidation/InputSymbolsValidator.h"

#include <locale.h>

#include <clocale>
#include <cwctype>
#include <string_view>
#include <utility>
#include <vector>

namespace Utils::InputValidation {

namespace {

// Code points of UTF-8 text; a malformed sequence is skipped one byte at a time.
std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            length = 1;
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07;
        }
        // Length 0 means the byte cannot start a sequence, for instance a stray continuation byte.
        // The size test rejects a sequence cut off by the end of the text, so the loop below never
        // reads past it.
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                valid = false;
            } else {
                // Each continuation byte adds its low six bits: for C3 A9 the lead leaves 0x03,
                // and (0x03 << 6) | 0x29 gives 0xE9.
                cp = (cp << 6) | (next & 0x3F);
            }
        }
        if (!valid) {
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

// Unicode case mapping of the C.UTF-8 locale, independent of the process's global locale.
class CaseMapping {
public:
    // newlocale returns a null handle when the system lacks this locale; Lower and Upper then map
    // ASCII only and return other characters unchanged.
    CaseMapping() : _locale(newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0))) {}
    ~CaseMapping() {
        if (_locale != static_cast<locale_t>(0)) freelocale(_locale);
    }
    CaseMapping(const CaseMapping&) = delete;
    CaseMapping& operator=(const CaseMapping&) = delete;

    char32_t Lower(char32_t c) const {
        if (_locale == static_cast<locale_t>(0))
            return c < 0x80 ? static_cast<char32_t>(std::tolower(static_cast<int>(c))) : c;
        return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), _locale));
    }
    char32_t Upper(char32_t c) const {
        if (_locale == static_cast<locale_t>(0))
            return c < 0x80 ? static_cast<char32_t>(std::toupper(static_cast<int>(c))) : c;
        return static_cast<char32_t>(towupper_l(static_cast<wint_t>(c), _locale));
    }

private:
    locale_t _locale;
};

const CaseMapping& Cases() {
    // Created on the first call, which the language makes thread-safe, and kept until the program
    // ends.
    static const CaseMapping mapping;
    return mapping;
}

}  // namespace

InputSymbolsValidator::InputSymbolsValidator(std::string symbolsFile)
    : _symbolsFile(std::move(symbolsFile)) {}

void InputSymbolsValidator::BuildSymbolsSet() {
    const CaseMapping& cases = Cases();
    // Every decoded code point is admitted, including spaces and line breaks in the text, so a
    // trailing newline there makes the newline an allowed character.
    for (const char32_t c : DecodeUtf8(_symbolsFile)) {
        _symbolsSet.insert(c);
        _symbolsSet.insert(cases.Lower(c));
        _symbolsSet.insert(cases.Upper(c));
    }
    _built = true;
}

char32_t InputSymbolsValidator::Validate(std::string& text, int& pos, char32_t ch) {
    if (!_built) BuildSymbolsSet();
    return _symbolsSet.contains(ch) ? ch : U'\0';
}

}  // namespace Utils::InputValidation
