/*
 * Drives the character customization handler against scripted RPC calls and a recording image
 * service, and checks requests, results, log lines and announcements. A test sets the player's
 * fields and the scripted outcomes first, then runs the returned task on the test scheduler until
 * it is done. The RPC tests look at the list of sent commands, while the picture tests look at the
 * image double's call list and at the count of avatar messages on the bus. Picture uploads wait
 * between tries, so those tests depend on the scheduler's time being stepped forward.
 */
#include <gtest/gtest.h>

#include "Core/App.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/Png.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Meta/ImageManager/PhotoScreenDouble.h"
#include "Meta/Messages/AvatarRefreshedMessage.h"
#include "Meta/NetworkManager/CallPathFixture.h"
#include "Meta/NetworkManager/Handlers/CharacterCustomizationDoubles.h"
#include "Meta/NetworkManager/Handlers/CharacterCustomizationHandler.h"

namespace NetworkTests {
namespace {

namespace Rpc = Network::RpcCommands;
using Gameplay::GameplayFlow::GameplayServices;
using GameShared::ExceptionWithCode;
using GameShared::RpcErrorCode;

// The player and image doubles are shared with the code under test, so a test can change them
// after SetUp and the handler sees the new values on its next call.
class CharacterCustomizationHandlerTest : public CallPathFixture {
protected:
    void SetUp() override {
        CallPathFixture::SetUp();
        GameplayServices::InitializeEmpty();
        // Registered under the interface type, so a lookup of IPlayerInfo in the gameplay services
        // finds the double. The services have to be initialized before this line.
        GameplayServices::Instance()->Services().Register<Gameplay::Player::IPlayerInfo>(player);
        bus->Subscribe(&avatarMessages);
        // The application and the listener must use the same bus; otherwise a refresh announced by
        // the handler would not reach avatarMessages and the counts would stay 0.
        Core::App::SetMessageBus(bus);
        handler.SetImageManager(images);
    }
    void TearDown() override {
        // Undoes SetUp in reverse. The bus was given the address of a fixture member, so the
        // listener has to be taken off before the fixture is destroyed, and the application must
        // not carry this bus into the next test.
        Core::App::SetMessageBus(nullptr);
        bus->Unsubscribe(&avatarMessages);
        GameplayServices::Deinitialize();
        CallPathFixture::TearDown();
    }
    // Runs the task to its end and hands out its result, also for a task of void. Result rethrows
    // a stored exception, so tests that expect a fault call RunUntilDone themselves and inspect
    // the task. The check is an EXPECT because the ASSERT macros cannot be used in a function that
    // returns a value.
    template <class T>
    T Await(Tasks::Task<T> task) {
        RunUntilDone(task);
        EXPECT_TRUE(task.IsCompleted());
        return std::move(task).Result();
    }
    void RefuseNext(RpcErrorCode code) {
        // Queues one refusal for one call, so a test that makes two calls has to queue two. The
        // code is captured by value because the lambda runs after this function has returned.
        calls.Outcomes.push_back([code] { throw ExceptionWithCode(code, "refused"); });
    }

