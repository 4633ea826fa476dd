/*
 * Builds the configuration root that a client can sign in with and scripts fixed answers to the
 * calls that follow. SignInConfigRoot fills a few records, adds them to a builder and returns the
 * compressed bytes; it touches no server, so the caller has to hand the bytes over.
 * AnswerSignInCalls registers one handler per command on the server it is given. The handlers
 * capture nothing and ignore the request, so each call gets the same answer whatever the account.
 */
#include "server/SignInAnswers.h"

#include "Network/GameShared/EmptyResponse.h"
#include "Network/GameShared/Global/Rpc/GetAllAuthIdsResponse.h"
#include "Network/GameShared/Global/Rpc/ResolveInternalIdResponse.h"
#include "Support/ConfigRootBuilder.h"
#include "server/LoopbackServer.h"
#include "server/ScriptedAnswers.h"

namespace TestServer {

std::vector<std::uint8_t> SignInConfigRoot() {
    // The braces zero the fields that are not set below.
    GameShared::Config::UserStartConfig start{};
    // Differs from the maximum of 120, so a test can tell the start value from a full bar.
    start.StartHealth = 77;
    start.MaxHealth = 120;
    // The asset system's configuration: no bundle to download.
    GameShared::Config::ClientConfig addressables;
    // Client configurations share one list and are told apart by StaticId; the JSON text is the
    // payload of that one entry.
    addressables.StaticId = "addressables";
    addressables.JsonData =
        R"({"RemoteUrl":"","GeneralBundles":[],"ClanBundles":[],"ActorBundles":[],"Scenes":[],"Locations":[]})";
    // The player's speeds, the maximum-health regeneration and one hazard of the gameplay runtime.
    auto clientConfig = [](const char* id, const char* json) {
        GameShared::Config::ClientConfig config;
        config.StaticId = id;
        config.JsonData = json;
        return config;
    };
    // The power level a new progress starts at.
    GameShared::Config::PowerLevelConfig powerLevel;
    // Set explicitly to level 0, the lowest id there is for a start.
    powerLevel.StaticId = 0;
    return ConfigRootFixtures::ConfigRootBuilder()
        .Set(&GameShared::Config::SharedConfigRoot::UserStart, start)
        .Add(&GameShared::Config::SharedConfigRoot::PowerLevels, powerLevel)
        .Add(&GameShared::Config::SharedConfigRoot::ClientConfigs, addressables)
        .Add(&GameShared::Config::SharedConfigRoot::ClientConfigs,
             clientConfig("movement_speed",
                          R"({"BaseMovementSpeed":2.0,"BaseSprintSpeed":5.5,"SpeedEffectTreshold":4.0})"))
        .Add(&GameShared::Config::SharedConfigRoot::ClientConfigs,
             clientConfig("health_restore", R"({"Value":1,"Period":600})"))
        .Add(&GameShared::Config::SharedConfigRoot::ClientConfigs,
             clientConfig(
                 "impact",
                 R"({"Impacts":[{"Id":"sun","Type":1,"Value":5,"Property":0,"Initial":1.0,"Period":2.0}]})"))
        // The equipment categories whose slots the lobby shows.
        .Add(&GameShared::Config::SharedConfigRoot::ClientConfigs,
             clientConfig("equipment",
                          R"({"Categories":[{"Id":"weapon","Icon":"category_weapon"},)"
                          R"({"Id":"ring","Icon":"category_ring"},{"Id":"pet","Icon":"category_pet"},)"
                          R"({"Id":"emote","Icon":"category_emote"}]})"))
        .Compressed();
}

void AnswerSignInCalls(LoopbackServer& server) {
    using namespace GameShared;
    server.OnCall("SynchronizeWalletNftsCommand", [](const CallInfo&) { return Reply(EmptyResponse{}); });
    // A default record, so the answer lists no linked login methods.
    server.OnCall("GetAllAuthIdsCommand",
                  [](const CallInfo&) { return Reply(Global::Rpc::GetAllAuthIdsResponse{}); });
    server.OnCall("ResolveInternalIdCommand", [](const CallInfo&) {
        Global::Rpc::ResolveInternalIdResponse response;
        // The same id for each account; tests that compare it rely on this exact text.
        response.InternalId = "internal-loopback";
        return Reply(response);
    });
    server.OnCall("SetUserDeviceSettingsCommand", [](const CallInfo&) { return Reply(EmptyResponse{}); });
}

}  // namespace TestServer
