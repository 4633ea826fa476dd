/*
 * Runs bundle preloads from start to end against a remote double: size queries, the check for free
 * storage, downloads with retries, progress display and analytics events. SetUp writes a catalogue
 * with one sprite for each remote bundle, gives the bundles sizes and initialises a manager whose
 * config sorts them into general, clan, actor, scene and location groups. A test then changes the
 * double, starts a preload and passes frames until it ends, and the requests, log lines and events
 * show what happened. Manager, UI manager and free storage are process-wide state, so tests with
 * several cases tear down and set up again between them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Core/Data/AssetsManager/AssetsFixture.h"
#include "Engine/StorageInfo.h"
#include "Engine/UI/Text.h"
#include "UI/Doubles/UITestCanvas.h"
#include "UI/UIElements/Popups/ConfirmationPopups.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/UIElements/ProgressBar.h"
#include "UI/uGUIManager/UIManager.h"

namespace CoreTests {
namespace {

using Core::Data::AssetsManager::AssetsManager;
using UI::UIElements::Popups::MessagePopupView;
using UI::UIElements::Popups::NotEnoughtMemoryPopupView;

constexpr std::int64_t MB = 1024 * 1024;
const std::string kMessagePopupGuid = "b0000000000000000000000000000001";
const std::string kMemoryPopupGuid = "b0000000000000000000000000000002";

std::string Url(const std::string& bundle) {
    return "https://cdn.example/" + bundle + ".bundle";
}

class BundlePreloadTest : public AssetsFixture {
protected:
    // Also called by hand from tests that need a fresh state for each case, so it has to work any
    // number of times, each time after a TearDown.
    void SetUp() override {
        AssetsFixture::SetUp();
        std::string entries;
        // Each round appends an entry with a leading comma, since the list follows the two fixed
        // popup entries: "big" gives guid "cbig" and address "Assets/big", the name that later
        // appears in the download log.
        for (const char* bundle : {"big", "small", "clan", "actor", "scene", "spot"})
            entries += std::string(R"(, {"guid": "c)") + bundle + R"(", "address": "Assets/)" + bundle +
                       R"(", "type": "Sprite", "bundle": ")" + bundle + R"("})";
        TestSupport::WriteFile(dir.String(), "addressables/catalog.json",
                               R"({
          "remoteLoadPath": "RemoteUrl",
          "bundles": [ {"name": "local"}, {"name": "big", "remote": true}, {"name": "small", "remote": true},
                       {"name": "clan", "remote": true}, {"name": "actor", "remote": true},
                       {"name": "scene", "remote": true}, {"name": "spot", "remote": true} ],
          "entries": [
            {"guid": "b0000000000000000000000000000001", "address": "Assets/Message.prefab", "type": "GameObject", "factory": "Message", "bundle": "local"},
            {"guid": "b0000000000000000000000000000002", "address": "Assets/Memory.prefab", "type": "GameObject", "factory": "Memory", "bundle": "local"})" +
                                   entries + "]}");
        using Engine::Addressables::AddressableAssets;
        AddressableAssets::RegisterPrefab("Message", [](Engine::Transform* parent) {
            auto* popup = Engine::GameObject::Create("LoginFailedPopup", parent);
            popup->AddComponent<MessagePopupView>();
            return popup;
        });
        AddressableAssets::RegisterPrefab("Memory", [](Engine::Transform* parent) {
            auto* popup = Engine::GameObject::Create("NotEnoughtMemoryPopupView", parent);
            popup->AddComponent<NotEnoughtMemoryPopupView>();
            return popup;
        });
        for (const char* bundle : {"big", "small", "clan", "actor", "scene", "spot"})
            remote->sizes[Url(bundle)] = MB;
        // The sizes the tests calculate with: big 30 and small 10 make 40 MB for the general
        // bundles, and 41 MB with clan at 1.
        remote->sizes[Url("big")] = 30 * MB;
        remote->sizes[Url("small")] = 10 * MB;

        auto module = std::make_shared<Core::Data::GlobalConfig::ModuleConfig>();
        module->SetUIElementReferences(GameObjectTable(
            std::vector<std::shared_ptr<Entry>>{MakeEntry("LoginFailedPopup", kMessagePopupGuid),
                                                MakeEntry("NotEnoughtMemoryPopupView", kMemoryPopupGuid)}));
        global->SetModuleConfigs({module});
        // The constructor indexes the module configs, so they must be set before this line or the
        // two popups would be unknown ids.
        manager = std::make_shared<AssetsManager>();
        Core::App::SetAssetsManager(manager);
        canvas = std::make_unique<UITests::UITestCanvas>();
        Core::App::SetUIManager(std::make_shared<UI::uGUIManager::UIManager>());
        AssetsManager::SetInternalIdTransformFunc();

        using GameShared::Static::Core::AddressableInfoConfig;
        config.RemoteUrl = "https://cdn.example";
        config.GeneralBundles = {AddressableInfoConfig{"general", {"big", "small"}}};
        config.ClanBundles = {AddressableInfoConfig{"clans", {"clan"}}};
        config.ActorBundles = {AddressableInfoConfig{"actors", {"actor"}}};
        config.Scenes = {{"crypt", {AddressableInfoConfig{"crypt", {"scene"}}}}};
        // The two flags choose what accompanies the location: with true and false, the location
        // test gets the clan bundle but not the actor one.
        config.Locations = {{"spot", true, false, {AddressableInfoConfig{"spot", {"spot"}}}}};
        auto init = manager->Initialize(config, {});
        Frames(2);
        ASSERT_TRUE(init.IsCompleted());
        // Ample space by default, so that the storage popup appears only in a test that lowers
        // this value and never because of the disk of the machine.
        Engine::StorageInfo::SetFreeMegabytesOverride(100000);
        bar = Engine::GameObject::Create("Bar")->AddComponent<UI::UIElements::ProgressBar>();
        label = Engine::GameObject::Create("Label")->AddComponent<Engine::Text>();
    }
    // Goes backwards through SetUp: the UI manager is dropped before the canvas, and the base
    // fixture comes last. Removing the override keeps the made-up free space from reaching other
    // tests.
    void TearDown() override {
        Engine::StorageInfo::SetFreeMegabytesOverride(std::nullopt);
        Core::App::SetUIManager(nullptr);
        canvas.reset();
        AssetsFixture::TearDown();
    }

    std::unique_ptr<UITests::UITestCanvas> canvas;

    // Passes single frames until the task ends or the limit is reached, then calls Result() so
    // that an error in the task fails the test. ASSERT_TRUE leaves only this helper, so after a
    // hanging task the test body still goes on.
    void RunUntil(Tasks::Task<void>& task, int maxFrames = 400) {
        for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i) Frames(1);
        ASSERT_TRUE(task.IsCompleted());
        task.Result();
    }
    // Counts how often the message popup was shown by reading the log, so that popups already
    // closed are included. Both texts have to be in the line, as other views are logged as shown
    // too.
    int MessagePopups() const {
        int shown = 0;
        for (const auto& line : log->Lines())
            if (line.find("UIManager ViewShow") != std::string::npos &&
                line.find("LoginFailedPopup") != std::string::npos)
                ++shown;
        return shown;
    }

    std::shared_ptr<AssetsManager> manager;
    GameShared::Static::Core::AddressablesConfig config;
    UI::UIElements::ProgressBar* bar = nullptr;
    Engine::Text* label = nullptr;
};

TEST_F(BundlePreloadTest, AnEmptyListSendsBothEventsAndIsDone) {
    config.GeneralBundles.clear();
    // Hands the manager the emptied list by initialising it again.
    auto init = manager->Initialize(config, {});
    Frames(2);
    // The first argument adds the clan bundles, so it must be false here for the list to be empty.
    auto preload = manager->PreloadGeneralBundles(false, bar, label, "intro", {});
    RunUntil(preload);
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"preload_assets_started preload_assets_step=intro",
                                        "preload_assets_completed preload_assets_step=intro"}));
    EXPECT_TRUE(log->Contains("AssetsManager PreloadAssetsInternal 0"));
    EXPECT_TRUE(log->Contains("AssetsManager PreloadAssetsInternal Done"));
    EXPECT_FALSE(log->Contains("NotEnoughtMemory"));
}

TEST_F(BundlePreloadTest, GeneralBundlesDownloadWithProgressAndASecondPreloadDownloadsNothing) {
    // Stretches each download over several frames, so that the label can be seen changing in
    // between.
    remote->downloadFrames = 12;
    auto preload = manager->PreloadGeneralBundles(true, bar, label, "intro", {});
    std::vector<std::string> labels;
    for (int i = 0; i < 400 && !preload.IsCompleted(); ++i) {
        Frames(1);
        // Records a text only when it differs from the last one, so the size of the list is the
        // number of changes and not of frames.
        if (labels.empty() || labels.back() != label->GetText()) labels.push_back(label->GetText());
    }
    RunUntil(preload);
    EXPECT_EQ(remote->downloadRequests, (std::vector<std::string>{Url("big"), Url("small"), Url("clan")}));
    EXPECT_EQ(label->GetText(), "41.0 / 41.0 mB");
    EXPECT_FLOAT_EQ(bar->CurrentProgress(), 1.0f);
    // A label written once for each of the three bundles would give at most four texts, counting
    // the one it started with; more than four needs updates within a download.
    EXPECT_GT(labels.size(), 4u) << "the label follows each download as it goes";
    EXPECT_EQ(analytics->events.back(), "preload_assets_completed preload_assets_step=intro");

    // A marker text: with everything already downloaded, the second preload must neither write the
    // label nor send a request.
    label->SetText("untouched");
    auto again = manager->PreloadGeneralBundles(true, bar, label, "intro", {});
    RunUntil(again);
    EXPECT_EQ(remote->downloadRequests.size(), 3u);
    EXPECT_EQ(label->GetText(), "untouched");
}

TEST_F(BundlePreloadTest, ShortStorageWaitsBehindThePopupUntilItCloses) {
    // The space needed is twice the 30 MB of big plus the 40 MB of both bundles, 100 in all.
    // Exactly 100 free is enough, and 99 brings up the popup.
    struct Case {
        std::int64_t free;
        bool popup;
    } cases[] = {{100, false}, {99, true}};
    for (const Case& c : cases) {
        // Bundles fetched in one case would need no download in the next, hence the fresh start.
        // The pairs stay balanced: the first TearDown undoes the SetUp run by the framework, whose
        // final TearDown undoes the last SetUp here.
        TearDown();
        SetUp();
        Engine::StorageInfo::SetFreeMegabytesOverride(c.free);
        auto preload = manager->PreloadGeneralBundles(false, bar, label, "intro", {});
        Frames(30);
        auto* view = Core::App::UIManager()->GetUiElement<NotEnoughtMemoryPopupView>(
            "NotEnoughtMemoryPopupView", false);
        if (!c.popup) {
            EXPECT_EQ(view, nullptr) << c.free;
            RunUntil(preload);
            continue;
        }
        ASSERT_NE(view, nullptr);
        EXPECT_TRUE(log->Contains("AssetsManager NotEnoughtMemory"));
        EXPECT_EQ(view->Target()->SpaceRequired, 100) << "ceil(2 x 30 + 40)";
        EXPECT_TRUE(remote->downloadRequests.empty());
        // The first check still finds 99 free, so the popup has to stay and the preload has to
        // keep waiting.
        view->Target()->CheckEnoughSpaceAsync(0).Forget();
        Frames(30);
        EXPECT_TRUE(view->IsVisible()) << "still short of space";
        EXPECT_FALSE(preload.IsCompleted());
        // Now there is enough space: the same check lets the preload go on, and it fetches big and
        // small.
        Engine::StorageInfo::SetFreeMegabytesOverride(101);
        view->Target()->CheckEnoughSpaceAsync(0).Forget();
        RunUntil(preload);
        EXPECT_EQ(remote->downloadRequests.size(), 2u);
    }
}

TEST_F(BundlePreloadTest, FailedSizeQueriesAreRetriedWithGrowingWaitsAndTheMessageEachTime) {
    remote->failSizeQueries = 3;
    auto preload = manager->PreloadGeneralBundles(false, bar, label, "intro", {});
    // Five requests are expected: three failures and one success for big, then one for small.
    for (int i = 0; i < 400 && remote->sizeRequests.size() < 5; ++i) Frames(1);
    ASSERT_EQ(remote->sizeRequests.size(), 5u);
    const auto& t = remote->sizeRequestTimes;
    const double expected[] = {0.1, 0.2, 0.3};
    // Compares the gaps between the first four requests, all for big. The tolerance allows for
    // waits that end on a frame, yet is narrow enough to tell 0.1, 0.2 and 0.3 seconds apart.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(t[i + 1] - t[i], expected[i], 0.05) << "retry " << i + 1;
    EXPECT_EQ(MessagePopups(), 3);
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              std::vector<std::string>(3, "Failed to get download size: general"));
    RunUntil(preload);

    // The wait starts again from 100 ms for the next entry.
    TearDown();
    SetUp();
    // Without a known size the queries for small fail while the one for big succeeds. The requests
    // run big, small, small, so the gap between the second and the third is the first wait for
    // small.
    remote->sizes.erase(Url("small"));
    auto second = manager->PreloadGeneralBundles(false, bar, label, "intro", {});
    for (int i = 0; i < 200 && remote->sizeRequests.size() < 3; ++i) Frames(1);
    ASSERT_EQ(remote->sizeRequests.size(), 3u);
    EXPECT_NEAR(remote->sizeRequestTimes[2] - remote->sizeRequestTimes[1], 0.1, 0.05);
    // With the size back the next retry succeeds; otherwise the preload would go on retrying until
    // RunUntil gave up.
    remote->sizes[Url("small")] = MB;
    RunUntil(second);
}

TEST_F(BundlePreloadTest, FailedDownloadsAreRetriedUntilTheySucceed) {
    remote->failDownloads = 2;
    auto preload = manager->PreloadGeneralBundles(false, bar, label, "intro", {});
    RunUntil(preload);
    // A failed download is repeated before the next bundle has its turn: two failures and a
    // success for big, then small.
    EXPECT_EQ(remote->downloadRequests,
              (std::vector<std::string>{Url("big"), Url("big"), Url("big"), Url("small")}));
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              std::vector<std::string>(2, "Failed to download dependencies: general"));
    EXPECT_EQ(MessagePopups(), 2);
    EXPECT_TRUE(log->Contains("AssetsManager TryDownloadDependencies Assets/big result Failed"));
    EXPECT_TRUE(log->Contains("AssetsManager PreloadAssetsInternal Done"));
}

TEST_F(BundlePreloadTest, CancellingDuringARetryWaitEndsWithoutTheCompletedEvent) {
    // More failures than the test has time for, so the preload is still retrying when it is
    // cancelled.
    remote->failSizeQueries = 100;
    Tasks::CancellationTokenSource source;
    auto preload = manager->PreloadGeneralBundles(false, bar, label, "intro", source.Token());
    Frames(10);
    source.Cancel();
    // RunUntil calls Result(), so cancelling has to end the task without an exception; the missing
    // completed event is what tells it from a normal end.
    RunUntil(preload);
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"preload_assets_started preload_assets_step=intro"}));
    EXPECT_FALSE(log->Contains("AssetsManager PreloadAssetsInternal Done"));
    EXPECT_TRUE(remote->downloadRequests.empty());
}

TEST_F(BundlePreloadTest, LocationPreloadsTakeTheSceneAndLocationBundlesWithTheirFlags) {
    // An unknown scene or location is logged and left out while the other half is still loaded. In
    // the last case clan is missing as well, because the flag that asks for it belongs to the
    // location.
    struct Case {
        const char* scene;
        const char* location;
        std::vector<std::string> downloads;
        std::vector<std::string> errors;
    } cases[] = {
        {"crypt", "spot", {Url("scene"), Url("spot"), Url("clan")}, {}},
        {"nowhere",
         "spot",
         {Url("spot"), Url("clan")},
         {"PreloadLocationBundles not found for scene: nowhere"}},
        {"crypt", "nowhere", {Url("scene")}, {"PreloadLocationBundles not found for location: nowhere"}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // Bar and label may be null: a preload has to work without any progress display.
        auto preload = manager->PreloadLocationBundles(c.scene, c.location, nullptr, nullptr, {});
        RunUntil(preload);
        EXPECT_EQ(remote->downloadRequests, c.downloads) << c.scene << " " << c.location;
        EXPECT_EQ(log->Lines(Engine::LogType::Error), c.errors);
        EXPECT_EQ(analytics->events.back(),
                  std::string("preload_assets_completed preload_assets_step=") + c.location);
    }
}

}  // namespace
}  // namespace CoreTests