    std::shared_ptr<PlayerLookDouble> player = std::make_shared<PlayerLookDouble>();
    std::shared_ptr<RecordingImages> images = std::make_shared<RecordingImages>();
    std::shared_ptr<Core::MessageSystem::MessageBus> bus =
        std::make_shared<Core::MessageSystem::MessageBus>();
    ImageTests::AvatarListener avatarMessages;
    // Built from the calls object of the base fixture, which is constructed before this member and
    // outlives it.
    Meta::NetworkManager::CharacterCustomizationHandler<FakeRpcCalls> handler{calls};
};

TEST_F(CharacterCustomizationHandlerTest, EachCallSendsItsCommandWithTheFieldsFromThePlayerOrTheCaller) {
    player->clanId = 0x103;  // only the low byte goes out
    // The low bytes of 0x103 and 0x201 are 3 and 1, and the request is expected to carry them as
    // Lunacy and Female. Without the cut the values would be 259 and 513.
    player->entityId = 0x201;
    player->level = 7;
    player->sect = GameShared::User::Data::RivuruvSect::Lyssa;
    GameShared::User::Data::CustomizationData body;
    body.CustomizationId = "body_2";
    body.ModifierId = "tone";
    player->data = {body};
    // Answers are filed under the command name, so they can be queued here in any order relative
    // to the calls below.
    calls.Answers["StartNftTransferCommand"].push_back(
        GameShared::Nft::Rpc::StartNftTransferResponse{4, "player-9"});
    calls.Answers["GetTransferStatusCommand"].push_back(GameShared::Nft::Rpc::GetTransferStatusResponse{
        GameShared::Nft::Data::TransferStatus::InProgress, 3});

    Await(handler.SetClanAndGenderAsync());
    Await(handler.SetCustomizationAsync());
    Await(handler.BuyCustomizationAsync("hat_3", true));
    Await(handler.SetSectAsync());
    const auto claim = Await(handler.StartNftClaimAsync());
    const auto status = Await(handler.CheckTransferStatusAsync());
    const auto verdict = Await(handler.VerifyCharacterNameAsync(""));
    const bool named = Await(handler.SetCharacterNameAsync("Vlad"));

    // An ASSERT, because the indexed reads below would run past the end of a shorter list. The
    // index passed to RequestAt is the position of the call in the sequence above.
    ASSERT_EQ(calls.Sent.size(), 8u);
    const std::vector<std::string> names{
        "SetClanAndGenderCommand", "SetCustomizationCommand",  "BuyCustomizationCommand", "SetSectCommand",
        "StartNftTransferCommand", "GetTransferStatusCommand", "CheckNameCommand",        "SetNameCommand"};
    for (std::size_t i = 0; i < names.size(); ++i) EXPECT_EQ(calls.Sent[i].Name, names[i]);
    const auto& clan = calls.RequestAt<Rpc::SetClanAndGenderCommand::Request>(0);
    EXPECT_EQ(clan.Clan, GameShared::User::Data::RivuruvClan::Lunacy);
    EXPECT_EQ(clan.Gender, GameShared::User::Data::RivuruvGender::Female);
    const auto& look = calls.RequestAt<Rpc::SetCustomizationCommand::Request>(1);
    ASSERT_EQ(look.Customization.Customizations.size(), 1u);
    EXPECT_EQ(look.Customization.Customizations[0].CustomizationId.Str(), "body_2");
    EXPECT_EQ(look.Customization.Customizations[0].ModifierId.Str(), "tone");
    EXPECT_EQ(look.Level, 7);
    const auto& buy = calls.RequestAt<Rpc::BuyCustomizationCommand::Request>(2);
    EXPECT_EQ(buy.CustomizationId.Str(), "hat_3");
    EXPECT_TRUE(buy.IsRecustomization);
    EXPECT_EQ(calls.RequestAt<Rpc::SetSectCommand::Request>(3).Sect,
              GameShared::User::Data::RivuruvSect::Lyssa);
    ASSERT_TRUE(claim.has_value());
    EXPECT_EQ(claim->PositionInQueue, 4);
    EXPECT_EQ(claim->NewPlayerId.Str(), "player-9");
    EXPECT_EQ(status, GameShared::Nft::Data::TransferStatus::InProgress);
    // An empty name still goes to the server, as an empty text and not as nil. The two checks are
    // both needed to tell these apart.
    EXPECT_EQ(calls.RequestAt<Rpc::CheckNameCommand::Request>(6).Name.Str(), "");
    EXPECT_FALSE(calls.RequestAt<Rpc::CheckNameCommand::Request>(6).Name.IsNil());
    // The pair holds the verdict and the name that was asked about; here the name was empty.
    EXPECT_EQ(verdict, (std::pair<bool, std::string>{true, ""}));
    EXPECT_EQ(calls.RequestAt<Rpc::SetNameCommand::Request>(7).Name.Str(), "Vlad");
    EXPECT_TRUE(named);

    for (const char* line :
         {"CharacterCustomizationHandler SetClanAndGenderAsync",
          "CharacterCustomizationHandler SetCustomizationAsync",
          "CharacterCustomizationHandler BuyCustomizationAsync hat_3",
          "CharacterCustomizationHandler SetSectAsync", "CharacterCustomizationHandler StartNftClaimAsync",
          "CharacterCustomizationHandler CheckTransferStatusAsync"})
        EXPECT_TRUE(log->Contains(Engine::LogType::Log, line)) << line;
}

TEST_F(CharacterCustomizationHandlerTest, ANameRefusedWithAnyCodeIsFalseAndOnlyATakenNameWritesNoErrorLine) {
    struct Case {
        RpcErrorCode code;
        bool errorLine;
    };
    for (const Case c :
         {Case{RpcErrorCode::NameIsNotUnique, false}, Case{RpcErrorCode::NameLengthInvalid, true},
          Case{RpcErrorCode::NameRegexInvalid, true}}) {
        log->Clear();
        // The log and the sent list are emptied for each case, so an error line or a command from
        // the previous code cannot satisfy or spoil the checks of this one.
        calls.Sent.clear();
        // One refusal for the verification and one for the setting of the name.
        RefuseNext(c.code);
        RefuseNext(c.code);
        const auto verdict = Await(handler.VerifyCharacterNameAsync("Nosferatu"));
        const bool set = Await(handler.SetCharacterNameAsync("Nosferatu"));
        EXPECT_EQ(verdict, (std::pair<bool, std::string>{false, "Nosferatu"}));
        EXPECT_FALSE(set);
        EXPECT_EQ(calls.Sent.size(), 2u);  // refused, not resent
        // A taken name is an ordinary answer to the user's typing and leaves no error line; the
        // two format codes do leave one, for both commands.
        EXPECT_EQ(log->Contains(Engine::LogType::Error, "CheckNameCommand: refused"), c.errorLine);
        EXPECT_EQ(log->Contains(Engine::LogType::Error, "SetNameCommand: refused"), c.errorLine);
    }
}

TEST_F(CharacterCustomizationHandlerTest, ARefusedClaimIsEmptyWithOneErrorLine) {
    RefuseNext(RpcErrorCode::NotAllowed);
    auto claim = handler.StartNftClaimAsync();
    // Run without Await so that the task can be checked for a fault: the refusal has to become an
    // empty optional and not an exception for the caller.
    RunUntilDone(claim);
    ASSERT_TRUE(claim.IsCompleted());
    EXPECT_FALSE(claim.IsFaulted());
    EXPECT_FALSE(claim.Result().has_value());
    EXPECT_TRUE(log->Contains(Engine::LogType::Error,
                              "CharacterCustomizationHandler StartNftClaimAsync catch error: "));
}

TEST_F(CharacterCustomizationHandlerTest, OtherCallsLetTheServersRefusalThrough) {
    const std::vector<std::function<Tasks::Task<void>()>> operations{
        [&] { return handler.SetClanAndGenderAsync(); },
        [&] { return handler.SetCustomizationAsync(); },
        [&] { return handler.BuyCustomizationAsync("x", false); },
        [&] { return handler.SetSectAsync(); },
        [&]() -> Tasks::Task<void> {
            // Wraps a call with a result into a task of void so that it fits the list. The
            // coroutine reads its captures from the lambda object, which stays alive in operations
            // while the task runs.
            auto status = handler.CheckTransferStatusAsync();
            co_await status;
        },
    };
    for (const auto& operation : operations) {
        RefuseNext(RpcErrorCode::NotEnoughResources);
        auto task = operation();
        RunUntilDone(task);
        ASSERT_TRUE(task.IsFaulted());
        // The server's exception keeps its type on the way through, so a caller can still read its
        // code.
        EXPECT_THROW(task.Result(), ExceptionWithCode);
    }
    // One command per operation: a refusal is not followed by another try, unlike a failed picture
    // upload.
    EXPECT_EQ(calls.Sent.size(), operations.size());
}

TEST_F(CharacterCustomizationHandlerTest,
       ThePortraitIsStoredBeforeItsUploadWhichRepeatsUntilAcceptedAndIsAnnouncedOnce) {
    // The first try fails with 500 and the second is accepted, so the whole operation makes two
    // uploads.
    images->uploadResults = {UploadResult(false, 500), UploadResult(true, 200)};
    Await(handler.SetAvatarAsync());
    // Each entry shows what the double was given: "own" means that no look was passed, so the
    // capture is of the player's own character. The old avatar is removed before the new one is
    // saved, and both happen before the first upload.
    EXPECT_EQ(images->calls, (std::vector<std::string>{"capture PortraitPhotoScreen 176 alpha own",
                                                       "remove avatar silent", "save avatar_small 176",
                                                       "upload uploadavatar", "upload uploadavatar"}));
    ASSERT_EQ(images->uploads.size(), 2u);
    // A repeat sends the same bytes again; the single capture above shows that no new photo is
    // taken for it.
    EXPECT_EQ(images->uploads[0], images->uploads[1]);
    auto decoded = Engine::DecodePng(images->uploads[0]);
    EXPECT_EQ(decoded->Width(), 176);
    EXPECT_EQ(decoded->Height(), 176);
    // Two uploads but one message, since the refresh is announced for the finished operation and
    // not for each try.
    EXPECT_EQ(avatarMessages.count, 1);
    std::size_t statusLines = 0;
    // Adds 1 for each log line that has the text, which gives one status line per try, whether it
    // failed or not.
    for (const auto& line : log->Lines())
        statusLines +=
            line.find("CharacterCustomizationHandler UploadImageAsync responseCode: ") != std::string::npos;
    EXPECT_EQ(statusLines, 2u);
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Log,
                      "CharacterCustomizationHandler UploadImageAsync responseCode: InternalServerError"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Log,
                              "CharacterCustomizationHandler UploadImageAsync responseCode: OK"));
    EXPECT_TRUE(images->lastPhoto.expired());  // the photo is released after the upload
}

