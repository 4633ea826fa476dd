#include <gtest/gtest.h>

#include <chrono>
#include <random>

#include "Support/SampleFrames.h"

namespace {

// Bytes that make MessagePack headers interesting: nil, lengths of every width, ext, reserved.
constexpr std::uint8_t Interesting[] = {0x00, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xC0, 0xC1, 0xC4,
                                        0xC6, 0xC7, 0xC9, 0xCA, 0xCB, 0xCE, 0xCF, 0xD2, 0xD4,
                                        0xD8, 0xD9, 0xDB, 0xDC, 0xDD, 0xDE, 0xDF, 0xFF};

std::vector<std::uint8_t> Mutate(std::vector<std::uint8_t> bytes, std::mt19937& rng) {
    auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    const int edits = 1 + static_cast<int>(pick(3));
    for (int e = 0; e < edits && !bytes.empty(); ++e) {
        switch (pick(6)) {
            case 0:
                bytes[pick(bytes.size())] ^= static_cast<std::uint8_t>(1u << pick(8));
                break;
            case 1:
                bytes[pick(bytes.size())] = Interesting[pick(std::size(Interesting))];
                break;
            case 2:
                bytes.resize(pick(bytes.size()));
                break;
            case 3:
                bytes.insert(bytes.begin() + static_cast<long>(pick(bytes.size() + 1)),
                             static_cast<std::uint8_t>(pick(256)));
                break;
            case 4:
                bytes.erase(bytes.begin() + static_cast<long>(pick(bytes.size())));
                break;
            case 5: {  // four bytes of 0xFF: the largest 32-bit lengths
                const std::size_t at = pick(bytes.size());
                for (std::size_t i = at; i < std::min(bytes.size(), at + 4); ++i) bytes[i] = 0xFF;
                break;
            }
        }
    }
    return bytes;
}

}  // namespace

TEST(FrameMutationTest, MutatedFramesFailOnlyWithDecodingErrors) {
    const auto frames = WireSample::SampleFrames();
    for (const auto& frame : frames) ASSERT_NO_THROW(WireSample::ReadEveryWay(frame));

    std::mt19937 rng(20240917u);
    const auto start = std::chrono::steady_clock::now();
    int rejected = 0;
    int accepted = 0;
    for (int round = 0; round < 800; ++round) {
        for (const auto& frame : frames) {
            const auto mutated = Mutate(frame, rng);
            // Any exception other than the two expected kinds escapes and fails the test.
            ASSERT_NO_THROW(WireSample::ReadEveryWay(mutated)) << "round " << round;
            try {
                (void)GameShared::Frames::ReadAnswer<WireSample::Rich>(mutated, true);
                ++accepted;
            } catch (const Wire::WireDecodeException&) {
                ++rejected;
            } catch (const GameShared::ExceptionWithCode&) {
                ++accepted;
            }
        }
    }
    // Both outcomes must occur, or the mutations are not reaching the decoder.
    EXPECT_GT(rejected, 500);
    EXPECT_GT(accepted, 50);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
}
