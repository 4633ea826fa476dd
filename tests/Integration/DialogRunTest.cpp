// The village elder of the story location in the whole client against the loopback server: the answers of
// his dialog go to the server, which keeps the answered dialogs and the variable they set in the location's
// progress; the next visit reads them back, and his dialog then opens on the speech for a player he has
// already met.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/SystemInfo.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/Dialog/Data/DialogModuleConfig.h"
#include "Gameplay/Location/Dialog/DialogContext.h"
#include "Gameplay/Location/Dialog/DialogManager.h"
#include "Gameplay/Location/Dialog/NodeEditor/DialogGraph.h"
#include "Gameplay/Location/Dialog/Runtime/DialogRuntime.h"
#include "Gameplay/LocationWorld/Dev/LocationPlayer.h"
#include "Integration/AppRunFixture.h"
#include "Integration/StoryLocationServer.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "server/LocationAnswers.h"

namespace IntegrationTests {
namespace {

using Gameplay::GameplayFlow::GameplayServices;
namespace Dialog = Gameplay::Location::Dialog;

// Plays the elder's dialog in two ways: through the popup, with the LocationPlayer component
// answering, and directly through the DialogManager with Answer(). Each test calls Start() and
// then PlayIn() before it touches the dialog, because the graph, the manager and the player all
// come from the running app. Results are checked on both sides, in what the server kept and in
// what the client's manager reports. The device id is fixed, so a second Start() within a test
// comes back as the same device and finds the earlier progress.
constexpr const char* Device = "0d0d0d0d0d0d0d0d0d0d0d0d0d0d0d0d";

class DialogRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        Engine::SystemInfo::SetDeviceUniqueIdentifier(Device);
        ServeStoryLocation(server);
    }

    // A start as guest with the location player switched off until the test lets it play.
    void Start() {
        // Stopping first lets a test call Start() twice. The client is built anew while the server
        // object is left alone, so whatever the second visit knows of the first was kept by the
        // server.
        StopApp();
        StartApp(3, true);
        Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
        auto* object = Engine::GameObject::Create("LocationPlayer");
        // Switched off before the component is added, so the component never sits on an active
        // object until a test activates it.
        object->SetActive(false);
        player = object->AddComponent<Gameplay::Location::Dev::LocationPlayer>();
        // The object has to outlive the scene loads between the start and the location.
        Engine::Object::DontDestroyOnLoad(object);
    }
    // Filled by Start() and replaced by each further call, so it is not usable before the first
    // one.
    Engine::Ref<Gameplay::Location::Dev::LocationPlayer> player;

    // Gives null when the dialog module's config is not loaded, so it is meant to be called once
    // the app is up.
    std::shared_ptr<const Dialog::DialogGraph> ElderGraph() {
        const auto config = Core::App::GlobalConfig()->GetConfigOfType<Dialog::DialogModuleConfig>();
        return config ? config->FindGraph("loc1", "elder") : nullptr;
    }

    // The group is "loc1" while the location is "location1". Answers are kept under group, dialog
    // and node name: "loc1", "elder" and "Promise" give "loc1_elder_Promise".
    Dialog::DialogContext ElderContext() {
        Dialog::DialogContext context;
        context.GroupId = "loc1";
        context.DialogId = "elder";
        context.LocationId = "location1";
        context.Services.dialogManager = GameplayServices::DialogManager();
        return context;
    }

    // Applies the answer (by node name) as the popup would, framing until the manager reports.
    std::optional<bool> Answer(const std::string& name) {
        // Held for the whole call, because the answer below is a raw pointer into this graph and
        // is in use while frames run.
        const auto graph = ElderGraph();
        const auto* answer = dynamic_cast<const Dialog::DialogPlayerOptionNode*>(graph->FindNode(name));
        if (!answer) return std::nullopt;
        // Shared with the callback, which may still fire after this method has given up waiting; a
        // reference to a local would dangle by then.
        auto outcome = std::make_shared<std::optional<bool>>();
        GameplayServices::DialogManager()->TryApplyAnswer(answer, ElderContext(),
                                                          [outcome](bool result) { *outcome = result; });
        FramesUntil([&] { return outcome->has_value(); }, 200);
        return *outcome;
    }
};

