/*
 * Formats numbers, booleans and text in the style of C# composite format strings. FormatList walks
 * the template, copies literal text and hands each "{index,alignment:spec}" item to
 * FormatArgValue, whose result it pads. Except for hexadecimal output, a number is first turned
 * into a Decimal, a digit string with a decimal scale, and all rounding works on those digits. One
 * letter plus optional digits selects a standard format; other specs are walked as a custom
 * pattern. Malformed templates and unknown format letters end in std::invalid_argument.
 */
#include "Engine/Format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace Engine {

namespace {

[[noreturn]] void Fail(std::string_view what, std::string_view format) {
    throw std::invalid_argument(std::string(what) + " in format \"" + std::string(format) + "\"");
}

// A number as decimal digits: value = 0.d1d2d3... x 10^scale. No leading or trailing zeros in digits;
// empty digits is zero.
struct Decimal {
    bool negative = false;
    std::string digits;
    int scale = 0;

    bool IsZero() const { return digits.empty(); }
    // Positions outside the stored digits read as '0', which supplies leading and trailing zeros:
    // with digits "5" and scale 2 (fifty), Digit(1) is '0'.
    char Digit(int i) const { return i >= 0 && i < static_cast<int>(digits.size()) ? digits[i] : '0'; }
};

// Restores the form the other functions rely on. Leading zeros lower the scale, trailing ones do
// not: "0120" with scale 4 becomes "12" with scale 3. A value with no digits left becomes plain
// zero and loses its sign, so a small negative that rounds away prints without a minus.
void Trim(Decimal& d) {
    const auto first = d.digits.find_first_not_of('0');
    if (first == std::string::npos) {
        d.digits.clear();
        d.scale = 0;
        d.negative = false;
        return;
    }
    d.scale -= static_cast<int>(first);
    d.digits.erase(0, first);
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
}

Decimal FromUnsigned(std::uint64_t magnitude, bool negative) {
    Decimal d;
    d.negative = negative;
    d.digits = std::to_string(magnitude);
    d.scale = static_cast<int>(d.digits.size());
    Trim(d);
    return d;
}

// The shortest digits that read back as the same value (float digits for a float).
template <class T>
Decimal FromFloating(T value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));
    Decimal d;
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') {
        d.negative = true;
        ++i;
    }
    // The value must be finite: NaN and infinity print without an 'e', and the parsing below
    // depends on finding one. FormatNumber deals with them first.
    const auto e = text.find('e');
    for (; i < e; ++i) {
        if (text[i] != '.') d.digits += text[i];
    }
    int exponent = 0;
    // from_chars does not accept a leading plus, so it is stepped over.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    // Scientific text has one digit before the point, a Decimal none: 125 prints as 1.25e+02 and
    // becomes "125" with scale 3.
    d.scale = exponent + 1;
    Trim(d);
    return d;
}

Decimal ToDecimal(const FormatArg& arg) {
    switch (arg.GetKind()) {
        case FormatArg::Kind::Signed: {
            const auto v = arg.SignedValue();
            // Negated in unsigned arithmetic because the most negative signed value has no
            // positive counterpart; -5 gives 5 this way.
            const auto magnitude = v < 0 ? ~static_cast<std::uint64_t>(v) + 1 : static_cast<std::uint64_t>(v);
            return FromUnsigned(magnitude, v < 0);
        }
        case FormatArg::Kind::Unsigned:
            return FromUnsigned(arg.UnsignedValue(), false);
        case FormatArg::Kind::Float:
            // Back to float, so that 0.1f gives the digit "1" and not the long expansion of its
            // double value.
            return FromFloating(static_cast<float>(arg.DoubleValue()));
        default:
            return FromFloating(arg.DoubleValue());
    }
}

// Keeps `position` digits counted from the first, rounding half away from zero.
void RoundTo(Decimal& d, int position) {
    if (d.IsZero()) return;
    // The value lies wholly below the last kept place, by at least one more digit: 0.004 to one
    // decimal has position -2 + 1 = -1 and becomes zero.
    if (position < 0) {
        d.digits.clear();
    } else if (position < static_cast<int>(d.digits.size())) {
        const bool up = d.digits[position] >= '5';
        d.digits.resize(position);
        if (up) {
            // Carries through the nines: 99.96 at position 3 goes from "999" to "000", gets a '1'
            // in front and scale 3, and is trimmed to "1", which is 100. At position 0 no digit is
            // left and the '1' stands alone: 0.6 becomes 1.
            int i = position - 1;
            while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
            if (i >= 0) {
                ++d.digits[i];
            } else {
                d.digits.insert(d.digits.begin(), '1');
                ++d.scale;
            }
        }
    }
    Trim(d);
}

