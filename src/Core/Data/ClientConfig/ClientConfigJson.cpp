/*
 * Fills typed configuration records from JSON by walking both together. The text entry point
 * parses the document and passes its root to the node entry point, which starts from a default
 * record and calls Read. Read picks a conversion from the member's type at compile time, and for a
 * record it asks T::Fields for the names, looks each one up and calls itself on the value found.
 * Two reward types have overloads of their own instead of going through Fields.
 */
#include "Core/Data/ClientConfig/ClientConfigJson.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <type_traits>
#include <vector>

#include "Core/Data/ClientConfig/AddressablesConfig.h"
#include "Core/Data/ClientConfig/ClientConfigs.h"
#include "Core/Data/ClientConfig/PvpRewardToDisplayConfig.h"
#include "Core/Data/ClientConfig/UrlsConfig.h"
#include "Core/Gameplay/Movement/MovementSpeedClientConfig.h"
#include "Engine/JsonData.h"
#include "Gameplay/ArcadeGames/ArcadeGamesClientConfig.h"
#include "Gameplay/Battle/Chat/PveChatConfig.h"
#include "Gameplay/DailyCheckIn/DailyCheckInClientConfig.h"
#include "Gameplay/Dungeons/DungeonClientConfig.h"
#include "Gameplay/Equipment/EquipmentsClientConfig.h"
#include "Gameplay/GameplayFlow/CheckpointsClientConfig.h"
#include "Gameplay/Lobby/Map/MapConfig.h"
#include "Gameplay/Lobby/Skills/SkillsConfig.h"
#include "Gameplay/Location/Dialog/DialogsViewOptionsClientConfig.h"
#include "Gameplay/NewBattle/BattleClientConfig.h"
#include "Gameplay/Shop/Offers/OffersClientConfig.h"

namespace Core::Data::ClientConfig {

namespace {

using Engine::JsonNode;

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// The size test comes first because std::equal takes its length from a alone and would otherwise
// run past a shorter b. The casts matter too: std::tolower is undefined for negative char values.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::optional<JsonNode> FindField(const JsonNode& object, const char* name) {
    if (auto exact = object.Optional(name)) return exact;
    // An exact key holding null ends the search, so with "Id": null and "ID": "x" the member keeps
    // its default instead of taking "x".
    if (object.Has(name)) return std::nullopt;  // present as null
    for (const auto& [key, value] : object.Members())
        if (SameIgnoringCase(key, name)) return value.IsNull() ? std::nullopt : std::optional<JsonNode>(value);
    return std::nullopt;
}

// Declared early because the reward overload below calls it for its item list before the body
// appears.
template <class T>
void Read(const JsonNode& node, T& out);

void Read(const JsonNode& node, GameShared::Config::ItemPair& out) {
    if (!node.IsObject()) node.Fail("expected an object");
    if (auto id = FindField(node, "Id")) out.Id = id->As<std::string>();
    if (auto count = FindField(node, "Count")) {
        // Read in 64 bits so the range can be tested before narrowing: 4294967295 is accepted,
        // while 4294967296 fails here instead of wrapping to 0.
        const long long value = count->As<long long>();
        if (value < 0 || value > 0xFFFFFFFFll) count->Fail("count out of range");
        out.Count = static_cast<std::uint32_t>(value);
    }
}

void Read(const JsonNode& node, GameShared::Config::RewardConfig& out) {
    if (!node.IsObject()) node.Fail("expected an object");
    if (auto items = FindField(node, "Items")) Read(*items, out.Items);
}

// The overloads above must stay ahead of this body. Its recursive calls find them by ordinary
// lookup, which sees only earlier declarations; argument-dependent lookup would search the
// namespaces of the argument types, not this one.
template <class T>
void Read(const JsonNode& node, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        out = node.As<bool>();
    } else if constexpr (std::is_enum_v<T>) {
        // The number is cast without a check that it names an enumerator, so code switching on the
        // result needs a default path.
        out = static_cast<T>(node.As<int>());
    } else if constexpr (std::is_same_v<T, int>) {
        out = node.As<int>();
    } else if constexpr (std::is_same_v<T, float>) {
        out = node.As<float>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = node.As<std::string>();
    } else if constexpr (IsVector<T>::value) {
        // A list in the document replaces the previous contents instead of adding to them.
        out.clear();
        for (const JsonNode& element : node.Elements()) Read(element, out.emplace_back());
    } else {
        // Any type not matched above must be a record with Fields; a member of another arithmetic
        // type, such as double, fails to compile here until it gets its own branch.
        if (!node.IsObject()) node.Fail("expected an object");
        T::Fields(out, [&](const char* name, auto& field) {
            if (auto value = FindField(node, name)) Read(*value, field);
        });
    }
}

}  // namespace

