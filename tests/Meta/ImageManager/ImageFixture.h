/*
 * Builds an image manager over a temporary folder and in-memory services, and takes everything
 * down after each test. SetUp registers the assets, the UI manager and the message bus with the
 * app before it creates the manager. Tests then place an image on disk with WriteFile or behind
 * the server's address with ServeImage, and move time on with Frames.
 */
#pragma once
// The image manager with everything it reaches: the HTTPS client over the in-memory transport (host
// "https://main.test"), a data folder of its own, the screen manager with photo screens, a main-thread
// executor the test refreshes, and the message bus.

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Core/MainThreadActionExecutor.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/Application.h"
#include "Engine/Png.h"
#include "Engine/Sprite.h"
#include "Engine/Texture.h"
#include "Meta/ImageManager/ImageManager.h"
#include "Meta/ImageManager/PhotoScreenDouble.h"
#include "Meta/Messages/AvatarRefreshedMessage.h"
#include "Meta/NetworkManager/HttpFixture.h"
#include "Tasks/Waits.h"
#include "UI/Doubles/UITestCanvas.h"
#include "UI/uGUIManager/UIManager.h"

namespace ImageTests {

inline std::shared_ptr<Engine::Texture2D> Solid(int width, int height, Engine::Color32 color) {
    auto texture = std::make_shared<Engine::Texture2D>(width, height);
    // The cast comes before the multiplication so that the product is computed as size_t and not
    // as int.
    texture->SetPixels32(std::vector<Engine::Color32>(static_cast<std::size_t>(width) * height, color));
    return texture;
}

// The string is only a byte container: building it from iterators keeps zero bytes, which PNG data
// contains.
inline std::string PngText(const Engine::Texture2D& texture) {
    const auto bytes = Engine::EncodeToPNG(texture);
    return std::string(bytes.begin(), bytes.end());
}

class ImageFixture : public HttpTest::HttpFixture {
protected:
    void SetUp() override {
        HttpFixture::SetUp();
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Process id, suite and test name together keep tests that run at the same time out of
        // each other's folder.
        folder = std::filesystem::temp_directory_path() / ("rv-images-" + std::to_string(::getpid()) + "-" +
                                                           test->test_suite_name() + "-" + test->name());
        // Removes what an aborted run with the same process id may have left. The folder is not
        // created here; WriteFile does that when needed.
        std::filesystem::remove_all(folder);
        Engine::Application::SetPersistentDataPath(folder.string());
        canvas = std::make_unique<UITests::UITestCanvas>();
        for (const char* screen : {"PortraitPhotoScreen", "NftPhotoScreen"})
            assets->RegisterElement<FakePhotoScreen>(
                screen, [studio = studio](FakePhotoScreen& s) { s.studio = studio; });
        Core::App::SetAssetsManager(assets);
        ui = std::make_shared<UI::uGUIManager::UIManager>();
        Core::App::SetUIManager(ui);
        bus = std::make_shared<Core::MessageSystem::MessageBus>();
        bus->Subscribe(&avatarListener);
        Core::App::SetMessageBus(bus);
        images = MakeImages();
    }
    void TearDown() override {
        // The manager goes first, while the bus, the UI and the data path it was built over are
        // still there.
        if (images) images->Dispose();
        images.reset();
        bus->Unsubscribe(&avatarListener);
        ui.reset();
        canvas.reset();
        Engine::Application::SetPersistentDataPath({});
        std::filesystem::remove_all(folder);
        HttpFixture::TearDown();
    }

    // The dependencies are functions that capture the fixture, so a manager must not be used after
    // it. A test may make a second manager over the same folder, but TearDown disposes only the
    // one in images.
    std::shared_ptr<Meta::ImageManager::ImageManager> MakeImages() {
        Meta::ImageManager::ImageManager::Dependencies dependencies;
        dependencies.server = [this] {
            return Meta::ImageManager::ImageManager::ImageServer{handler, provider->HostUrl(), nullptr};
        };
        dependencies.executor = [this] { return &executor; };
        return std::make_shared<Meta::ImageManager::ImageManager>(std::move(dependencies));
    }

    static std::filesystem::path FileOf(const std::string& hash) {
        return Meta::ImageManager::ImageManager::ImagePath(hash);
    }
    void WriteFile(const std::string& hash, const Engine::Texture2D& texture) {
        std::filesystem::create_directories(folder);
        // The temporary stream closes at the end of this statement, so the file is complete when
        // the method returns.
        std::ofstream(FileOf(hash), std::ios::binary) << PngText(texture);
    }
    void ServeImage(const std::string& hash, const Engine::Texture2D& texture) {
        sender->Script("https://main.test/file/png/" + hash, {HttpTest::Reply::Ok(PngText(texture))});
    }
    void Frames(int count) {
        // Each step is 0.1 seconds, so Frames(5) covers half a second. The executor is not
        // refreshed here.
        for (int i = 0; i < count; ++i) runtime->Step(0.1f);
    }

    std::filesystem::path folder;
    std::shared_ptr<PhotoStudio> studio = std::make_shared<PhotoStudio>();
    std::unique_ptr<UITests::UITestCanvas> canvas;
    std::shared_ptr<UITests::PrefabAssets> assets = std::make_shared<UITests::PrefabAssets>();
    std::shared_ptr<UI::uGUIManager::UIManager> ui;
    std::shared_ptr<Core::MessageSystem::MessageBus> bus;
    AvatarListener avatarListener;
    Core::MainThreadActionExecutor executor;
    std::shared_ptr<Meta::ImageManager::ImageManager> images;
};

}  // namespace ImageTests