bool IsInteger(const FormatArg& arg) {
    return arg.GetKind() == FormatArg::Kind::Signed || arg.GetKind() == FormatArg::Kind::Unsigned;
}

void AppendGrouped(std::string& out, std::string_view integerDigits, bool group) {
    for (std::size_t i = 0; i < integerDigits.size(); ++i) {
        // A comma goes in where the digits still to come are a multiple of three: "1234567" gets
        // one before index 1 and index 4.
        if (group && i > 0 && (integerDigits.size() - i) % 3 == 0) out += ',';
        out += integerDigits[i];
    }
}

std::string Fixed(Decimal d, int decimals, bool group) {
    // The digits to keep are those before the point plus the decimals: 3.14159 has scale 1, so two
    // decimals keep three digits. Rounding may raise d.scale, so it has to come before the loops
    // that read it.
    RoundTo(d, d.scale + decimals);
    std::string out;
    if (d.negative && !d.IsZero()) out += '-';
    std::string integerDigits;
    for (int i = 0; i < d.scale; ++i) integerDigits += d.Digit(i);
    if (integerDigits.empty()) integerDigits = "0";
    AppendGrouped(out, integerDigits, group);
    if (decimals > 0) {
        out += '.';
        for (int i = 0; i < decimals; ++i) out += d.Digit(d.scale + i);
    }
    return out;
}

void AppendExponent(std::string& out, int exponent, int minDigits, bool plusSign) {
    if (exponent < 0)
        out += '-';
    else if (plusSign)
        out += '+';
    std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

std::string Scientific(Decimal d, int decimals, char e) {
    RoundTo(d, decimals + 1);
    std::string out;
    if (d.negative && !d.IsZero()) out += '-';
    out += d.Digit(0);
    if (decimals > 0) {
        out += '.';
        for (int i = 1; i <= decimals; ++i) out += d.Digit(i);
    }
    out += e;
    AppendExponent(out, d.IsZero() ? 0 : d.scale - 1, 3, true);
    return out;
}

// Significant digits without trailing zeros, switching to "E+XX" when the exponent is out of range.
std::string General(Decimal d, int maxDigits, char e) {
    RoundTo(d, maxDigits);
    if (d.IsZero()) return "0";
    std::string out;
    if (d.negative) out += '-';
    const int size = static_cast<int>(d.digits.size());
    // The plain form reaches down to 0.0001 (scale -3); 0.00001 has scale -4 and prints as
    // "1E-05". At the top, a number with more integer digits than maxDigits switches too.
    if (d.scale > maxDigits || d.scale < -3) {
        out += d.digits[0];
        if (size > 1) {
            out += '.';
            out.append(d.digits, 1);
        }
        out += e;
        AppendExponent(out, d.scale - 1, 2, true);
    } else if (d.scale <= 0) {
        out += "0.";
        out.append(-d.scale, '0');
        out += d.digits;
    } else {
        for (int i = 0; i < d.scale; ++i) out += d.Digit(i);
        if (size > d.scale) {
            out += '.';
            out.append(d.digits, d.scale);
        }
    }
    return out;
}

std::string Hex(const FormatArg& arg, int minDigits, bool upper) {
    std::uint64_t bits = arg.GetKind() == FormatArg::Kind::Signed
                             ? static_cast<std::uint64_t>(arg.SignedValue())
                             : arg.UnsignedValue();
    // Drops the sign extension, so an 8-bit -1 prints as "FF". The test is needed because shifting
    // a 64-bit value by 64 is undefined.
    if (arg.Bits() < 64)
        bits &= (std::uint64_t{1} << arg.Bits()) - 1;  // two's complement at the type's width
    const char* alphabet = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    std::string out;
    do {
        out.insert(out.begin(), alphabet[bits & 0xF]);
        bits >>= 4;
    } while (bits != 0);
    if (static_cast<int>(out.size()) < minDigits) out.insert(0, minDigits - out.size(), '0');
    return out;
}

std::string Standard(const FormatArg& arg, char letter, int precision, std::string_view format) {
    const bool integer = IsInteger(arg);
    const char upper = static_cast<char>(letter & ~0x20);
    switch (upper) {
        case 'D': {
            if (!integer) Fail("D needs an integer", format);
            Decimal d = ToDecimal(arg);
            std::string digits = d.IsZero() ? "0" : Fixed(d, 0, false);
            // The sign is taken off before padding because the precision counts digits alone: -5
            // with D3 is "-005".
            const bool negative = !digits.empty() && digits[0] == '-';
            if (negative) digits.erase(0, 1);
            if (static_cast<int>(digits.size()) < precision) digits.insert(0, precision - digits.size(), '0');
            return negative ? "-" + digits : digits;
        }
        case 'X':
            if (!integer) Fail("X needs an integer", format);
            return Hex(arg, precision, letter == 'X');
        case 'F':
            return Fixed(ToDecimal(arg), precision < 0 ? 2 : precision, false);
        case 'N':
            return Fixed(ToDecimal(arg), precision < 0 ? 2 : precision, true);
        case 'P': {
            Decimal d = ToDecimal(arg);
            // Two more places of scale multiply by 100 without arithmetic: 0.125 prints as "12.50
            // %".
            if (!d.IsZero()) d.scale += 2;
            return Fixed(d, precision < 0 ? 2 : precision, true) + " %";
        }
        case 'E':
            return Scientific(ToDecimal(arg), precision < 0 ? 6 : precision, letter == 'e' ? 'e' : 'E');
        case 'G':
        case 'R': {
            Decimal d = ToDecimal(arg);
            const char e = letter == 'g' || letter == 'r' ? 'e' : 'E';
            if (precision > 0 && upper == 'G') return General(d, precision, e);
            // Every integer digit counts, trailing zeros included: 50 is "50", not "5E+01".
            if (integer) return General(d, std::max({static_cast<int>(d.digits.size()), d.scale, 1}), e);
            // The least width before the exponent form sets in: a float 1000000 has scale 7 and
            // stays plain, 10000000 has scale 8 and prints as "1E+07". More digits are kept when
            // the value needs them.
            const int floor = arg.GetKind() == FormatArg::Kind::Float ? 7 : 15;
            return General(d, std::max(static_cast<int>(d.digits.size()), floor), e);
        }
        default:
            Fail("unknown standard format", format);
    }
}

// Splits a custom format at ';' into its positive, negative and zero sections.
std::vector<std::string_view> Sections(std::string_view format) {
    std::vector<std::string_view> sections;
    std::size_t start = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // Escapes and quoted text are stepped over so that a ';' inside them does not split; an
        // unclosed quote runs to the end.
        if (c == '\\') {
            ++i;
        } else if (c == '\'' || c == '"') {
            const auto end = format.find(c, i + 1);
            i = end == std::string_view::npos ? format.size() : end;
        } else if (c == ';') {
            sections.push_back(format.substr(start, i - start));
            start = i + 1;
        }
    }
    sections.push_back(format.substr(start));
    return sections;
}

