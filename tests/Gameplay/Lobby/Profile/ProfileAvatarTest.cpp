// The profile popup's avatar comes through the image manager, which refuses hashes that are not in its
// safe form: the popup then gets no picture and nothing is fetched.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Gameplay/Lobby/Profile/Data/RivuruvProfileData.h"
#include "Gameplay/Lobby/Profile/ProfileDoubles.h"
#include "Gameplay/Lobby/Profile/RivuruvProfilePopup.h"
#include "Meta/ImageManager/ImageFixture.h"

namespace ProfileTests {
namespace {

using Gameplay::Lobby::Profile::RivuruvProfilePopupViewModel;

class ProfileAvatarTest : public ImageTests::ImageFixture {
protected:
    // The popup of a vampire with that avatar, its environment asking the real image manager.
    std::shared_ptr<RivuruvProfilePopupViewModel> Popup(const std::string& avatar) {
        environment->images = [this](std::string hash, auto callback, Tasks::CancellationToken token) {
            images->RequestImage(std::move(hash), std::move(callback), std::move(token));
        };
        GameShared::User::Data::OtherRivuruvDto record;
        record.RivuruvId = 8;
        record.AvatarId = avatar;
        return std::make_shared<RivuruvProfilePopupViewModel>(
            RivuruvProfilePopupViewModel::Context{
                environment, std::make_shared<InteractionsEnvironmentDouble>(),
                std::make_shared<UnionsDouble>(), std::make_shared<PagesEnvironmentDouble>(),
                std::make_shared<TestSupport::RecordingScreenOperations>()},
            std::make_shared<const Gameplay::Lobby::Profile::Data::RivuruvProfileData>(record, nullptr),
            Gameplay::Lobby::Profile::RivuruvInteractionsActionType::None, "", nullptr,
            Gameplay::Lobby::Profile::OnlineStatus::None);
    }

    // What the popup's avatar request answered: nothing yet, no picture or a picture.
    std::optional<bool> Answer(const std::string& avatar) {
        std::optional<bool> answer;
        Popup(avatar)->RequestAvatar(
            [&](std::shared_ptr<Engine::Sprite> sprite) { answer = sprite != nullptr; }, {});
        Frames(10);
        executor.Refresh(0);
        return answer;
    }

    std::shared_ptr<ProfileEnvironmentDouble> environment = std::make_shared<ProfileEnvironmentDouble>();
};

TEST_F(ProfileAvatarTest, AMalformedOrEmptyAvatarHashGivesNoPictureWithoutAnyDownload) {
    for (const std::string& hash :
         std::vector<std::string>{"../secrets", "a/b", "with space", "dot.png", "", std::string(65, 'a')}) {
        SCOPED_TRACE(hash);
        EXPECT_EQ(Answer(hash), std::optional<bool>(false));
    }
    EXPECT_TRUE(sender->sent.empty());
}

TEST_F(ProfileAvatarTest, ASafeHashIsFetchedFromTheServerAndAnswersWithThePicture) {
    ServeImage("mara-face_1", *ImageTests::Solid(2, 2, Engine::Color32(9, 9, 9, 255)));
    EXPECT_EQ(Answer("mara-face_1"), std::optional<bool>(true));
    ASSERT_EQ(sender->sent.size(), 1u);
    EXPECT_EQ(sender->sent[0].url, "https://main.test/file/png/mara-face_1");
}

}  // namespace
}  // namespace ProfileTests
