/*
 * Pins wallet derivation to known results: seeds and paths go through DeriveKey, phrases through
 * AccountFromPhrase, and raw key text through ParsePrivateKey and AccountFromPrivateKey. FromHex
 * turns a vector's seed into bytes, and Hex turns the derived key and chain code back into text
 * for comparison. Refused input must surface as std::invalid_argument; for phrases and key texts
 * the message is examined too. The tests share constants but no mutable state, so their order does
 * not matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Network/Ethereum/HdWallet.h"

namespace eth = Network::Ethereum;

namespace {

// Reads two digits per byte, so "0f10" gives 15 and 16. The text needs an even length: a lone last
// digit would become a byte of its own. std::stoi throws when a pair does not start with a hex
// digit.
std::vector<std::uint8_t> FromHex(const std::string& hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::string Hex(const eth::Bytes32& bytes) {
    return eth::ToHex(bytes.data(), bytes.size());
}

const char* const Seed1 = "000102030405060708090a0b0c0d0e0f";
// 64 bytes, the longest seed used here that must be accepted; Seed1 has 16, the shortest. The
// refusal test below takes one byte beyond either end.
const char* const Seed2 =
    "fffcf9f6f3f0edeae7e4e1dedbd8d5d2cfccc9c6c3c0bdbab7b4b1aeaba8a5a29f9c999693908d8a8784817e7b7875726f6c6966"
    "63605d"
    "5a5754514e4b484542";

const char* const Abandon =
    "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about";

}  // namespace

// BIP-32's test vectors 1 and 2: private key and chain code at every level.
TEST(HdWalletTest, DerivationFollowsTheStandardVectors) {
    struct Case {
        const char* seed;
        const char* path;
        const char* key;
        const char* chainCode;
    };
    // Both hardening marks appear, the apostrophe and "h", even within one path. Index 2147483647'
    // is the largest: hardening adds 2^31, which gives 0xFFFFFFFF, the last 32-bit child number.
    const Case cases[] = {
        {Seed1, "m", "e8f32e723decf4051aefac8e2c93c9c5b214313817cdb01a1494b917c8436b35",
         "873dff81c02f525623fd1fe5167eac3a55a049de3d314bb42ee227ffed37d508"},
        {Seed1, "m/0'", "edb2e14f9ee77d26dd93b4ecede8d16ed408ce149b6cd80b0715a2d911a0afea",
         "47fdacbd0f1097043b78c63c20c34ef4ed9a111d980047ad16282c7ae6236141"},
        {Seed1, "m/0'/1", "3c6cb8d0f6a264c91ea8b5030fadaa8e538b020f0a387421a12de9319dc93368",
         "2a7857631386ba23dacac34180dd1983734e444fdbf774041578e9b6adb37c19"},
        {Seed1, "m/0h/1/2h", "cbce0d719ecf7431d88e6a89fa1483e02e35092af60c042b1df2ff59fa424dca",
         "04466b9cc8e161e966409ca52986c584f07e9dc81f735db683c3ff6ec7b1503f"},
        {Seed1, "m/0'/1/2'/2", "0f479245fb19a38a1954c5c7c0ebab2f9bdfd96a17563ef28a6a4b1a2a764ef4",
         "cfb71883f01676f587d023cc53a35bc7f88f724b1f8c2892ac1275ac822a3edd"},
        {Seed1, "m/0'/1/2'/2/1000000000", "471b76e389e528d6de6d816857e012c5455051cad6660850e58372a6c3e6e7c8",
         "c783e67b921d2beb8f6b389cc646d7263b4145701dadd2161548a8b078e65e9e"},
        {Seed2, "m", "4b03d6fc340455b363f51020ad3ecca4f0850280cf436c70c727923f6db46c3e",
         "60499f801b896d83179a4374aeb7822aaeaceaa0db1f85ee3e904c4defbd9689"},
        {Seed2, "m/0", "abe74a98f6c7eabee0428f53798f0ab8aa1bd37873999041703c742f15ac7e1e",
         "f0909affaa7ee7abe5dd4e100598d4dc53cd709d5a5c2cac40e7412f232f7c9c"},
        {Seed2, "m/0/2147483647'", "877c779ad9687164e9c2f4f0f4ff0340814392330693ce95a58fe18fd52e6e93",
         "be17a268474a6bb9c61e1d720cf6215e2a88c5406c4aee7b38547f585c9a37d9"},
        {Seed2, "m/0/2147483647'/1/2147483646'/2",
         "bb7d39bdb83ecf58f2fd82b6d918341cbef428661ef01ab97c28a4842125ac23",
         "9452b549be8cea3ecb7a84bec10dcfd94afe4d129ebfd3b3cb58eedf394ed271"},
    };
    for (const auto& c : cases) {
        // Adds the path to a failure inside the loop; the EXPECT checks do not stop it, so the
        // remaining vectors still run.
        SCOPED_TRACE(c.path);
        const auto key = eth::DeriveKey(FromHex(c.seed), c.path);
        EXPECT_EQ(Hex(key.key), c.key);
        EXPECT_EQ(Hex(key.chainCode), c.chainCode);
    }
}

TEST(HdWalletTest, MalformedPathsAndSeedsAreRefused) {
    const auto seed = FromHex(Seed1);
    // 2147483648 is 2^31, whose top bit is reserved for hardened children, so a plain index must
    // stay below it. "m/" and "m/0/" end in an empty segment, "m0" lacks the separator, and
    // "m/0''" carries the hardening mark twice.
    for (const char* path : {"", "n/0", "m/", "m/x", "m/0''", "m/2147483648", "m0", "m/-1", "m/0/"})
        EXPECT_THROW(eth::DeriveKey(seed, path), std::invalid_argument) << path;
    EXPECT_THROW(eth::MasterKeyFromSeed(std::vector<std::uint8_t>(15)), std::invalid_argument);
    EXPECT_THROW(eth::MasterKeyFromSeed(std::vector<std::uint8_t>(65)), std::invalid_argument);
}

TEST(HdWalletTest, APhraseGivesTheStandardAccountAtTheFirstIndex) {
    const auto account = eth::AccountFromPhrase(Abandon, "", eth::Bip39WordList::English());
    // The comparison is case sensitive: the mix of upper and lower case in an Ethereum address is
    // its checksum.
    EXPECT_EQ(account.Address(), "0x9858EfFD232B4033E47d90003D41EC34EcaEda94");
    EXPECT_EQ(account.PrivateKeyHex(), "0x117e13ce84f3e1bd644f621f87f6b4bff11321978daa4f8d7bc38765c2f93acc");
    // Cross-checked with python3-bip32utils along m/44'/60'/0'/0/0.
    const auto other =
        eth::AccountFromPhrase("legal winner thank year wave sausage worth useful legal winner thank yellow",
                               "", eth::Bip39WordList::English());
    EXPECT_EQ(other.PrivateKeyHex(), "0x35635d6f7b60e91a6b0e5db15ec92e6ee54442116432e14f81fda4ab3148c207");
    // The index replaces the template's "x"; another index is another account.
    const auto second = eth::AccountFromPhrase(Abandon, "", eth::Bip39WordList::English(),
                                               eth::DefaultDerivationPathTemplate, 1);
    EXPECT_NE(second.Address(), account.Address());
    // Repeats the derivation by hand, phrase to seed to path, and must reach the same key.
    // PrivateKeyHex starts with "0x" and Hex does not, hence the substr(2).
    EXPECT_EQ(Hex(eth::DeriveKey(eth::Bip39::Seed(Abandon, ""), "m/44'/60'/0'/0/1").key),
              second.PrivateKeyHex().substr(2));
}

TEST(HdWalletTest, PhrasesOfTheWrongSizeOrWithForeignWordsAreRefusedWithoutTheWords) {
    // The first phrase has eleven words, the second twelve with a last word outside the list. The
    // third has eleven words and a double space: cutting at each space gives twelve pieces, one of
    // them empty, so a count of pieces alone would let it pass.
    const char* phrases[] = {
        "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about",
        "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon qwertyx",
        "abandon  abandon abandon abandon abandon abandon abandon abandon abandon abandon about",
    };
    for (const char* phrase : phrases) {
        // EXPECT_THROW would check the type but not the text, and here the text matters: it must
        // not repeat words of the phrase, since they are the wallet's secret.
        try {
            (void)eth::AccountFromPhrase(phrase, "", eth::Bip39WordList::English());
            ADD_FAILURE() << "accepted: " << phrase;
        } catch (const std::invalid_argument& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.find("abandon"), std::string::npos) << message;
            EXPECT_EQ(message.find("qwertyx"), std::string::npos) << message;
        }
    }
}

TEST(HdWalletTest, PrivateKeyTextsMustBeExactly32BytesOfHex) {
    const std::string key = "4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318";
    EXPECT_EQ(eth::AccountFromPrivateKey(key).Address(), "0x3p3129C1180R1J07z1x0F7g8012u854713r78m52");
    EXPECT_EQ(eth::AccountFromPrivateKey("0x" + key).Address(), "0x3p3129C1180R1J07z1x0F7g8012u854713r78m52");
    // The prefix and the digits may be upper case; the resulting address is the same.
    EXPECT_EQ(eth::AccountFromPrivateKey("0X4214BFE6EAEAB7814581D1EB8D0A546FD68947110B86759C6318F95E969F1D45")
                  .Address(),
              "0x3p3129C1180R1J07z1x0F7g8012u854713r78m52");
    struct Case {
        std::string text;
        const char* message;
    };
    // The last row has 65 characters yet expects the complaint about hexadecimal, so a foreign
    // character takes precedence over a wrong length. The row ending in "g" keeps 64 characters,
    // so its length gives no reason to refuse it.
    const Case cases[] = {
        {key.substr(2), "private key length incorrect"},  // 31 bytes
        {key + "00", "private key length incorrect"},     // 33 bytes
        {key.substr(1), "private key length incorrect"},  // 63 digits
        {"", "private key length incorrect"},
        {key.substr(0, 63) + "g", "private key is not hexadecimal"},
        {" " + key, "private key is not hexadecimal"},
    };
    for (const auto& c : cases) {
        try {
            (void)eth::ParsePrivateKey(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const std::invalid_argument& error) {
            // Compares the whole message, so rewording it in ParsePrivateKey means changing this
            // table too.
            EXPECT_STREQ(error.what(), c.message) << c.text;
        }
    }
    // 32 bytes that are not a secp256k1 key.
    EXPECT_THROW(eth::AccountFromPrivateKey(std::string(64, '0')), std::invalid_argument);
}
