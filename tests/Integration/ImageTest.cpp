// Images against the loopback server: signed uploads that the server checks and stores, and downloads
// of what it holds, through the real facade's HTTPS client.

#include <unistd.h>

#include <filesystem>

#include "Core/App.h"
#include "Core/Doubles/AppServiceDoubles.h"
#include "Core/MessageSystem/IMessageBus.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Engine/Application.h"
#include "Engine/Png.h"
#include "Engine/Sprite.h"
#include "Engine/Texture.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Integration/ClientFixture.h"
#include "Meta/ImageManager/ImageManager.h"
#include "Meta/ImageManager/ImageUploadSettings.h"
#include "Meta/ImageManager/PhotoScreenDouble.h"
#include "Meta/Messages/AvatarRefreshedMessage.h"
#include "Meta/NetworkManager/GameNetworkManagerRpc.h"
#include "Meta/NetworkManager/Handlers/CharacterCustomizationDoubles.h"
#include "Network/RpcCommands/RpcCommands.h"
#include "Services/ServicesFactory/ServicesFactory.h"
#include "UI/Doubles/UITestCanvas.h"
#include "UI/uGUIManager/UICanvasReferences.h"
#include "UI/uGUIManager/UIManager.h"
#include "server/ScriptedAnswers.h"

namespace IntegrationTests {
namespace {

using Meta::ImageManager::ImageManager;
using Meta::ImageManager::ImageUploadSettings;

// 40 + 24 + 9 = 73 characters. The refusal test signs with a different secret of the same length,
// so length cannot be what gives it away.
const std::string AgreedSecret = std::string(40, 'k') + "-agreed-with-the-server-" + std::string(9, '7');

// The image manager takes no arguments: the data folder, the signing secret and the network facade
// are process-wide settings that SetUp puts in place before making it. TearDown has to undo each
// of them, or the next test in the process would inherit them.
class ImageTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        // The process id and the test name keep test processes that run side by side out of each
        // other's files.
        folder = std::filesystem::temp_directory_path() /
                 ("rv-image-it-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run with the same process id could hold images, and a
        // request might then be met without the server.
        std::filesystem::remove_all(folder);
        Engine::Application::SetPersistentDataPath(folder.string());
        server.SetImageSigningSecret(AgreedSecret);
        ImageUploadSettings::SetSigningSecret(AgreedSecret);
        facade = std::make_shared<Meta::NetworkManager::GameNetworkManager>(LoopbackFacadeDependencies());
        Core::App::SetNetworkManager(facade);
        images = std::make_shared<ImageManager>();
    }
    void TearDown() override {
        // The image manager goes first, while the facade is still set. The app then lets go of the
        // facade before it is disposed, so nobody can fetch a disposed one through Core::App.
        images->Dispose();
        images.reset();
        Core::App::SetNetworkManager(nullptr);
        facade->Dispose();
        facade.reset();
        ImageUploadSettings::SetSigningSecret({});
        Engine::Application::SetPersistentDataPath({});
        std::filesystem::remove_all(folder);
        ClientFixture::TearDown();
    }
    // Takes the task by value, so a call can be awaited directly without naming its task. The
    // result is moved out and returned by value, which leaves nothing pointing into the task when
    // it ends here.
    template <class T>
    T Await(Tasks::Task<T> task) {
        EXPECT_TRUE(FramesUntil([&] { return task.IsCompleted(); }));
        return std::move(task).Result();
    }

    std::filesystem::path folder;
    std::shared_ptr<Meta::NetworkManager::GameNetworkManager> facade;
    std::shared_ptr<ImageManager> images;
};

// Only row 3 of the 10 is drawn, and its green value equals x, from 0 to 19. A picture flipped
// upside down would have the line in row 6, and a mirrored one would count from 19 down to 0, so
// either shows up in a pixel comparison.
Engine::Texture2D Picture() {
    Engine::Texture2D picture(20, 10);
    for (int x = 0; x < 20; ++x)
        picture.SetPixel(x, 3, Engine::Color32(200, static_cast<std::uint8_t>(x), 7, 255));
    return picture;
}

TEST_F(ImageTest, AnUploadTheServerAcceptsDownloadsBackAsTheSameImage) {
    const Engine::Texture2D picture = Picture();
    const auto png = Engine::EncodeToPNG(picture);
    const auto result = Await(images->UploadImageAsync(png, "upload"));
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.responseCode, 200);
    const auto uploads = server.ImageUploads();
    // Fatal, because the lines below index the first upload.
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].Route, "upload");
    EXPECT_EQ(uploads[0].Hash.size(), 27u);
    EXPECT_EQ(server.StoredImage(uploads[0].Hash), TestServer::Bytes(png.begin(), png.end()));
    const auto request = server.HttpRequests().back();
    // rfind with position 0 can match only at the start, so this tests the beginning of the
    // target. The signature's value is left to the server, which has already checked it by
    // accepting the upload.
    EXPECT_EQ(request.Target.rfind("/image/upload?hash=" + uploads[0].Hash + "&signature=", 0), 0u);
    EXPECT_EQ(request.Cookie, ".AspNetCore.Access=" + tokens.Access);
    EXPECT_EQ(request.ContentType, "text/plain");

    // Another run of the client, without the file: the image comes from the server.
    std::filesystem::remove_all(folder);
    // A new manager holds nothing in memory from the upload, and the folder is gone, so the
    // request has to reach the server. The count of 1 below confirms it.
    auto other = std::make_shared<ImageManager>();
    const auto sprite = Await(other->RequestImageAsync(uploads[0].Hash));
    ASSERT_NE(sprite, nullptr);
    auto texture = std::dynamic_pointer_cast<Engine::Texture2D>(sprite->GetTexture());
    ASSERT_NE(texture, nullptr);
    // The sprite holds a decoded texture, so pixels are compared here; the encoded bytes were
    // compared against the server's copy above.
    EXPECT_EQ(texture->GetPixels32(), picture.GetPixels32());
    EXPECT_TRUE(other->HasImage(uploads[0].Hash));
    EXPECT_EQ(server.HttpRequestCount("/file/png/" + uploads[0].Hash), 1);
    other->Dispose();
}

