/*
 * Finds the code of the device language by using the enumeration's value as an index into a
 * constant table. The table's order must therefore follow the enumeration: an entry inserted or
 * removed shifts every code after it.
 */
#include "Utils/LanguageUtils.h"

#include <cctype>
#include <iterator>
#include <string_view>

#include "Engine/SystemInfo.h"

namespace Utils {

namespace {

// Indexed by the value of the engine's language enumeration.
constexpr std::string_view Codes[] = {
    "AF", "AR", "EU", "BY", "BG", "CA", "ZH", "CS", "DA", "NL", "EN", "ET", "FO", "FI",
    "FR", "DE", "EL", "IW", "HU", "IS", "IN", "IT", "JA", "KO", "LV", "LT", "NO", "PL",
    "PT", "RO", "RU", "SH", "SK", "SL", "ES", "SV", "TH", "TR", "UK", "VI",
};

std::string Get2LetterISOCode(Engine::SystemLanguage language) {
    const auto index = static_cast<int>(language);
    std::string_view code = "EN";
    // With 40 entries, indexes 0 to 39 are looked up; -1 or 40 keeps "EN".
    if (index >= 0 && index < static_cast<int>(std::size(Codes))) code = Codes[index];
    std::string lower;
    for (const char c : code) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return lower;
}

}  // namespace

std::string LanguageUtils::Get2LetterISOCodeFromSystemLanguage() {
    return Get2LetterISOCode(Engine::SystemInfo::Language());
}

}  // namespace Utils
