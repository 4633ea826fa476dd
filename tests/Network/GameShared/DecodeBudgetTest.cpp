// What one read may allocate. This file replaces the global operator new of test_network with one
// that can meter the peak of live heap bytes while a read runs.

#include <gtest/gtest.h>
#include <lz4.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Frames.h"
#include "Network/GameShared/User/Rpc/ProgressRequests.h"
#include "Network/GameShared/User/SelectedProgressFixture.h"
#include "Support/ConfigRootJson.h"
#include "Support/SampleFrames.h"

namespace {

// Set only by PeakHeapBytes. The counters are atomic because the replaced operator new and delete
// serve every thread of the process.
std::atomic<bool> g_metering{false};
// Counts usable block sizes, which can be larger than the sizes requested.
std::atomic<std::size_t> g_live{0};
std::atomic<std::size_t> g_peak{0};
std::atomic<std::size_t> g_refuseAbove{0};  // while metering, a larger single block fails

// Backs both forms of operator new. The refusal comes before malloc, so throwing leaves no block
// to free.
void* Allocate(std::size_t size) {
    const std::size_t refuse = g_refuseAbove.load(std::memory_order_relaxed);
    if (refuse != 0 && size > refuse && g_metering.load(std::memory_order_relaxed)) throw std::bad_alloc();
    // malloc(0) may return null, which the next line would take for a failure, while operator new
    // must return a non-null pointer even for size zero.
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) throw std::bad_alloc();
    if (g_metering.load(std::memory_order_relaxed)) {
        // fetch_add returns the value from before the addition, so the block's size is added once
        // more to get the new total.
        const std::size_t live = g_live.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
        std::size_t peak = g_peak.load();
        // Raises the peak without a lock. A failed exchange reloads peak, so the loop ends once
        // this total is stored or another thread has recorded one at least as high.
        while (live > peak && !g_peak.compare_exchange_weak(peak, live)) {
        }
    }
    return p;
}

void Release(void* p) {
    if (!p) return;
    if (g_metering.load(std::memory_order_relaxed)) {
        // The size must be read before free. It is the same measure that Allocate added, so a
        // block made and freed while metering cancels out exactly.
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
    // Counters are cleared before metering starts, so earlier allocations do not count. Calls must
    // not nest: an inner call would reset these totals and switch metering off for the outer one.
    g_live = 0;
    g_peak = 0;
    g_metering = true;
    try {
        run();
    } catch (...) {
        // Metering has to stop on an exception too, or later allocations would go on being counted
        // and g_refuseAbove could still apply to them.
        g_metering = false;
        throw;
    }
    g_metering = false;
    // The peak stays valid although run's objects are already gone, since releasing memory lowers
    // only g_live.
    return g_peak;
}

}  // namespace

// The new and delete forms are replaced together: Release passes pointers to malloc_usable_size
// and free, so they must come from malloc.
void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    Release(p);
}
void operator delete[](void* p) noexcept {
    Release(p);
}
// The size handed in is ignored, because the counters work with the usable size of the block.
void operator delete(void* p, std::size_t) noexcept {
    Release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    Release(p);
}

