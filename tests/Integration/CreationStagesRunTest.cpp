// The creation stages resumed and refused in the client program against the loopback double, each from a
// character the double holds already (a guest signed in once, then given the story's progress), so that a
// run starts in the lobby with the stage due: a sect stage killed on its result step resumes at the sect
// choice and stores the chosen sect, one killed just after its sect was stored is done, a clan stage
// killed after its clan was stored resumes at its result step, a clan stage killed once its look was
// stored is done, and a refused look or sect breaks its stage off without its result popup, so that the
// next start opens it again and finishes it; a bad portrait file is removed and taken again.

#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "Integration/CreationRunSupport.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"
#include "Network/RpcCommands/RpcCommands.h"

namespace {

using namespace std::chrono_literals;
using namespace IntegrationTests::CreationRuns;
using GameShared::User::Data::PlayerProgressDto;
using IntegrationTests::ClientProcess;
namespace Commands = Network::RpcCommands;

TestServer::Answer Held(const TestServer::CallInfo&) {
    TestServer::Answer answer;
    answer.NoAnswer = true;
    return answer;
}

TestServer::Answer Refused(const TestServer::CallInfo&) {
    TestServer::Answer answer;
    answer.ErrorCode = GameShared::RpcErrorCode::NotAllowed;
    answer.ErrorMessage = "refused";
    return answer;
}

class CreationStagesRunTest : public ::testing::Test {
protected:
    void SetUp() override { ServeCheckedInWorld(server); }
    void TearDown() override { server.Stop(); }

