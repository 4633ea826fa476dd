/*
 * Checks the BIP-39 code from the word list file up to the seed. The asset's bytes are pinned by a
 * hash, so the later tests can rely on the English list. Known vectors then go from entropy to
 * phrase to checksum to seed, and malformed lists, phrases, counts and entropy sizes must be
 * refused. Load failures surface as DataFileError, bad arguments as std::invalid_argument, and a
 * bad phrase simply as false.
 */
#include <gtest/gtest.h>
#include <openssl/sha.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Engine/AssetData.h"
#include "Network/Ethereum/Bip39.h"
#include "Network/Ethereum/EthereumAccount.h"
#include "Support/TempDir.h"

namespace eth = Network::Ethereum;

namespace {

std::string Hex(const std::uint8_t* data, std::size_t size) {
    return eth::ToHex(data, size);
}

// Reads two digits per byte, so "9e88" gives 0x9e and 0x88. The text must have an even length and
// no 0x prefix; a lone last digit would be read as a byte of its own.
std::vector<std::uint8_t> FromHex(const std::string& hex) {
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

// Returns a reference to the shared list, not a copy.
const eth::Bip39WordList& English() {
    return eth::Bip39WordList::English();
}

// The standard's vectors (entropy, phrase, seed with the passphrase "TREZOR").
struct Vector {
    const char* entropy;
    const char* phrase;
    const char* seed;
};
// Entropy of 16, 24 and 32 bytes gives 12, 18 and 24 words: one checksum bit is added per 32 bits,
// and each word carries 11 bits. For 16 bytes that is 128 + 4 = 132 bits, or 12 words. Adjacent
// string pieces are joined into one text, so the breaks inside a seed mean nothing.
const Vector Vectors[] = {
    {"00000000000000000000000000000000",
     "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about",
     "c55257c360c07c72029aebc1b53c05ed0362ada38ead3e3e9efa3708e53495531f09a6987599d18264c1e1c92f2cf141630c7a3"
     "c4ab"
     "7c81b2f001698e7463b04"},
    {"7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f7f",
     "legal winner thank year wave sausage worth useful legal winner thank yellow",
     "2e8905819b8723fe2c1d161860e5ee1830318dbf49a83bd451cfb8440c28bd6fa457fe1296106559a3c80937a1c1069be3a3a5b"
     "d381"
     "ee6260e8d9739fce1f607"},
    {"ffffffffffffffffffffffffffffffff", "zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo wrong",
     "ac27495480225222079d7be181583751e86f571027b0497b5b5d11218e0a8a13332572917f0f8e5a589620c6f15b11c61dee327"
     "651a"
     "14c34e18231052e48c069"},
    {"9e885d952ad362caeb4efe34a8e91bd2",
     "ozone drill grab fiber curtain grace pudding thank cruise elder eight picnic",
     "274ddc525802f7c828d8ef7ddbcdc5304e87ac3535913611fbbfa986d0c9e5476c91689f9c8a54fd55bd38606aa6a8595ad213d"
     "4c9c"
     "9f9aca3fb217069a41028"},
    {"6610b25967cdcca9d59875f5cb50b0ea75433311869e930b",
     "gravity machine north sort system female filter attitude volume fold club stay feature office ecology "
     "stable narrow fog",
     "628c3827a8823298ee685db84f55caa34b5cc195a778e52d45f59bcf75aba68e4d7590e101dc414bc1bbd5737666fbbef35d1f1"
     "9039"
     "53b66624f910feef245ac"},
    {"0000000000000000000000000000000000000000000000000000000000000000",
     "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon "
     "abandon "
     "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon art",
     "bda85446c68413707090a52022edd26a1c9462295029f2e60cd7c4f2bbd3097170af7a4d73245cafa9c3cca8d561a7c3de6f5d4"
     "a10b"
     "e8ed2a5e608d68f92fcc8"},
    {"68a79eaca2324873eacc50cb9c6eca8cc68ea5d936f98787c60c7ebc74e6ce7c",
     "hamster diagram private dutch cause delay private meat slide toddler razor book happy fancy gospel "
     "tennis "
     "maple dilemma loan word shrug inflict delay length",
     "64c87cde7e12ecf6704ab95bb1408bef047c22db4cc7491c4271d170a1b213d20b385bc1588d9c7b38f1b39d415665b8a9030c9"
     "ec65"
     "3d75e65f847d8fc1fc440"},
};

}  // namespace

TEST(Bip39Test, TheWordListAssetIsTheStandardEnglishList) {
    // Opened in binary mode, because the digest covers the exact bytes of the file, line ends
    // included.
    std::ifstream in(Engine::AssetData::PathOf(eth::Bip39WordList::EnglishAsset), std::ios::binary);
    ASSERT_TRUE(in);
    std::stringstream content;
    content << in.rdbuf();
    const std::string bytes = content.str();
    std::uint8_t digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    EXPECT_EQ(Hex(digest, sizeof(digest)),
              "2f5eed53a4727b4bf8880d8f3f199efc90e58503646d9ff8eff3a2ed3b24dbda");

    const auto& words = English().Words();
    ASSERT_EQ(words.size(), 2048u);
    EXPECT_EQ(words.front(), "abandon");
    EXPECT_EQ(words.back(), "zoo");
    // Indexes count from 0, so 2048 words end at 2047, the largest value that fits in the 11 bits
    // of a word.
    EXPECT_EQ(English().IndexOf("zoo"), 2047);
    EXPECT_EQ(English().IndexOf("about"), 3);
    // Lookup is exact: the empty text, another letter case, a trailing space, an extra letter and
    // a mere prefix are all no words.
    for (const char* notAWord : {"", "Abandon", "abandon ", "zooo", "abando"})
        EXPECT_FALSE(English().Contains(notAWord)) << '"' << notAWord << '"';
}

TEST(Bip39Test, AMalformedWordListFileIsADataFileError) {
    TestSupport::TempDir dir;
    const auto write = [&](const std::string& name, const std::string& content) {
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before the path goes to Load.
        std::ofstream(dir.Path() / name, std::ios::binary) << content;
        return dir.Path() / name;
    };
    std::string short_list;
    for (const auto& word : English().Words()) {
        // Finds the last word by address, which works because Words() refers to the same stored
        // list on each call. The result is the list without "zoo", 2047 words.
        if (&word == &English().Words().back()) break;
        short_list += word + "\n";
    }
    EXPECT_THROW(eth::Bip39WordList::Load(write("short.txt", short_list)), Engine::DataFileError);
    // The added line brings the count back to 2048, so the capital letter is what gets this file
    // refused.
    EXPECT_THROW(eth::Bip39WordList::Load(write("upper.txt", short_list + "Zoo\n")), Engine::DataFileError);
    EXPECT_THROW(eth::Bip39WordList::Load(dir.Path() / "missing.txt"), Engine::DataFileError);
    // Windows line ends read as the same list.
    std::string crlf;
    for (const auto& word : English().Words()) crlf += word + "\r\n";
    // A carriage return left on the words would make the two lists differ.
    EXPECT_EQ(eth::Bip39WordList::Load(write("crlf.txt", crlf)).Words(), English().Words());
}

TEST(Bip39Test, StandardVectorsGiveTheirPhraseChecksumAndSeed) {
    for (const auto& v : Vectors) {
        SCOPED_TRACE(v.entropy);
        const auto entropy = FromHex(v.entropy);
        EXPECT_EQ(eth::Bip39::PhraseFromEntropy(entropy, English()), v.phrase);
        EXPECT_TRUE(eth::Bip39::IsValidChecksum(v.phrase, English()));
        // The seed is derived from the phrase text and the passphrase; no word list is involved.
        const auto seed = eth::Bip39::Seed(v.phrase, "TREZOR");
        EXPECT_EQ(Hex(seed.data(), seed.size()), v.seed);
    }
}

TEST(Bip39Test, ChecksumRefusesWrongChecksumsCountsAndWords) {
    const char* invalid[] = {
        // Valid words, wrong checksum bits.
        "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon",
        "zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo zoo",
        // 11 and 13 words.
        "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about",
        "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon "
        "about",
        // A word outside the list, an upper-case word, two spaces.
        "abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon aboutt",
        "Abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about",
        "abandon  abandon abandon abandon abandon abandon abandon abandon abandon abandon abandon about",
        "",
    };
    // The double space is refused because splitting keeps the empty piece: 12 words become 13
    // pieces, one of them not in the list.
    for (const char* phrase : invalid)
        EXPECT_FALSE(eth::Bip39::IsValidChecksum(phrase, English())) << '"' << phrase << '"';
}

TEST(Bip39Test, NewPhrasesAreFreshValidPhrasesOfTheAskedLength) {
    std::set<std::string> seen;
    for (int count : {12, 15, 18, 21, 24}) {
        const std::string phrase = eth::Bip39::NewPhrase(count, English());
        EXPECT_EQ(eth::Bip39::SplitWords(phrase).size(), static_cast<std::size_t>(count));
        EXPECT_TRUE(eth::Bip39::IsValidChecksum(phrase, English()));
        seen.insert(phrase);
    }
    // Five phrases from the loop above and eight more make 13. The set drops duplicates, so a
    // repeated phrase would lower the count.
    for (int i = 0; i < 8; ++i) seen.insert(eth::Bip39::NewPhrase(12, English()));
    EXPECT_EQ(seen.size(), 13u);
    // Being a multiple of three is not enough: 0 and 27 lie outside the range of 12 to 24 words.
    for (int count : {0, 11, 13, 27})
        EXPECT_THROW(eth::Bip39::NewPhrase(count, English()), std::invalid_argument);
    // 15 bytes are 120 bits, not a multiple of 32 and below the 128-bit minimum.
    EXPECT_THROW(eth::Bip39::PhraseFromEntropy(std::vector<std::uint8_t>(15), English()),
                 std::invalid_argument);
}

// Pins the behaviour that the checksum test depends on. If empty pieces were dropped, a phrase
// with two spaces in a row would pass as valid.
TEST(Bip39Test, SplitKeepsEmptyPieces) {
    EXPECT_EQ(eth::Bip39::SplitWords("a  b"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(eth::Bip39::SplitWords(""), (std::vector<std::string>{""}));
    EXPECT_EQ(eth::Bip39::SplitWords("a "), (std::vector<std::string>{"a", ""}));
}