// Tells an exponent mark from a literal letter: "E0", "E+0" and "E-0" count, "E" alone does not.
// Both passes of Custom ask it, so they agree on what is a mark.
bool ExponentAt(std::string_view section, std::size_t i) {
    if (i + 1 >= section.size()) return false;
    const char next = section[i + 1];
    if (next == '0') return true;
    return (next == '+' || next == '-') && i + 2 < section.size() && section[i + 2] == '0';
}

// Custom numeric formats, written the way the C# runtime walks them: '0' and '#' placeholders, the first '.',
// ',' as group separator (or, right before the point, a division by 1000), '%' and '‰' scaling, "E+0"
// exponents, quoted literals and backslash escapes.
std::string Custom(const FormatArg& arg, std::string_view format) {
    Decimal number = ToDecimal(arg);
    const auto sections = Sections(format);
    std::size_t sectionIndex = 0;
    // A missing or empty section falls back to the first. The negative section takes over the
    // sign: "0;(0)" prints -5 as "(5)".
    if (number.IsZero() && sections.size() >= 3 && !sections[2].empty())
        sectionIndex = 2;
    else if (number.negative && sections.size() >= 2 && !sections[1].empty())
        sectionIndex = 1;
    const std::string_view section = sections[sectionIndex];

    // The first pass only measures the pattern. decimalPos is the number of placeholders before
    // the point, firstDigit the index of the first '0' and lastDigit the count up to the last '0'.
    // For "#,##0.00" that is 4, 3 and 6.
    int digitCount = 0, decimalPos = -1, firstDigit = std::numeric_limits<int>::max(), lastDigit = 0;
    int scaleAdjust = 0, thousandPos = -1, thousandCount = 0;
    bool thousandSeps = false, scientific = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        const char c = section[i];
        switch (c) {
            case '#':
                ++digitCount;
                break;
            case '0':
                if (firstDigit == std::numeric_limits<int>::max()) firstDigit = digitCount;
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
                // A comma counts only after a placeholder and before the point. Commas in a row
                // share one position and add up, as in "0,,"; a comma at a new position means that
                // the earlier one was a group separator.
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%':
                scaleAdjust += 2;
                break;
            case '\\':
                ++i;
                break;
            case '\'':
            case '"': {
                const auto end = section.find(c, i + 1);
                i = end == std::string_view::npos ? section.size() : end;
                break;
            }
            case 'E':
            case 'e':
                if (ExponentAt(section, i)) {
                    scientific = true;
                    ++i;
                    if (section[i] == '+' || section[i] == '-') ++i;
                    while (i + 1 < section.size() && section[i + 1] == '0') ++i;
                }
                break;
            default:
                if (static_cast<unsigned char>(c) == 0xE2 && section.substr(i, 3) == "\u2030") {
                    scaleAdjust += 3;
                    i += 2;
                }
                break;
        }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
        // Commas right before the point each divide by 1000: in "0,," they lower the scale by 6,
        // so 1234567 prints as "1".
        if (thousandPos == decimalPos)
            scaleAdjust -= thousandCount * 3;
        else
            thousandSeps = true;
    }

    if (!number.IsZero()) {
        number.scale += scaleAdjust;
        // Keeps the integer digits plus the pattern's decimals: 1234.567 with "#,##0.00" keeps 4 +
        // 6 - 4 = 6 digits, "123457".
        RoundTo(number, scientific ? digitCount : number.scale + digitCount - decimalPos);
    }
    // From here on both are positions relative to the point: "#,##0.00" gives 1, so one integer
    // digit is forced, and -2, so two decimals are.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos, adjust;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        const int scale = number.IsZero() ? 0 : number.scale;
        // digPos counts down the places before the point and goes to zero or below after it.
        // adjust is the surplus of integer digits over placeholders; when negative, that many
        // leading placeholders have no digit of their own.
        digPos = scale > decimalPos ? scale : decimalPos;
        adjust = scale - decimalPos;
    }

    std::string out;
    if (number.negative && !number.IsZero() && sectionIndex == 0) out += '-';
    std::size_t dig = 0;
    const auto hasDigit = [&] { return dig < number.digits.size(); };
    const auto putDigit = [&](char ch) {
        out += ch;
        // The comma follows a digit when a multiple of three places remains before the point:
        // 1234.57 starts at digPos 4, so it comes after the '1' and gives "1,234.57".
        if (thousandSeps && digPos > 1 && (digPos - 1) % 3 == 0) out += ',';
    };
    bool decimalWritten = false;
    for (std::size_t i = 0; i < section.size(); ++i) {
        char c = section[i];
        if (adjust > 0 && (c == '#' || c == '0' || c == '.')) {
            // Integer digits beyond the placeholders go before the first one.
            while (adjust > 0) {
                putDigit(hasDigit() ? number.digits[dig++] : '0');
                --digPos;
                --adjust;
            }
        }
        switch (c) {
            case '#':
            case '0': {
                char ch = 0;
                if (adjust < 0) {
                    ++adjust;
                    // 5 with "000" has adjust -2 and firstDigit 3, so both empty places print '0'
                    // and the result is "005"; with "##0" firstDigit is 1 and they print nothing.
                    ch = digPos <= firstDigit ? '0' : 0;
                } else {
                    // Once the digits run out, zeros go on as far as the last '0' placeholder: 1.5
                    // with "0.00#" prints "1.50".
                    ch = hasDigit() ? number.digits[dig++] : (digPos > lastDigit ? '0' : 0);
                }
                if (ch != 0) putDigit(ch);
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // Left out when no decimal would follow: 3 with "0.##" prints "3".
                if (lastDigit < 0 || (decimalPos < digitCount && hasDigit())) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case ',':
                break;
            case '\\':
                if (i + 1 < section.size()) out += section[++i];
                break;
            case '\'':
            case '"': {
                const auto end = section.find(c, i + 1);
                const auto stop = end == std::string_view::npos ? section.size() : end;
                out.append(section.substr(i + 1, stop - i - 1));
                i = stop;
                break;
            }
            case 'E':
            case 'e':
                if (scientific && ExponentAt(section, i)) {
                    out += c;
                    ++i;
                    bool plus = false;
                    if (section[i] == '+' || section[i] == '-') {
                        plus = section[i] == '+';
                        ++i;
                    }
                    int zeros = 1;
                    while (i + 1 < section.size() && section[i + 1] == '0') {
                        ++zeros;
                        ++i;
                    }
                    // The digits before the point are taken off the exponent: 1234 with "0.0E+0"
                    // has scale 4 and decimalPos 1, giving "1.2E+3".
                    AppendExponent(out, number.IsZero() ? 0 : number.scale - decimalPos, zeros, plus);
                } else {
                    out += c;
                }
                break;
            default:
                out += c;
                break;
        }
    }
    return out;
}

