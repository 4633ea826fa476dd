// What one read may allocate. This file replaces the global operator new of test_network with one
// that can meter the peak of live heap bytes while a read runs.

#include <gtest/gtest.h>
#include <lz4.h>
#include <malloc.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>

#include "Network/GameShared/Frames.h"
#include "Network/GameShared/User/Rpc/ProgressRequests.h"
#include "Support/SampleFrames.h"
#include "Network/GameShared/User/SelectedProgressFixture.h"

namespace {

std::atomic<bool> g_metering{false};
std::atomic<std::size_t> g_live{0};
std::atomic<std::size_t> g_peak{0};
std::atomic<std::size_t> g_refuseAbove{0};  // while metering, a larger single block fails

void* Allocate(std::size_t size) {
    const std::size_t refuse = g_refuseAbove.load(std::memory_order_relaxed);
    if (refuse != 0 && size > refuse && g_metering.load(std::memory_order_relaxed)) throw std::bad_alloc();
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) throw std::bad_alloc();
    if (g_metering.load(std::memory_order_relaxed)) {
        const std::size_t live = g_live.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
        std::size_t peak = g_peak.load();
        while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
        }
    }
    return p;
}

void Release(void* p) {
    if (!p) return;
    if (g_metering.load(std::memory_order_relaxed)) {
        const std::size_t size = malloc_usable_size(p);
        std::size_t live = g_live.load();
        // Blocks made before metering began are not counted; never go below zero for them.
        while (!g_live.compare_exchange_weak(live, live >= size ? live - size : 0)) {
        }
    }
    std::free(p);
}

// The highest number of heap bytes live at once while `run` ran.
std::size_t PeakHeapBytes(const std::function<void()>& run) {
    g_live = 0;
    g_peak = 0;
    g_metering = true;
    try {
        run();
    } catch (...) {
        g_metering = false;
        throw;
    }
    g_metering = false;
    return g_peak;
}

}  // namespace

