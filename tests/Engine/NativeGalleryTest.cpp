/*
 * Checks the gallery facade in its two states. With no backend set, a pick is refused and images
 * are read from PNG files on disk; with a fake gallery installed, picks and loads both go to the
 * fake, which records them. The backend is static state shared by every caller, so each test puts
 * it into the state it needs before the first query.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Engine/NativeGallery.h"
#include "Engine/Png.h"
#include "Support/FakeGallery.h"
#include "Support/TempDir.h"

namespace {

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

TEST(NativeGalleryTest, WithoutAGalleryNothingIsPickedAndImagesAreReadFromPngFiles) {
    // Cleared explicitly, because the backend is static and may still be set from earlier code in
    // the same process.
    Engine::NativeGallery::SetBackend(nullptr);
    EXPECT_FALSE(Engine::NativeGallery::CanSelectImageFromGallery());
    bool called = false;
    EXPECT_FALSE(Engine::NativeGallery::GetImageFromGallery([&called](const std::string&) { called = true; },
                                                            "title", "image/*"));
    EXPECT_FALSE(called);

    TestSupport::TempDir dir;
    auto code = std::make_shared<Engine::Texture2D>(5, 3);
    // Each pixel's colour comes from its coordinates: (4, 2) gets red 200 and green 160. Swapped
    // axes or flipped rows would therefore fail the pixel comparison below.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            code->SetPixel(x, y,
                           Engine::Color32{static_cast<std::uint8_t>(x * 50),
                                           static_cast<std::uint8_t>(y * 80), 7, 255});
    const std::string png = dir.String() + "/code.png";
    WriteBytes(png, Engine::EncodeToPNG(*code));
    const std::string text = dir.String() + "/notes.png";
    // The name ends in .png but the content is plain text, so the load has to be refused by what
    // the file holds.
    WriteBytes(text, {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'});

    struct Case {
        const char* name;
        std::string path;
        bool loads;
    };
    for (const auto& c : {Case{"a png file", png, true}, Case{"not a png", text, false},
                          Case{"missing", dir.String() + "/none.png", false}, Case{"no path", "", false}}) {
        SCOPED_TRACE(c.name);
        const auto picture = Engine::NativeGallery::LoadImageAtPath(c.path);
        // An assertion rather than an expectation: if a file that should load gives null, the test
        // ends here and never dereferences it.
        ASSERT_EQ(picture != nullptr, c.loads);
        if (!picture) continue;
        EXPECT_EQ(picture->Width(), 5);
        EXPECT_EQ(picture->Height(), 3);
        EXPECT_EQ(picture->GetPixels32(), code->GetPixels32());
    }
}

TEST(NativeGalleryTest, AnInstalledGalleryPicksAndLoads) {
    TestSupport::ScopedFakeGallery gallery;
    gallery->pictures["/photos/a.png"] = std::make_shared<Engine::Texture2D>(3, 2);
    EXPECT_TRUE(Engine::NativeGallery::CanSelectImageFromGallery());
    std::vector<std::string> picked;
    ASSERT_TRUE(Engine::NativeGallery::GetImageFromGallery(
        [&picked](const std::string& path) { picked.push_back(path); }, "Pick one", "image/*"));
    ASSERT_EQ(gallery->requests.size(), 1u);
    EXPECT_EQ(gallery->requests[0].title, "Pick one");
    // A true result only means that the request was taken. The path reaches the callback later,
    // when the gallery reports the pick.
    EXPECT_TRUE(picked.empty());
    gallery->Pick("/photos/a.png");
    EXPECT_EQ(picked, (std::vector<std::string>{"/photos/a.png"}));

    EXPECT_EQ(Engine::NativeGallery::LoadImageAtPath("/photos/a.png")->Width(), 3);
    EXPECT_EQ(Engine::NativeGallery::LoadImageAtPath("/photos/b.png"), nullptr);
    // The failed load is recorded as well, which shows that both paths went to the gallery and not
    // to the disk.
    EXPECT_EQ(gallery->loads, (std::vector<std::string>{"/photos/a.png", "/photos/b.png"}));
}

}  // namespace
