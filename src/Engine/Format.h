#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

// One argument of a composite format, as the formatter sees it.
class FormatArg {
public:
    enum class Kind { Signed, Unsigned, Float, Double, Bool, Text };

    static FormatArg Signed(std::int64_t v, int bits) {
        FormatArg a(Kind::Signed);
        a._signed = v;
        a._bits = bits;
        return a;
    }
    static FormatArg Unsigned(std::uint64_t v, int bits) {
        FormatArg a(Kind::Unsigned);
        a._unsigned = v;
        a._bits = bits;
        return a;
    }
    static FormatArg Float(float v) {
        FormatArg a(Kind::Float);
        a._double = v;
        return a;
    }
    static FormatArg Double(double v) {
        FormatArg a(Kind::Double);
        a._double = v;
        return a;
    }
    static FormatArg Bool(bool v) {
        FormatArg a(Kind::Bool);
        a._bool = v;
        return a;
    }
    // Refers to text that outlives the Format call.
    static FormatArg View(std::string_view v) {
        FormatArg a(Kind::Text);
        a._view = v;
        return a;
    }
    static FormatArg Owned(std::string v) {
        FormatArg a(Kind::Text);
        a._owned = std::move(v);
        a._owns = true;
        return a;
    }

    Kind GetKind() const { return _kind; }
    std::int64_t SignedValue() const { return _signed; }
    std::uint64_t UnsignedValue() const { return _unsigned; }
    double DoubleValue() const { return _double; }
    bool BoolValue() const { return _bool; }
    int Bits() const { return _bits; }
    std::string_view Text() const { return _owns ? std::string_view(_owned) : _view; }

private:
    explicit FormatArg(Kind kind) : _kind(kind) {}

    Kind _kind;
    std::int64_t _signed = 0;
    std::uint64_t _unsigned = 0;
    double _double = 0;
    bool _bool = false;
    int _bits = 0;
    bool _owns = false;
    std::string_view _view;
    std::string _owned;
};

namespace Detail {

template <class T>
concept HasMemberToString = requires(const T& v) {
    std::string(v.ToString());
};

template <class T>
concept HasFreeToString = requires(const T& v) {
    std::string(ToString(v));
};

}  // namespace Detail

// How a value of type T is written: numbers and bools natively, texts as they are, then a ToString()
// member, then a free ToString(x) found by argument-dependent lookup, then an enum's underlying number.
template <class T>
FormatArg MakeFormatArg(const T& value) {
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, bool>) {
        return FormatArg::Bool(value);
    } else if constexpr (std::is_same_v<U, char>) {
        return FormatArg::Owned(std::string(1, value));
    } else if constexpr (std::is_integral_v<U> && std::is_signed_v<U>) {
        return FormatArg::Signed(static_cast<std::int64_t>(value), static_cast<int>(sizeof(U) * 8));
    } else if constexpr (std::is_integral_v<U>) {
        return FormatArg::Unsigned(static_cast<std::uint64_t>(value), static_cast<int>(sizeof(U) * 8));
    } else if constexpr (std::is_same_v<U, float>) {
        return FormatArg::Float(value);
    } else if constexpr (std::is_floating_point_v<U>) {
        return FormatArg::Double(static_cast<double>(value));
    } else if constexpr (std::is_same_v<U, const char*> || std::is_same_v<U, char*>) {
        return FormatArg::View(value ? std::string_view(value) : std::string_view());
    } else if constexpr (std::is_convertible_v<const U&, std::string_view>) {
        return FormatArg::View(std::string_view(value));
    } else if constexpr (Detail::HasMemberToString<U>) {
        return FormatArg::Owned(std::string(value.ToString()));
    } else if constexpr (Detail::HasFreeToString<U>) {
        return FormatArg::Owned(std::string(ToString(value)));
    } else if constexpr (std::is_enum_v<U>) {
        return MakeFormatArg(static_cast<std::underlying_type_t<U>>(value));
    } else {
        static_assert(sizeof(U) == 0, "Engine::Format: no way to write this type; give it a ToString()");
    }
}

// Composite formatting of the system's message texts: "{index[,alignment][:format]}", "{{" and "}}" for
// braces. Numbers use the invariant culture: standard formats F, N, D, X, E, G, R, P and custom ones such as
// "0.0", "0.##", "00", "#,##0", "0%". Rounding is half away from zero on the shortest decimal text of the
// value (so "F2" of 2.345 is "2.35"). Bools are "True"/"False"; floats and doubles without a format are
// written shortest round-trip. A bad format string or an index past the arguments throws
// std::invalid_argument.
std::string FormatList(std::string_view format, const FormatArg* args, std::size_t count);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    if constexpr (sizeof...(Args) == 0) {
        return FormatList(format, nullptr, 0);
    } else {
        const FormatArg list[] = {MakeFormatArg(args)...};
        return FormatList(format, list, sizeof...(Args));
    }
}

// One value with a format string, as C#'s value.ToString(format): FormatValue(0.5f, "0.##") == "0.5".
std::string FormatArgValue(const FormatArg& arg, std::string_view formatString);

template <class T>
std::string FormatValue(const T& value, std::string_view formatString = {}) {
    return FormatArgValue(MakeFormatArg(value), formatString);
}

}  // namespace Engine
