#pragma once

// The whole client signed in as a guest against the loopback double serving the checked-in world, on its
// way into the story location (the double answers the sign-in and location calls).

#include <cstddef>
#include <string>

#include "Engine/GameObject.h"
#include "Engine/SystemInfo.h"
#include "Integration/AppRunFixture.h"
#include "Integration/CheckedInConfigRoot.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Network/GameShared/EmptyResponse.h"
#include "server/LocationAnswers.h"
#include "server/LoopbackServer.h"
#include "server/ScriptedAnswers.h"
#include "server/SignInAnswers.h"

namespace IntegrationTests {

class StoryRunFixture : public AppRunFixture {
protected:
    // device: the device id of the guest account.
    void StartStoryRun(const char* device) {
        Engine::SystemInfo::SetDeviceUniqueIdentifier(device);
        server.SetConfigRoot(CheckedInConfigRoot());
        TestServer::AnswerSignInCalls(server);
        TestServer::AnswerLocationCalls(server, std::nullopt);
        server.OnCall("ForceStartPredictedScenarioCommand", [](const TestServer::CallInfo&) {
            return TestServer::Reply(GameShared::EmptyResponse{});
        });
        StartApp(3, true);
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
    }

    std::size_t CallsOf(const std::string& name) const {
        std::size_t count = 0;
        for (const auto& call : server.Calls())
            if (call.CommandName == name) ++count;
        return count;
    }
};

}  // namespace IntegrationTests
