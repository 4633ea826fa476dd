// The whole client against the loopback server double with damaged data in its data folder: a disk error,
// a cut-off copy or a tampered file in the place of the account save, the player's local save, the
// credential store or the preferences file. One table of hostile files per store, each run through the real
// start-up from the same sound data: the client reaches the start screen or the gameplay, logs one error
// line about the damage (a damaged store is set aside, never quoted at length), and keeps everything else.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "Core/AppFlow/AppInitState.h"
#include "Engine/Application.h"
#include "Engine/GameObject.h"
#include "Engine/PlayerPrefs.h"
#include "Engine/Ref.h"
#include "Engine/SystemInfo.h"
#include "Gameplay/Battle/BattleStateData.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Saving/SaveStore.h"
#include "Gameplay/Saving/SavingManager.h"
#include "Integration/AppRunFixture.h"
#include "Integration/CheckedInConfigRoot.h"
#include "Meta/AccountManager/AccountPrefsManager.h"
#include "Meta/AccountManager/Intro/GuestPlayer.h"
#include "Meta/AccountManager/PinCipher.h"
#include "Meta/AccountManager/Saves/AccountSaveData.h"
#include "Meta/AccountManager/Saves/IProtectedCredentialStore.h"
#include "Meta/AccountManager/Saves/SqliteCredentialStore.h"
#include "Meta/AccountManager/UIFlow/States/IntroState.h"
#include "Support/ConfigRootJson.h"
#include "Support/HostileData.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"
#include "server/LocationAnswers.h"
#include "server/SignInAnswers.h"