TEST_F(CharacterCustomizationHandlerTest, TheNftCardIsCapturedOpaqueAndUploadedWithoutStoringOrAnnouncing) {
    images->uploadResults = {UploadResult(true, 201),
                             UploadResult(true, 200)};  // success without 200 repeats
    Await(handler.SetNftCardAsync());
    // In the upload entries the first word is the double's own prefix and the second is the path.
    // There is no save or remove entry, because the card does not touch the stored avatar.
    EXPECT_EQ(images->calls, (std::vector<std::string>{"capture NftPhotoScreen 1800 opaque own",
                                                       "upload upload", "upload upload"}));
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "CharacterCustomizationHandler SetNftCardAsync"));
    EXPECT_TRUE(log->Contains(Engine::LogType::Log,
                              "CharacterCustomizationHandler UploadImageAsync responseCode: Created"));
    EXPECT_EQ(avatarMessages.count, 0);
}

TEST_F(CharacterCustomizationHandlerTest, AnUploadNeverAcceptedGivesUpAndTheRefreshIsNotAnnounced) {
    // A single entry repeats without end, so the number of uploads is set by the handler's own
    // limit, UploadRepeats.
    images->uploadResults = {UploadResult(false, 0)};
    auto avatar = handler.SetAvatarAsync();
    RunUntilDone(avatar);
    ASSERT_TRUE(avatar.IsFaulted());
    EXPECT_THROW(avatar.Result(), std::runtime_error);
    EXPECT_EQ(images->uploads.size(),
              static_cast<std::size_t>(
                  Meta::NetworkManager::CharacterCustomizationHandler<FakeRpcCalls>::UploadRepeats));
    // Code 0 has no status name, so the number itself is logged.
    EXPECT_TRUE(log->Contains(Engine::LogType::Log,
                              "CharacterCustomizationHandler UploadImageAsync responseCode: 0"));
    EXPECT_EQ(avatarMessages.count, 0);
    // A growing pause between the tries: about 1, 2, 4 and 8 s of unscaled time.
    ASSERT_EQ(images->uploadTimes.size(), images->uploads.size());
    // The pause doubles: for i = 1 the shift gives 1 s, for i = 3 it gives 4 s. The small
    // tolerance leaves room for the scheduler's steps, which do not fall exactly on the due time.
    for (std::size_t i = 1; i < images->uploadTimes.size(); ++i) {
        const double expected = static_cast<double>(1 << (i - 1));
        EXPECT_NEAR(images->uploadTimes[i] - images->uploadTimes[i - 1], expected, 0.05) << i;
    }
}