    // A guest signs in once; the double then holds the story's progress that edit gives it.
    void SignedInWith(const std::function<void(PlayerProgressDto&)>& edit) {
        auto args = Args(server, data);
        args.pop_back();  // no --play: only the sign-in
        {
            ClientProcess client(args);
            ASSERT_TRUE(client.ReadUntil("Client is in location1 already", 120s))
                << testing::PrintToString(client.Lines());
            client.Signal(SIGTERM);
            EXPECT_EQ(client.WaitForExit(20s), 0);
        }
        address = OnlyAccount(server);
        ASSERT_FALSE(address.empty());
        ASSERT_TRUE(server.EditProgress(address, [&](PlayerProgressDto& progress) {
            progress.LocationsData.Locations.clear();
            edit(progress);
        }));
    }
    // The next start under --play, in the lobby.
    std::vector<std::string> LobbyArgs() {
        auto args = Args(server, data);
        const auto location = std::find(args.begin(), args.end(), "--location");
        args.erase(location, location + 2);
        return args;
    }

public:
    static void Complete(PlayerProgressDto& progress, std::initializer_list<const char*> ids) {
        for (const char* id : ids) {
            GameShared::User::Data::LocationDto location;
            location.StaticId = id;
            location.Completed = true;
            progress.LocationsData.Locations.push_back(location);
        }
    }
    // A named character of clan 1 with a stored look, at level 2, through the pier without a sect.
    static void BeforeTheSectStage(PlayerProgressDto& progress) {
        progress.Level = 2;
        progress.Name = "Mira";
        progress.Clan = GameShared::User::Data::RivuruvClan::Integrin;
        progress.Gender = static_cast<GameShared::User::Data::RivuruvGender>(1);
        progress.Customization = GameShared::User::Data::RivuruvCustomization{};
        progress.Sect.reset();
        Complete(progress, {"location1", "location2_00", "location2_01"});
    }
    // A named character after location1 without clan or look.
    static void BeforeTheClanStep(PlayerProgressDto& progress) {
        progress.Name = "Mira";
        progress.Clan.reset();
        progress.Gender.reset();
        progress.Customization.reset();
        Complete(progress, {"location1"});
    }

protected:
    TestServer::LoopbackServer server;
    TestSupport::TempDir data;
    std::string address;
};

TEST_F(CreationStagesRunTest, ASectStageKilledOnItsResultStepResumesAtTheSectChoice) {
    ASSERT_NO_FATAL_FAILURE(SignedInWith(&BeforeTheSectStage));
    server.OnCall("SetSectCommand", &Held);
    {
        ClientProcess client(LobbyArgs());
        ASSERT_TRUE(ReadsInOrder(client, {{"stage: 2 customizationStepValue: 0", 180s},
                                          {"Client chooses the sect", 60s},
                                          {"CharacterCustomizationHandler SetSectAsync", 60s}}));
        client.Signal(SIGKILL);
        EXPECT_EQ(client.WaitForExit(10s), 128 + SIGKILL);
    }
    server.OnCall("SetSectCommand", {});
    EXPECT_FALSE(server.ProgressOf(address)->Sect.has_value());

    ClientProcess client(LobbyArgs());
    ASSERT_TRUE(ReadsInOrder(client, {{"CustomizationController StartCreation Sect", 180s},
                                      {"CharacterCreationSectWindow OnPanelIndexChanged 0", 10s},
                                      {"Client chooses the sect", 60s},
                                      {"Client closes SectSelectionCompletePopupView", 60s},
                                      {"CustomizationController StartCreation Complete", 60s}}));
    const auto sect = After(client, "Client chooses the sect ");
    client.Signal(SIGTERM);
    EXPECT_EQ(client.WaitForExit(20s), 0);
    EXPECT_EQ(client.CountContaining("SectById not found 0"), 0u);
    const auto progress = server.ProgressOf(address);
    ASSERT_TRUE(progress.has_value());
    ASSERT_TRUE(progress->Sect.has_value());
    EXPECT_EQ(std::to_string(static_cast<int>(*progress->Sect) + 1), sect) << "the sect chosen on resuming";
    EXPECT_EQ(progress->Level, 3);
}

TEST_F(CreationStagesRunTest, ASectStageKilledJustAfterItsSectWasStoredIsDone) {
    ASSERT_NO_FATAL_FAILURE(SignedInWith(&BeforeTheSectStage));
    {
        ClientProcess client(LobbyArgs());
        ASSERT_TRUE(ReadsInOrder(client, {{"Client chooses the sect", 180s},
                                          {"NetworkManager Got RPC Response Command: SetSectCommand", 60s}}));
        client.Signal(SIGKILL);
        EXPECT_EQ(client.WaitForExit(10s), 128 + SIGKILL);
    }
    const auto sect = server.ProgressOf(address)->Sect;
    ASSERT_TRUE(sect.has_value()) << "the sect was stored before the kill";

    // The server holds the sect: the story goes on into the next location without the sect stage.
    ClientProcess client(LobbyArgs());
    ASSERT_TRUE(
        ReadsInOrder(client, {{"CustomizationController ApplyUncompletedCustomization isActive True", 180s},
                              {"=> location3", 180s}}));
    client.Signal(SIGTERM);
    EXPECT_EQ(client.WaitForExit(20s), 0);
    EXPECT_EQ(client.CountContaining("CustomizationController StartCreation Sect"), 0u);
    EXPECT_EQ(client.CountContaining("Client chooses the sect"), 0u);
    const auto progress = server.ProgressOf(address);
    EXPECT_EQ(progress->Sect, sect);
    EXPECT_EQ(progress->Level, 3);
}

TEST_F(CreationStagesRunTest, AClanStageKilledAfterItsClanWasStoredResumesAtItsResultStep) {
    ASSERT_NO_FATAL_FAILURE(SignedInWith(&BeforeTheClanStep));
    server.OnCall("SetCustomizationCommand", &Held);
    {
        ClientProcess client(LobbyArgs());
        ASSERT_TRUE(ReadsInOrder(client, {{"stage: 1 customizationStepValue: 1", 180s},
                                          {"Client chooses the clan", 60s},
                                          {"CharacterCustomizationHandler SetCustomizationAsync", 60s}}));
        client.Signal(SIGKILL);
        EXPECT_EQ(client.WaitForExit(10s), 128 + SIGKILL);
    }
    server.OnCall("SetCustomizationCommand", {});
    const auto clan = server.ProgressOf(address)->Clan;
    ASSERT_TRUE(clan.has_value()) << "the clan was stored before the kill";

    ClientProcess client(LobbyArgs());
    ASSERT_TRUE(ReadsInOrder(
        client, {{"CharacterCreationWindow OnShow step: 2 stage: 1 customizationStepValue: 2", 180s},
                 {"Client closes ClanSelectionCompletePopupView", 60s},
                 {"CustomizationController StartCreation Complete", 60s}}));
    client.Signal(SIGTERM);
    EXPECT_EQ(client.WaitForExit(20s), 0);
    EXPECT_EQ(client.CountContaining("Client chooses the clan"), 0u) << "the stored clan is kept";
    const auto progress = server.ProgressOf(address);
    EXPECT_EQ(progress->Clan, clan);
    EXPECT_TRUE(progress->Customization.has_value());
    EXPECT_EQ(progress->Level, 2);
}

// The clan stage's look and the sect stage's sect, each refused once: the stage is broken off without its
// result popup and stays due; the next start opens it again and finishes it.
struct RefusedCase {
    const char* name;
    void (*progress)(PlayerProgressDto&);
    const char* command;
    const char* choice;
    const char* stage;
    const char* resultPopup;
    bool (*stored)(const PlayerProgressDto&);
};

class RefusedResultRunTest : public CreationStagesRunTest,
                             public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedResultRunTest, BreaksTheStageOffAndTheNextStartFinishesIt) {
    const auto& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(SignedInWith(c.progress));
    server.OnCall(c.command, &Refused);
    {
        ClientProcess client(LobbyArgs());
        ASSERT_TRUE(ReadsInOrder(
            client, {{c.choice, 180s},
                     {"[Error] CharacterCreatedPopupView", 60s},
                     {std::string("CustomizationController SetWaitedCustomization ") + c.stage, 10s},
                     {"CustomizationController StartCreation Complete", 10s}}));
        client.ReadUntil("never comes", 3s);
        EXPECT_EQ(client.CountContaining(c.resultPopup), 0u) << "the stage did not move on";
        EXPECT_EQ(client.CountContaining("CharacterCustomizationHandler SetAvatarAsync"), 0u);
        client.Signal(SIGTERM);
        EXPECT_EQ(client.WaitForExit(20s), 0);
    }
    server.OnCall(c.command, {});
    EXPECT_FALSE(c.stored(*server.ProgressOf(address)));

    ClientProcess client(LobbyArgs());
    ASSERT_TRUE(ReadsInOrder(client, {{std::string("CustomizationController StartCreation ") + c.stage, 180s},
                                      {std::string("Client closes ") + c.resultPopup, 120s},
                                      {"CustomizationController StartCreation Complete", 60s}}));
    client.Signal(SIGTERM);
    EXPECT_EQ(client.WaitForExit(20s), 0);
    EXPECT_TRUE(c.stored(*server.ProgressOf(address)));
}

