/*
 * Turns the saved account into one JSON object and back, and passes each change of an observed
 * value on to OnDataChanged. FromJson checks the nesting, parses, then takes each known key
 * through a type or range check into its setter; a bad value throws before any save is handed out.
 * The attempt date is held as ticks but stored as text, so both directions split it into whole
 * days and the rest of the day, and the civil-date helpers convert the days. The helpers count
 * from 1970 and the ticks from year 1, hence the shift by DaysToUnixEpoch.
 */
#include "Meta/AccountManager/Saves/AccountSaveData.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "Network/GameShared/Static/Core/JsonNesting.h"

namespace Meta::AccountManager::Saves {

namespace {

using Json = nlohmann::ordered_json;

// One tick is 100 ns. The constant is 64-bit so that the product below, 864,000,000,000 ticks a
// day, is computed in 64 bits as well.
constexpr std::int64_t TicksPerSecond = 10'000'000;
constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t DaysToUnixEpoch = 719'162;

// Days since 1970-01-01 of a civil date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // January and February count as the last months of the year before, which puts a leap day at
    // the very end of the shifted year. 2024-02-29 becomes year 2023: era 5, yoe 23, doy 365, doe
    // 8765, and the result is 730485 + 8765 - 719468 = 19782.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // Months run from March = 0 to February = 11. The -3 wraps in unsigned arithmetic and still
    // gives m - 3. The factor 153 / 5 follows the 31 and 30 day pattern that repeats every five
    // months from March.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, std::int64_t& y, unsigned& m, unsigned& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const auto doe = static_cast<unsigned>(z - era * 146097);
    // Takes the leap days out before dividing by 365. The last term matters on the final day of an
    // era alone: for doe 146096, (146096 - 100 + 4 - 1) / 365 is 399, where without the 1 it would
    // be 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // The March-based month again. Day 19782 arrives here with yoe 23 and doy 365, so mp is 11, d
    // is 365 - 337 + 1 = 29 and m is 2; January and February then add the year back, giving
    // 2024-02-29.
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2);
}

// The month must already be 1 to 12, because it indexes the array. 2000 and 2024 have a 29
// February, 1900 and 2023 do not.
bool DaysInMonthAllow(std::int64_t y, unsigned m, unsigned d) {
    static constexpr std::array<unsigned, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    const unsigned last = m == 2 && leap ? 29u : days[m - 1];
    return d >= 1 && d <= last;
}

// Reads exactly count digits at text[at].
bool Digits(const std::string& text, std::size_t at, std::size_t count, std::int64_t& value) {
    // On false, value may be untouched or hold only the leading digits, so it counts only after
    // true. Signs and spaces are refused like letters.
    if (at + count > text.size()) return false;
    value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    return true;
}

// A missing key gives nullptr, while a key that holds JSON null gives a pointer to that null
// value. The pointer refers into object, which must outlive its use.
const Json* Find(const Json& object, const char* key) {
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

// Names the key and the expected form but not the value found, since that value may be a secret.
[[noreturn]] void WrongType(const char* key, const char* expected) {
    throw AccountSaveParseError(std::string("account save key ") + key + " is not " + expected);
}

std::optional<std::string> NullableText(const Json& value, const char* key) {
    if (value.is_null()) return std::nullopt;
    if (!value.is_string()) WrongType(key, "a text or null");
    return value.get<std::string>();
}

// An integer from minimum to maximum; an unsigned number beyond the signed range is out of range too, not
// wrapped.
std::int64_t Integer(const Json& value, const char* key, std::int64_t minimum, std::int64_t maximum) {
    // Holds for signed and unsigned integers; 3.0 is parsed as a floating-point number and
    // refused.
    if (!value.is_number_integer()) WrongType(key, "an integer");
    // Decided on the unsigned value, before the conversion below: 18446744073709551615 would come
    // out of that as -1.
    const bool signedRange =
        !value.is_number_unsigned() || std::in_range<std::int64_t>(value.get<std::uint64_t>());
    const std::int64_t number = value.get<std::int64_t>();
    if (!signedRange || number < minimum || number > maximum)
        throw AccountSaveParseError(std::string("account save key ") + key + " is out of range");
    return number;
}

Json NullableJson(const std::optional<std::string>& text) {
    return text ? Json(*text) : Json(nullptr);
}

}  // namespace

// 42 is "0x" plus 40 digits. The x must be lower case, the digits may be in either case, and a
// mixed-case checksum is not verified.
bool AccountSaveData::IsWalletAddressShape(const std::string& address) {
    if (address.empty()) return true;
    if (address.size() != 42 || address[0] != '0' || address[1] != 'x') return false;
    return address.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string::npos;
}

