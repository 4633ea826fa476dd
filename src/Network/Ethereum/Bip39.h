#pragma once

// Recovery phrases (BIP-39, English list): words, checksum, new phrases and the seed a phrase gives.
// The word list is the standard's public list, a data file under assets/. No function here puts a word
// of a phrase into an exception message. Any thread once the list is loaded; English() loads it on
// first use.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Network::Ethereum {

using Bytes64 = std::array<std::uint8_t, 64>;

class Bip39WordList {
public:
    // The asset of the English list, relative to the assets folder.
    static constexpr const char* EnglishAsset = "wallet/bip39-english.txt";
    static constexpr std::size_t WordCount = 2048;

    // The list in the file: 2048 lines of lower-case letters. Engine::DataFileError when the file cannot
    // be read or holds anything else.
    static Bip39WordList Load(const std::filesystem::path& file);
    // The English list from the assets folder, loaded once; Engine::DataFileError as Load.
    static const Bip39WordList& English();

    const std::vector<std::string>& Words() const { return _words; }
    // The word's position in the list, nullopt for anything not in it (the empty text included).
    std::optional<int> IndexOf(std::string_view word) const;
    bool Contains(std::string_view word) const { return IndexOf(word).has_value(); }

private:
    std::vector<std::string> _words;
};

class Bip39 {
public:
    // The words of a phrase: the pieces between single spaces, empty pieces kept.
    static std::vector<std::string> SplitWords(std::string_view phrase);

    // The phrase of 16, 20, 24, 28 or 32 bytes of entropy (12 to 24 words); std::invalid_argument for
    // another length.
    static std::string PhraseFromEntropy(std::span<const std::uint8_t> entropy, const Bip39WordList& list);
    // A new phrase of 12, 15, 18, 21 or 24 words from OpenSSL's RAND_bytes; std::invalid_argument for
    // another count, std::runtime_error when the random source fails.
    static std::string NewPhrase(int wordCount, const Bip39WordList& list);

    // True when the phrase has 12 to 24 words (a multiple of 3), all in the list, and its checksum bits
    // match the SHA-256 of its entropy.
    static bool IsValidChecksum(std::string_view phrase, const Bip39WordList& list);

    // PBKDF2-HMAC-SHA512 of the phrase with the salt "mnemonic" + passphrase, 2048 rounds. Phrase and
    // passphrase are taken as given (the English list is ASCII, so NFKD leaves them unchanged).
    static Bytes64 Seed(std::string_view phrase, std::string_view passphrase);
};

}  // namespace Network::Ethereum
