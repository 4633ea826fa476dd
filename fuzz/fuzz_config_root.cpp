// libFuzzer target for a downloaded configuration root: TryParseConfig over arbitrary bytes, then the
// registry built from what parsed. Each must end in its own error (a logged parse error, an exception
// of the registry's build) or succeed; never a crash, a hang or memory far beyond the root's budget.
// FUZZ_SEED_DIR=<dir> makes the first run write seeds there: the checked-in root as shipped, the
// checked-in world plain, repeated into large roots (plain, one block, chunked), a root of one long
// list and one with a value nested close to the limit.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../tests/Support/ConfigRootJson.h"
#include "../tests/Support/SampleFrames.h"
#include "Engine/Debug.h"
#include "Network/GameShared/Config/SharedConfigRoot.h"
#include "Network/GameShared/Config/SharedConfigRootResult.h"
#include "Network/GameShared/Static/Statics.h"
#include "Network/GameShared/Wire/WireCodec.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using GameShared::Config::SharedConfigRoot;

void Write(const std::string& dir, const std::string& name, const Bytes& bytes) {
    std::ofstream out(dir + "/" + name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// `plain` in the chunked compressed form, in chunks of `chunk` bytes.
Bytes Chunked(const Bytes& plain, std::size_t chunk) {
    std::vector<Bytes> chunks;
    for (std::size_t at = 0; at < plain.size(); at += chunk)
        chunks.emplace_back(plain.begin() + static_cast<long>(at),
                            plain.begin() + static_cast<long>(std::min(plain.size(), at + chunk)));
    return WireSample::Chunked(chunks);
}

void WriteSeeds(const std::string& dir) {
    std::ifstream shipped(ConfigRootJson::FindInCheckout("assets/config/config_root.msgpack.lz4"),
                          std::ios::binary);
    Write(dir, "shipped_root", Bytes(std::istreambuf_iterator<char>(shipped), {}));

    const SharedConfigRoot world = ConfigRootJson::CheckedInWorld(1);
    Write(dir, "world_plain", Wire::Serialize(world));
    const SharedConfigRoot large = ConfigRootJson::CheckedInWorld(12);
    Write(dir, "world_x12_plain", Wire::Serialize(large));
    Write(dir, "world_x12_block", Wire::Serialize(large, Wire::ConfigRootOptions));
    Write(dir, "world_x12_chunked", Chunked(Wire::Serialize(large), 16 * 1024));

    SharedConfigRoot longList;
    for (int i = 0; i < 12'000; ++i) {
        GameShared::Config::CurrencyConfig currency;
        currency.StaticId = "c" + std::to_string(i);
        longList.Currency.push_back(std::move(currency));
    }
    Write(dir, "long_list_plain", Wire::Serialize(longList));

    // A quest condition's parameter nested as deep as a root may hold, in many quests.
    SharedConfigRoot deep = world;
    Wire::Value nested;
    for (int level = 0; level < 480; ++level) nested = Wire::Value(Wire::ValueArray{std::move(nested)});
    const auto quest = deep.Quests.empty() ? GameShared::Config::QuestConfig{} : deep.Quests.front();
    for (int i = 0; i < 200; ++i) {
        auto copy = quest;
        copy.StaticId = std::string("deep_") + std::to_string(i);
        copy.QuestCondition.emplace().Parameters = {nested};
        deep.Quests.push_back(std::move(copy));
    }
    Write(dir, "deep_value_plain", Wire::Serialize(deep));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Engine::Debug::SetDefaultSinkEnabled(false);  // every refused root logs its error
    if (const char* dir = std::getenv("FUZZ_SEED_DIR")) WriteSeeds(dir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const GameShared::Config::SharedConfigRootResult result(true, Bytes(data, data + size), 0);
    SharedConfigRoot root;
    if (!result.TryParseConfig(root)) return 0;
    GameShared::Static::Statics statics;
    try {
        statics.Initialize(std::move(root));
    } catch (const std::exception&) {
        // The registry refuses a root it cannot build (a repeated id, a record that does not hold).
    }
    return 0;
}