std::string FormatNumber(const FormatArg& arg, std::string_view format) {
    if (!IsInteger(arg)) {
        const double v = arg.DoubleValue();
        if (std::isnan(v)) return "NaN";
        if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
    }
    if (format.empty()) return Standard(arg, 'G', -1, format);
    const char letter = format[0];
    const bool isLetter = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
    const auto rest = format.substr(1);
    // Nine digits at most, so the precision fits an int. A lone letter counts as a standard
    // format, so an unknown one throws instead of being printed.
    const bool digitsOnly =
        rest.size() <= 9 && rest.find_first_not_of("0123456789") == std::string_view::npos;
    if (isLetter && digitsOnly) {
        int precision = -1;
        if (!rest.empty()) std::from_chars(rest.data(), rest.data() + rest.size(), precision);
        return Standard(arg, letter, precision, format);
    }
    return Custom(arg, format);
}

void AppendAligned(std::string& out, std::string_view text, int alignment) {
    const auto width = static_cast<std::size_t>(alignment < 0 ? -alignment : alignment);
    const std::size_t pad = width > text.size() ? width - text.size() : 0;
    if (alignment > 0) out.append(pad, ' ');
    out += text;
    if (alignment < 0) out.append(pad, ' ');
}

}  // namespace

std::string FormatArgValue(const FormatArg& arg, std::string_view formatString) {
    switch (arg.GetKind()) {
        case FormatArg::Kind::Bool:
            return arg.BoolValue() ? "True" : "False";
        case FormatArg::Kind::Text:
            return std::string(arg.Text());
        default:
            return FormatNumber(arg, formatString);
    }
}