INSTANTIATE_TEST_SUITE_P(
    LookAndSect, RefusedResultRunTest,
    ::testing::Values(
        RefusedCase{"Look", &CreationStagesRunTest::BeforeTheClanStep, "SetCustomizationCommand",
                    "Client chooses the clan", "Clan", "ClanSelectionCompletePopupView",
                    [](const PlayerProgressDto& progress) { return progress.Customization.has_value(); }},
        RefusedCase{"Sect", &CreationStagesRunTest::BeforeTheSectStage, "SetSectCommand",
                    "Client chooses the sect", "Sect", "SectSelectionCompletePopupView",
                    [](const PlayerProgressDto& progress) { return progress.Sect.has_value(); }}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return std::string(info.param.name); });

TEST_F(CreationStagesRunTest, AClanStageKilledOnceItsLookWasStoredIsDone) {
    ASSERT_NO_FATAL_FAILURE(SignedInWith(&BeforeTheClanStep));
    {
        ClientProcess client(LobbyArgs());
        // Killed in the portrait's upload, after the look was stored.
        ASSERT_TRUE(ReadsInOrder(client, {{"Client chooses the clan", 180s},
                                          {"CharacterCustomizationHandler SetAvatarAsync", 60s}}));
        client.Signal(SIGKILL);
        EXPECT_EQ(client.WaitForExit(10s), 128 + SIGKILL);
    }
    ASSERT_TRUE(server.ProgressOf(address)->Customization.has_value());
    const auto clan = server.ProgressOf(address)->Clan;

    ClientProcess client(LobbyArgs());
    // The server holds the character: the story goes on to the next stage without the clan stage.
    ASSERT_TRUE(
        ReadsInOrder(client, {{"CustomizationController ApplyUncompletedCustomization isActive True", 180s},
                              {"CustomizationController StartCreation Sect", 180s}}));
    EXPECT_EQ(client.CountContaining("CustomizationController StartCreation Clan"), 0u);
    EXPECT_EQ(client.CountContaining("Client chooses the clan"), 0u);
    client.Signal(SIGTERM);
    EXPECT_EQ(client.WaitForExit(20s), 0);
    EXPECT_EQ(server.ProgressOf(address)->Clan, clan);
}

