// Wire codec throughput. Every typed decode and encode reports "x_unpack": its time per operation
// divided by the time msgpack-cxx's generic msgpack::unpack takes to turn the same bytes into an
// object tree (measured in the same run). Below 1 is faster than the generic unpack.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "Network/GameShared/Frames.h"
#include "Network/RpcCommands/RpcCommands.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

// msgpack::unpack of every value in the block, as the baseline.
void GenericUnpack(const Bytes& bytes) {
    // A frame holds several values back to back (a call is an envelope followed by its request),
    // so one unpack is not enough. msgpack::unpack takes `offset` by reference and moves it past
    // the value it read, and the loop ends when the last value ends at the block's size. An empty
    // block does no work.
    std::size_t offset = 0;
    while (offset < bytes.size()) {
        msgpack::object_handle handle =
            msgpack::unpack(reinterpret_cast<const char*>(bytes.data()), bytes.size(), offset);
        // Touching the root's type keeps the compiler from dropping the unpack as unused work.
        benchmark::DoNotOptimize(handle.get().type);
    }
}

// Nanoseconds per call of `op`, the best of a few short windows.
template <class Op>
double BestNanoseconds(Op& op, int windows) {
    // Larger than any real timing, so the first window replaces it. With `windows` at 0 it would
    // be returned as it is.
    double best = 1e300;
    for (int w = 0; w < windows; ++w) {
        const auto start = Clock::now();
        // One window is 200 calls under a single pair of clock reads, which spreads the cost of
        // reading the clock. A window of 500,000 ns gives 2,500 ns per call.
        for (int i = 0; i < 200; ++i) op();
        // The minimum is kept rather than the mean, because interruptions by other work can only
        // lengthen a window.
        best = std::min(best, std::chrono::duration<double, std::nano>(Clock::now() - start).count() / 200.0);
    }
    return best;
}

// The benchmark loop times `op`; the ratio to the generic unpack of `bytes` is measured beside it, in
// alternating windows, so that load on the machine affects both sides alike.
template <class Op>
void Measure(benchmark::State& state, const Bytes& bytes, Op&& op) {
    // `op` runs thousands of times before the benchmark loop starts, so it must be repeatable and
    // leave its inputs unchanged.
    auto baseline = [&] { GenericUnpack(bytes); };
    // Warm-up: both sides run 1,000 times so that caches, branch prediction and the allocator have
    // settled before a window counts.
    for (int i = 0; i < 1000; ++i) {
        op();
        baseline();
    }
    double opNs = 1e300;
    double baseNs = 1e300;
    // Each round times one window of either side, and each side keeps its own best of the 20. The
    // two minimums may come from different rounds.
    for (int round = 0; round < 20; ++round) {
        opNs = std::min(opNs, BestNanoseconds(op, 1));
        baseNs = std::min(baseNs, BestNanoseconds(baseline, 1));
    }
    // This loop gives the time the library prints. The ratio below comes from the rounds above,
    // not from here.
    for (auto _ : state) op();
    // With 600 ns for `op` and 2,400 ns for the generic unpack this reports 0.25, four times as
    // fast.
    state.counters["x_unpack"] = opNs / baseNs;
    state.counters["unpack_ns"] = baseNs;
    // Throughput counts the encoded size per iteration, for encoding too, so `bytes` must be the
    // same frame that `op` reads or writes.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}

using CustomizationRequest = Network::RpcCommands::SetCustomizationCommand::Request;

// A character look as the customization screen sends it: eight parts, each with colour and body options.
CustomizationRequest MakeCustomization() {
    using namespace GameShared::User::Data;
    CustomizationRequest request;
    request.Level = 12;
    const char* parts[] = {"head", "hair", "eyes", "body", "pants", "boots", "gloves", "cloak"};
    // The bound must match the length of `parts`. Ids combine name and index, as in
    // "customization_hair_01".
    for (int i = 0; i < 8; ++i) {
        CustomizationData part;
        part.CustomizationId = std::string("customization_") + parts[i] + "_0" + std::to_string(i);
        part.ModifierId = std::string("modifier_") + parts[i];
        auto color = std::make_shared<ColorModifierOption>();
        color->Name = "primary_color";
        color->Color = Color(0.1f * static_cast<float>(i), 0.5f, 0.25f, 1.0f);
        part.ModifierOptions.push_back(color);
        // Parts 0, 2, 4 and 6 get a second colour, so the option lists differ in length.
        if (i % 2 == 0) {
            auto secondary = std::make_shared<ColorModifierOption>();
            secondary->Name = "secondary_color";
            secondary->Color = Color(0.9f, 0.05f * static_cast<float>(i), 0.3f);
            part.ModifierOptions.push_back(secondary);
        }
        // Only "body" (index 3) carries this option. Its list then mixes two concrete types behind
        // the same pointer type, which makes the codec handle more than one union case.
        if (i == 3) {
            auto bodyType = std::make_shared<BodyTypeModifierOption>();
            bodyType->Name = "body_type";
            bodyType->Muscle = 0.7f;
            bodyType->Fat = 0.2f;
            part.ModifierOptions.push_back(bodyType);
        }
        request.Customization.Customizations.push_back(std::move(part));
    }
    return request;
}

const Bytes& CallFrame() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid
    // and building the frame is not part of a timed call.
    static const Bytes frame =
        GameShared::Frames::WriteCall("SetCustomizationCommand", 1234, MakeCustomization());
    return frame;
}

