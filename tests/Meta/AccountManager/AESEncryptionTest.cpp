/*
 * Checks PIN encryption of texts in two formats: the legacy one, compared with fixed openssl
 * output, and the current one, marked "rv2:", which also needs a 32-byte device key from the
 * credential store. Most tests go through AESEncryption and use PinCipher for the marker, the
 * key's name and the iteration limits. The fixture's store is shared state: its contents show when
 * a device key was made, and swapping or damaging them shows what depends on it. The worker test
 * also drives the main task scheduler by hand, frame by frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <set>
#include <string>
#include <thread>

#include "Meta/AccountManager/AESEncryption.h"
#include "Meta/AccountManager/PinCipher.h"
#include "SecretsFixture.h"
#include "Tasks/Scheduler.h"
#include "Tasks/Task.h"

namespace MetaTests {
namespace {

using Meta::AccountManager::AESEncryption;
using Meta::AccountManager::CryptographicException;
using Meta::AccountManager::FromBase64;
using Meta::AccountManager::PinCipher;
using Meta::AccountManager::ToBase64;

// 93 bytes, so CBC padding brings it to 96, or six blocks, and its legacy cipher text is 128
// Base64 characters with no "=" at the end.
const char* const Phrase =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";

// Made with the command line tool, PIN and plain text given:
//   printf '%s' PLAIN | openssl enc -aes-256-cbc -K "$(printf '%s' PIN | sha256sum | cut -d' ' -f1)"
//       -iv 9c4e7fa2b86d1e35f07a9b2c4d61e8f3 | base64 -w0
struct LegacyCase {
    const char* plain;
    const char* pin;
    const char* cipher;
};
// The lengths cover the padding rules: the 16-byte text fills its block exactly and still gets a
// whole block of padding, giving 32 bytes or 44 characters. The last case holds bytes outside
// ASCII.
const LegacyCase LegacyCases[] = {
    {"hello", "1234", "LdsIxBX0B6opbt4GqqsJCA=="},
    {"", "0000", "xZ7C775+GmDvuw6zt/4A/g=="},
    {"0123456789abcdef", "9426", "WJmEDnVbINHr0KQ9MnYwzjWvrdFQz6zwH4UdoTjAEMg="},
    {Phrase, "9426",
     "EZAKfkVymG/jtArY92VhVPcV3zdIeujYbNu8UrScEHcPQC05rxZ4EAQW7siAvdsKOZmMcvAtB91NlFlm/"
     "hu57U25Iu2Go9lsozPcDhPCCG6eJ"
     "1ip4xHkhucpvQfgL7FM"},
    {"0x4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318", "4821",
     "Fa1aokyfiB9tCV8rpI+EasEY+kldqCPJHbyx8As0HEFBAkh6Hb0IguRVgNWHD7CP+"
     "qS6BgnU7RLbk2r5QsJv538QsDpYUxuUZx635lNuFnY="},
    {"\xD0\xBA\xD0\xBB\xD1\x8E\xD1\x87", "1111", "YUUCAZ1Y4sJy1qnmXvXOwQ=="},
};

using AESEncryptionTest = SecretsFixture;

// Exact comparison works because key and IV are fixed for a given PIN, so the same input gives the
// same bytes each time.
TEST_F(AESEncryptionTest, EncryptStringGivesTheLegacyBytesAndDecryptStringReadsThem) {
    for (const auto& c : LegacyCases) {
        SCOPED_TRACE(c.cipher);
        EXPECT_EQ(AESEncryption::EncryptString(c.plain, c.pin), c.cipher);
        EXPECT_TRUE(AESEncryption::IsLegacyFormat(c.cipher));
        EXPECT_EQ(AESEncryption::DecryptString(c.cipher, c.pin), c.plain);
    }
    // The legacy format needs no device key.
    EXPECT_TRUE(store->Values.empty());
}

TEST_F(AESEncryptionTest, LegacyTextsUnderAnotherPinOrDamagedFailAsCryptographicErrors) {
    // The entries fail at different stages. The first has 22 characters, which is no multiple of
    // four; the second is valid Base64 but decodes to 15 bytes, one short of an AES block.
    const char* bad[] = {
        "LdsIxBX0B6opbt4GqqsJCA",      // padding cut off
        "LdsIxBX0B6opbt4GqqsJ",        // not a whole block
        "LdsIxBX0B6opbt4GqqsJCA==\n",  // a line break
        "not base64!",
        "====",
        "",
    };
    for (const char* text : bad)
        EXPECT_THROW(AESEncryption::DecryptString(text, "1234"), CryptographicException) << text;
    // Only the last digit of the PIN differs. Text and PIN are both fixed, so the outcome is the
    // same on every run.
    EXPECT_THROW(AESEncryption::DecryptString("LdsIxBX0B6opbt4GqqsJCA==", "1235"), CryptographicException);
}

TEST_F(AESEncryptionTest, Base64IsTheStandardAlphabetWithPadding) {
    // The lengths run through each remainder modulo three, hence two, one or no "=". The last two
    // rows reach the end of the alphabet: ff fe fd splits into the six-bit values 63, 63, 59, 61,
    // which is "//79".
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {"\xff\xfe\xfd", "//79"},
        {"\xfb\xef", "++8="},
    };
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes) << text;
    }
    // Wrong padding, text after the padding, spaces and the URL alphabet's "-" and "_" are all
    // refused. "Zg==Zg==" fails although each half is valid alone.
    for (const char* text : {"Zg=", "Zg", "Z===", "Zg==Zg==", "Zm9v YmFy", "Zm9-", "Zm9_", "=Zg="})
        EXPECT_THROW(FromBase64(text), CryptographicException) << text;
}

TEST_F(AESEncryptionTest, TheCurrentFormatRoundTripsWithAFreshSaltAndNonceEachTime) {
    std::set<std::string> texts;
    for (int i = 0; i < 3; ++i) {
        const std::string text = AESEncryption::EncryptNotEmptyString(Phrase, "9426", TestIterations);
        EXPECT_TRUE(text.starts_with("rv2:")) << text;
        EXPECT_FALSE(AESEncryption::IsLegacyFormat(text));
        EXPECT_EQ(text.find(Phrase), std::string::npos);
        // No iteration count is passed here, yet texts made with TestIterations and with the
        // default count must both open.
        EXPECT_EQ(AESEncryption::DecryptString(text, "9426"), Phrase);
        EXPECT_THROW(AESEncryption::DecryptString(text, "9427"), CryptographicException);
        texts.insert(text);
    }
    // The set drops duplicates, so three entries mean that no two encryptions of the same phrase
    // and PIN gave the same text.
    EXPECT_EQ(texts.size(), 3u);
    // One device key, made on the first encryption and kept.
    ASSERT_EQ(store->Values.size(), 1u);
    EXPECT_EQ(store->Values.at(PinCipher::DeviceKeyName).size(), 32u);
    // The marker is no Base64 text: a legacy reader refuses the text outright.
    EXPECT_THROW(AESEncryption::DecryptLegacyString(*texts.begin(), "9426"), CryptographicException);
}

TEST_F(AESEncryptionTest, AnEmptyPlainTextStaysEmptyAndMakesNoDeviceKey) {
    EXPECT_EQ(AESEncryption::EncryptNotEmptyString("", "1234"), "");
    EXPECT_TRUE(store->Values.empty());
}

TEST_F(AESEncryptionTest, WithoutTheDeviceKeyNoPinOpensTheText) {
    const std::string text = AESEncryption::EncryptNotEmptyString("secret words", "1234", TestIterations);
    // The save copied to a device without the store.
    Meta::AccountManager::Saves::SetCurrentCredentialStore(
        std::make_shared<TestSupport::InMemoryCredentialStore>());
    // The PIN is the right one; only the device key is absent.
    EXPECT_THROW(AESEncryption::DecryptString(text, "1234"), CryptographicException);
    // A damaged key opens nothing either, and the next encryption replaces it.
    Meta::AccountManager::Saves::SetCurrentCredentialStore(store);
    // Leaves 31 of the 32 bytes. The test edits the same store object the cipher reads, so the
    // damage takes effect at once.
    store->Values[PinCipher::DeviceKeyName].pop_back();
    EXPECT_THROW(AESEncryption::DecryptString(text, "1234"), CryptographicException);
    const std::string next = AESEncryption::EncryptNotEmptyString("secret words", "1234", TestIterations);
    EXPECT_EQ(store->Values.at(PinCipher::DeviceKeyName).size(), 32u);
    EXPECT_EQ(AESEncryption::DecryptString(next, "1234"), "secret words");
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "PinCipher device key damaged"));
}

TEST_F(AESEncryptionTest, EveryFlippedByteFailsAsAWrongPinDoes) {
    const std::string text = AESEncryption::EncryptNotEmptyString("0xabcdef", "5555", TestIterations);
    // The marker has to come off before decoding, since its colon is not a Base64 character.
    const std::string bytes = FromBase64(text.substr(PinCipher::Marker.size()));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A fresh copy for each round, so exactly one byte differs from the good text. Whichever
        // field the byte belongs to, the error must be of the same type.
        std::string damaged = bytes;
        damaged[i] = static_cast<char>(damaged[i] ^ 0x01);
        const std::string damagedText = std::string(PinCipher::Marker) + ToBase64(damaged);
        EXPECT_THROW(AESEncryption::DecryptString(damagedText, "5555"), CryptographicException)
            << "byte " << i;
    }
    std::string marker = text;
    marker[2] = '3';
    EXPECT_THROW(AESEncryption::DecryptString(marker, "5555"), CryptographicException);
    // Four characters are one Base64 group, so the rest still decodes and is merely one to three
    // bytes short. The refusal must therefore come from a check behind the decoder.
    EXPECT_THROW(AESEncryption::DecryptString(text.substr(0, text.size() - 4), "5555"),
                 CryptographicException);
    EXPECT_THROW(AESEncryption::DecryptString("rv2:", "5555"), CryptographicException);
    // The control: the undamaged text still opens, so the failures above come from the damage.
    EXPECT_EQ(AESEncryption::DecryptString(text, "5555"), "0xabcdef");
}

TEST_F(AESEncryptionTest, ProductionCostTakesAtLeastATenthOfASecondPerPin) {
    const std::string text = AESEncryption::EncryptNotEmptyString(Phrase, "2580");
    // The clock starts after the encryption, so the figure covers a single decryption.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(AESEncryption::DecryptString(text, "2580"), Phrase);
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count();
    RecordProperty("pin_stretch_ms", static_cast<int>(elapsed));
    std::printf("one PIN try at %u PBKDF2-SHA256 rounds: %lld ms\n", PinCipher::ProductionIterations,
                static_cast<long long>(elapsed));
    // This is wall time, so it depends on the machine as well as on the iteration count.
    EXPECT_GE(elapsed, 100);
}

// Runs frames of the task scheduler until the task ends (or ten seconds pass); the longest frame.
struct FramesWhile {
    int frames = 0;
    // Time spent in the update pass alone; the sleep between frames is left out.
    std::chrono::microseconds longest{0};
};
// Running out of time is not reported, so callers must check IsCompleted() before they take the
// result.
template <class T>
FramesWhile RunFramesUntilDone(const Tasks::Task<T>& task) {
    FramesWhile seen;
    Tasks::FrameTimes times;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!task.IsCompleted() && std::chrono::steady_clock::now() < deadline) {
        const auto start = std::chrono::steady_clock::now();
        times.frameCount = ++seen.frames;
        Tasks::Scheduler::Main().RunUpdatePass(times);
        seen.longest = std::max(seen.longest, std::chrono::duration_cast<std::chrono::microseconds>(
                                                  std::chrono::steady_clock::now() - start));
        // Gives the worker time to run and keeps the loop from spinning; it also limits the count
        // to about one frame per millisecond.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return seen;
}

TEST_F(AESEncryptionTest, StretchingOnAWorkerKeepsTheFramesShortAndGivesTheSameTexts) {
    // The main scheduler outlives a single test, so it is reset here and again at the end.
    Tasks::Scheduler::Main().Reset();
    auto encrypting = AESEncryption::EncryptNotEmptyStringAsync(
        Phrase, "2580", PinCipher::ProductionIterations, Meta::AccountManager::KeyStretching::OnWorker);
    const FramesWhile encryptFrames = RunFramesUntilDone(encrypting);
    ASSERT_TRUE(encrypting.IsCompleted());
    const std::string text = encrypting.Result();
    // The text is the current format that the inline path reads.
    EXPECT_EQ(AESEncryption::DecryptString(text, "2580"), Phrase);

    auto decrypting =
        AESEncryption::DecryptStringAsync(text, "2580", Meta::AccountManager::KeyStretching::OnWorker);
    const FramesWhile decryptFrames = RunFramesUntilDone(decrypting);
    ASSERT_TRUE(decrypting.IsCompleted());
    EXPECT_EQ(decrypting.Result(), Phrase);
    auto wrong =
        AESEncryption::DecryptStringAsync(text, "2581", Meta::AccountManager::KeyStretching::OnWorker);
    RunFramesUntilDone(wrong);
    ASSERT_TRUE(wrong.IsCompleted());
    // A failed task also counts as completed; its exception comes out when Result() is called.
    EXPECT_THROW(wrong.Result(), CryptographicException);

    // A stretch takes over a tenth of a second: frames ran all along, none of them near that long.
    for (const FramesWhile& seen : {encryptFrames, decryptFrames}) {
        // At one millisecond of sleep per frame, a stretch of 100 ms leaves room for at most about
        // 100 frames, so 10 tolerates coarse timers.
        EXPECT_GE(seen.frames, 10);
        // Half of the 100 ms that the production cost test demands, so a stretch run inside the
        // update pass would exceed it.
        EXPECT_LT(seen.longest, std::chrono::milliseconds(50));
    }
    std::printf("longest frame while the PIN is stretched: %lld us (%d frames)\n",
                static_cast<long long>(decryptFrames.longest.count()), decryptFrames.frames);
    Tasks::Scheduler::Main().Reset();
}

TEST_F(AESEncryptionTest, IterationCountsOutOfRangeAreRefused) {
    // Zero and MaxIterations + 1 lie just outside the range. A bad count is the caller's mistake,
    // hence std::invalid_argument and not CryptographicException.
    EXPECT_THROW(PinCipher::Encrypt("x", "1234", *store, 0), std::invalid_argument);
    EXPECT_THROW(PinCipher::Encrypt("x", "1234", *store, PinCipher::MaxIterations + 1),
                 std::invalid_argument);
}

}  // namespace
}  // namespace MetaTests
