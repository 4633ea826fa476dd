/*
 * Turns numbers written with '.' and ',' into the form a device's language uses, by mapping a
 * locale name to a language and looking that up in a table of decimal-comma cultures. The
 * process-wide current culture is an optional behind one mutex: empty until first asked for, then
 * filled from the environment and kept until it is replaced or reset.
 */
#include "Engine/NumberCulture.h"

#include <cstdlib>
#include <mutex>
#include <optional>

#include "Engine/SystemInfo.h"

namespace Engine {

namespace {

// The languages whose numbers use a decimal comma, with their group separator; the others write the
// invariant form.
struct CommaCulture {
    SystemLanguage language;
    const char* group;
};

constexpr const char* Dot = ".";
constexpr const char* NoBreakSpace = "\u00A0";

constexpr CommaCulture CommaCultures[] = {
    {SystemLanguage::Afrikaans, NoBreakSpace},
    {SystemLanguage::Basque, Dot},
    {SystemLanguage::Belarusian, NoBreakSpace},
    {SystemLanguage::Bulgarian, NoBreakSpace},
    {SystemLanguage::Catalan, Dot},
    {SystemLanguage::Czech, NoBreakSpace},
    {SystemLanguage::Danish, Dot},
    {SystemLanguage::Dutch, Dot},
    {SystemLanguage::Estonian, NoBreakSpace},
    {SystemLanguage::Faroese, Dot},
    {SystemLanguage::Finnish, NoBreakSpace},
    {SystemLanguage::French, NoBreakSpace},
    {SystemLanguage::German, Dot},
    {SystemLanguage::Greek, Dot},
    {SystemLanguage::Hungarian, NoBreakSpace},
    {SystemLanguage::Icelandic, Dot},
    {SystemLanguage::Indonesian, Dot},
    {SystemLanguage::Italian, Dot},
    {SystemLanguage::Latvian, NoBreakSpace},
    {SystemLanguage::Lithuanian, NoBreakSpace},
    {SystemLanguage::Norwegian, NoBreakSpace},
    {SystemLanguage::Polish, NoBreakSpace},
    {SystemLanguage::Portuguese, Dot},
    {SystemLanguage::Romanian, Dot},
    {SystemLanguage::Russian, NoBreakSpace},
    {SystemLanguage::SerboCroatian, Dot},
    {SystemLanguage::Slovak, NoBreakSpace},
    {SystemLanguage::Slovenian, Dot},
    {SystemLanguage::Spanish, Dot},
    {SystemLanguage::Swedish, NoBreakSpace},
    {SystemLanguage::Turkish, Dot},
    {SystemLanguage::Ukrainian, NoBreakSpace},
    {SystemLanguage::Vietnamese, Dot},
};

// The mutex and the slot are function-local statics, so they are built on first use and also work
// when called from another file's static initialiser.
std::mutex& CurrentMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<NumberCulture>& CurrentSlot() {
    static std::optional<NumberCulture> current;
    return current;
}

// A variable that is set but empty counts as unset, so the search goes on to the next name. With
// none set the result is empty.
std::string DeviceLocale() {
    for (const char* name : {"LC_ALL", "LC_NUMERIC", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

}  // namespace

// One pass over the input, because two replacements in a row would undo each other: with German
// separators "1,234.5" becomes "1.234,5", while replacing ',' first and '.' second would also turn
// the new '.' into ','. Signs, digits and exponents pass through unchanged.
std::string NumberCulture::Localize(std::string_view invariantNumber) const {
    std::string out;
    out.reserve(invariantNumber.size());
    for (char c : invariantNumber) {
        if (c == '.') {
            out += _decimalSeparator;
        } else if (c == ',') {
            out += _groupSeparator;
        } else {
            out += c;
        }
    }
    return out;
}

NumberCulture NumberCulture::ForLocale(std::string_view locale) {
    const auto language = SystemLanguageFromLocale(locale);
    for (const auto& culture : CommaCultures)
        if (culture.language == language) return NumberCulture(",", culture.group);
    return Invariant();
}

// Returns a copy, since a reference into the slot could be changed by SetCurrent once the lock is
// released.
NumberCulture NumberCulture::Current() {
    std::lock_guard lock(CurrentMutex());
    auto& current = CurrentSlot();
    if (!current) current = ForLocale(DeviceLocale());
    return *current;
}

void NumberCulture::SetCurrent(NumberCulture culture) {
    std::lock_guard lock(CurrentMutex());
    CurrentSlot() = std::move(culture);
}

void NumberCulture::ResetCurrent() {
    std::lock_guard lock(CurrentMutex());
    CurrentSlot().reset();
}

}  // namespace Engine