void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace {

using Bytes = std::vector<std::uint8_t>;
using WalletAnswer = GameShared::User::Rpc::GetUserProgressesByWalletResponse;

// GetUserProgressesByWalletResponse whose list holds `count` empty arrays: one byte each on the
// wire, one whole PlayerProgressDto each in memory.
Bytes WalletBodyOfEmptyProgresses(std::uint32_t count) {
    Bytes body = {0x91, 0xDD, static_cast<std::uint8_t>(count >> 24), static_cast<std::uint8_t>(count >> 16),
                  static_cast<std::uint8_t>(count >> 8), static_cast<std::uint8_t>(count)};
    body.insert(body.end(), count, 0x90);
    return body;
}

Bytes AnswerFrame(const Bytes& body) {
    Bytes frame = Wire::Serialize(GameShared::RpcResponse(5));
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

// The single-block compressed form of `plain`.
Bytes CompressedBody(const Bytes& plain) {
    const Bytes block = WireSample::Lz4Block(plain);
    Bytes data = {0xD2, static_cast<std::uint8_t>(plain.size() >> 24), static_cast<std::uint8_t>(plain.size() >> 16),
                  static_cast<std::uint8_t>(plain.size() >> 8), static_cast<std::uint8_t>(plain.size())};
    data.insert(data.end(), block.begin(), block.end());
    Bytes out = {0xC9, static_cast<std::uint8_t>(data.size() >> 24), static_cast<std::uint8_t>(data.size() >> 16),
                 static_cast<std::uint8_t>(data.size() >> 8), static_cast<std::uint8_t>(data.size()), 0x63};
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

}  // namespace

TEST(DecodeBudgetTest, CraftedAnswersFailClearlyWithoutTakingTheMemory) {
    struct Case {
        const char* name;
        Bytes frame;
        bool compressed;
        std::size_t plainBytes;
    };
    const Bytes million = WalletBodyOfEmptyProgresses(1'000'000);
    const Bytes fourMillion = WalletBodyOfEmptyProgresses(4'000'000);
    const Case cases[] = {
        {"plain, a million one-byte progresses", AnswerFrame(million), false, million.size()},
        {"compressed, four million one-byte progresses", AnswerFrame(CompressedBody(fourMillion)), true,
         fourMillion.size()},
        {"chunked, four million one-byte progresses",
         AnswerFrame(WireSample::Chunked({Bytes(fourMillion.begin(), fourMillion.begin() + 2'000'000),
                                          Bytes(fourMillion.begin() + 2'000'000, fourMillion.end())})),
         true, fourMillion.size()},
    };
    const std::size_t needed = 1'000'000 * sizeof(GameShared::User::Data::PlayerProgressDto);
    ASSERT_GT(needed, std::size_t{1} << 30);  // what the first frame would take if read blindly
    for (const auto& c : cases) {
        const std::size_t budget = Wire::MemoryBudget(c.plainBytes);
        std::string error;
        const std::size_t peak = PeakHeapBytes([&] {
            try {
                (void)GameShared::Frames::ReadAnswer<WalletAnswer>(c.frame, c.compressed);
            } catch (const Wire::WireDecodeException& e) {
                error = e.what();
            }
        });
        EXPECT_EQ(error, "decoding GetUserProgressesByWalletResponse needs more memory than its budget of " +
                             std::to_string(budget) + " bytes (at GetUserProgressesByWalletResponse[0])")
            << c.name;
        // The decompressed body (joined chunk by chunk) and the message are all that is made.
        EXPECT_LT(peak, 2 * c.plainBytes) << c.name;
        EXPECT_LT(peak * 20, budget) << c.name;
    }
}

TEST(DecodeBudgetTest, RealAnswersStayFarInsideTheBudget) {
    using namespace GameShared;
    // A wallet answer of 200 progresses as a server writes them (every entry present), the
    // hand-written selected-progress answer, and the sample record of every member kind.
    WalletAnswer wallet;
    for (int i = 0; i < 200; ++i) {
        User::Data::PlayerProgressDto p;
        p.ProgressId = "progress_" + std::to_string(i);
        p.Name = "Vlad";
        wallet.UserProgresses.push_back(p);
    }
    wallet.SelectedProgress = wallet.UserProgresses.front();
    struct Case {
        const char* name;
        Bytes body;
        std::function<void(const Bytes&)> read;
    };
    const Case cases[] = {
        {"wallet answer", Wire::Serialize(wallet), [](const Bytes& b) { (void)Wire::Deserialize<WalletAnswer>(b); }},
        {"selected progress", Fixtures::SelectedProgressResponseBytes(true),
         [](const Bytes& b) { (void)Wire::Deserialize<User::Rpc::GetSelectedProgressResponse>(b); }},
        {"every member kind", Wire::Serialize(WireSample::MakeRich()),
         [](const Bytes& b) { (void)Wire::Deserialize<WireSample::Rich>(b); }},
    };
    for (const auto& c : cases) {
        const std::size_t peak = PeakHeapBytes([&] { c.read(c.body); });
        EXPECT_GT(peak, 0u) << c.name;
        // The budget's own share per input byte, without the floor, covers the answer many times.
        EXPECT_LT(peak * 4, c.body.size() * Wire::MemoryBudgetPerInputByte) << c.name << ": " << peak << " bytes for "
                                                                           << c.body.size();
    }
}

TEST(DecodeBudgetTest, BudgetFollowsThePlainInputUpToItsCeiling) {
    EXPECT_EQ(Wire::MemoryBudget(0), Wire::MemoryBudgetFloor);
    EXPECT_EQ(Wire::MemoryBudget(1000), Wire::MemoryBudgetFloor + 1000 * Wire::MemoryBudgetPerInputByte);
    EXPECT_EQ(Wire::MemoryBudget(Wire::MaxDecompressedSize), Wire::MemoryBudgetCeiling);
    // A configuration root of 40 MB plain (several MB compressed) gets most of the ceiling.
    EXPECT_GE(Wire::MemoryBudget(40u * 1024 * 1024), 1000u * 1024 * 1024);
}

namespace BudgetTestTypes {
struct Big {
    std::array<std::uint8_t, 4096> Payload{};
    std::int32_t Value{};
};
WIRE_RECORD(Big, (1, Value));
}  // namespace BudgetTestTypes

TEST(DecodeBudgetTest, AllocationFailureIsADecodingError) {
    // 1000 records of 4 KB: inside the budget, but the allocator refuses blocks over 1 MB.
    Bytes body = {0xDC, 0x03, 0xE8};
    body.insert(body.end(), 1000, 0x90);
    const Bytes compressed = CompressedBody(body);
    struct Case {
        const char* name;
        std::function<void()> read;
    };
    const Case cases[] = {
        {"plain", [&] { (void)Wire::Deserialize<std::vector<BudgetTestTypes::Big>>(body); }},
        {"compressed", [&] { (void)Wire::Deserialize<std::vector<BudgetTestTypes::Big>>(compressed, Wire::CompressedOptions); }},
    };
    for (const auto& c : cases) {
        std::string error = "<no error>";
        g_refuseAbove = 1024 * 1024;
        (void)PeakHeapBytes([&] {
            try {
                c.read();
            } catch (const Wire::WireDecodeException& e) {
                error = e.what();
            }
        });
        g_refuseAbove = 0;
        EXPECT_EQ(error, "out of memory while decoding value") << c.name;
    }
    // Without the refusal the same bytes read.
    EXPECT_EQ(Wire::Deserialize<std::vector<BudgetTestTypes::Big>>(body).size(), 1000u);
}
