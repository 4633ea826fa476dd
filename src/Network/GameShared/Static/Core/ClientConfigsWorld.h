/*
 * Plain records filled by Json::Read through the JSON_FIELDS lists beside them, from small
 * single-value settings up to the nested dungeon tree. Field names double as JSON keys and are
 * matched exactly, including case and unusual spelling, and an unmatched key is ignored silently.
 * Records refer to one another by text ids rather than by pointers, and reading does not verify
 * those ids. Dungeon entries are held by shared pointer and can be null, while the other lists of
 * records hold their entries by value. UrlsConfig adds a lookup by field name on top of its plain
 * fields.
 */
#pragma once
// Client configurations of content loading, the map, dungeons, vampire sense, quests and links.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Network/ClientEnums/TagNames.h"
#include "Network/GameShared/Static/Core/JsonFields.h"

namespace GameShared::Static::Core {

struct AddressableInfoConfig {
    std::string BundleId;
    // The key has to be spelled Adresses as well; with another spelling the entry is skipped as
    // unknown and the list stays empty.
    std::vector<std::string> Adresses;
};
JSON_FIELDS(AddressableInfoConfig, BundleId, Adresses);

struct AddressablesSceneConfig {
    std::string LocationId;
    std::vector<AddressableInfoConfig> Bundles;
};
JSON_FIELDS(AddressablesSceneConfig, LocationId, Bundles);

struct AddressablesLocationConfig {
    std::string LocationId;
    // Both flags start false, so a location has to ask for the clan and actor bundles explicitly.
    bool LoadClansBundle{};
    bool LoadActorsBundle{};
    std::vector<AddressableInfoConfig> Bundles;
};
JSON_FIELDS(AddressablesLocationConfig, LocationId, LoadClansBundle, LoadActorsBundle, Bundles);

// "addressables"
struct AddressablesConfig {
    std::string RemoteUrl;
    // The general, clan and actor lists hold the same record type as the scenes and locations
    // below, so a change to AddressableInfoConfig affects all five places.
    std::vector<AddressableInfoConfig> GeneralBundles;
    std::vector<AddressableInfoConfig> ClanBundles;
    std::vector<AddressableInfoConfig> ActorBundles;
    std::vector<AddressablesSceneConfig> Scenes;
    std::vector<AddressablesLocationConfig> Locations;
};
JSON_FIELDS(AddressablesConfig, RemoteUrl, GeneralBundles, ClanBundles, ActorBundles, Scenes, Locations);

// "checkpoints"
struct CheckpointsClientConfig {
    // The key starts in lower case. A text with CooldownSeconds instead raises no error and leaves
    // this at 0.
    std::int32_t cooldownSeconds{};
};
JSON_FIELDS(CheckpointsClientConfig, cooldownSeconds);

// "content_states"
struct ContentStatesConfig {
    // Clans and sects are plain integers here, so reading accepts whatever fits 32 bits, signed,
    // without checking that it stands for a known clan or sect.
    std::vector<std::int32_t> EnabledClans;
    std::vector<std::int32_t> EnabledSects;
    std::vector<std::string> EnabledMapDestinations;
};
JSON_FIELDS(ContentStatesConfig, EnabledClans, EnabledSects, EnabledMapDestinations);

// "dialogs"
struct DialogsConfig {
    // Whole and fractional numbers are both accepted; they are read as double and then narrowed to
    // float.
    float DelayBeforeFirstClick{};
    float DelayBeforeNextSpeech{};
};
JSON_FIELDS(DialogsConfig, DelayBeforeFirstClick, DelayBeforeNextSpeech);

struct DungeonDialogClientConfig {
    std::string Station;
    std::string DialogGroup;
    std::string Dialog;
    std::string Variable;
};
JSON_FIELDS(DungeonDialogClientConfig, Station, DialogGroup, Dialog, Variable);

struct DungeonCompleteDialogClientConfig {
    std::string Scenario;
    std::string DialogGroup;
    std::string Dialog;
};
JSON_FIELDS(DungeonCompleteDialogClientConfig, Scenario, DialogGroup, Dialog);

struct DungeonCinematicClientConfig {
    std::string Scenario;
    std::string StationId;
    std::string CinematicAssetId;
};
JSON_FIELDS(DungeonCinematicClientConfig, Scenario, StationId, CinematicAssetId);

struct ScenarioStationClientConfig {
    std::string StationId;
    // Held as text rather than as pointers, so following a connection takes a lookup by the
    // caller.
    std::vector<std::string> Connections;
};
JSON_FIELDS(ScenarioStationClientConfig, StationId, Connections);

struct DungeonScenarioClientConfig {
    std::string ScenarioId;
    // A null in the text becomes a null pointer in this list, so test an entry before following
    // it. A list that holds records by value turns the same null into a record with initial
    // values.
    std::vector<std::shared_ptr<ScenarioStationClientConfig>> Stations;
};
JSON_FIELDS(DungeonScenarioClientConfig, ScenarioId, Stations);

struct DungeonStationClientConfig {
    std::string StaticId;
    std::string Name;
    std::string LocationSceneKey;
    std::string BattlePositionKey;
    // Missing coordinates stay 0, which cannot be told apart from a station placed at 0 on
    // purpose.
    float PositionX{};
    float PositionY{};
};
JSON_FIELDS(DungeonStationClientConfig, StaticId, Name, LocationSceneKey, BattlePositionKey, PositionX,
            PositionY);

struct DungeonLabelClientConfig {
    std::string Id;
    float PositionX{};
    float PositionY{};
};
JSON_FIELDS(DungeonLabelClientConfig, Id, PositionX, PositionY);

// "dungeon". The entries are objects that a list may hold as null.
struct DungeonClientConfig {
    std::string UnlockLocation;
    std::string TutorialScenario;
    std::string TutorialLocation;
    // Copying the configuration copies the pointers in these six lists, not the entries, so a
    // change made through one copy shows in the other.
    std::vector<std::shared_ptr<DungeonDialogClientConfig>> TutorialDialogs;
    std::vector<std::shared_ptr<DungeonCompleteDialogClientConfig>> CompleteDialogs;
    std::vector<std::shared_ptr<DungeonCinematicClientConfig>> Cinematics;
    std::vector<std::shared_ptr<DungeonScenarioClientConfig>> Scenarios;
    std::vector<std::shared_ptr<DungeonStationClientConfig>> Stations;
    std::vector<std::shared_ptr<DungeonLabelClientConfig>> Labels;
};
JSON_FIELDS(DungeonClientConfig, UnlockLocation, TutorialScenario, TutorialLocation, TutorialDialogs,
            CompleteDialogs, Cinematics, Scenarios, Stations, Labels);

// "lair"
struct LairConfig {
    // A missing key gives 0, the same as an explicit 0.
    std::int32_t LevelMax{};
};
JSON_FIELDS(LairConfig, LevelMax);

struct MapActConfig {
    std::string ActId;
    std::string LocalizationKey;
    // Lists keep the order of the text, here and in Acts.
    std::vector<std::string> Locations;
};
JSON_FIELDS(MapActConfig, ActId, LocalizationKey, Locations);

// "map"
struct MapConfig {
    std::vector<MapActConfig> Acts;
};
JSON_FIELDS(MapConfig, Acts);

// "movement_speed"
struct MovementSpeedClientConfig {
    float BaseMovementSpeed{};
    float BaseSprintSpeed{};
    // The key is matched with this spelling, Treshold; a corrected spelling in the text would
    // leave the value at 0.
    float SpeedEffectTreshold{};
};
JSON_FIELDS(MovementSpeedClientConfig, BaseMovementSpeed, BaseSprintSpeed, SpeedEffectTreshold);

struct NotificationClientConfig {
    // The four keys of this record are lower case, unlike Notifications in the record that holds
    // them.
    std::string id;
    bool enabled{};
    std::string title;
    std::string text;
};
JSON_FIELDS(NotificationClientConfig, id, enabled, title, text);

// "notifications"
struct NotificationsClientConfig {
    std::vector<NotificationClientConfig> Notifications;
};
JSON_FIELDS(NotificationsClientConfig, Notifications);

// "quests"
struct QuestsConfig {
    // A negative number is accepted by the reader, since the type is signed and no range beyond 32
    // bits is checked.
    std::int32_t MaxQuestsToPin{};
};
JSON_FIELDS(QuestsConfig, MaxQuestsToPin);

struct RivuruvSenseActorsGroupConfig {
    ::Core::Gameplay::TagNames Tag{};
    // Minimum and maximum are read independently of each other, so a text with 5 and 2 is stored
    // as it stands.
    float DistanceMin{};
    float DistanceMax{};
    float ParticleScaleMin{};
    float ParticleScaleMax{};
    std::int32_t Count{};
};
JSON_FIELDS(RivuruvSenseActorsGroupConfig, Tag, DistanceMin, DistanceMax, ParticleScaleMin, ParticleScaleMax,
            Count);

// "rivuruv_sense"
struct RivuruvSenseConfig {
    // A single record rather than a list entry: if the key is missing or null, the group still
    // exists, with zero distances, scales and count.
    RivuruvSenseActorsGroupConfig DefaultGroupConfig;
    std::vector<RivuruvSenseActorsGroupConfig> GroupConfigs;
    // Whole numbers, unlike the distances of a group: 2.5 is accepted for DistanceMin but throws
    // here.
    std::int32_t GlobalMinDistance{};
    std::int32_t GlobalMaxDistance{};
    std::int32_t Time{};
};
JSON_FIELDS(RivuruvSenseConfig, DefaultGroupConfig, GroupConfigs, GlobalMinDistance, GlobalMaxDistance, Time);

// "urls"
struct UrlsConfig {
    // The link in the field named name (matched exactly); std::out_of_range for a name that is no field.
    const std::string& GetAttribute(const std::string& name) const;

