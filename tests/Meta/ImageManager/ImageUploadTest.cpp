// The signed upload: its address, body and only header, the signing setting and the URL-safe Base64.

#include <gtest/gtest.h>

#include "Meta/ImageManager/ImageFixture.h"
#include "Meta/ImageManager/ImageUploadSettings.h"

namespace ImageTests {
namespace {

using Meta::ImageManager::ImageManager;
using Meta::ImageManager::ImageUploadSettings;

const std::string TestSecret = std::string(36, 'T') + "-secret-0123456789" + std::string(19, 'x');

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

class ImageUploadTest : public ImageFixture {
protected:
    void SetUp() override {
        ImageFixture::SetUp();
        ImageUploadSettings::SetSigningSecret(TestSecret);
    }
    void TearDown() override {
        ImageUploadSettings::SetSigningSecret({});
        ImageFixture::TearDown();
    }
};

TEST_F(ImageUploadTest, TheUploadCarriesTheHashSignatureBase64BodyAndOnlyTheCookie) {
    Meta::AccountManager::AccountPrefsManager::SetAccessToken("access-1");
    sender->Script("https://main.test/image/uploadavatar", {HttpTest::Reply::Ok("stored")});
    auto result = Run(images->UploadImageAsync(Bytes("abc"), "uploadavatar"));
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.responseCode, 200);
    EXPECT_EQ(result.text, "stored");
    ASSERT_EQ(sender->sent.size(), 1u);
    const auto& sent = sender->sent[0];
    EXPECT_EQ(sent.method, "POST");
    // SHA-1 of "abc" and of that hash followed by the secret, both URL-safe Base64 without padding.
    EXPECT_EQ(sent.url,
              "https://main.test/image/"
              "uploadavatar?hash=qZk-NkcGgWq6PiVxeFDCbJzQ2J0&signature=8t3SQHxuvSfyRw5zyfbLI_ZobxA");
    EXPECT_EQ(sent.body, "YWJj");
    EXPECT_EQ(sent.timeout, 30);
    EXPECT_EQ(sent.headers, (Engine::Net::HttpHeaders{{"Content-Type", "text/plain"},
                                                      {"Cookie", ".AspNetCore.Access=access-1"}}));
    ExpectNoLineHolds({TestSecret, "8t3SQHxuvSfyRw5zyfbLI_ZobxA", "access-1"});
}

TEST_F(ImageUploadTest, WithoutAnAccountTheCookieIsEmpty) {
    sender->Script("https://main.test/image/upload", {HttpTest::Reply::Ok("")});
    Run(images->UploadImageAsync(Bytes("abc"), "upload"));
    ASSERT_EQ(sender->sent.size(), 1u);
    EXPECT_EQ(sender->sent[0].request->GetRequestHeader("Cookie"), ".AspNetCore.Access=");
}

TEST_F(ImageUploadTest, ARefusedUploadIsAResultAfterFiveAttemptsWithTheSameBody) {
    sender->Script("https://main.test/image/upload", {HttpTest::Reply::Status(403)});
    auto result = Run(images->UploadImageAsync(Bytes("abc"), "upload"));
    EXPECT_FALSE(result.success);
    EXPECT_EQ(result.responseCode, 403);
    ASSERT_EQ(sender->sent.size(), 5u);
    for (const auto& sent : sender->sent) EXPECT_EQ(sent.body, "YWJj");
    EXPECT_NE(sender->sent[0].request, sender->sent[4].request);
}

TEST_F(ImageUploadTest, AHashIsAlways27Characters) {
    for (const auto& png :
         {Engine::EncodeToPNG(*Solid(1, 1, {})), Engine::EncodeToPNG(*Solid(40, 3, {1, 2, 3, 4}))}) {
        sender->sent.clear();
        sender->Script("https://main.test/image/upload", {HttpTest::Reply::Ok("")});
        Run(images->UploadImageAsync(png, "upload"));
        ASSERT_EQ(sender->sent.size(), 1u);
        const std::string& url = sender->sent[0].url;
        const auto start = url.find("?hash=") + 6;
        EXPECT_EQ(url.find('&') - start, 27u) << url;
        EXPECT_EQ(sender->sent[0].body, ImageManager::Base64UrlEncode(png));
        EXPECT_EQ(sender->sent[0].body.find_first_of("+/="), std::string::npos);
    }
}

TEST(Base64UrlTest, EncodesTheUrlAlphabetWithoutPadding) {
    const std::vector<std::pair<std::vector<std::uint8_t>, std::string>> cases{
        {{}, ""},
        {Bytes("f"), "Zg"},
        {Bytes("fo"), "Zm8"},
        {Bytes("foo"), "Zm9v"},
        {Bytes("foobar"), "Zm9vYmFy"},
        {{0xfb, 0xff}, "-_8"},
        {{0xfb, 0xef, 0xbe}, "----"},
        {{0xff, 0xff, 0xff}, "____"},
        {{0x00}, "AA"},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(ImageManager::Base64UrlEncode(bytes), text);
}

TEST(ImageUploadSettingsTest, TheSecretHas73CharactersAndEmptyRestoresTheDefault) {
    const std::string original = ImageUploadSettings::SigningSecret();
    EXPECT_EQ(original.size(), 73u);
    EXPECT_THROW(ImageUploadSettings::SetSigningSecret("short"), std::invalid_argument);
    EXPECT_THROW(ImageUploadSettings::SetSigningSecret(TestSecret + "!"), std::invalid_argument);
    EXPECT_EQ(ImageUploadSettings::SigningSecret(), original);
    ImageUploadSettings::SetSigningSecret(TestSecret);
    EXPECT_EQ(ImageUploadSettings::SigningSecret(), TestSecret);
    ImageUploadSettings::SetSigningSecret({});
    EXPECT_EQ(ImageUploadSettings::SigningSecret(), original);
}

}  // namespace
}  // namespace ImageTests