namespace {

using Bytes = std::vector<std::uint8_t>;
using WalletAnswer = GameShared::User::Rpc::GetUserProgressesByWalletResponse;

// GetUserProgressesByWalletResponse whose list holds `count` empty arrays: one byte each on the
// wire, one whole PlayerProgressDto each in memory.
Bytes WalletBodyOfEmptyProgresses(std::uint32_t count) {
    // A one-member record, then an array header with a big-endian 32-bit count: 1,000,000 is
    // written as 00 0F 42 40. With these six header bytes the body is count + 6 bytes long.
    Bytes body = {0x91,
                  0xDD,
                  static_cast<std::uint8_t>(count >> 24),
                  static_cast<std::uint8_t>(count >> 16),
                  static_cast<std::uint8_t>(count >> 8),
                  static_cast<std::uint8_t>(count)};
    body.insert(body.end(), count, 0x90);
    return body;
}

// Puts the encoded RpcResponse header in front of the body. The header stays uncompressed even
// when the body is compressed.
Bytes AnswerFrame(const Bytes& body) {
    Bytes frame = Wire::Serialize(GameShared::RpcResponse(5));
    frame.insert(frame.end(), body.begin(), body.end());
    return frame;
}

// The single-block compressed form of `plain`.
Bytes CompressedBody(const Bytes& plain) {
    // The plain length goes in front of the LZ4 block as a five-byte integer. The outer length
    // covers both, so it is the block's size plus 5.
    const Bytes block = WireSample::Lz4Block(plain);
    Bytes data = {0xD2, static_cast<std::uint8_t>(plain.size() >> 24),
                  static_cast<std::uint8_t>(plain.size() >> 16), static_cast<std::uint8_t>(plain.size() >> 8),
                  static_cast<std::uint8_t>(plain.size())};
    data.insert(data.end(), block.begin(), block.end());
    Bytes out = {0xC9,
                 static_cast<std::uint8_t>(data.size() >> 24),
                 static_cast<std::uint8_t>(data.size() >> 16),
                 static_cast<std::uint8_t>(data.size() >> 8),
                 static_cast<std::uint8_t>(data.size()),
                 0x63};
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

// Uses the five-byte header even for small counts; a reader has to accept this longer form as
// well.
Bytes Array32(std::uint32_t count) {
    return {0xDD, static_cast<std::uint8_t>(count >> 24), static_cast<std::uint8_t>(count >> 16),
            static_cast<std::uint8_t>(count >> 8), static_cast<std::uint8_t>(count)};
}

// An array of `count` copies of `element`.
Bytes ArrayOf(std::uint32_t count, const Bytes& element) {
    Bytes out = Array32(count);
    // Some callers ask for millions of elements, so the space is taken once instead of growing
    // step by step.
    out.reserve(out.size() + std::size_t{count} * element.size());
    for (std::uint32_t i = 0; i < count; ++i) out.insert(out.end(), element.begin(), element.end());
    return out;
}

// Arrays `width` wide nested `depth` deep, with `leaf` at the bottom.
Bytes Nested(std::uint8_t width, int depth, const Bytes& leaf) {
    // The width must be at most 15, since it sits in the low four bits of the header. Size grows
    // as a power: Nested(2, 2, {0xC0}) is 92 92 C0 C0 92 C0 C0, and 15 wide by 6 deep already
    // holds 11,390,625 leaves.
    if (depth == 0) return leaf;
    const Bytes inner = Nested(width, depth - 1, leaf);
    Bytes out = {static_cast<std::uint8_t>(0x90 | width)};
    for (int i = 0; i < width; ++i) out.insert(out.end(), inner.begin(), inner.end());
    return out;
}

// The type of a constant pointer member is itself const, so the qualifier is removed before the
// member type is looked up.
template <class F>
using MemberOf = typename Wire::Detail::FieldMemberType<std::remove_cv_t<decltype(F::Pointer)>>::Type;

// False unless the specialisation below matches, so only a Wire::List whose elements are records
// counts.
template <class M>
constexpr bool IsRecordList = false;
template <class E>
constexpr bool IsRecordList<Wire::List<E>> = Wire::IsRecord<E>;

// The keys of the record's members that are lists of records.
template <class T>
std::vector<int> RecordListKeys() {
    // The lambda exists to unpack the field list into Fs; the fold then visits the fields in
    // layout order, so the first key returned belongs to the first such member.
    std::vector<int> keys;
    [&]<class... Fs>(Wire::FieldList<Fs...>) {
        ((IsRecordList<MemberOf<Fs>> ? keys.push_back(Fs::KeyIndex) : void()), ...);
    }(Wire::LayoutOf<T>{});
    return keys;
}

// Record T as written with every member at its default, but for the members in `members`, written as
// the bytes given.
template <class T>
Bytes RecordWith(const std::map<int, Bytes>& members) {
    Bytes out;
    [&]<class... Fs>(Wire::FieldList<Fs...>) {
        // The array length is the last key plus one, which relies on keys being listed in
        // ascending order and on the record having at least one field. A record whose only key is
        // 1 gets length 2: a nil, then the value.
        constexpr int keys[] = {Fs::KeyIndex...};
        out = Array32(static_cast<std::uint32_t>(keys[sizeof...(Fs) - 1] + 1));
        int next = 0;
        auto add = [&]<class F>() {
            // Keys the record does not use still take a slot, written as nil, so that each value
            // lands at the index of its key.
            for (; next < F::KeyIndex; ++next) out.push_back(0xC0);
            const auto given = members.find(F::KeyIndex);
            // A member not given is encoded from a default-constructed value, which keeps the
            // record well formed apart from the part under test.
            const Bytes bytes = given != members.end() ? given->second : Wire::Serialize(MemberOf<F>{});
            out.insert(out.end(), bytes.begin(), bytes.end());
            ++next;
        };
        (add.template operator()<Fs>(), ...);
    }(Wire::LayoutOf<T>{});
    return out;
}

// A root whose first list of records holds `lists` records, each holding `inner` one-byte records
// (empty arrays) in its own first list of records.
Bytes RootOfInnerLists(std::uint32_t lists, std::uint32_t inner) {
    using GameShared::Config::SharedConfigRoot;
    // Also serves as the stop flag: once it is set, the remaining members are skipped, because a
    // fold over the comma operator cannot be left early.
    std::optional<Bytes> root;
    [&]<class... Fs>(Wire::FieldList<Fs...>) {
        auto tryMember = [&]<class F>() {
            using M = MemberOf<F>;
            // Has to be decided at compile time, since value_type and the element's layout exist
            // only for lists of records.
            if constexpr (IsRecordList<M>) {
                using E = typename M::value_type;
                const std::vector<int> innerKeys = RecordListKeys<E>();
                if (root || innerKeys.empty()) return;
                // One element is encoded once and then copied, so inner applies to each of the
                // lists and the total is lists * inner small records.
                const Bytes element = RecordWith<E>({{innerKeys[0], ArrayOf(inner, {0x90})}});
                root = RecordWith<SharedConfigRoot>({{F::KeyIndex, ArrayOf(lists, element)}});
            }
        };
        (tryMember.template operator()<Fs>(), ...);
    }(Wire::LayoutOf<SharedConfigRoot>{});
    // Fails loudly if the layouts change so that no nested list is left, instead of letting the
    // tests run on a harmless root.
    if (!root) throw std::logic_error("the root has no list of records holding a list of records");
    return *root;
}

// A root whose first list of records holds `count` one-byte records.
Bytes RootOfOneLongList(std::uint32_t count) {
    using GameShared::Config::SharedConfigRoot;
    // at(0) throws when the root has no list of records, where [0] would read past the end.
    return RecordWith<SharedConfigRoot>({{RecordListKeys<SharedConfigRoot>().at(0), ArrayOf(count, {0x90})}});
}

// The chunked compressed form of `plain`, in chunks of `chunk` bytes.
Bytes ChunkedBody(const Bytes& plain, std::size_t chunk) {
    // Cuts at fixed distances without regard to value boundaries, so a value may span two chunks.
    // Ten bytes in chunks of 4 become 4, 4 and 2. The chunk size must not be zero, or the loop
    // would not advance.
    std::vector<Bytes> chunks;
    for (std::size_t at = 0; at < plain.size(); at += chunk)
        chunks.emplace_back(plain.begin() + static_cast<long>(at),
                            plain.begin() + static_cast<long>(std::min(plain.size(), at + chunk)));
    return WireSample::Chunked(chunks);
}

// `count` copies of one LZ4 chunk that says it comes out at `plainSize` bytes, in the chunked form.
Bytes RepeatedChunk(const Bytes& block, std::uint32_t plainSize, std::uint32_t count) {
    // Every declared length takes five bytes, and they are gathered first because the extension
    // header needs their total size.
    Bytes lengths;
    for (std::uint32_t i = 0; i < count; ++i)
        lengths.insert(
            lengths.end(),
            {0xD2, static_cast<std::uint8_t>(plainSize >> 24), static_cast<std::uint8_t>(plainSize >> 16),
             static_cast<std::uint8_t>(plainSize >> 8), static_cast<std::uint8_t>(plainSize)});
    Bytes out;
    Wire::ByteSink sink(out);
    Wire::Packer p(sink);
    // The array holds one extension with all plain lengths, followed by one binary value per
    // chunk, hence count + 1. The lengths are only claims; this helper does not compare them with
    // the blocks.
    p.pack_array(count + 1);
    p.pack_ext(lengths.size(), Wire::Lz4ChunkedExtensionType);
    p.pack_ext_body(reinterpret_cast<const char*>(lengths.data()),
                    static_cast<std::uint32_t>(lengths.size()));
    for (std::uint32_t i = 0; i < count; ++i) {
        p.pack_bin(static_cast<std::uint32_t>(block.size()));
        p.pack_bin_body(reinterpret_cast<const char*>(block.data()),
                        static_cast<std::uint32_t>(block.size()));
    }
    return out;
}

}  // namespace

namespace BudgetTestTypes {
// An answer of one loosely typed member: it takes any value the server sends.
struct Loose {
    // A Value has no fixed shape, so even nested or empty containers are built as objects in
    // memory, many times larger than their single byte on the wire.
    Wire::Value Any;
};
WIRE_RECORD(Loose, (0, Any));
}  // namespace BudgetTestTypes

TEST(DecodeBudgetTest, SmallAnswersThatExpandHugelyAreRefusedBelowTheAnswerCeiling) {
    struct Case {
        const char* name;
        Bytes plain;
    };
    const Case cases[] = {
        {"8M empty maps", ArrayOf(8u << 20, {0x80})},
        {"8M one-nil arrays", ArrayOf(8u << 20, {0x91, 0xC0})},
        {"16M empty strings", ArrayOf(16u << 20, {0xA0})},
        {"arrays 15 wide and 6 deep", Nested(15, 6, {0xC0})},
    };
    for (const auto& c : cases) {
        // Makes the payload the one member of Loose.
        Bytes body = {0x91};
        body.insert(body.end(), c.plain.begin(), c.plain.end());
        const Bytes frame = AnswerFrame(CompressedBody(body));
        EXPECT_LT(frame.size(), 128u * 1024) << c.name;
        // A read that throws nothing leaves this text in place, so the failure message shows it
        // instead of an empty error.
        std::string error = "<no error>";
        // The frame is built outside the metered part, so the peak covers only what the read
        // itself allocates.
        const std::size_t peak = PeakHeapBytes([&] {
            try {
                (void)GameShared::Frames::ReadAnswer<BudgetTestTypes::Loose>(frame, true);
            } catch (const Wire::WireDecodeException& e) {
                error = e.what();
            }
        });
        // Searches for the text instead of comparing it whole, so anything the message adds around
        // it does not matter.
        EXPECT_NE(error.find("decoding Loose needs more memory than its budget of " +
                             std::to_string(Wire::AnswerMemoryCeiling) + " bytes"),
                  std::string::npos)
            << c.name << ": " << error;
        EXPECT_LT(peak, Wire::AnswerMemoryCeiling) << c.name;
    }
}

TEST(DecodeBudgetTest, ACraftedRootIsRefusedBeforeItHoldsMoreThanItsBudget) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // 4,194,304 records of one byte each, in a single list.
    const Bytes oneLongList = RootOfOneLongList(4u << 20);
    const Case cases[] = {
        // 4.2 MB plain; the next 16.8 MB.
        {"256 lists of 16K small inner lists", CompressedBody(RootOfInnerLists(256, 16u << 10))},
        {"1024 lists of 16K small inner lists", CompressedBody(RootOfInnerLists(1024, 16u << 10))},
        {"a list of 4M elements in chunks", ChunkedBody(oneLongList, 256u << 10)},
    };
    for (const auto& c : cases) {
        EXPECT_LT(c.bytes.size(), 128u * 1024) << c.name;  // a small download
        std::string error = "<no error>";
        const std::size_t peak = PeakHeapBytes([&] {
            try {
                (void)Wire::Deserialize<GameShared::Config::SharedConfigRoot>(c.bytes,
                                                                              Wire::ConfigRootOptions);
            } catch (const Wire::WireDecodeException& e) {
                error = e.what();
            }
        });
        // The root is held to its own ceiling, not the one for answers, and the message must quote
        // that number.
        EXPECT_NE(error.find("decoding SharedConfigRoot needs more memory than its budget of " +
                             std::to_string(Wire::ConfigRootMemoryCeiling) + " bytes"),
                  std::string::npos)
            << c.name << ": " << error;
        EXPECT_LT(peak, Wire::ConfigRootMemoryCeiling) << c.name;
    }
}

