// Fetching, caching, saving and removing images, and the callback queue.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "Meta/ImageManager/ImageFixture.h"

namespace ImageTests {
namespace {

using Engine::Color32;
using Meta::ImageManager::ImageManager;

class ImageManagerTest : public ImageFixture {
protected:
    std::shared_ptr<Engine::Sprite> Request(const std::string& hash) {
        return Run(images->RequestImageAsync(hash));
    }
};

TEST_F(ImageManagerTest, AnEmptyOrUnsafeHashIsAMissingImageWithoutFileOrNetwork) {
    const std::vector<std::string> hashes{"",        "../secrets", "a/b",       "with space",
                                          "dot.png", "percent%2e", "new\nline", std::string(65, 'a')};
    for (const auto& hash : hashes) {
        EXPECT_EQ(Request(hash), nullptr) << hash;
        EXPECT_FALSE(images->HasImage(hash)) << hash;
        EXPECT_THROW(images->SaveImage(hash, *Solid(1, 1, {})), std::invalid_argument) << hash;
    }
    EXPECT_TRUE(sender->sent.empty());
    EXPECT_FALSE(std::filesystem::exists(folder));
}

TEST_F(ImageManagerTest, TheSafeFormTakesLettersDigitsDashAndUnderscoreUpTo64) {
    EXPECT_TRUE(ImageManager::IsSafeImageHash("qZk-NkcGgWq6PiVxeFDCbJzQ2J0"));
    EXPECT_TRUE(ImageManager::IsSafeImageHash(ImageManager::PlayerAvatarSmall));
    EXPECT_TRUE(ImageManager::IsSafeImageHash(ImageManager::PlayerAvatarBig));
    EXPECT_TRUE(ImageManager::IsSafeImageHash(std::string(64, 'Z')));
    EXPECT_FALSE(ImageManager::IsSafeImageHash(std::string(65, 'Z')));
    EXPECT_FALSE(ImageManager::IsSafeImageHash("a+b"));
    EXPECT_FALSE(ImageManager::IsSafeImageHash("\xc3\xa9"));
}

TEST_F(ImageManagerTest, ADownloadIsStoredAndLaterRequestsUseTheMemoryCache) {
    ServeImage("abc", *Solid(3, 2, Color32(1, 2, 3, 4)));
    auto sprite = Request("abc");
    ASSERT_NE(sprite, nullptr);
    ASSERT_EQ(sender->sent.size(), 1u);
    EXPECT_EQ(sender->sent[0].method, "GET");
    EXPECT_EQ(sender->sent[0].url, "https://main.test/file/png/abc");
    EXPECT_TRUE(sender->sent[0].headers.empty());
    EXPECT_EQ(sender->sent[0].timeout, 30);
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "ImageController RequestImageAsync abc"));
    EXPECT_EQ(sprite->GetRect().width, 3.0f);
    EXPECT_EQ(sprite->GetRect().height, 2.0f);
    EXPECT_EQ(sprite->Pivot().x, 0.0f);
    auto texture = std::dynamic_pointer_cast<Engine::Texture2D>(sprite->GetTexture());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->GetPixel(2, 1), Color32(1, 2, 3, 4));
    EXPECT_TRUE(images->HasImage("abc"));

    // Neither the file nor the server is asked again.
    std::filesystem::remove(FileOf("abc"));
    EXPECT_EQ(Request("abc"), sprite);
    EXPECT_EQ(sender->sent.size(), 1u);
}

TEST_F(ImageManagerTest, AFileOfAnEarlierRunIsReadWithoutADownload) {
    WriteFile("earlier", *Solid(4, 5, Color32(9, 9, 9, 255)));
    auto sprite = Request("earlier");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetRect().width, 4.0f);
    EXPECT_EQ(sprite->GetRect().height, 5.0f);
    EXPECT_TRUE(sender->sent.empty());
}

TEST_F(ImageManagerTest, SavingReplacesTheFileAndDropsTheCachedSprite) {
    WriteFile("look", *Solid(2, 2, Color32(1, 1, 1, 255)));
    auto before = Request("look");
    images->SaveImage("look", *Solid(6, 6, Color32(7, 7, 7, 255)));
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "ImageManager SaveImage " + FileOf("look").string()));
    auto after = Request("look");
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_EQ(after->GetRect().width, 6.0f);
    EXPECT_FALSE(std::filesystem::exists(FileOf("look").string() + ".part"));
    EXPECT_TRUE(sender->sent.empty());
}

TEST_F(ImageManagerTest, AFailedDownloadGivesNoneAndKeepsNothing) {
    sender->Script("https://main.test/file/png/gone", {HttpTest::Reply::Status(500)});
    EXPECT_EQ(Request("gone"), nullptr);
    EXPECT_EQ(sender->CountTo("https://main.test/file/png/gone"), 5u);
    EXPECT_FALSE(images->HasImage("gone"));
    // Nothing was cached: the next request asks again and gets the image.
    ServeImage("gone", *Solid(1, 1, Color32(5, 5, 5, 255)));
    EXPECT_NE(Request("gone"), nullptr);
}