TEST_F(CharacterCustomizationHandlerTest, TheUploadPauseRunsInUnscaledTimeAndEndsWhenAccepted) {
    images->uploadResults = {UploadResult(false, 503), UploadResult(true, 200)};
    auto card = handler.SetNftCardAsync();
    // A paused game (time scale 0) still retries the upload.
    for (int i = 0; i < 300 && !card.IsCompleted(); ++i) Step(0.01, 0.0);
    // The loop above allows at most 300 steps of 0.01, about 3 s, which covers the single pause of
    // 1 s. A pause counted in scaled time would not end here, and this check would fail.
    ASSERT_TRUE(card.IsCompleted());
    EXPECT_FALSE(card.IsFaulted());
    ASSERT_EQ(images->uploadTimes.size(), 2u);
    EXPECT_NEAR(images->uploadTimes[1] - images->uploadTimes[0], 1.0, 0.05);
}

TEST_F(CharacterCustomizationHandlerTest, AFailedCaptureEndsThePictureOperationBeforeAnythingIsStored) {
    images->failCapture = true;
    auto avatar = handler.SetAvatarAsync();
    // No stepping is needed: the capture fails before anything has to wait, so the task is already
    // faulted when the call returns.
    ASSERT_TRUE(avatar.IsFaulted());
    EXPECT_THROW(avatar.Result(), std::runtime_error);
    // The capture alone is recorded, so the earlier avatar is neither removed nor replaced when no
    // new photo exists.
    EXPECT_EQ(images->calls, (std::vector<std::string>{"capture PortraitPhotoScreen 176 alpha own"}));
    EXPECT_EQ(avatarMessages.count, 0);
}

TEST(HttpStatusNameTest, NamesKnownStatusesAndNumbersTheRest) {
    EXPECT_EQ(Meta::NetworkManager::HttpStatusName(200), "OK");
    EXPECT_EQ(Meta::NetworkManager::HttpStatusName(404), "NotFound");
    EXPECT_EQ(Meta::NetworkManager::HttpStatusName(500), "InternalServerError");
    // A code without a known name comes back as its decimal digits, both below and inside the
    // usual range of statuses.
    EXPECT_EQ(Meta::NetworkManager::HttpStatusName(0), "0");
    EXPECT_EQ(Meta::NetworkManager::HttpStatusName(599), "599");
}

}  // namespace
}  // namespace NetworkTests