// The portrait the finished clan stage stored, damaged before the next start: that start logs one
// warning, removes it and stores a new, readable portrait in its place.
namespace fs = std::filesystem;

struct BadPortraitCase {
    const char* name;
    void (*damage)(const fs::path& portrait, const std::string& sound);
};

class BadPortraitRunTest : public CreationStagesRunTest,
                           public ::testing::WithParamInterface<BadPortraitCase> {};

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_P(BadPortraitRunTest, IsRemovedWithOneWarningAndTakenAgain) {
    ASSERT_NO_FATAL_FAILURE(SignedInWith(&BeforeTheClanStep));
    const auto portrait = data.Path() / "image_avatar_small.png";
    EXPECT_FALSE(fs::exists(portrait)) << "the guest road into location1 stores no portrait";
    {
        ClientProcess client(LobbyArgs());
        ASSERT_TRUE(ReadsInOrder(client, {{"ImageManager SaveImage " + portrait.string(), 240s},
                                          {"Client closes ClanSelectionCompletePopupView", 60s}}));
        client.Signal(SIGTERM);
        EXPECT_EQ(client.WaitForExit(20s), 0);
    }
    const std::string sound = FileText(portrait);
    ASSERT_TRUE(sound.starts_with("\x89PNG")) << "a creation road stores the portrait";

    GetParam().damage(portrait, sound);
    ClientProcess client(LobbyArgs());
    EXPECT_TRUE(ReadsInOrder(client, {{"ImageManager RemoveImage " + portrait.string(), 240s},
                                      {"PlayerAvatarDrawer the stored photo avatar_small cannot be read", 5s},
                                      {"ImageManager SaveImage " + portrait.string(), 60s}}));
    client.ReadUntil("never comes", 3s);
    client.Signal(SIGTERM);
    EXPECT_EQ(client.WaitForExit(20s), 0);
    client.ReadToEnd(5s);
    EXPECT_EQ(client.CountContaining("cannot be read"), 1u) << testing::PrintToString(client.Lines());
    EXPECT_EQ(client.CountContaining("Unobserved task exception"), 0u);
    ASSERT_TRUE(fs::is_regular_file(portrait));
    EXPECT_LT(fs::file_size(portrait), 1u << 20);
    EXPECT_TRUE(FileText(portrait).starts_with("\x89PNG")) << "a readable portrait again";
}

INSTANTIATE_TEST_SUITE_P(
    DamagedFiles, BadPortraitRunTest,
    ::testing::Values(BadPortraitCase{"Truncated",
                                      [](const fs::path& portrait, const std::string& sound) {
                                          std::ofstream(portrait, std::ios::binary | std::ios::trunc)
                                              << sound.substr(0, 40);
                                      }},
                      BadPortraitCase{"RandomBytes",
                                      [](const fs::path& portrait, const std::string&) {
                                          std::string noise(4096, '\0');
                                          for (std::size_t i = 0; i < noise.size(); ++i)
                                              noise[i] = static_cast<char>((i * 7919 + 13) % 251);
                                          std::ofstream(portrait, std::ios::binary | std::ios::trunc)
                                              << noise;
                                      }},
                      BadPortraitCase{"AFolder",
                                      [](const fs::path& portrait, const std::string&) {
                                          fs::remove(portrait);
                                          fs::create_directories(portrait / "inside");
                                      }},
                      BadPortraitCase{"TooBig",
                                      [](const fs::path& portrait, const std::string& sound) {
                                          // Sparse: a gigabyte long, next to nothing on the disk.
                                          std::ofstream(portrait, std::ios::binary | std::ios::trunc)
                                              << sound;
                                          fs::resize_file(portrait, std::uintmax_t{1} << 30);
                                      }}),
    [](const ::testing::TestParamInfo<BadPortraitCase>& info) { return std::string(info.param.name); });

}  // namespace