TEST(DecodeBudgetTest, TheLargestRealRootStaysFarBelowItsCeiling) {
    // The checked-in world repeated to over 1 MB plain, more than any root served.
    const auto world = ConfigRootJson::CheckedInWorld(160);
    const Bytes plain = Wire::Serialize(world);
    // Guards the premise: if the checked-in world shrank, the headroom measured below would say
    // little.
    ASSERT_GT(plain.size(), 1u << 20);
    const Bytes compressed = Wire::Serialize(world, Wire::ConfigRootOptions);
    std::size_t records = 0;
    const std::size_t peak = PeakHeapBytes([&] {
        const auto root =
            Wire::Deserialize<GameShared::Config::SharedConfigRoot>(compressed, Wire::ConfigRootOptions);
        // The root dies with the lambda, so its sizes are taken out here to show afterwards that
        // the read really produced records.
        records = root.Enemies.size() + root.ClientConfigs.size();
    });
    EXPECT_GT(records, 0u);
    // Demands at least tenfold headroom. If real configurations grow towards the ceiling, this
    // fails long before players would be refused.
    EXPECT_LT(peak * 10, Wire::ConfigRootMemoryCeiling) << peak << " bytes for " << plain.size() << " plain";
    std::printf(
        "[ figure ] the checked-in world x160: %zu bytes plain, %zu compressed, %zu bytes at the peak of its "
        "read\n",
        plain.size(), compressed.size(), peak);
}

