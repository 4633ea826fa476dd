#pragma once

// What the whole-client runs of the character creation share: the double serving the checked-in world
// with signed image uploads, the --play arguments of a guest who starts in location1, and readers of the
// client's lines and of the double's calls.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "Integration/CheckedInConfigRoot.h"
#include "Integration/ClientProcess.h"
#include "Meta/ImageManager/ImageUploadSettings.h"
#include "Support/TempDir.h"
#include "server/LocationAnswers.h"
#include "server/LoopbackServer.h"
#include "server/ScriptedAnswers.h"
#include "server/SignInAnswers.h"

namespace IntegrationTests::CreationRuns {

inline void ServeCheckedInWorld(TestServer::LoopbackServer& server) {
    server.Start();
    server.SetConfigRoot(CheckedInConfigRoot());
    // The portrait of a finished stage is a signed upload.
    server.SetImageSigningSecret(Meta::ImageManager::ImageUploadSettings::SigningSecret());
    TestServer::AnswerSignInCalls(server);
    TestServer::AnswerLocationCalls(server, GameShared::Config::SharedVector3(1.f, 0.f, 2.f));
}

inline std::vector<std::string> Args(const TestServer::LoopbackServer& server,
                                     const TestSupport::TempDir& data) {
    return {"--host",  server.Address(), "--ca-file",      server.CaFile(),
            "--data",  data.String(),    "--build-number", "1",
            "--guest", "--location",     "location1",      "--play"};
}

// Reads until each text has come, in order, each within its time; the failure names the text and shows
// the client's last lines.
inline testing::AssertionResult ReadsInOrder(
    ClientProcess& client, const std::vector<std::pair<std::string, std::chrono::seconds>>& texts) {
    for (const auto& [text, time] : texts) {
        if (client.ReadUntil(text, time)) continue;
        auto failure = testing::AssertionFailure() << "no \"" << text << "\" in the last lines:\n";
        const auto& lines = client.Lines();
        for (std::size_t i = lines.size() > 80 ? lines.size() - 80 : 0; i < lines.size(); ++i)
            failure << lines[i].substr(0, 200) << "\n";
        return failure;
    }
    return testing::AssertionSuccess();
}

// The rest of the first client line that holds prefix ("Client names the character <name>").
inline std::string After(const ClientProcess& client, const std::string& prefix) {
    for (const auto& line : client.Lines())
        if (const auto at = line.find(prefix); at != std::string::npos)
            return line.substr(at + prefix.size());
    return {};
}

// The address of the run's only account, from its progress calls; empty before any.
inline std::string OnlyAccount(const TestServer::LoopbackServer& server) {
    const auto calls = server.ProgressCalls();
    return calls.empty() ? std::string() : calls.front().substr(calls.front().rfind(' ') + 1);
}

template <class T>
std::vector<T> Requests(const TestServer::LoopbackServer& server, const std::string& command) {
    std::vector<T> requests;
    for (const auto& call : server.Calls())
        if (call.CommandName == command) requests.push_back(TestServer::RequestOf<T>(call));
    return requests;
}

}  // namespace IntegrationTests::CreationRuns