    // Links that the text leaves out, or gives as null, are empty strings. GetAttribute takes the
    // same names as the JSON keys, so renaming a field affects both the configuration text and the
    // callers that pass the name.
    std::string Blockchain;
    std::string BlockchainWallet;
    std::string PrivacyPolicy;
    std::string PlayToEarnBasics;
    std::string Share;
    std::string TermsOfUse;
    std::string TermsOfUseGooglePlay;
    std::string TermsOfUseAppStore;
    std::string NetworkWeb;
    std::string NetworkTelegram;
    std::string NetworkInstagram;
    // Spelled TokTok in the field and therefore in the key and in the name passed to GetAttribute.
    std::string NetworkTokTok;
    std::string NetworkYoutube;
    std::string NetworkX;
    std::string NetworkDiscord;
    std::string ThanksTelegram;
    std::string PromoTelegram;
    std::string PromoX;
    std::string PromoDiscord;
    std::string PromoYoutube;
    std::string SubscriptionGooglePlay;
    std::string SubscriptionAppStore;
    std::string TokenCoinmarket;
    std::string TokenCoinGecko;
    std::string TokenBlockchain;
    std::string PromoGateExchange;
    // Registred, here and in PromoMexcExchangeRegistred, is part of the key and is matched as
    // written.
    std::string PromoGateExchangeRegistred;
    std::string PromoMexcExchange;
    std::string PromoMexcExchangeRegistred;
    std::string TopUpGateIO;
    std::string TopUpMexc;
    std::string TopUpPancake;
    std::string ZylVipFaq;
    std::string NftStoreBase;
    std::string NftStore;
    std::string RivuruvStoreBase;
    std::string RivuruvStore;
    std::string ContractNft;
    std::string ContractNftEarn;
    std::string ContractZyl;
    std::string BuyNftEarn;
};
JSON_FIELDS(UrlsConfig, Blockchain, BlockchainWallet, PrivacyPolicy, PlayToEarnBasics, Share, TermsOfUse,
            TermsOfUseGooglePlay, TermsOfUseAppStore, NetworkWeb, NetworkTelegram, NetworkInstagram,
            NetworkTokTok, NetworkYoutube, NetworkX, NetworkDiscord, ThanksTelegram, PromoTelegram, PromoX,
            PromoDiscord, PromoYoutube, SubscriptionGooglePlay, SubscriptionAppStore, TokenCoinmarket,
            TokenCoinGecko, TokenBlockchain, PromoGateExchange, PromoGateExchangeRegistred, PromoMexcExchange,
            PromoMexcExchangeRegistred, TopUpGateIO, TopUpMexc, TopUpPancake, ZylVipFaq, NftStoreBase,
            NftStore, RivuruvStoreBase, RivuruvStore, ContractNft, ContractNftEarn, ContractZyl, BuyNftEarn);

}  // namespace GameShared::Static::Core
