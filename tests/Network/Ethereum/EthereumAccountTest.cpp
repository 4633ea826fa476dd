/*
 * Checks hashing, address derivation and personal message signing against known values, then signs
 * and recovers in a round trip. Malformed keys and signatures must end in std::invalid_argument.
 */
#include <gtest/gtest.h>

#include "Network/Ethereum/EthereumAccount.h"

namespace eth = Network::Ethereum;

namespace {

std::string KeccakHex(std::string_view text) {
    const auto digest = eth::Keccak256(text);
    return eth::ToHex(digest.data(), digest.size());
}

// A well-known test key (private key 1 gives the generator point).
constexpr const char* KeyOne = "0x0000000000000000000000000000000000000000000000000000000000000001";

}  // namespace

// Keccak-256 pads its input differently from the standardised SHA3-256, so a SHA3 routine put in
// its place would fail here.
TEST(EthereumAccountTest, KeccakMatchesItsPublishedDigests) {
    struct Case {
        const char* input;
        const char* digest;
    };
    const Case cases[] = {
        {"", "c5d2460186f7233c927e7db2dcc703c0e500b653ca82273b7bfad8045d85a470"},
        {"abc", "4e03657aea45a94fc7d47ba826c8d667c0d1e6e33a64a036ec44f58fa12d6c45"},
    };
    for (const auto& c : cases) EXPECT_EQ(KeccakHex(c.input), c.digest) << '"' << c.input << '"';
}

TEST(EthereumAccountTest, AddressOfAKnownKeyIsItsChecksummedAddress) {
    eth::EthereumAccount account(KeyOne);
    EXPECT_EQ(account.Address(), "0x7E5F4552091A69125d5DfCb7b8C2659029395Bdf");
    // The letter case of an address carries its checksum, so it can be rebuilt from the
    // all-lower-case form.
    EXPECT_EQ(eth::ToChecksumAddress("0x7e5f4552091a69125d5dfcb7b8c2659029395bdf"), account.Address());
}

TEST(EthereumAccountTest, SignatureRecoversToTheSignersAddressAndOnlyForItsMessage) {
    // No 0x prefix here, while the next test gives the same key with one: both forms are accepted.
    eth::EthereumAccount account("4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318");
    const std::string message = "Sign in to Rivuruv: nonce 8f2c";
    const std::string signature = account.SignPersonalMessage(message);
    // 65 bytes as hex are 130 digits, plus 2 for "0x". The last byte, at offset 130, is the
    // recovery value: 27 (1b) or 28 (1c).
    ASSERT_EQ(signature.size(), 132u);
    EXPECT_EQ(signature.substr(0, 2), "0x");
    const std::string v = signature.substr(130);
    EXPECT_TRUE(v == "1b" || v == "1c") << v;
    EXPECT_EQ(eth::RecoverPersonalMessageSigner(message, signature), account.Address());
    // Recovery from a changed message still yields an address, just a different one, so callers
    // must compare it with the expected signer.
    EXPECT_NE(eth::RecoverPersonalMessageSigner(message + "!", signature), account.Address());
}

TEST(EthereumAccountTest, SignatureMatchesTheWidelyPublishedPersonalMessageVector) {
    eth::EthereumAccount account("0x4c0883a69102937d6231471b5dbb6204fe5129617082792ae468d01a3f362318");
    EXPECT_EQ(account.Address(), "0x2c7536E3605D9C16a7a3D7b1898e529396a65c23");
    // An exact match needs deterministic signing; a random nonce would give a different signature
    // on each run.
    EXPECT_EQ(account.SignPersonalMessage("Some data"),
              "0xb91467e570a6466aa9e9876cbcd013baba02900b8979d43fe208a4a4f339f5fd"
              "6007e74cd82e037b800186422fc2da167c747ef045e5d18a5f5d4300f8e1a0291c");
}

TEST(EthereumAccountTest, MalformedKeysAndSignaturesAreRefused) {
    const char* keys[] = {"", "0x00", "zz00000000000000000000000000000000000000000000000000000000000001",
                          "0x0000000000000000000000000000000000000000000000000000000000000000",
                          "0xFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFEBAAEDCE6AF48A03BBFD25E8CD0364141"};
    // The last key has the right length and digits and is refused for its value: a private key
    // must be below the curve order.
    for (const char* key : keys) EXPECT_THROW(eth::EthereumAccount{key}, std::invalid_argument) << key;
    EXPECT_THROW(eth::RecoverPersonalMessageSigner("m", "0x1234"), std::invalid_argument);
    // 2 + 128 + 2 makes the full 132 characters, so this one is refused for its content, not its
    // length.
    EXPECT_THROW(eth::RecoverPersonalMessageSigner("m", "0x" + std::string(128, '0') + "1f"),
                 std::invalid_argument);
}