TEST(DecodeBudgetTest, ADecompressedSizeOverItsBoundIsRefusedBeforeAnythingIsDecompressed) {
    const Bytes zeros(64u << 10, 0);
    // A run of zeros compresses to a small block, so repeating it claims a lot of output for
    // little input.
    const Bytes block = WireSample::Lz4Block(zeros);
    struct Case {
        const char* name;
        Bytes body;
    };
    // The smallest number of 64 KiB chunks whose total passes the bound. With a bound of 128 KiB
    // this would be 128 / 64 + 1 = 3, while over - 1 = 2 chunks would still fit.
    const std::uint32_t over = static_cast<std::uint32_t>(Wire::MaxDecompressedSize / zeros.size()) + 1;
    const Case cases[] = {
        // Some 1.1 MB: 64 KiB chunks adding up to 256 MiB.
        {"4096 chunks of 64 KiB", RepeatedChunk(block, 64u << 10, 4096)},
        {"one chunk past the bound", RepeatedChunk(block, 64u << 10, over)},
        {"one block claiming more than the bound", CompressedBody(Bytes(Wire::MaxDecompressedSize + 1, 0))},
    };
    for (const auto& c : cases) {
        const Bytes frame = AnswerFrame(c.body);
        std::string error = "<no error>";
        const std::size_t peak = PeakHeapBytes([&] {
            try {
                (void)GameShared::Frames::ReadAnswer<WalletAnswer>(frame, true);
            } catch (const Wire::WireDecodeException& e) {
                error = e.what();
            }
        });
        EXPECT_EQ(error, "compressed body declares an invalid length") << c.name;
        // A single decompressed chunk would already take 64 KiB, so staying below that shows that
        // the declared lengths were added up and refused first.
        EXPECT_LT(peak, 64u * 1024) << c.name;
    }
    // Right at the bound the body is made (and then fails as a wallet answer, being all zeros).
    const Bytes atBound = AnswerFrame(RepeatedChunk(block, 64u << 10, over - 1));
    std::string error;
    const std::size_t peak = PeakHeapBytes([&] {
        try {
            (void)GameShared::Frames::ReadAnswer<WalletAnswer>(atBound, true);
        } catch (const Wire::WireDecodeException& e) {
            error = e.what();
        }
    });
    // Some error is still expected, but not the one about the length: the body got past that check
    // and failed while being read as a record.
    EXPECT_EQ(error.find("compressed body"), std::string::npos) << error;
    // The two limits together show that the body was allocated in full and only once, with less
    // than 64 KiB for everything else.
    EXPECT_GE(peak, Wire::MaxDecompressedSize);
    EXPECT_LT(peak, Wire::MaxDecompressedSize + 64u * 1024);
}