// Whatever stands in an image file's place fails the direct request with the decoder's error, a huge file
// before a byte of it is read, and goes with RemoveImage so that the picture can be made again.
TEST_F(ImageManagerTest, AFileThatIsNoImageFailsTheDirectRequestAndIsRemoved) {
    namespace fs = std::filesystem;
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* message;
    };
    const std::string png = PngText(*Solid(2, 2, Color32(1, 2, 3, 4)));
    const std::vector<Case> cases{
        {"text", [](const fs::path& p) { std::ofstream(p, std::ios::binary) << "not a png"; }, "PNG decode"},
        {"truncated", [&](const fs::path& p) { std::ofstream(p, std::ios::binary) << png.substr(0, 40); },
         "PNG decode"},
        {"folder",
         [](const fs::path& p) {
             fs::create_directories(p);
             std::ofstream(p / "inside") << "x";
         },
         "is not a file"},
        // Sparse: a whole read would take a gigabyte.
        {"huge",
         [](const fs::path& p) {
             std::ofstream(p, std::ios::binary) << "x";
             fs::resize_file(p, std::uintmax_t{1} << 30);
         },
         "more than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::create_directories(folder);
        c.make(FileOf("broken"));
        try {
            Request("broken");
            ADD_FAILURE() << "no error";
        } catch (const Engine::PngDecodeException& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
        }
        images->RemoveImage("broken");
        EXPECT_FALSE(fs::exists(FileOf("broken")));
        WriteFile("broken", *Solid(3, 3, {}));
        EXPECT_NE(Request("broken"), nullptr);
        images->RemoveImage("broken");
    }
}

TEST_F(ImageManagerTest, RemovingThePlayerAvatarDeletesBothFilesAndTellsUnlessSilent) {
    struct Case {
        bool silent;
        bool files;
        int messages;
    };
    for (const Case c :
         {Case{true, true, 0}, Case{false, true, 1}, Case{false, false, 1}, Case{true, false, 0}}) {
        avatarListener.count = 0;
        if (c.files) {
            WriteFile("avatar_small", *Solid(1, 1, {}));
            WriteFile("avatar_big", *Solid(1, 1, {}));
            Request("avatar_small");
        }
        images->RemovePlayerAvatar(c.silent);
        EXPECT_FALSE(images->HasImage("avatar_small"));
        EXPECT_FALSE(images->HasImage("avatar_big"));
        EXPECT_EQ(avatarListener.count, c.messages) << c.silent << c.files;
        // The cached copy went with the file.
        EXPECT_EQ(Request("avatar_small"), nullptr);
    }
    EXPECT_TRUE(
        log->Contains(Engine::LogType::Log, "ImageManager RemoveImage " + FileOf("avatar_big").string()));
}

TEST_F(ImageManagerTest, QueuedRequestsAreServedInOrderAndACancelledOneOnlyLosesItsCallback) {
    ServeImage("first", *Solid(1, 1, Color32(1, 0, 0, 255)));
    ServeImage("second", *Solid(2, 2, Color32(2, 0, 0, 255)));
    std::vector<std::string> answers;
    Tasks::CancellationTokenSource firstCancel;
    images->RequestImage(
        "first",
        [&](std::shared_ptr<Engine::Sprite> s) {
            answers.push_back("first " + std::to_string(s != nullptr));
        },
        firstCancel.Token());
    images->RequestImage("second",
                         [&](std::shared_ptr<Engine::Sprite> s) {
                             answers.push_back("second " + std::to_string(s != nullptr));
                         },
                         {});
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "Requesting image second"));
    ASSERT_EQ(sender->sent.size(), 1u);  // one worker, one request at a time
    firstCancel.Cancel();
    Frames(10);
    ASSERT_EQ(sender->sent.size(), 2u);
    EXPECT_EQ(sender->sent[1].url, "https://main.test/file/png/second");
    // Answers come through the executor, not from inside the worker.
    EXPECT_TRUE(answers.empty());
    executor.Refresh(0);
    EXPECT_EQ(answers, (std::vector<std::string>{"second 1"}));
    EXPECT_TRUE(log->Contains(Engine::LogType::Log, "MainThreadActionDispatcher Add ImageResponse"));
    EXPECT_TRUE(images->HasImage("first"));
}

TEST_F(ImageManagerTest, AnImageThatCannotBeReadAnswersNoneAndTheQueueGoesOn) {
    sender->Script("https://main.test/file/png/garbage", {HttpTest::Reply::Ok("not a png")});
    ServeImage("fine", *Solid(1, 1, Color32(1, 0, 0, 255)));
    std::vector<bool> answers;
    auto record = [&](std::shared_ptr<Engine::Sprite> s) { answers.push_back(s != nullptr); };
    images->RequestImage("garbage", record, {});
    images->RequestImage("fine", record, {});
    images->RequestImage("bad/hash", record, {});
    Frames(10);
    executor.Refresh(0);
    EXPECT_EQ(answers, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(log->Contains(Engine::LogType::Error, "ImageManager RequestImage catch exception"));
    // The worker ended and a later request starts a new one.
    images->RequestImage("fine", record, {});
    Frames(2);
    executor.Refresh(0);
    EXPECT_EQ(answers.size(), 4u);
}

TEST_F(ImageManagerTest, AfterDisposeQueuedRequestsAreNeverAnswered) {
    ServeImage("a", *Solid(1, 1, {}));
    ServeImage("b", *Solid(1, 1, {}));
    int answers = 0;
    images->RequestImage("a", [&](auto) { ++answers; }, {});
    images->RequestImage("b", [&](auto) { ++answers; }, {});
    images->Dispose();
    Frames(10);
    executor.Refresh(0);
    // The one in flight finishes and answers; the queued one is dropped.
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(sender->sent.size(), 1u);
    // Direct calls still work.
    EXPECT_NE(Request("b"), nullptr);
}

}  // namespace
}  // namespace ImageTests
