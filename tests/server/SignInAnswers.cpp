#include "server/SignInAnswers.h"

#include "Network/GameShared/EmptyResponse.h"
#include "Network/GameShared/Global/Rpc/GetAllAuthIdsResponse.h"
#include "Network/GameShared/Global/Rpc/ResolveInternalIdResponse.h"
#include "Network/GameShared/Vip/Rpc/CheckVipResponse.h"
#include "Support/ConfigRootBuilder.h"
#include "server/LoopbackServer.h"
#include "server/ScriptedAnswers.h"

namespace TestServer {

std::vector<std::uint8_t> SignInConfigRoot() {
    GameShared::Config::UserStartConfig start{};
    start.StartHealth = 77;
    start.MaxHealth = 120;
    // The asset system's configuration: no bundle to download.
    GameShared::Config::ClientConfig addressables;
    addressables.StaticId = "addressables";
    addressables.JsonData =
        R"({"RemoteUrl":"","GeneralBundles":[],"ClanBundles":[],"ActorBundles":[],"Scenes":[],"Locations":[]})";
    return ConfigRootFixtures::ConfigRootBuilder()
        .Set(&GameShared::Config::SharedConfigRoot::UserStart, start)
        .Add(&GameShared::Config::SharedConfigRoot::ClientConfigs, addressables)
        .Compressed();
}

void AnswerSignInCalls(LoopbackServer& server) {
    using namespace GameShared;
    server.OnCall("SynchronizeWalletNftsCommand", [](const CallInfo&) { return Reply(EmptyResponse{}); });
    server.OnCall("CheckVipCommand", [](const CallInfo&) { return Reply(Vip::Rpc::CheckVipResponse{}); });
    server.OnCall("GetAllAuthIdsCommand",
                  [](const CallInfo&) { return Reply(Global::Rpc::GetAllAuthIdsResponse{}); });
    server.OnCall("ResolveInternalIdCommand", [](const CallInfo&) {
        Global::Rpc::ResolveInternalIdResponse response;
        response.InternalId = "internal-loopback";
        return Reply(response);
    });
    server.OnCall("SetUserDeviceSettingsCommand", [](const CallInfo&) { return Reply(EmptyResponse{}); });
}

}  // namespace TestServer