// Measures the baseline against itself, so x_unpack should come out near 1. Its distance from 1
// shows how noisy the run is.
void BM_CallFrame_GenericUnpack(benchmark::State& state) {
    const Bytes& frame = CallFrame();
    Measure(state, frame, [&] { GenericUnpack(frame); });
}

void BM_CallFrame_Decode(benchmark::State& state) {
    const Bytes& frame = CallFrame();
    Measure(state, frame, [&] {
        // The first read sets `used` to the bytes the envelope took, and the second starts there.
        // The order is fixed, since the request's position is known only once the envelope has
        // been read.
        std::size_t used = 0;
        auto envelope = Wire::Deserialize<GameShared::RpcRequest>(frame, &used);
        auto request = Wire::DeserializeAt<CustomizationRequest>(frame, used);
        benchmark::DoNotOptimize(envelope);
        benchmark::DoNotOptimize(request);
    });
}

void BM_CallFrame_Encode(benchmark::State& state) {
    const Bytes& frame = CallFrame();
    // The request is built outside the timed lambda, so only writing is measured. Name and number
    // match those in CallFrame, which keeps the output the same size as the frame used for the
    // baseline.
    const auto request = MakeCustomization();
    Measure(state, frame, [&] {
        auto bytes = GameShared::Frames::WriteCall("SetCustomizationCommand", 1234, request);
        benchmark::DoNotOptimize(bytes.data());
    });
}

BENCHMARK(BM_CallFrame_GenericUnpack);
BENCHMARK(BM_CallFrame_Decode);
BENCHMARK(BM_CallFrame_Encode);

// Fills every member of a record by its key layout: lists of four, optionals present, unions as their
// first case, texts like ids; `depth` bounds the nesting.
struct Filler {
    // Counts up with each Fill and drives the values, so neighbouring members differ while every
    // run produces the same record.
    int Seed = 0;