TEST_F(ImageTest, AnUploadSignedWithAnotherSecretIsRefusedAndNothingIsStored) {
    // Changes the client's side alone. The server keeps the secret from SetUp, so the signature no
    // longer fits.
    ImageUploadSettings::SetSigningSecret(std::string(73, 'w'));
    const auto result = Await(images->UploadImageAsync(Engine::EncodeToPNG(Picture()), "uploadavatar"));
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.responseCode, 403);
    EXPECT_TRUE(server.ImageUploads().empty());
}

TEST_F(ImageTest, AnImageTheServerDoesNotHaveIsMissing) {
    // A missing image ends in a null sprite, and asking for it must not make the manager believe
    // it has the image.
    EXPECT_EQ(Await(images->RequestImageAsync("unknownHash")), nullptr);
    EXPECT_FALSE(images->HasImage("unknownHash"));
}

// The character calls of the facade with the application around them: the app's own image manager, the
// screen manager with the photo screens, and the player model in the gameplay services.
class CharacterPictureTest : public ImageTest {
protected:
    // The order matters: the service rows come before the real image manager is registered, the
    // app object before its canvas, and the message bus before the listener that subscribes to it.
    void SetUp() override {
        ImageTest::SetUp();
        rows = std::make_unique<CoreTests::AppServiceRows>(CoreTests::MakeEventLog());
        Meta::ServicesFactory::SetConstructed<Meta::ImageManager::IImageManager, ImageManager>();
        appObject = Engine::GameObject::Create("App");
        app = appObject->AddComponent<Core::App>();
        // Set before any frame is run here, so the app does not start by itself. Frames are still
        // needed below for its message bus to appear.
        app->SetAutorun(false);
        UI::uGUIManager::UICanvasReferences::BuildCanvas(app->GetTransform());
        // Both fake screens share one studio, so its call list shows which screen took a photo and
        // with what settings.
        for (const char* screen : {"PortraitPhotoScreen", "NftPhotoScreen"})
            assets->RegisterElement<ImageTests::FakePhotoScreen>(
                screen, [this](ImageTests::FakePhotoScreen& s) { s.studio = studio; });
        Core::App::SetAssetsManager(assets);
        // Fatal, since the next line dereferences the bus.
        ASSERT_TRUE(FramesUntil([] { return Core::App::MessageBus() != nullptr; }, 20));
        Core::App::MessageBus()->Subscribe(&avatarMessages);
        ui = std::make_shared<UI::uGUIManager::UIManager>();
        Core::App::SetUIManager(ui);
        Gameplay::GameplayFlow::GameplayServices::InitializeEmpty();
        Gameplay::GameplayFlow::GameplayServices::Instance()
            ->Services()
            .Register<Gameplay::Player::IPlayerInfo>(player);
    }
    void TearDown() override {
        Gameplay::GameplayFlow::GameplayServices::Deinitialize();
        // The bus can be null if SetUp stopped early. Otherwise the listener must be taken off,
        // because the bus was given a plain pointer to a member of this fixture.
        if (auto bus = Core::App::MessageBus()) bus->Unsubscribe(&avatarMessages);
        Core::App::SetUIManager(nullptr);
        ui.reset();
        app->Dispose();
        Engine::Object::DestroyImmediate(appObject);
        // The singleton's state is static and outlives the destroyed object, so it is reset before
        // another test creates its own app.
        Core::Patterns::SingletonCrossScene<Core::App>::ResetSharedState();
        Core::App::SetAssetsManager(nullptr);
        Core::App::SetMessageBus(nullptr);
        rows.reset();
        ImageTest::TearDown();
    }
    // Needed only by the test that makes socket calls; the two picture tests upload over HTTPS
    // without connecting first.
    void ConnectFacade() {
        auto connect = facade->TryConnect();
        ASSERT_TRUE(FramesUntil([&] { return connect.IsCompleted(); }));
        ASSERT_EQ(connect.Result(), Meta::NetworkManager::WebSocketCreateResult::Ok);
    }

