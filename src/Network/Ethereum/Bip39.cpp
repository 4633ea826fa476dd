/*
 * Turns random bytes into a mnemonic phrase, checks a phrase's checksum and stretches a phrase
 * into a 64-byte seed. The word list comes first: it is loaded from a file and accepted only as
 * 2048 sorted lower-case words, so a word's position is an 11-bit number. Encoding appends the
 * leading bits of the entropy's SHA-256 and cuts the result into such numbers; checking reverses
 * this and compares the hash bits. The seed derivation uses neither the list nor the checksum,
 * only the text it is given.
 */
#include "Network/Ethereum/Bip39.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Engine/AssetData.h"

namespace Network::Ethereum {

namespace {

bool IsLowerCaseWord(const std::string& word) {
    return !word.empty() &&
           std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Allows 16, 20, 24, 28 or 32 bytes. Each 4 bytes add one checksum bit, and those 33 bits fill
// exactly three words.
bool IsEntropySize(std::size_t bytes) {
    return bytes >= 16 && bytes <= 32 && bytes % 4 == 0;
}

}  // namespace

Bip39WordList Bip39WordList::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw Engine::DataFileError(file.string() + ": cannot be read");
    Bip39WordList list;
    std::string line;
    while (std::getline(in, line)) {
        // The file is opened in binary mode, so a CRLF file keeps its carriage return here and
        // would fail the word check.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // A blank line is rejected too, which keeps the count of stored words in step with the
        // line number reported.
        if (!IsLowerCaseWord(line))
            throw Engine::DataFileError(file.string() + ": line " + std::to_string(list._words.size() + 1) +
                                        " is not a lower-case word");
        list._words.push_back(line);
    }
    if (list._words.size() != WordCount)
        throw Engine::DataFileError(file.string() + ": expected 2048 words, found " +
                                    std::to_string(list._words.size()));
    // The standard lists are sorted, which the binary search of IndexOf relies on.
    if (!std::is_sorted(list._words.begin(), list._words.end()))
        throw Engine::DataFileError(file.string() + ": the words are not in order");
    return list;
}

const Bip39WordList& Bip39WordList::English() {
    // Loaded on the first call and kept until the program ends; if loading throws, the next call
    // tries again.
    static const Bip39WordList list = Load(Engine::AssetData::PathOf(EnglishAsset));
    return list;
}

std::optional<int> Bip39WordList::IndexOf(std::string_view word) const {
    const auto it = std::lower_bound(_words.begin(), _words.end(), word,
                                     [](const std::string& a, std::string_view b) { return a < b; });
    // The search yields the first word not less than the one sought, so a missing word lands on a
    // later neighbour or the end.
    if (it == _words.end() || *it != word) return std::nullopt;
    return static_cast<int>(it - _words.begin());
}

// Splits at every single space: a doubled, leading or trailing space yields an empty word, which
// no loaded list contains, so IsValidChecksum then returns false.
std::vector<std::string> Bip39::SplitWords(std::string_view phrase) {
    std::vector<std::string> words;
    std::size_t start = 0;
    while (true) {
        const std::size_t space = phrase.find(' ', start);
        words.emplace_back(
            phrase.substr(start, space == std::string_view::npos ? phrase.size() - start : space - start));
        if (space == std::string_view::npos) break;
        start = space + 1;
    }
    return words;
}

std::string Bip39::PhraseFromEntropy(std::span<const std::uint8_t> entropy, const Bip39WordList& list) {
    if (!IsEntropySize(entropy.size()))
        throw std::invalid_argument("entropy must be 16 to 32 bytes, a multiple of 4");
    std::uint8_t hash[SHA256_DIGEST_LENGTH];
    SHA256(entropy.data(), entropy.size(), hash);
    const std::size_t entropyBits = entropy.size() * 8;
    // 16 bytes give 128 + 4 = 132 bits, or 12 words; 32 bytes give 256 + 8 = 264 bits, or 24
    // words.
    const std::size_t totalBits = entropyBits + entropyBits / 32;
    // Reads entropy and then hash as one stream, highest bit of each byte first.
    const auto bit = [&](std::size_t i) {
        const std::uint8_t byte = i < entropyBits ? entropy[i / 8] : hash[(i - entropyBits) / 8];
        return (byte >> (7 - i % 8)) & 1;
    };
    std::string phrase;
    for (std::size_t word = 0; word < totalBits / 11; ++word) {
        int index = 0;
        for (std::size_t i = 0; i < 11; ++i) index = index << 1 | bit(word * 11 + i);
        if (word != 0) phrase.push_back(' ');
        phrase += list.Words()[static_cast<std::size_t>(index)];
    }
    std::fill(std::begin(hash), std::end(hash), 0);
    return phrase;
}

std::string Bip39::NewPhrase(int wordCount, const Bip39WordList& list) {
    if (wordCount < 12 || wordCount > 24 || wordCount % 3 != 0)
        throw std::invalid_argument("a phrase has 12, 15, 18, 21 or 24 words");
    // 12 words need 16 bytes, 15 need 20 and 24 need 32, all sizes PhraseFromEntropy accepts.
    std::vector<std::uint8_t> entropy(static_cast<std::size_t>(wordCount) * 4 / 3);
    if (RAND_bytes(entropy.data(), static_cast<int>(entropy.size())) != 1)
        throw std::runtime_error("the random source failed");
    std::string phrase = PhraseFromEntropy(entropy, list);
    std::fill(entropy.begin(), entropy.end(), 0);
    return phrase;
}

bool Bip39::IsValidChecksum(std::string_view phrase, const Bip39WordList& list) {
    const std::vector<std::string> words = SplitWords(phrase);
    if (words.size() < 12 || words.size() > 24 || words.size() % 3 != 0) return false;
    std::vector<int> indices;
    for (const auto& word : words) {
        const auto index = list.IndexOf(word);
        if (!index) return false;
        indices.push_back(*index);
    }
    const std::size_t totalBits = words.size() * 11;
    // One bit in 33 is checksum: 132 bits hold 4 and 264 hold 8.
    const std::size_t checksumBits = totalBits / 33;
    const std::size_t entropyBits = totalBits - checksumBits;
    std::vector<std::uint8_t> entropy(entropyBits / 8, 0);
    std::uint32_t checksum = 0;
    for (std::size_t i = 0; i < totalBits; ++i) {
        // Takes each 11-bit index from its highest bit down, the order in which PhraseFromEntropy
        // built it.
        const int value = (indices[i / 11] >> (10 - i % 11)) & 1;
        if (i < entropyBits)
            entropy[i / 8] |= static_cast<std::uint8_t>(value << (7 - i % 8));
        else
            checksum = checksum << 1 | static_cast<std::uint32_t>(value);
    }
    std::uint8_t hash[SHA256_DIGEST_LENGTH];
    SHA256(entropy.data(), entropy.size(), hash);
    // The checksum has 4 to 8 bits, so the first hash byte suffices; for 12 words it is shifted
    // right by 4.
    const std::uint32_t expected = hash[0] >> (8 - checksumBits);
    std::fill(entropy.begin(), entropy.end(), 0);
    return checksum == expected;
}

// The phrase's bytes are the PBKDF2 password, exactly as passed: another spacing or letter case
// gives another seed, and an invalid phrase is not refused.
Bytes64 Bip39::Seed(std::string_view phrase, std::string_view passphrase) {
    const std::string salt = "mnemonic" + std::string(passphrase);
    Bytes64 seed{};
    if (PKCS5_PBKDF2_HMAC(phrase.data(), static_cast<int>(phrase.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()),
                          2048, EVP_sha512(), static_cast<int>(seed.size()), seed.data()) != 1)
        throw std::runtime_error("PBKDF2-HMAC-SHA512 failed");
    return seed;
}

}  // namespace Network::Ethereum