    template <class T>
    void Fill(T& v, int depth) {
        ++Seed;
        // bool is tested before the integral case because it is an integral type too and would
        // otherwise be filled there.
        if constexpr (std::is_same_v<T, bool>) {
            v = Seed % 2 == 0;
        } else if constexpr (std::is_enum_v<T>) {
            v = static_cast<T>(Seed % 3);
        } else if constexpr (std::is_integral_v<T>) {
            // Most values stay below 120 and every fifth seed adds 1000, so short and longer
            // integer encodings both occur. Seed 4 gives 148 % 120 = 28; seed 5 gives 185 % 120 +
            // 1000 = 1065, which the cast cuts down for a one-byte type.
            v = static_cast<T>(Seed * 37 % 120 + (Seed % 5 == 0 ? 1000 : 0));
        } else if constexpr (std::is_floating_point_v<T>) {
            v = static_cast<T>(Seed) * static_cast<T>(0.37);
        } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, Wire::Text>) {
            v = "static_id_" + std::to_string(Seed);
        } else if constexpr (std::is_same_v<T, Wire::DateTime>) {
            v = Wire::DateTime{Wire::TimeSpan{17'500'000'000'000'000LL + Seed * 10'000'000LL}};
        } else if constexpr (std::is_same_v<T, Wire::TimeSpan>) {
            v = std::chrono::seconds(Seed * 60);
        } else if constexpr (std::is_same_v<T, Wire::Guid>) {
            // Advances the seed once per byte, so the bytes of one id count upwards and the next
            // id starts elsewhere.
            for (auto& b : v.Bytes) b = static_cast<std::uint8_t>(Seed++);
        } else if constexpr (std::is_same_v<T, Wire::Value>) {
            v = Wire::Value(static_cast<std::uint8_t>(Seed % 200));
        } else if constexpr (std::is_same_v<T, Wire::ByteBlock>) {
            v.Bytes.assign(8, static_cast<std::uint8_t>(Seed));
        } else if constexpr (Wire::IsRecord<T>) {
            FillRecord(v, depth, Wire::LayoutOf<T>{});
        } else {
            FillContainer(v, depth);
        }
    }

private:
    // The fold visits the members in the order of the field list. Only records lower `depth`;
    // containers hand it on and stop at 0. Starting at 5, a record's members get 4, and containers
    // directly inside the fifth nested record stay empty. This ends the recursion for a record
    // that reaches itself through a list, map or pointer.
    template <class T, class... Fs>
    void FillRecord(T& v, int depth, Wire::FieldList<Fs...>) {
        (Fill(v.*(Fs::Pointer), depth - 1), ...);
    }
    template <class T>
    void FillContainer(std::optional<T>& v, int depth) {
        if (depth <= 0) return;
        v.emplace();
        Fill(*v, depth);
    }
    template <class T>
    void FillContainer(std::vector<T>& v, int depth) {
        if (depth <= 0) return;
        // Depth is not lowered per list, so sizes multiply: a list of lists holds 16 elements.
        v.resize(4);
        for (auto& e : v) {
            if constexpr (std::is_same_v<T, bool>) {
                e = true;
            } else {
                Fill(e, depth);
            }
        }
    }
    template <class K, class V, class... Rest, template <class...> class Map>
    void FillContainer(Map<K, V, Rest...>& m, int depth) {
        if (depth <= 0) return;
        // Gives at most three entries. When a key repeats, which small key types such as enums
        // allow, m[key] finds the existing entry and fills it again.
        for (int i = 0; i < 3; ++i) {
            K key{};
            Fill(key, depth);
            Fill(m[key], depth);
        }
    }
    template <class T>
    void FillContainer(std::shared_ptr<T>& v, int depth) {
        if (depth <= 0) return;
        if constexpr (Wire::IsUnion<T>) {
            // The call stands inside decltype and never runs; it only names the union's list of
            // cases, from which the overload below deduces the first.
            FillFirstCase(v, depth, decltype(WireUnionOf(Wire::TypeTag<T>{})){});
        } else {
            v = std::make_shared<T>();
            Fill(*v, depth);
        }
    }
    template <class Base, class First, class... Others>
    void FillFirstCase(std::shared_ptr<Base>& v, int depth, Wire::UnionCases<Base, First, Others...>) {
        // Created and filled as the concrete case, so that case's own members are reached; only
        // then does it become a pointer to the base.
        auto value = std::make_shared<typename First::Type>();
        Fill(*value, depth);
        v = std::move(value);
    }
};

// The player progress record (PlayerProgressDto) as its answer carries it.
using ProgressAnswer = Network::RpcCommands::GetSelectedProgressCommand::Response;

const ProgressAnswer& Progress() {
    static const ProgressAnswer progress = [] {
        ProgressAnswer answer;
        // A fresh Filler starts at seed 0, so the record is the same in every run and results can
        // be compared.
        Filler filler;
        filler.Fill(answer, 5);
        return answer;
    }();
    return progress;
}

// The answer frame of "GetSelectedProgressCommand" with a plain body.
const Bytes& ProgressFrame() {
    // BM_Progress_Encode passes the same arguments, so its output matches this frame in size.
    static const Bytes frame = GameShared::Frames::WriteAnswer(77, Progress(), false);
    return frame;
}

void BM_Progress_GenericUnpack(benchmark::State& state) {
    const Bytes& frame = ProgressFrame();
    // Reported once here; the decode and encode benchmarks use the same frame.
    state.counters["frame_bytes"] = static_cast<double>(frame.size());
    Measure(state, frame, [&] { GenericUnpack(frame); });
}

void BM_Progress_Decode(benchmark::State& state) {
    const Bytes& frame = ProgressFrame();
    Measure(state, frame, [&] {
        auto answer = GameShared::Frames::ReadAnswer<ProgressAnswer>(frame, true);
        benchmark::DoNotOptimize(answer);
    });
}

void BM_Progress_Encode(benchmark::State& state) {
    const Bytes& frame = ProgressFrame();
    // Fetched before timing starts, so the first call's filling of the record is not measured.
    const ProgressAnswer& progress = Progress();
    Measure(state, frame, [&] {
        auto bytes = GameShared::Frames::WriteAnswer(77, progress, false);
        benchmark::DoNotOptimize(bytes.data());
    });
}

BENCHMARK(BM_Progress_GenericUnpack);
BENCHMARK(BM_Progress_Decode);
BENCHMARK(BM_Progress_Encode);

}  // namespace