std::string FormatList(std::string_view format, const FormatArg* args, std::size_t count) {
    std::string out;
    out.reserve(format.size() + count * 8);
    std::size_t i = 0;
    const auto parseNumber = [&](int limit) {
        if (i >= format.size() || format[i] < '0' || format[i] > '9') Fail("expected a number", format);
        long value = 0;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
            value = value * 10 + (format[i] - '0');
            // Checked at every digit, so the value cannot overflow however long the number is.
            if (value > limit) Fail("number too large", format);
            ++i;
        }
        return static_cast<int>(value);
    };
    const auto skipSpaces = [&] {
        while (i < format.size() && format[i] == ' ') ++i;
    };
    while (i < format.size()) {
        const char c = format[i];
        if (c == '}') {
            if (i + 1 < format.size() && format[i + 1] == '}') {
                out += '}';
                i += 2;
                continue;
            }
            Fail("unmatched '}'", format);
        }
        if (c != '{') {
            const auto next = format.find_first_of("{}", i);
            const auto stop = next == std::string_view::npos ? format.size() : next;
            out.append(format.substr(i, stop - i));
            i = stop;
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        ++i;
        const int index = parseNumber(1'000'000);
        skipSpaces();
        int alignment = 0;
        if (i < format.size() && format[i] == ',') {
            ++i;
            skipSpaces();
            bool left = false;
            if (i < format.size() && format[i] == '-') {
                left = true;
                ++i;
            }
            alignment = parseNumber(1'000'000);
            if (left) alignment = -alignment;
            skipSpaces();
        }
        std::string_view spec;
        if (i < format.size() && format[i] == ':') {
            // The first brace of either kind ends the spec, so a spec cannot contain one, not even
            // in quotes.
            const auto close = format.find_first_of("{}", i + 1);
            if (close == std::string_view::npos || format[close] != '}')
                Fail("unterminated format item", format);
            spec = format.substr(i + 1, close - i - 1);
            i = close;
        }
        if (i >= format.size() || format[i] != '}') Fail("unterminated format item", format);
        ++i;
        if (static_cast<std::size_t>(index) >= count) {
            Fail("index " + std::to_string(index) + " past the " + std::to_string(count) + " arguments",
                 format);
        }
        // "{0,-6:F1}" with 2.5 gives "2.5" and three spaces.
        const std::string text = FormatArgValue(args[index], spec);
        AppendAligned(out, text, alignment);
    }
    return out;
}

}  // namespace Engine