namespace IntegrationTests {
namespace {

namespace fs = std::filesystem;
using Meta::AccountManager::AccountPrefsManager;
using Meta::AccountManager::Saves::SqliteCredentialStore;
using TestSupport::EmptyObjects;
using TestSupport::NestedArrays;
using TestSupport::NestedObject;
using TestSupport::Noise;

constexpr const char* Login = "Core.AppFlow.LoginState";
constexpr const char* InGameplay = "Core.AppFlow.GameplayState";
constexpr const char* Init = "Core.AppFlow.AppInitState";
constexpr const char* Device = "0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f0f";
constexpr const char* LocalSaveKey = ::Gameplay::Saving::SavingManager::PrefsSaveKey;
constexpr const char* LocalSaveAsideKey = ::Gameplay::Saving::PlayerPrefsSaveStore::UnreadableSaveKey;

std::string FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The text with the first `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

class DamagedDataRunTest : public AppRunFixture {
protected:
    void SetUp() override {
        AppRunFixture::SetUp();
        Engine::Application::SetPersistentDataPath(Data().string());
        Engine::SystemInfo::SetDeviceUniqueIdentifier(Device);
        server.SetConfigRoot(CheckedInConfigRoot());
        TestServer::AnswerSignInCalls(server);
        TestServer::AnswerLocationCalls(server);
    }
    void TearDown() override {
        Reset();
        Meta::AccountManager::Saves::SetCurrentCredentialStore(nullptr);
        AppRunFixture::TearDown();
    }

    fs::path Data() const { return dir.Path() / "data"; }
    fs::path PrefsFile() const { return dir.Path() / "prefs.sqlite"; }
    fs::path StoreFile() const { return Data() / SqliteCredentialStore::FileName; }
    fs::path Sound() const { return dir.Path() / "sound"; }

    // Ends a run as the end of the process would: the app, the loaded saves, the open stores.
    void Reset() {
        if (auto* alive = guest.Get()) Engine::Object::Destroy(alive->GetGameObject());
        guest = nullptr;
        StopApp();
        AccountPrefsManager::Deinitialize();
        try {
            ::Gameplay::Saving::SavingManager::Deinitialize();
        } catch (const std::exception&) {
        }
        Meta::AccountManager::Saves::SetCurrentCredentialStore(nullptr);
        Engine::PlayerPrefs::Close();
    }

    void Start(bool withGuest) {
        StartApp(3, true);
        if (withGuest)
            guest =
                Engine::GameObject::Create("GuestPlayer")->AddComponent<Meta::AccountManager::GuestPlayer>();
    }

    bool ReachGameplay() {
        const bool arrived = FramesUntil(
            [&] { return CurrentState() == InGameplay && log->Contains("LocationTransitionedAsync "); });
        for (int i = 0; arrived && i < 10; ++i) Frame();
        return arrived;
    }

    // The start screen of a client without an account: the start panel (import or play as guest).
    bool ReachStartPanel() {
        return FramesUntil([&] {
            auto ui = Core::App::UIManager();
            auto* panel =
                ui ? ui->GetUiElement<UI::UIElements::Popups::DialogPopupView>(
                         Meta::AccountManager::UIFlow::States::IntroState::StartPanelId, false, nullptr, -1)
                   : nullptr;
            return CurrentState() == Login && panel && panel->IsVisible();
        });
    }

    // A first start that plays as guest into the gameplay, kept as the sound data every row starts from.
    void MakeSoundData() {
        Start(true);
        ASSERT_TRUE(ReachGameplay()) << ErrorLines();
        address = AccountPrefsManager::WalletAddress().value_or("");
        ASSERT_FALSE(address.empty());
        Reset();
        fs::create_directories(Sound());
        fs::copy_file(PrefsFile(), Sound() / "prefs.sqlite", fs::copy_options::overwrite_existing);
        fs::copy_file(StoreFile(), Sound() / SqliteCredentialStore::FileName,
                      fs::copy_options::overwrite_existing);
        soundAccountSave = Engine::PlayerPrefs::GetString(AccountPrefsManager::PrefsSaveKey);
        soundLocalSave = Engine::PlayerPrefs::GetString(LocalSaveKey);
        ASSERT_NE(soundLocalSave.find(address), std::string::npos);
        Engine::PlayerPrefs::Close();
    }

    // Puts the sound data back in place, with nothing set aside beside it.
    void RestoreSoundData() {
        Reset();
        std::vector<fs::path> stale;
        for (const auto& folder : {dir.Path(), Data()})
            for (const auto& entry : fs::directory_iterator(folder)) {
                const auto name = entry.path().filename().string();
                if (name.rfind("prefs.sqlite", 0) == 0 || name.rfind("credentials.sqlite", 0) == 0)
                    stale.push_back(entry.path());
            }
        for (const auto& path : stale) fs::remove_all(path);
        fs::copy_file(Sound() / "prefs.sqlite", PrefsFile());
        fs::copy_file(Sound() / SqliteCredentialStore::FileName, StoreFile());
        log->Clear();
    }

    // The error lines of the run but those a sound run logs as well: the local progress looks at story
    // locations the checked-in world does not have, and a guest account has no secret to decrypt.
    std::vector<std::string> DamageLines() const {
        std::vector<std::string> lines;
        for (const auto& line : log->Lines(Engine::LogType::Error))
            if (line.rfind("Could not find location config", 0) != 0 &&
                line != "TryDecryptFromPin empty encriptedString!" &&
                // Seen under a loaded machine: a refused refresh token, after which the client signs in
                // again.
                line.rfind("OnWebRequestCatchError NotAuthorized", 0) != 0)
                lines.push_back(line);
        return lines;
    }
    std::string ErrorLines() const {
        return testing::PrintToString(log->Lines(Engine::LogType::Error)).substr(0, 4000);
    }
    // One damage line, holding `part` and short but for a stack trace; the log as a whole stays small.
    void ExpectOneDamageLine(const std::string& part) {
        const auto lines = DamageLines();
        ASSERT_EQ(lines.size(), 1u) << ErrorLines();
        EXPECT_NE(lines[0].find(part), std::string::npos) << lines[0].substr(0, 1000);
        EXPECT_LT(lines[0].find('\n') == std::string::npos ? lines[0].size() : lines[0].find('\n'), 1000u);
        std::size_t logged = 0;
        for (const auto& line : log->Lines()) logged += line.size();
        EXPECT_LT(logged, 4u << 20) << "the log is not flooded";
    }
    // The key a set-aside account save was kept under, read from its line.
    std::string AsideKeyIn(const std::string& line) const {
        const std::string before = "it is kept as ";
        const auto at = line.find(before);
        if (at == std::string::npos) return {};
        const auto start = at + before.size();
        return line.substr(start, line.find(' ', start) - start);
    }
    std::vector<fs::path> StoresSetAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(Data()))
            if (entry.path().filename().string().rfind("credentials.sqlite.unreadable.", 0) == 0)
                found.push_back(entry.path());
        return found;
    }

    Engine::Ref<Meta::AccountManager::GuestPlayer> guest;
    std::string address;
    std::string soundAccountSave;
    std::string soundLocalSave;
};

// The account save ("accountSave" in the preferences file), and the preferences file itself: the client
// starts without an account, on the start screen, and keeps the damaged save under a key of its own.
TEST_F(DamagedDataRunTest, AHostileAccountSaveLeadsToTheStartScreenAndIsKeptAside) {
    ASSERT_NO_FATAL_FAILURE(MakeSoundData());
    struct Case {
        const char* name;
        std::string text;  // empty: a folder in the preferences file's place
    };
    const std::vector<Case> cases{
        {"truncated", soundAccountSave.substr(0, soundAccountSave.size() / 2)},
        {"random bytes", Noise(3000)},
        {"deep nesting", Replaced(soundAccountSave, "{", R"({"Later":)" + NestedArrays(100000) + ",")},
        {"a login method past the enumeration",
         Replaced(soundAccountSave, R"("LoginMethod":4)", R"("LoginMethod":18446744073709551615)")},
        {"a wallet service below it",
         Replaced(soundAccountSave, R"("WalletService":0)", R"("WalletService":-9223372036854775808)")},
        {"a negative PIN count",
         Replaced(soundAccountSave, R"("PinInputsCount":0)", R"("PinInputsCount":18446744073709551615)")},
        {"a 10 MB wallet address", Replaced(soundAccountSave, address, std::string(10u << 20, 'a'))},
        {"a wallet address of another shape", Replaced(soundAccountSave, address, address + "00")},
        {"wrong types", Replaced(soundAccountSave, R"("IsGuestAccount":false)", R"("IsGuestAccount":"no")")},
        {"a folder in the preferences file's place", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RestoreSoundData();
        if (c.text.empty()) {
            fs::remove(PrefsFile());
            fs::create_directories(PrefsFile() / "inside");
        } else {
            Engine::PlayerPrefs::SetString(AccountPrefsManager::PrefsSaveKey, c.text);
            Engine::PlayerPrefs::Close();
        }
        Start(false);
        ASSERT_TRUE(ReachStartPanel()) << "stopped in " << CurrentState() << "\n" << ErrorLines();
        EXPECT_EQ(AccountPrefsManager::WalletAddress(), std::nullopt);
        if (c.text.empty()) {
            ExpectOneDamageLine("PlayerPrefs store");
            bool keptAside = false;
            for (const auto& entry : fs::directory_iterator(dir.Path()))
                keptAside |= entry.path().filename().string().rfind("prefs.sqlite.corrupt-", 0) == 0 &&
                             fs::is_directory(entry.path() / "inside");
            EXPECT_TRUE(keptAside);
            continue;
        }
        ExpectOneDamageLine("the account save cannot be read");
        const auto key = AsideKeyIn(DamageLines()[0]);
        ASSERT_EQ(key.rfind(AccountPrefsManager::UnreadableSavePrefix, 0), 0u) << DamageLines()[0];
        EXPECT_EQ(Engine::PlayerPrefs::GetString(key), c.text);
        EXPECT_EQ(Engine::PlayerPrefs::GetString(LocalSaveKey), soundLocalSave) << "the local save stays";
    }
}

// The player's local save ("_saveUserPref"), one table in three parts (stopping a client whose socket is
// open can take 30 s, so that each part stays well within a test's time): one that cannot be read is kept
// aside whole and play starts from a new record; one whose location the configuration does not know starts
// in the lobby and keeps the rest of the record. The account and its sign-in are untouched.
struct LocalSaveCase {
    const char* name;
    std::string text;
    bool readable;
};

class DamagedLocalSaveRunTest : public DamagedDataRunTest {
protected:
    std::string WithBattle(const std::string& body) const {
        return Replaced(soundLocalSave, R"("battleStateData":null)", R"("battleStateData":)" + body);
    }
    std::string WithLocation(const std::string& location) const {
        return Replaced(soundLocalSave, R"("currentLocation":)",
                        R"("currentLocation":")" + location + R"(","x":)");
    }

    void ExpectRows(const std::vector<LocalSaveCase>& cases) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.name);
            RestoreSoundData();
            Engine::PlayerPrefs::SetString(LocalSaveKey, c.text);
            Engine::PlayerPrefs::Close();
            Start(true);
            ASSERT_TRUE(ReachGameplay()) << "stopped in " << CurrentState() << "\n" << ErrorLines();
            EXPECT_EQ(AccountPrefsManager::WalletAddress(), address) << "the account continues";
            EXPECT_EQ(Engine::PlayerPrefs::GetString(AccountPrefsManager::PrefsSaveKey), soundAccountSave);
            if (!c.readable) {
                ExpectOneDamageLine("[SavingManager Initialize] the saved text cannot be read");
                EXPECT_EQ(Engine::PlayerPrefs::GetString(LocalSaveAsideKey), c.text);
                continue;
            }
            ExpectOneDamageLine("is not in the configuration; the player starts in the lobby");
            EXPECT_EQ(::Gameplay::GameplayFlow::GameplayServices::LocationManager()->CurrentLocationId(), "");
            EXPECT_FALSE(Engine::PlayerPrefs::HasKey(LocalSaveAsideKey));
            // The record stays, without the unknown location.
            Reset();
            const auto stored = nlohmann::json::parse(Engine::PlayerPrefs::GetString(LocalSaveKey));
            const auto sound = nlohmann::json::parse(soundLocalSave);
            ASSERT_EQ(stored.size(), 1u);
            EXPECT_EQ(stored[0]["playerGuid"], address);
            const auto& info = stored[0]["playerInfoData"];
            EXPECT_TRUE(info["currentLocation"].is_null() || info["currentLocation"] == "")
                << info["currentLocation"];
            EXPECT_EQ(info["visitedLocations"], sound[0]["playerInfoData"]["visitedLocations"]);
            EXPECT_EQ(info["customizationStep"], sound[0]["playerInfoData"]["customizationStep"]);
        }
    }
};

TEST_F(DamagedLocalSaveRunTest, ALocalSaveThatIsNoSaveIsKeptAsideAndPlayStartsAfresh) {
    ASSERT_NO_FATAL_FAILURE(MakeSoundData());
    ExpectRows({
        {"truncated", soundLocalSave.substr(0, soundLocalSave.size() / 2), false},
        {"random bytes", Noise(3000), false},
        {"a huge number",
         Replaced(soundLocalSave, R"("loginCount":)", R"("loginCount":18446744073709551615,"x":)"), false},
        {"wrong types",
         Replaced(soundLocalSave, R"("visitedLocations":)", R"("visitedLocations":"location1","x":)"), false},
    });
}

TEST_F(DamagedLocalSaveRunTest, AnInterruptedBattleThatIsNoBattleIsKeptAsideWithItsSave) {
    ASSERT_NO_FATAL_FAILURE(MakeSoundData());
    ExpectRows({
        {"deep nesting", WithBattle(NestedObject(100000)), false},
        {"a million fighters", WithBattle(R"({"RoundIndex":2,"PlayerTeam":)" + EmptyObjects(1000000) + "}"),
         false},
        {"wrong types", WithBattle(R"({"PlayerTeam":5})"), false},
    });
}

TEST_F(DamagedLocalSaveRunTest, AnUnknownLocationStartsInTheLobbyAndTheSaveStays) {
    ASSERT_NO_FATAL_FAILURE(MakeSoundData());
    ExpectRows({
        {"an unknown location", WithLocation("no_such_location"), true},
        {"a 10 MB location", WithLocation(std::string(10u << 20, 'l')), true},
    });
}

// A stored battle that names an actor of its location which is no enemy (a stale or foreign record) is
// cleared with one warning as the location comes back; the location plays on and the rest of the save stays.
TEST_F(DamagedLocalSaveRunTest, AStoredBattleOfAnActorThatIsNoEnemyIsClearedWithOneWarning) {
    using ::Gameplay::Battle::BattleStateData;
    using ::Gameplay::Battle::LocationBattleStateData;
    ASSERT_NO_FATAL_FAILURE(MakeSoundData());
    RestoreSoundData();
    const std::string battle =
        BattleStateData("location1_peasant_1",
                        LocationBattleStateData(GameShared::Config::SharedVector3(1.f, 0.f, 2.f),
                                                GameShared::Config::SharedVector3(2.f, 0.f, 3.f), 90.f, 270.f,
                                                std::nullopt),
                        0u)
            .ToJson();
    Engine::PlayerPrefs::SetString(
        LocalSaveKey,
        Replaced(WithLocation("location1"), R"("battleStateData":null)", R"("battleStateData":)" + battle));
    Engine::PlayerPrefs::Close();
    Start(true);
    ASSERT_TRUE(FramesUntil([&] {
        using ::Gameplay::GameplayFlow::GameplayServices;
        // The services table is reachable while it is still being filled.
        const auto services = GameplayServices::Instance();
        return services && services->InitializerCompleted() && GameplayServices::LocationManager() &&
               GameplayServices::LocationManager()->CurrentLocationId() == "location1" &&
               log->Contains("LocationTransitionedAsync ");
    })) << "stopped in "
        << CurrentState() << "\n"
        << ErrorLines();
    for (int i = 0; i < 30; ++i) Frame();
    std::size_t cleared = 0;
    for (const auto& line : log->Lines(Engine::LogType::Warning))
        cleared +=
            line == "BattleStateData cleared: it names the actor location1_peasant_1, which is not an enemy";
    EXPECT_EQ(cleared, 1u) << testing::PrintToString(log->Lines(Engine::LogType::Warning));
    EXPECT_TRUE(DamageLines().empty()) << ErrorLines();
    Reset();
    const auto stored = nlohmann::json::parse(Engine::PlayerPrefs::GetString(LocalSaveKey));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_TRUE(stored[0]["playerInfoData"]["battleStateData"].is_null())
        << stored[0]["playerInfoData"]["battleStateData"];
    EXPECT_EQ(stored[0]["playerGuid"], address);
    EXPECT_EQ(Engine::PlayerPrefs::GetString(AccountPrefsManager::PrefsSaveKey), soundAccountSave);
}

// The credential store ("credentials.sqlite" in the data folder): a damaged one is set aside whole with one
// error line and a new one started; the device account signs in again and plays on with its saves.
TEST_F(DamagedDataRunTest, ADamagedCredentialStoreIsSetAsideAndTheAccountPlaysOn) {
    ASSERT_NO_FATAL_FAILURE(MakeSoundData());
    const std::string sound = FileBytes(Sound() / SqliteCredentialStore::FileName);
    struct Case {
        const char* name;
        std::optional<std::string> bytes;  // none: a folder in its place
    };
    const std::vector<Case> cases{
        {"random bytes", Noise(8192)},
        {"a header only", sound.substr(0, 100)},
        {"truncated", sound.substr(0, sound.size() / 2)},
        {"a folder", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RestoreSoundData();
        fs::remove(StoreFile());
        if (c.bytes)
            std::ofstream(StoreFile(), std::ios::binary) << *c.bytes;
        else
            fs::create_directories(StoreFile() / "inside");
        Start(true);
        ASSERT_TRUE(ReachGameplay()) << "stopped in " << CurrentState() << "\n" << ErrorLines();
        ExpectOneDamageLine("SqliteCredentialStore");
        const auto aside = StoresSetAside();
        ASSERT_EQ(aside.size(), 1u);
        if (c.bytes)
            EXPECT_EQ(FileBytes(aside[0]), *c.bytes);
        else
            EXPECT_TRUE(fs::is_directory(aside[0] / "inside"));
        EXPECT_TRUE(fs::is_regular_file(StoreFile())) << "a new store";
        EXPECT_EQ(AccountPrefsManager::WalletAddress(), address);
        EXPECT_EQ(AccountPrefsManager::LoginMethod(), Meta::AccountManager::LoginMethod::DeviceID);
        EXPECT_EQ(Engine::PlayerPrefs::GetString(AccountPrefsManager::PrefsSaveKey), soundAccountSave);
        EXPECT_NE(Engine::PlayerPrefs::GetString(LocalSaveKey).find(address), std::string::npos);
        EXPECT_FALSE(Engine::PlayerPrefs::HasKey(LocalSaveAsideKey));
    }
}

// A wallet whose secrets were sealed with the device key of the damaged store cannot sign in: the store is
// set aside (the one error line), the account save too (a warning), and the start screen offers the import.
TEST_F(DamagedDataRunTest, AWalletSealedWithALostDeviceKeyFallsBackToTheImportPath) {
    ASSERT_NO_FATAL_FAILURE(MakeSoundData());
    RestoreSoundData();
    std::string sealed;
    {
        SqliteCredentialStore store(Data());
        sealed = Meta::AccountManager::PinCipher::Encrypt("the wallet's words", "1234", store, 1);
    }
    auto save = Meta::AccountManager::Saves::AccountSaveData::FromJson(soundAccountSave);
    save->SetEncryptedWords(sealed);
    save->SetLoginMethod(Meta::AccountManager::LoginMethod::None);
    const std::string wallet = save->ToJson();
    Engine::PlayerPrefs::SetString(AccountPrefsManager::PrefsSaveKey, wallet);
    Engine::PlayerPrefs::Close();
    fs::remove(StoreFile());
    std::ofstream(StoreFile(), std::ios::binary) << Noise(8192);

    Start(false);
    ASSERT_TRUE(ReachStartPanel()) << "stopped in " << CurrentState() << "\n" << ErrorLines();
    ExpectOneDamageLine("SqliteCredentialStore");
    EXPECT_EQ(StoresSetAside().size(), 1u);
    std::string warning;
    for (const auto& line : log->Lines(Engine::LogType::Warning))
        if (line.find("no device key") != std::string::npos) warning = line;
    ASSERT_FALSE(warning.empty());
    EXPECT_EQ(Engine::PlayerPrefs::GetString(AsideKeyIn(warning)), wallet);
    EXPECT_EQ(Engine::PlayerPrefs::GetString(LocalSaveKey), soundLocalSave) << "the local save stays";
}

// A second process that holds a store's file under an exclusive lock until it is told to let go.
class LockHolder {
public:
    explicit LockHolder(const fs::path& file) {
        int ready[2];
        if (pipe(ready) != 0 || pipe(_release) != 0) return;
        _pid = fork();
        if (_pid == 0) {
            close(ready[0]);
            close(_release[1]);
            sqlite3* db = nullptr;
            if (sqlite3_open(file.c_str(), &db) != SQLITE_OK ||
                sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
                _exit(2);
            const char byte = 1;
            if (write(ready[1], &byte, 1) != 1) _exit(3);
            char go = 0;
            if (read(_release[0], &go, 1) != 1) _exit(4);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            _exit(0);
        }
        close(ready[1]);
        close(_release[0]);
        char byte = 0;
        _holding = _pid > 0 && read(ready[0], &byte, 1) == 1;
        close(ready[0]);
    }
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;
    ~LockHolder() { Release(); }

    bool Holding() const { return _holding; }
    // Lets go and waits for the holder to end; true when it ended cleanly.
    bool Release() {
        if (_pid <= 0) return false;
        const char byte = 1;
        const bool told = write(_release[1], &byte, 1) == 1;
        close(_release[1]);
        int status = 0;
        const bool ended = waitpid(_pid, &status, 0) == _pid;
        _pid = -1;
        return told && ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t _pid = -1;
    int _release[2] = {-1, -1};
    bool _holding = false;
};

// A store that another process holds: the start-up tries again a few times over a few seconds; once the
// holder lets go it goes on into the login. While it holds on, the start-up waits on the in-use popup
// (no error line, nothing set aside) and keeps trying by itself: once the store is free it goes on without a
// press and without a restart.
TEST_F(DamagedDataRunTest, ALockedCredentialStoreIsTriedAgainThenWaitedForWithThePopup) {
    using Core::AppFlow::AppInitState;
    ASSERT_NO_FATAL_FAILURE(MakeSoundData());
    for (const bool letGo : {true, false}) {
        SCOPED_TRACE(letGo ? "let go" : "held");
        RestoreSoundData();
        LockHolder holder(StoreFile());
        ASSERT_TRUE(holder.Holding()) << "the other process took the lock";
        Start(false);
        const auto tries = [&] {
            int count = 0;
            for (const auto& line : log->Lines(Engine::LogType::Warning))
                count += line.rfind("AppInitState the credential store is in use", 0) == 0 ? 1 : 0;
            return count;
        };
        EXPECT_TRUE(FramesUntil([&] { return tries() >= 1; }, 1500)) << ErrorLines();
        if (letGo) {
            EXPECT_TRUE(holder.Release());
            EXPECT_TRUE(RunUntil(Login, 1500)) << "stopped in " << CurrentState() << "\n" << ErrorLines();
            EXPECT_TRUE(DamageLines().empty()) << ErrorLines();
            EXPECT_EQ(AccountPrefsManager::WalletAddress(), address);
            continue;
        }
        UI::UIElements::Popups::InfoPopupView* popup = nullptr;
        EXPECT_TRUE(FramesUntil(
            [&] {
                popup = Core::App::UIManager()->GetUiElement<UI::UIElements::Popups::InfoPopupView>(
                    AppInitState::StartErrorPopupId, false, nullptr, -1);
                return popup && popup->IsVisible();
            },
            1500));
        ASSERT_NE(popup, nullptr) << ErrorLines();
        ASSERT_NE(popup->Target(), nullptr);
        EXPECT_EQ(popup->Target()->Text, AppInitState::StartErrorTextKey);
        EXPECT_EQ(tries(), AppInitState::MaxCredentialStoreAttempts - 1);
        EXPECT_TRUE(log->Contains("AppInitState the credential store is still in use"));
        // Held a while longer: the start-up keeps waiting on the popup.
        for (int i = 0; i < 30; ++i) Frame();
        EXPECT_EQ(CurrentState(), Init);
        EXPECT_TRUE(DamageLines().empty()) << ErrorLines();
        // Let go: the start tries again by itself, closes the popup and goes on, with no press.
        EXPECT_TRUE(holder.Release());
        EXPECT_TRUE(RunUntil(Login, 1500)) << "stopped in " << CurrentState() << "\n" << ErrorLines();
        EXPECT_FALSE(popup->IsVisible()) << "the popup went with the wait";
        EXPECT_EQ(AccountPrefsManager::WalletAddress(), address) << "the account is kept";
        EXPECT_TRUE(DamageLines().empty()) << ErrorLines();
        EXPECT_TRUE(StoresSetAside().empty()) << "a busy store is not damaged";
    }
}

}  // namespace
}  // namespace IntegrationTests