std::string DateTimeTicksToText(std::int64_t ticks) {
    // Year 9999 is the last that fits the four-digit year of the text.
    constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999
    if (ticks < 0 || ticks > MaxTicks) throw std::out_of_range("date-time ticks out of range");
    const std::int64_t days = ticks / TicksPerDay;
    std::int64_t rest = ticks % TicksPerDay;
    std::int64_t year = 0;
    unsigned month = 0, day = 0;
    // Tick 0 gives day -719162, which converts to 0001-01-01.
    CivilFromDays(days - DaysToUnixEpoch, year, month, day);
    const std::int64_t fraction = rest % TicksPerSecond;
    rest /= TicksPerSecond;
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04lld-%02u-%02uT%02lld:%02lld:%02lld",
                  static_cast<long long>(year), month, day, static_cast<long long>(rest / 3600),
                  static_cast<long long>(rest / 60 % 60), static_cast<long long>(rest % 60));
    std::string text = buffer;
    if (fraction != 0) {
        // Padding to seven digits keeps the place value: 1,000 ticks become "0001000" and then
        // ".0001". As the fraction is not zero, a digit remains after the trailing zeros are cut.
        // 15,000,000 ticks give 0001-01-01T00:00:01.5.
        char digits[8];
        std::snprintf(digits, sizeof digits, "%07lld", static_cast<long long>(fraction));
        std::string tail = digits;
        while (!tail.empty() && tail.back() == '0') tail.pop_back();
        text += "." + tail;
    }
    return text;
}

std::int64_t DateTimeTicksFromText(const std::string& original) {
    std::string text = original;
    // The "Z" is dropped without any conversion, as ticks carry no time zone.
    if (!text.empty() && text.back() == 'Z') text.pop_back();
    std::int64_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // The length test comes first so that the fixed positions after it exist; 19 is the length of
    // the text without a fraction.
    const bool shape = text.size() >= 19 && Digits(text, 0, 4, year) && text[4] == '-' &&
                       Digits(text, 5, 2, month) && text[7] == '-' && Digits(text, 8, 2, day) &&
                       text[10] == 'T' && Digits(text, 11, 2, hour) && text[13] == ':' &&
                       Digits(text, 14, 2, minute) && text[16] == ':' && Digits(text, 17, 2, second);
    // The month is tested before DaysInMonthAllow uses it as an index. Hour 24 and second 60 are
    // refused.
    if (!shape || year < 1 || month < 1 || month > 12 ||
        !DaysInMonthAllow(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) || hour > 23 ||
        minute > 59 || second > 59)
        throw std::invalid_argument("not a date-time of the form yyyy-MM-ddTHH:mm:ss");
    std::int64_t fraction = 0;
    if (text.size() > 19) {
        // Leaves out the 19 characters and the dot, so a lone trailing dot gives 0 and is refused.
        // An eighth digit is refused too, not rounded.
        const std::size_t count = text.size() - 20;
        if (text[19] != '.' || count < 1 || count > 7 || !Digits(text, 20, count, fraction))
            throw std::invalid_argument("a date-time fraction has one to seven digits");
        // Scales to seven places: ".5" is read as 5 and becomes 5,000,000 ticks.
        for (std::size_t i = count; i < 7; ++i) fraction *= 10;
    }
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + DaysToUnixEpoch;
    return days * TicksPerDay + ((hour * 60 + minute) * 60 + second) * TicksPerSecond + fraction;
}

AccountSaveData::AccountSaveData() {
    // Captures this, which stays valid because the class cannot be copied. The subscriptions are
    // declared last in the class, so they are destroyed before the observables. A new observed
    // value needs a line here, or its changes do not reach OnDataChanged.
    auto changed = [this](const auto&) { OnDataChanged.Invoke(); };
    _subscriptions.push_back(_encryptedWords.OnValueChanged.Subscribe(changed));
    _subscriptions.push_back(_encryptedPrivateKey.OnValueChanged.Subscribe(changed));
    _subscriptions.push_back(_walletService.OnValueChanged.Subscribe(changed));
    _subscriptions.push_back(_loginMethod.OnValueChanged.Subscribe(changed));
    _subscriptions.push_back(_walletAddress.OnValueChanged.Subscribe(changed));
    _subscriptions.push_back(_isGuestAccount.OnValueChanged.Subscribe(changed));
    _subscriptions.push_back(_pinInputAttemptDate.OnValueChanged.Subscribe(changed));
    _subscriptions.push_back(_pinInputsCount.OnValueChanged.Subscribe(changed));
    _subscriptions.push_back(_refreshToken.OnValueChanged.Subscribe(changed));
    _subscriptions.push_back(_accessToken.OnValueChanged.Subscribe(changed));
}

