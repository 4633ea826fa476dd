/*
 * Pins down the JSON text of AccountSaveData and the conversion between ticks and date text that
 * it uses for the PIN attempt date. Values go in through setters or the two public fields, ToJson
 * writes them, and FromJson either rebuilds an equal save or throws AccountSaveParseError. The
 * writer takes values the reader refuses, so the range and shape checks are exercised on the
 * reading side. Setters also raise OnDataChanged, which is counted separately.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "Meta/AccountManager/Saves/AccountSaveData.h"
#include "Support/HostileData.h"

namespace AccountSaveTests {
namespace {

using Meta::AccountManager::LoginMethod;
using Meta::AccountManager::Saves::AccountSaveData;
using Meta::AccountManager::Saves::AccountSaveParseError;
using Meta::AccountManager::Saves::DateTimeTicksFromText;
using Meta::AccountManager::Saves::DateTimeTicksToText;
using Services::Wallets::WalletService;

// An address of the shape the save keeps: "0x" and 40 hexadecimal digits, in either case.
constexpr const char* Address = "0xAbC0000000000000000000000000000000000dEf";

constexpr const char* NewSaveText =
    R"({"SaveEnviroment":"https://main.test","SaveVersion":"0.0.1","EncryptedWords":null,)"
    R"("EncryptedPrivateKey":null,"WalletService":0,"LoginMethod":0,"WalletAddress":null,"IsGuestAccount":false,)"
    R"("PinInputAttemptDate":"0001-01-01T00:00:00","PinInputsCount":0,"RefreshToken":"","AccessToken":""})";

// Compares the whole text, so a reordered key, an added space or a changed default fails here. A
// tick count of 0 appears as the first day of year 1.
TEST(AccountSaveDataTest, ANewSaveIsWrittenCompactWithTheKeysInOrder) {
    AccountSaveData save;
    EXPECT_EQ(save.SaveEnviroment, std::nullopt);
    EXPECT_EQ(save.SaveVersion, std::nullopt);
    // These two are plain public fields without setters, and a new save leaves them unset until
    // its owner fills them.
    save.SaveEnviroment = "https://main.test";
    save.SaveVersion = "0.0.1";
    EXPECT_EQ(save.ToJson(), NewSaveText);
}

TEST(AccountSaveDataTest, AFilledSaveReadsBackValueForValue) {
    AccountSaveData save;
    save.SaveEnviroment = "https://main.test";
    save.SaveVersion = "0.0.2";
    save.SetEncryptedWords("V1b3Jkcw==");
    // The quotes inside the value must come out escaped in the JSON and unescaped again after
    // reading.
    save.SetEncryptedPrivateKey("a2V5\"quoted\"");
    save.SetWalletService(WalletService::Binance);
    save.SetLoginMethod(LoginMethod::DeviceID);
    save.SetWalletAddress(Address);
    save.SetIsGuestAccount(true);
    // The last seven digits are the fraction of a second: 1234567 ticks of 100 nanoseconds become
    // .1234567 in the text.
    save.SetPinInputAttemptDate(638448111301234567);
    save.SetPinInputsCount(3);
    const std::string text = save.ToJson();
    // The enums are stored as numbers, Binance as 7 and DeviceID as 4, so renumbering a member
    // would change the meaning of saves already written.
    EXPECT_EQ(
        text,
        R"({"SaveEnviroment":"https://main.test","SaveVersion":"0.0.2","EncryptedWords":"V1b3Jkcw==",)"
        R"("EncryptedPrivateKey":"a2V5\"quoted\"","WalletService":7,"LoginMethod":4,)"
        R"("WalletAddress":"0xAbC0000000000000000000000000000000000dEf",)"
        R"("IsGuestAccount":true,"PinInputAttemptDate":"2024-02-29T13:45:30.1234567","PinInputsCount":3,)"
        R"("RefreshToken":"","AccessToken":""})");

    const auto read = AccountSaveData::FromJson(text);
    // Writing the reread save again compares every key at once; the getters below then confirm
    // that the typed values came back too.
    EXPECT_EQ(read->ToJson(), text);
    EXPECT_EQ(read->EncryptedPrivateKey(), "a2V5\"quoted\"");
    EXPECT_EQ(read->WalletService(), WalletService::Binance);
    EXPECT_EQ(read->PinInputAttemptDate(), 638448111301234567);
}

// What the writer takes, the reader reads back, key by key, at the edges of each value; the addresses the
// reader refuses are those the sign-in answer is checked against where it arrives.
TEST(AccountSaveDataTest, EveryKeyRoundTripsAndAMisshapedAddressIsRefusedOnReading) {
    // Each row changes one key of a fresh save, so a failure points at that key. The row with
    // arbitrary bytes passes the length 7 explicitly, because the zero byte after the a would
    // otherwise end the string.
    const struct {
        const char* name;
        std::function<void(AccountSaveData&)> set;
    } cases[] = {
        {"EncryptedWords empty", [](auto& s) { s.SetEncryptedWords(""); }},
        {"EncryptedWords any bytes",
         [](auto& s) { s.SetEncryptedWords(std::string("a\0\x7f\"\\\xc3\xa9", 7)); }},
        {"EncryptedPrivateKey", [](auto& s) { s.SetEncryptedPrivateKey("k\n\t"); }},
        {"WalletService last", [](auto& s) { s.SetWalletService(WalletService::Binance); }},
        {"LoginMethod last", [](auto& s) { s.SetLoginMethod(LoginMethod::WalletID); }},
        {"WalletAddress empty", [](auto& s) { s.SetWalletAddress(std::string()); }},
        {"WalletAddress none", [](auto& s) { s.SetWalletAddress(std::nullopt); }},
        {"WalletAddress", [](auto& s) { s.SetWalletAddress("0x" + std::string(40, 'F')); }},
        {"IsGuestAccount", [](auto& s) { s.SetIsGuestAccount(true); }},
        {"PinInputAttemptDate", [](auto& s) { s.SetPinInputAttemptDate(638448111301234567); }},
        {"PinInputsCount max", [](auto& s) { s.SetPinInputsCount(2147483647); }},
        {"RefreshToken", [](auto& s) { s.SetRefreshToken("r\"t"); }},
        {"AccessToken", [](auto& s) { s.SetAccessToken(std::string(4096, 'a')); }},
        {"SaveEnviroment", [](auto& s) { s.SaveEnviroment = "https://x.test/\u00e9"; }},
        {"SaveVersion", [](auto& s) { s.SaveVersion = "9.9.9"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AccountSaveData save;
        c.set(save);
        const std::string text = save.ToJson();
        // Declared outside the macro so that the result is still in scope for the comparison after
        // it.
        std::unique_ptr<AccountSaveData> read;
        ASSERT_NO_THROW(read = AccountSaveData::FromJson(text)) << text;
        EXPECT_EQ(read->ToJson(), text);
    }
    // One fault for each address: too few digits, no prefix, an upper-case X in the prefix, and a
    // letter that is not hexadecimal.
    for (const std::string& address : {std::string("0xfeedbeef"), std::string(40, 'a'),
                                       "0X" + std::string(40, 'a'), "0x" + std::string(40, 'g')}) {
        SCOPED_TRACE(address);
        EXPECT_FALSE(AccountSaveData::IsWalletAddressShape(address))
            << "the reader refuses it, so no answer may bring it";
        AccountSaveData save;
        // The setter stores a misshaped address without complaint. The fault only shows when the
        // written text is read back, so code that takes addresses from elsewhere has to call
        // IsWalletAddressShape first.
        save.SetWalletAddress(address);
        EXPECT_THROW((void)AccountSaveData::FromJson(save.ToJson()), AccountSaveParseError);
    }
}

TEST(AccountSaveDataTest, MissingKeysKeepTheNewValuesAndUnknownKeysAreIgnored) {
    // AccessToken is given as null and reads as an empty string, while a null WalletAddress stays
    // without a value. Keys may come in another order than the writer's, and the nested value of
    // the unknown key is skipped.
    const auto read = AccountSaveData::FromJson(
        R"({"Later":{"x":1},"PinInputsCount":2,"WalletAddress":null,"SaveVersion":"0.0.1","AccessToken":null})");
    EXPECT_EQ(read->SaveVersion, "0.0.1");
    EXPECT_EQ(read->SaveEnviroment, std::nullopt);
    EXPECT_EQ(read->PinInputsCount(), 2);
    EXPECT_EQ(read->WalletAddress(), std::nullopt);
    EXPECT_EQ(read->LoginMethod(), LoginMethod::None);
    EXPECT_EQ(read->PinInputAttemptDate(), 0);
    EXPECT_EQ(read->AccessToken(), "");
    EXPECT_EQ(read->RefreshToken(), "");
}

TEST(AccountSaveDataTest, ADocumentThatIsNoSaveIsAParseErrorThatQuotesNothing) {
    // The first text breaks off inside a token, so a parser message that quoted its input would
    // carry SECRET into the error. The others are valid JSON of the wrong kind, an empty text, or
    // a value of the wrong type or size for its key.
    const char* cases[] = {
        "{\"AccessToken\":\"SECRET-TOKEN",
        "[1,2]",
        "\"text\"",
        "",
        R"({"PinInputsCount":"2"})",
        R"({"PinInputsCount":3000000000})",
        R"({"IsGuestAccount":1})",
        R"({"WalletAddress":5})",
        R"({"LoginMethod":"DeviceID"})",
        R"({"PinInputAttemptDate":"yesterday"})",
        R"({"PinInputAttemptDate":0})",
    };
    for (const char* text : cases) {
        try {
            (void)AccountSaveData::FromJson(text);
            // Reached only when the text was read without an error. An exception of another type
            // is not caught here and fails the test as well.
            ADD_FAILURE() << "read: " << text;
        } catch (const AccountSaveParseError& error) {
            EXPECT_EQ(std::string(error.what()).find("SECRET"), std::string::npos) << error.what();
        }
    }
}

// Each number must name a member or a count, and the address must have its shape; the JSON may nest as
// deep as the server's data may and no deeper.
TEST(AccountSaveDataTest, ValuesOutOfTheirRangeOrShapeAndDeepNestingAreUnreadable) {
    using TestSupport::NestedObject;
    // Pastes the text between quotes without escaping, so it only suits text free of quotes and
    // backslashes.
    const auto address = [](const std::string& text) { return R"({"WalletAddress":")" + text + R"("})"; };
    // The accepted ranges are 0 to 6 for LoginMethod, 0 to 7 for WalletService and 0 to 2147483647
    // for PinInputsCount. The value 18446744073709551615 is the largest unsigned 64-bit number and
    // would turn into -1 if it were narrowed before the check. The address of ten mebibytes must
    // be refused like any other wrong length.
    TestSupport::ExpectReadOrRefused<AccountSaveParseError>(
        {
            {R"({"LoginMethod":6})", true},
            {R"({"LoginMethod":7})", false},
            {R"({"LoginMethod":-1})", false},
            {R"({"LoginMethod":18446744073709551615})", false},
            {R"({"WalletService":7})", true},
            {R"({"WalletService":8})", false},
            {R"({"WalletService":-9223372036854775808})", false},
            {R"({"PinInputsCount":2147483647})", true},
            {R"({"PinInputsCount":2147483648})", false},
            {R"({"PinInputsCount":-1})", false},
            {R"({"PinInputsCount":18446744073709551615})", false},
            {address(""), true},
            {address(Address), true},
            {address("0x" + std::string(40, 'f')), true},
            {address("0x" + std::string(39, 'f')), false},
            {address("0x" + std::string(41, 'f')), false},
            {address("0X" + std::string(40, 'f')), false},
            {address("0x" + std::string(39, 'f') + "g"), false},
            {address(std::string(10u << 20, 'a')), false},
            {NestedObject(499), true},  // with the document's own object, 500 levels
            {NestedObject(500), false},
            {NestedObject(100000), false},
        },
        [](const std::string& text) { (void)AccountSaveData::FromJson(text); });
    // Being accepted is not enough: the highest allowed values must also arrive unchanged.
    EXPECT_EQ(AccountSaveData::FromJson(R"({"LoginMethod":6})")->LoginMethod(), LoginMethod::WalletID);
    EXPECT_EQ(AccountSaveData::FromJson(R"({"PinInputsCount":2147483647})")->PinInputsCount(), 2147483647);
}

TEST(AccountSaveDataTest, EveryRealChangeRaisesOnDataChangedOnce) {
    AccountSaveData save;
    int changes = 0;
    // Declared after the counter it refers to, so it is destroyed first.
    auto subscription = save.OnDataChanged.Subscribe([&] { ++changes; });
    // These three setters repeat the values a new save already has, so no event may follow.
    // Otherwise merely setting defaults would make an observer write the save.
    save.SetPinInputsCount(0);
    save.SetWalletAddress(std::nullopt);
    save.SetLoginMethod(LoginMethod::None);
    EXPECT_EQ(changes, 0);
    // Ten of the calls from here on change something. The second count of 1 repeats the first and
    // is not counted.
    save.SetPinInputsCount(1);
    save.SetPinInputsCount(1);
    save.SetWalletAddress("");  // empty is not none
    save.SetEncryptedWords("w");
    save.SetEncryptedPrivateKey("k");
    save.SetWalletService(WalletService::OKX);
    save.SetLoginMethod(LoginMethod::SocialGoogle);
    save.SetIsGuestAccount(true);
    save.SetPinInputAttemptDate(1);
    save.SetRefreshToken("r");
    save.SetAccessToken("a");
    EXPECT_EQ(changes, 10);
    save.SaveVersion = "9.9.9";  // not observed
    EXPECT_EQ(changes, 10);
}

TEST(AccountSaveDateTimeTest, TicksAndTextGoBothWays) {
    struct Case {
        std::int64_t ticks;
        const char* text;
    };
    // A whole second has no fraction in the text, and trailing zeros are dropped: a remainder of
    // 5000000 ticks is written as .5, a remainder of 1 as .0000001. The first and last rows are
    // the ends of the supported range.
    const Case cases[] = {
        {0, "0001-01-01T00:00:00"},
        {621355968000000000, "1970-01-01T00:00:00"},
        {638448111301234567, "2024-02-29T13:45:30.1234567"},
        {639339591005000000, "2026-12-27T09:05:00.5"},
        {630874656000000001, "2000-03-01T00:00:00.0000001"},
        {3155378975999999999, "9999-12-31T23:59:59.9999999"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DateTimeTicksToText(c.ticks), c.text);
        EXPECT_EQ(DateTimeTicksFromText(c.text), c.ticks) << c.text;
    }
    // The reader is wider than the writer here: it takes a trailing zero in the fraction and a
    // closing Z, and gives the same ticks as for .5 without them.
    EXPECT_EQ(DateTimeTicksFromText("2026-12-27T09:05:00.50Z"), 639339591005000000);
    // One tick before the first supported moment and one tick after the last.
    EXPECT_THROW(DateTimeTicksToText(-1), std::out_of_range);
    EXPECT_THROW(DateTimeTicksToText(3155378976000000000), std::out_of_range);
}

// The refused texts cover days missing from the calendar, such as 29 February 2023, fields past
// their range, single-digit months, a space for the T, a dot without digits, an eighth fraction
// digit, an offset other than Z, and a date without a time.
TEST(AccountSaveDateTimeTest, OtherTextsAreRefused) {
    const char* cases[] = {
        "",
        "2024-02-30T00:00:00",
        "2023-02-29T00:00:00",
        "2024-13-01T00:00:00",
        "0000-01-01T00:00:00",
        "2024-1-01T00:00:00",
        "2024-01-01 00:00:00",
        "2024-01-01T24:00:00",
        "2024-01-01T00:60:00",
        "2024-01-01T00:00:00.",
        "2024-01-01T00:00:00.12345678",
        "2024-01-01T00:00:00+02:00",
        "2024-01-01",
    };
    for (const char* text : cases) EXPECT_THROW(DateTimeTicksFromText(text), std::invalid_argument) << text;
}

}  // namespace
}  // namespace AccountSaveTests