    std::unique_ptr<CoreTests::AppServiceRows> rows;
    // Plain pointers to engine objects: TearDown disposes the component and then destroys the
    // object that carries it.
    Engine::GameObject* appObject = nullptr;
    Core::App* app = nullptr;
    std::shared_ptr<ImageTests::PhotoStudio> studio = std::make_shared<ImageTests::PhotoStudio>();
    std::shared_ptr<UITests::PrefabAssets> assets = std::make_shared<UITests::PrefabAssets>();
    std::shared_ptr<UI::uGUIManager::UIManager> ui;
    std::shared_ptr<NetworkTests::PlayerLookDouble> player =
        std::make_shared<NetworkTests::PlayerLookDouble>();
    ImageTests::AvatarListener avatarMessages;
};

TEST_F(CharacterPictureTest, ThePortraitReachesTheServerAsA176PixelPngAndStaysOnTheDevice) {
    auto avatar = facade->SetAvatarAsync();
    ASSERT_TRUE(FramesUntil([&] { return avatar.IsCompleted(); }));
    avatar.Result();
    const auto uploads = server.ImageUploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].Route, "uploadavatar");
    const auto stored = server.StoredImage(uploads[0].Hash);
    ASSERT_TRUE(stored.has_value());
    auto photo = Engine::DecodePng(*stored);
    EXPECT_EQ(photo->Width(), 176);
    EXPECT_EQ(photo->Height(), 176);
    // An opaque picture would give 255 here. 128 shows that partial transparency survives the PNG
    // encoding and the upload.
    EXPECT_EQ(photo->GetPixel(0, 0).a, 128);
    EXPECT_TRUE(Core::App::ImageManager()->HasImage("avatar_small"));
    EXPECT_EQ(avatarMessages.count, 1);
    EXPECT_EQ(studio->calls, (std::vector<std::string>{"PortraitPhotoScreen 176 alpha"}));
}

TEST_F(CharacterPictureTest, TheNftCardReachesTheServerAsAn1800PixelPng) {
    auto card = facade->SetNftCardAsync();
    ASSERT_TRUE(FramesUntil([&] { return card.IsCompleted(); }));
    card.Result();
    const auto uploads = server.ImageUploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].Route, "upload");
    auto photo = Engine::DecodePng(*server.StoredImage(uploads[0].Hash));
    EXPECT_EQ(photo->Width(), 1800);
    EXPECT_EQ(photo->Height(), 1800);
    // Unlike the portrait, the card is neither kept on the device under this name nor announced by
    // an avatar message.
    EXPECT_FALSE(Core::App::ImageManager()->HasImage("avatar_small"));
    EXPECT_EQ(avatarMessages.count, 0);
}

TEST_F(CharacterPictureTest, TheLookAndNameCallsTravelTypedOverTheSocket) {
    // These plain numbers must arrive as typed values: clan 3 as Lunacy and entity 1 as Female in
    // the request read below.
    player->clanId = 3;
    player->entityId = 1;
    server.OnCall("SetClanAndGenderCommand",
                  [](const TestServer::CallInfo&) { return TestServer::Reply(GameShared::EmptyResponse{}); });
    server.OnCall("CheckNameCommand", [](const TestServer::CallInfo&) {
        return TestServer::Fail(GameShared::RpcErrorCode::NameIsNotUnique, "taken");
    });
    ConnectFacade();
    auto clan = facade->SetClanAndGenderAsync();
    ASSERT_TRUE(FramesUntil([&] { return clan.IsCompleted(); }));
    clan.Result();
    auto verdict = facade->VerifyCharacterNameAsync("Carmilla");
    ASSERT_TRUE(FramesUntil([&] { return verdict.IsCompleted(); }));
    // The server's NameIsNotUnique error does not surface as a failed call. It becomes a false
    // verdict, paired with the name that was asked about.
    EXPECT_EQ(verdict.Result(), (std::pair<bool, std::string>{false, "Carmilla"}));
    const auto calls = server.Calls();
    // The clan call was awaited before the name call started, which fixes the order: index 0 is
    // the clan, index 1 the name.
    ASSERT_EQ(calls.size(), 2u);
    const auto sent = TestServer::RequestOf<Network::RpcCommands::SetClanAndGenderCommand::Request>(calls[0]);
    EXPECT_EQ(sent.Clan, GameShared::User::Data::RivuruvClan::Lunacy);
    EXPECT_EQ(sent.Gender, GameShared::User::Data::RivuruvGender::Female);
    EXPECT_EQ(TestServer::RequestOf<Network::RpcCommands::CheckNameCommand::Request>(calls[1]).Name.Str(),
              "Carmilla");
}

}  // namespace
}  // namespace IntegrationTests