std::string AccountSaveData::ToJson() const {
    // The ordered JSON type keeps insertion order, so the order of these assignments is the order
    // of keys in the text.
    Json json = Json::object();
    json["SaveEnviroment"] = NullableJson(SaveEnviroment);
    json["SaveVersion"] = NullableJson(SaveVersion);
    json["EncryptedWords"] = NullableJson(EncryptedWords());
    json["EncryptedPrivateKey"] = NullableJson(EncryptedPrivateKey());
    // Enumerations are stored by number, so renumbering a member would change the meaning of saves
    // already written.
    json["WalletService"] = static_cast<int>(WalletService());
    json["LoginMethod"] = static_cast<int>(LoginMethod());
    json["WalletAddress"] = NullableJson(WalletAddress());
    json["IsGuestAccount"] = IsGuestAccount();
    json["PinInputAttemptDate"] = DateTimeTicksToText(PinInputAttemptDate());
    json["PinInputsCount"] = PinInputsCount();
    json["RefreshToken"] = RefreshToken();
    json["AccessToken"] = AccessToken();
    return json.dump();
}

std::unique_ptr<AccountSaveData> AccountSaveData::FromJson(const std::string& text) {
    // Tested on the raw text, before the parser builds anything from it.
    if (GameShared::Static::Core::Json::NestsTooDeep(text))
        throw AccountSaveParseError("the account save nests deeper than " +
                                    std::to_string(GameShared::Static::Core::Json::MaxNestingDepth) +
                                    " levels");
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception&) {
        // The parser's message quotes the text around the fault.
        throw AccountSaveParseError("the account save is not JSON");
    }
    // Find sees no keys in an array or a number, so without this test "[]" would be read as a new
    // save with default values.
    if (!json.is_object()) throw AccountSaveParseError("the account save is not a JSON object");

    auto save = std::make_unique<AccountSaveData>();
    if (const auto* v = Find(json, "SaveEnviroment"))
        save->SaveEnviroment = NullableText(*v, "SaveEnviroment");
    if (const auto* v = Find(json, "SaveVersion")) save->SaveVersion = NullableText(*v, "SaveVersion");
    // The setters raise OnDataChanged, which nobody has subscribed to yet.
    if (const auto* v = Find(json, "EncryptedWords"))
        save->SetEncryptedWords(NullableText(*v, "EncryptedWords"));
    if (const auto* v = Find(json, "EncryptedPrivateKey"))
        save->SetEncryptedPrivateKey(NullableText(*v, "EncryptedPrivateKey"));
    // The range is tested before the cast. Binance is the upper bound, so a member with a higher
    // number is refused until the bound moves.
    if (const auto* v = Find(json, "WalletService"))
        save->SetWalletService(static_cast<Services::Wallets::WalletService>(
            Integer(*v, "WalletService", 0, static_cast<int>(Services::Wallets::WalletService::Binance))));
    // Relies on LoginMethods ending with the highest-numbered method.
    if (const auto* v = Find(json, "LoginMethod"))
        save->SetLoginMethod(static_cast<::Meta::AccountManager::LoginMethod>(
            Integer(*v, "LoginMethod", 0, static_cast<int>(LoginMethods.back().Method))));
    // Null stays none and skips the shape test, which takes text only.
    if (const auto* v = Find(json, "WalletAddress")) {
        auto address = NullableText(*v, "WalletAddress");
        if (address && !IsWalletAddressShape(*address))
            WrongType("WalletAddress", "empty or 0x and 40 hexadecimal digits");
        save->SetWalletAddress(std::move(address));
    }
    if (const auto* v = Find(json, "IsGuestAccount")) {
        if (!v->is_boolean()) WrongType("IsGuestAccount", "a boolean");
        save->SetIsGuestAccount(v->get<bool>());
    }
    // Null is refused here, unlike for the text keys.
    if (const auto* v = Find(json, "PinInputAttemptDate")) {
        if (!v->is_string()) WrongType("PinInputAttemptDate", "a date-time text");
        try {
            save->SetPinInputAttemptDate(DateTimeTicksFromText(v->get<std::string>()));
        } catch (const std::invalid_argument&) {
            // Turns the date reader's exception into AccountSaveParseError, the type the caller
            // expects for a bad document.
            WrongType("PinInputAttemptDate", "a date-time text");
        }
    }
    // The upper bound makes the narrowing cast lossless: 2147483648 is out of range, not negative.
    if (const auto* v = Find(json, "PinInputsCount"))
        save->SetPinInputsCount(static_cast<std::int32_t>(Integer(*v, "PinInputsCount", 0, INT32_MAX)));
    if (const auto* v = Find(json, "RefreshToken"))
        save->SetRefreshToken(NullableText(*v, "RefreshToken").value_or(""));
    if (const auto* v = Find(json, "AccessToken"))
        save->SetAccessToken(NullableText(*v, "AccessToken").value_or(""));
    return save;
}

}  // namespace Meta::AccountManager::Saves