TEST_F(DialogRunTest, ThePlayerTalksWithTheElderThroughThePopupBeforeTheHuntAndTheServerKeepsTheAnswers) {
    Start();
    PlayIn("location1");
    if (HasFatalFailure()) return;
    // Activated only once the location is in play; from here the test just watches the log while
    // the component walks and answers.
    player->GetGameObject()->SetActive(true);
    ASSERT_TRUE(FramesUntil([&] { return log->Contains("UIManager ViewShow LocationDialoguePopup"); }, 1200))
        << testing::PrintToString(log->Lines());
    EXPECT_TRUE(log->Contains(std::string("LocationPlayer interacts with ") + TestServer::StoryElderId));
    ASSERT_TRUE(
        FramesUntil([&] { return log->Contains("LocationPlayer answers location/elder_promise"); }, 2400))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    // The conversation closes and the walk goes on to the others (the hunter among them).
    ASSERT_TRUE(FramesUntil(
        [&] { return log->Contains("LocationPlayer walks to " + std::string(TestServer::StoryEnemyId)); },
        2400))
        << testing::PrintToString(log->Lines(Engine::LogType::Error));
    // The log keeps earlier lines, so this answer can be looked up after the later promise has
    // been waited for.
    EXPECT_TRUE(log->Contains("LocationPlayer answers location/elder_ask_hunter"));
    EXPECT_FALSE(log->Contains("LocationPlayer answers location/elder_leave"));
    const auto kept = server.LocationDialogs("location1");
    // Comparing whole vectors checks the order of the answers and also rules out duplicates and
    // extras.
    EXPECT_EQ(kept.Dialogs, (std::vector<std::string>{"loc1_elder_AskHunter", "loc1_elder_Promise"}));
    ASSERT_EQ(kept.Variables.size(), 1u);
    EXPECT_EQ(kept.Variables[0].Id.Str(), "elder_talked");
    EXPECT_EQ(GameplayServices::DialogManager()->TryGetVariable("location1", false, "elder_talked"), 1);
    EXPECT_FALSE(log->Contains(Engine::LogType::Error, "ApplyAnswerInternalAsync catch exception"));
}

TEST_F(DialogRunTest, TheServerKeepsTheElderDialogsAnswersAndTheNextVisitReadsThemBack) {
    Start();
    PlayIn("location1");
    if (HasFatalFailure()) return;
    const auto graph = ElderGraph();
    ASSERT_TRUE(graph) << "the shipped dialog module has the elder's dialog";
    {
        // Built before any answer is given, so its opening node shows the state of a first
        // meeting; the block ends it before the answers change that state.
        const Dialog::DialogRuntime runtime(graph, ElderContext());
        EXPECT_EQ(runtime.CurrentNode()->Node->Name(), "Greeting") << "a stranger is greeted";
    }
    EXPECT_EQ(Answer("AskHunter"), true);
    EXPECT_EQ(Answer("Promise"), true);
    const auto kept = server.LocationDialogs("location1");
    EXPECT_EQ(kept.Dialogs, (std::vector<std::string>{"loc1_elder_AskHunter", "loc1_elder_Promise"}));
    ASSERT_EQ(kept.Variables.size(), 1u);
    EXPECT_EQ(kept.Variables[0].Id.Str(), "elder_talked");
    EXPECT_EQ(kept.Variables[0].Int, 1);

    Start();
    PlayIn("location1");
    if (HasFatalFailure()) return;
    // Fetched after the second start, since a manager taken earlier would belong to the stopped
    // app.
    const auto dialogs = GameplayServices::DialogManager();
    EXPECT_EQ(dialogs->TryGetVariable("location1", false, "elder_talked"), 1);
    EXPECT_TRUE(dialogs->IsUsedAnswer("loc1_elder_Promise", ElderContext()));
    const Dialog::DialogRuntime runtime(ElderGraph(), ElderContext());
    EXPECT_EQ(runtime.CurrentNode()->Node->Name(), "Again") << "the elder remembers the player";
}

TEST_F(DialogRunTest, ARefusedAnswerIsNotKeptAnywhere) {
    server.SetRefuseLocationDialogs(true);
    Start();
    PlayIn("location1");
    if (HasFatalFailure()) return;
    // False rather than nullopt: the manager has to report the refusal, not leave the caller
    // waiting.
    EXPECT_EQ(Answer("AskHunter"), false);
    EXPECT_TRUE(server.LocationDialogs("location1").Dialogs.empty());
    // The client must agree with the server: a refused answer may not stay marked as used locally.
    EXPECT_FALSE(GameplayServices::DialogManager()->IsUsedAnswer("loc1_elder_AskHunter", ElderContext()));
}

}  // namespace
}  // namespace IntegrationTests
