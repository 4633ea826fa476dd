#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The separators a device writes numbers with. Engine::Format writes the invariant form ('.' decimal, ','
// group); Localize turns such a number into this culture's. The device's culture comes from LC_ALL,
// LC_NUMERIC or LANG (the first set) by language; settable for tests. Thread-safe.
class NumberCulture {
public:
    NumberCulture() = default;
    NumberCulture(std::string decimalSeparator, std::string groupSeparator)
        : _decimalSeparator(std::move(decimalSeparator)), _groupSeparator(std::move(groupSeparator)) {}

    const std::string& NumberDecimalSeparator() const { return _decimalSeparator; }
    const std::string& NumberGroupSeparator() const { return _groupSeparator; }

    // A number written by Engine::Format in the invariant culture, with this culture's separators.
    std::string Localize(std::string_view invariantNumber) const;

    static NumberCulture Invariant() { return {}; }
    // By the locale name's language ("de_DE.UTF-8", "ru-RU"); "C", "POSIX" and unknown names: invariant.
    static NumberCulture ForLocale(std::string_view locale);

    static NumberCulture Current();
    static void SetCurrent(NumberCulture culture);
    // Forgets a culture set, so the next Current() reads the device again.
    static void ResetCurrent();

private:
    std::string _decimalSeparator = ".";
    std::string _groupSeparator = ",";
};

}  // namespace Engine
