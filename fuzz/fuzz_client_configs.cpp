// libFuzzer target for the client-configuration JSON readers: the first byte picks the record type,
// the rest is the text, read by the fast and by the general reader. Each read must give a record or
// a JsonConfigException; never a crash, a hang or a stack overflow.
// FUZZ_SEED_DIR=<dir> makes the first run write seeds there: every client configuration of the
// checked-in root under every record type, long lists, and values nested up to and past the limit.

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

#include "../tests/Network/GameShared/Static/ConfigRootJson.h"
#include "Network/GameShared/Static/Core/ClientConfigsBattle.h"
#include "Network/GameShared/Static/Core/ClientConfigsCommon.h"
#include "Network/GameShared/Static/Core/ClientConfigsShop.h"
#include "Network/GameShared/Static/Core/ClientConfigsWorld.h"
#include "Network/GameShared/Static/Core/JsonConfigReader.h"

namespace {

using namespace GameShared::Static::Core;

using Records = std::tuple<AddressablesConfig, ArcadeGamesClientConfig, BattleClientConfig, CheckpointsClientConfig,
                           ContentStatesConfig, DailyCheckInClientConfig, DialogsConfig, DungeonClientConfig,
                           EquipmentsClientConfig, RestoreConfig, HealthRestoreNotifyConfig, ImpactConfig, LairConfig,
                           MapConfig, MedicKitConfig, MovementSpeedClientConfig, NotificationsClientConfig,
                           OffersClientConfig, ProtectionAmuletsConfig, InAppShopConfig, PveChatConfig, PvpChatConfig,
                           PvpRewardToDisplayConfig, QuestsConfig, SkillsConfig, UnlockOnlineConfig,
                           UnlockConditionsConfig, UrlsConfig, RivuruvSenseConfig, VIPConfig, WalletConfig>;
// Serves as the modulus for the selector byte and as the bound for the seeds. It must stay at 256
// or below, because a seed stores the record's index in one byte.
constexpr std::size_t RecordCount = std::tuple_size_v<Records>;

// Each reader has its own try block, so a refusal by the fast one does not skip the general one.
// Only JsonConfigException is caught; any other exception escapes and libFuzzer reports it as a
// crash. The two results are not compared.
template <class T>
void ReadBothWays(const std::string& text) {
    try {
        (void)LazyJsonConfig<T>::Parse(text);
    } catch (const JsonConfigException&) {
    }
    try {
        (void)LazyJsonConfig<T>::ParseSlow(text);
    } catch (const JsonConfigException&) {
    }
}

// Turns the run-time index into a compile-time type: the fold compares `record` with every index
// and parses only at the match. An index outside the tuple would do nothing, so the caller reduces
// it first.
template <std::size_t... I>
void ReadAs(std::size_t record, const std::string& text, std::index_sequence<I...>) {
    ((record == I ? ReadBothWays<std::tuple_element_t<I, Records>>(text) : void()), ...);
}

// Gives the position of a record type in Records, for example 19 for "InAppShopConfig". The names
// must follow the tuple's order, because the assertion compares only the counts; a swapped pair
// would send a seed to the wrong reader. An unknown name aborts.
std::size_t IndexOf(const char* name) {
    static const char* const names[] = {"AddressablesConfig", "ArcadeGamesClientConfig", "BattleClientConfig",
                                        "CheckpointsClientConfig", "ContentStatesConfig", "DailyCheckInClientConfig",
                                        "DialogsConfig", "DungeonClientConfig", "EquipmentsClientConfig",
                                        "RestoreConfig", "HealthRestoreNotifyConfig", "ImpactConfig", "LairConfig",
                                        "MapConfig", "MedicKitConfig", "MovementSpeedClientConfig",
                                        "NotificationsClientConfig", "OffersClientConfig", "ProtectionAmuletsConfig",
                                        "InAppShopConfig", "PveChatConfig", "PvpChatConfig",
                                        "PvpRewardToDisplayConfig", "QuestsConfig", "SkillsConfig",
                                        "UnlockOnlineConfig", "UnlockConditionsConfig", "UrlsConfig",
                                        "RivuruvSenseConfig", "VIPConfig", "WalletConfig"};
    static_assert(sizeof(names) / sizeof(names[0]) == RecordCount);
    for (std::size_t i = 0; i < RecordCount; ++i)
        if (std::string_view(names[i]) == name) return i;
    std::abort();
}

void Write(const std::string& dir, const std::string& name, std::size_t record, const std::string& text) {
    // Binary mode keeps the bytes exactly as given. The stream creates no directories, so `dir`
    // must exist.
    std::ofstream out(dir + "/" + name, std::ios::binary);
    // Same layout as the fuzz input: one selector byte, then the text.
    out.put(static_cast<char>(record));
    out << text;
}

std::string Repeated(std::size_t count, const std::string& item) {
    std::string out;
    // The comma goes before every item but the first: three times "a" gives "a,a,a", and a count
    // of 0 gives an empty text.
    for (std::size_t i = 0; i < count; ++i) out += (i == 0 ? "" : ",") + item;
    return out;
}

void WriteSeeds(const std::string& dir) {
    const auto world = ConfigRootJson::CheckedInWorld(1);
    for (const auto& config : world.ClientConfigs) {
        // A configuration without JSON has no text to seed.
        if (config.JsonData.IsNil()) continue;
        // Each text is written under every record type, not just its own, so the readers also
        // start from valid JSON of the wrong shape.
        for (std::size_t record = 0; record < RecordCount; ++record)
            Write(dir, config.StaticId + "_as_" + std::to_string(record), record, config.JsonData);
    }
    // Long lists, each some 100 KB.
    Write(dir, "long_products", IndexOf("InAppShopConfig"),
          R"({"Groups":[{"Id":4,"IsAvailable":true,"Categories":[16,0]}],"Products":[)" +
              Repeated(2000, R"({"Id":"gold_pack","IsVisible":true,"Unlock":{"Level":3,"LocationID":"l","QuestID":"q"}})") +
              "]}");
    // The repeated item is an object followed by null, so the list has 4,000 entries and every
    // second one is null.
    Write(dir, "long_stations", IndexOf("DungeonClientConfig"),
          R"({"UnlockLocation":"crypt","Stations":[)" +
              Repeated(2000, R"({"StaticId":"s1","PositionX":1.5},null)") + "]}");
    // One parameter list mixes integers, text, a fraction, a boolean, null, an object and a list,
    // to reach the different kinds of loosely typed value.
    Write(dir, "long_parameters", IndexOf("DailyCheckInClientConfig"),
          R"({"Conditions":[)" +
              Repeated(1500, R"({"ConditionType":10,"Parameters":[5,"loc",2.5,true,null,{"k":1},[1,2],-3]})") + "]}");
    // Loosely typed values nested close to the limit (the record and its lists take 4 levels), many
    // of them; then one nested far past it.
    const std::string deep = std::string(490, '[') + std::string(490, ']');
    // The record, its Conditions list, one condition and the Parameters list make 4 levels; with
    // the 490 brackets that is 494.
    Write(dir, "deep_parameters", IndexOf("DailyCheckInClientConfig"),
          R"({"Conditions":[)" + Repeated(80, R"({"ConditionType":10,"Parameters":[)" + deep + "]}") + "]}");
    // Here seven levels lie above Arg (the record, three lists and the three objects in them), so
    // 480 brackets reach 487.
    Write(dir, "deep_phrase_args", IndexOf("PveChatConfig"),
          R"({"IsEnabled":true,"DialogConfigs":[{"ActorIds":["e1"],"DialogSteps":[{"Conditions":[)" +
              Repeated(60, R"({"Condition":"TurnIndex","EqualityType":2,"Arg":)" + std::string(480, '[') +
                               std::string(480, ']') + "}") +
              "]}]}]}");
    // A reader that recursed for each bracket without a bound could exhaust the stack here; the
    // expected end is a JsonConfigException.
    Write(dir, "too_deep", IndexOf("DailyCheckInClientConfig"),
          R"({"Conditions":[{"Parameters":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}]}");
}

}  // namespace

// libFuzzer calls this once, before the first input. Without the variable no seeds are written.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (const char* dir = std::getenv("FUZZ_SEED_DIR")) WriteSeeds(dir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // An empty input has no selector byte, and size - 1 below would wrap around.
    if (size == 0) return 0;
    // Built with an explicit length, so zero bytes inside the input stay part of the text. A
    // one-byte input gives an empty text.
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // Any byte maps to a valid record: with 31 types, 40 gives index 9, RestoreConfig.
    ReadAs(data[0] % RecordCount, text, std::make_index_sequence<RecordCount>{});
    return 0;
}