template <class T>
T ParseClientConfig(const std::string& json, std::string_view source) {
    // Kept as a local so the parsed document lasts until the record is built.
    nlohmann::json doc;
    const JsonNode root = JsonNode::Parse(json, std::string(source), doc);
    return ReadClientConfig<T>(root);
}

template <class T>
T ReadClientConfig(const Engine::JsonNode& node) {
    T record{};
    Read(node, record);
    return record;
}

// The templates are defined in this source file, so other files can link only against the
// instantiations listed here. A new top-level record needs its own line; one reached only as a
// member, as DamageConfig is through ImpactConfig, does not.
#define RV_CLIENT_CONFIG_READER(T)                                         \
    template T ParseClientConfig<T>(const std::string&, std::string_view); \
    template T ReadClientConfig<T>(const Engine::JsonNode&);
RV_CLIENT_CONFIG_READER(UnlockConditionsConfig)
RV_CLIENT_CONFIG_READER(ProtectionAmuletsConfig)
RV_CLIENT_CONFIG_READER(RestoreConfig)
RV_CLIENT_CONFIG_READER(HealthRestoreNotifyConfig)
RV_CLIENT_CONFIG_READER(ImpactConfig)
RV_CLIENT_CONFIG_READER(UnlockOnlineConfig)
RV_CLIENT_CONFIG_READER(PvpRewardToDisplayConfig)
RV_CLIENT_CONFIG_READER(RivuruvSenseConfig)
RV_CLIENT_CONFIG_READER(ContentStatesConfig)
RV_CLIENT_CONFIG_READER(MedicKitConfig)
RV_CLIENT_CONFIG_READER(NotificationsClientConfig)
RV_CLIENT_CONFIG_READER(PvpChatConfig)
RV_CLIENT_CONFIG_READER(QuestsConfig)
RV_CLIENT_CONFIG_READER(VIPConfig)
RV_CLIENT_CONFIG_READER(InAppShopConfig)
RV_CLIENT_CONFIG_READER(WalletConfig)
RV_CLIENT_CONFIG_READER(LairConfig)
RV_CLIENT_CONFIG_READER(AddressablesConfig)
RV_CLIENT_CONFIG_READER(UrlsConfig)
RV_CLIENT_CONFIG_READER(DialogsConfig)
RV_CLIENT_CONFIG_READER(::Gameplay::Battle::Chat::PveChatConfig)
RV_CLIENT_CONFIG_READER(::Gameplay::Dungeons::DungeonClientConfig)
RV_CLIENT_CONFIG_READER(::Gameplay::GameplayFlow::CheckpointsClientConfig)
RV_CLIENT_CONFIG_READER(::Gameplay::Lobby::Skills::SkillsConfig)
RV_CLIENT_CONFIG_READER(::Gameplay::Lobby::Map::MapConfig)
RV_CLIENT_CONFIG_READER(::Gameplay::Shop::Offers::OffersClientConfig)
RV_CLIENT_CONFIG_READER(::Gameplay::ArcadeGames::ArcadeGamesClientConfig)
RV_CLIENT_CONFIG_READER(::Gameplay::Equipment::EquipmentsClientConfig)
RV_CLIENT_CONFIG_READER(::Gameplay::NewBattle::BattleClientConfig)
RV_CLIENT_CONFIG_READER(::Core::Gameplay::Movement::MovementSpeedClientConfig)
RV_CLIENT_CONFIG_READER(::Gameplay::DailyCheckIn::DailyCheckInClientConfig)
RV_CLIENT_CONFIG_READER(::Gameplay::Location::Dialog::DialogsViewOptionsClientConfig)
#undef RV_CLIENT_CONFIG_READER

}  // namespace Core::Data::ClientConfig