TEST(DecodeBudgetTest, CraftedAnswersFailClearlyWithoutTakingTheMemory) {
    struct Case {
        const char* name;
        Bytes frame;
        bool compressed;
        std::size_t plainBytes;
    };
    const Bytes million = WalletBodyOfEmptyProgresses(1'000'000);
    // Past the six header bytes, each input byte asks for a whole PlayerProgressDto, which is what
    // makes the list costly.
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
        // The budget follows the plain size, 4,000,006 bytes for the larger body, so the
        // compressed and the chunked form must quote the same number.
        const std::size_t budget = Wire::MemoryBudget(c.plainBytes);
        std::string error;
        const std::size_t peak = PeakHeapBytes([&] {
            try {
                (void)GameShared::Frames::ReadAnswer<WalletAnswer>(c.frame, c.compressed);
            } catch (const Wire::WireDecodeException& e) {
                error = e.what();
            }
        });
        // The position names member 0, the list itself: it is refused as a whole, before its
        // elements are built.
        EXPECT_EQ(error, "decoding GetUserProgressesByWalletResponse needs more memory than its budget of " +
                             std::to_string(budget) + " bytes (at GetUserProgressesByWalletResponse[0])")
            << c.name;
        // The decompressed body (made once, at its declared size) and the message are all that is made.
        EXPECT_LT(peak, c.plainBytes + 64 * 1024) << c.name;
    }
}

