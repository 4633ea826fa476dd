// Images against the loopback server: signed uploads that the server checks and stores, and downloads
// of what it holds, through the real facade's HTTPS client.

#include <unistd.h>

#include <filesystem>

#include "Core/App.h"
#include "Engine/Application.h"
#include "Engine/Png.h"
#include "Engine/Sprite.h"
#include "Engine/Texture.h"
#include "Integration/ClientFixture.h"
#include "Meta/ImageManager/ImageManager.h"
#include "Meta/ImageManager/ImageUploadSettings.h"
#include "Meta/NetworkManager/GameNetworkManager.h"

namespace IntegrationTests {
namespace {

using Meta::ImageManager::ImageManager;
using Meta::ImageManager::ImageUploadSettings;

const std::string AgreedSecret = std::string(40, 'k') + "-agreed-with-the-server-" + std::string(9, '7');

class ImageTest : public ClientFixture {
protected:
    void SetUp() override {
        ClientFixture::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("rv-image-it-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        Engine::Application::SetPersistentDataPath(folder.string());
        server.SetImageSigningSecret(AgreedSecret);
        ImageUploadSettings::SetSigningSecret(AgreedSecret);
        Meta::NetworkManager::GameNetworkManager::Dependencies dependencies;
        dependencies.networkConfigs = {{server.Address(), {}}};
        dependencies.accountManager = std::make_shared<RecordingAccountManager>();
        dependencies.analytics = std::make_shared<NoAnalytics>();
        facade = std::make_shared<Meta::NetworkManager::GameNetworkManager>(std::move(dependencies));
        Core::App::SetNetworkManager(facade);
        images = std::make_shared<ImageManager>();
    }
    void TearDown() override {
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
    template <class T>
    T Await(Tasks::Task<T> task) {
        EXPECT_TRUE(FramesUntil([&] { return task.IsCompleted(); }));
        return std::move(task).Result();
    }

    std::filesystem::path folder;
    std::shared_ptr<Meta::NetworkManager::GameNetworkManager> facade;
    std::shared_ptr<ImageManager> images;
};

Engine::Texture2D Picture() {
    Engine::Texture2D picture(20, 10);
    for (int x = 0; x < 20; ++x) picture.SetPixel(x, 3, Engine::Color32(200, static_cast<std::uint8_t>(x), 7, 255));
    return picture;
}

TEST_F(ImageTest, AnUploadTheServerAcceptsDownloadsBackAsTheSameImage) {
    const Engine::Texture2D picture = Picture();
    const auto png = Engine::EncodeToPNG(picture);
    const auto result = Await(images->UploadImageAsync(png, "upload"));
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.responseCode, 200);
    const auto uploads = server.ImageUploads();
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].Route, "upload");
    EXPECT_EQ(uploads[0].Hash.size(), 27u);
    EXPECT_EQ(server.StoredImage(uploads[0].Hash), TestServer::Bytes(png.begin(), png.end()));
    const auto request = server.HttpRequests().back();
    EXPECT_EQ(request.Target.rfind("/image/upload?hash=" + uploads[0].Hash + "&signature=", 0), 0u);
    EXPECT_EQ(request.Cookie, ".AspNetCore.Access=" + tokens.Access);
    EXPECT_EQ(request.ContentType, "text/plain");

    // Another run of the client, without the file: the image comes from the server.
    std::filesystem::remove_all(folder);
    auto other = std::make_shared<ImageManager>();
    const auto sprite = Await(other->RequestImageAsync(uploads[0].Hash));
    ASSERT_NE(sprite, nullptr);
    auto texture = std::dynamic_pointer_cast<Engine::Texture2D>(sprite->GetTexture());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetPixels32(), picture.GetPixels32());
    EXPECT_TRUE(other->HasImage(uploads[0].Hash));
    EXPECT_EQ(server.HttpRequestCount("/file/png/" + uploads[0].Hash), 1);
    other->Dispose();
}

TEST_F(ImageTest, AnUploadSignedWithAnotherSecretIsRefusedAndNothingIsStored) {
    ImageUploadSettings::SetSigningSecret(std::string(73, 'w'));
    const auto result = Await(images->UploadImageAsync(Engine::EncodeToPNG(Picture()), "uploadavatar"));
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.responseCode, 403);
    EXPECT_TRUE(server.ImageUploads().empty());
}

TEST_F(ImageTest, AnImageTheServerDoesNotHaveIsMissing) {
    EXPECT_EQ(Await(images->RequestImageAsync("unknownHash")), nullptr);
    EXPECT_FALSE(images->HasImage("unknownHash"));
}

}  // namespace
}  // namespace IntegrationTests