TEST(DecodeBudgetTest, RealAnswersStayFarInsideTheBudget) {
    using namespace GameShared;
    // A wallet answer of 200 progresses as a server writes them (every entry present), the
    // hand-written selected-progress answer, and the sample record of every member kind.
    WalletAnswer wallet;
    // Only the id and the name are set; the other members are written at their defaults and so
    // still take part in the read.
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
        {"wallet answer", Wire::Serialize(wallet),
         [](const Bytes& b) { (void)Wire::Deserialize<WalletAnswer>(b); }},
        {"selected progress", Fixtures::SelectedProgressResponseBytes(true),
         [](const Bytes& b) { (void)Wire::Deserialize<User::Rpc::GetSelectedProgressResponse>(b); }},
        {"every member kind", Wire::Serialize(WireSample::MakeRich()),
         [](const Bytes& b) { (void)Wire::Deserialize<WireSample::Rich>(b); }},
    };
    for (const auto& c : cases) {
        const std::size_t peak = PeakHeapBytes([&] { c.read(c.body); });
        // A peak of zero would mean that the metering did not see the read, and the upper limit
        // below would then pass for nothing.
        EXPECT_GT(peak, 0u) << c.name;
        // The budget's own share per input byte, without the floor, covers the answer many times.
        EXPECT_LT(peak * 4, c.body.size() * Wire::MemoryBudgetPerInputByte)
            << c.name << ": " << peak << " bytes for " << c.body.size();
    }
}

TEST(DecodeBudgetTest, BudgetFollowsThePlainInputUpToItsCeiling) {
    EXPECT_EQ(Wire::MemoryBudget(0), Wire::MemoryBudgetFloor);
    // Below the ceiling the budget is linear: a fixed floor plus a share for each plain input
    // byte.
    EXPECT_EQ(Wire::MemoryBudget(1000), Wire::MemoryBudgetFloor + 1000 * Wire::MemoryBudgetPerInputByte);
    EXPECT_EQ(Wire::MemoryBudget(Wire::MaxDecompressedSize), Wire::AnswerMemoryCeiling);
    // A higher ceiling changes nothing for small input; it matters only once the linear part would
    // pass it.
    EXPECT_EQ(Wire::MemoryBudget(1000, Wire::ConfigRootMemoryCeiling), Wire::MemoryBudget(1000));
    EXPECT_EQ(Wire::MemoryBudget(Wire::MaxDecompressedSize, Wire::ConfigRootMemoryCeiling),
              Wire::ConfigRootMemoryCeiling);
    EXPECT_EQ(Wire::CompressedOptions.MemoryCeiling, Wire::AnswerMemoryCeiling);
    EXPECT_EQ(Wire::ConfigRootOptions.MemoryCeiling, Wire::ConfigRootMemoryCeiling);
    EXPECT_TRUE(Wire::ConfigRootOptions.Lz4BlockCompression);
}

namespace BudgetTestTypes {
// Payload is left out of the wire layout, so a record that takes one byte on the wire needs more
// than 4096 bytes in memory.
struct Big {
    std::array<std::uint8_t, 4096> Payload{};
    std::int32_t Value{};
};
WIRE_RECORD(Big, (1, Value));
}  // namespace BudgetTestTypes

TEST(DecodeBudgetTest, AllocationFailureIsADecodingError) {
    // 1000 records of 4 KB: inside the budget, but the allocator refuses blocks over 1 MB.
    Bytes body = {0xDC, 0x03, 0xE8};
    // Each element is an empty array, which leaves Value at its default. Together they need over
    // 4,000,000 bytes in one vector block, well past the 1 MB limit set below.
    body.insert(body.end(), 1000, 0x90);
    const Bytes compressed = CompressedBody(body);
    struct Case {
        const char* name;
        std::function<void()> read;
    };
    const Case cases[] = {
        {"plain", [&] { (void)Wire::Deserialize<std::vector<BudgetTestTypes::Big>>(body); }},
        {"compressed",
         [&] {
             (void)Wire::Deserialize<std::vector<BudgetTestTypes::Big>>(compressed, Wire::CompressedOptions);
         }},
    };
    for (const auto& c : cases) {
        std::string error = "<no error>";
        // The limit works only while metering is on, which is why the read runs inside
        // PeakHeapBytes although its result is thrown away.
        g_refuseAbove = 1024 * 1024;
        (void)PeakHeapBytes([&] {
            try {
                c.read();
            } catch (const Wire::WireDecodeException& e) {
                error = e.what();
            }
        });
        // Lifted before the checks, so that the metered read of the next case starts from a limit
        // set afresh.
        g_refuseAbove = 0;
        // The caller sees a WireDecodeException and not std::bad_alloc, so code that handles
        // broken input handles this failure too.
        EXPECT_EQ(error, "out of memory while decoding value") << c.name;
    }
    // Without the refusal the same bytes read.
    EXPECT_EQ(Wire::Deserialize<std::vector<BudgetTestTypes::Big>>(body).size(), 1000u);
}
