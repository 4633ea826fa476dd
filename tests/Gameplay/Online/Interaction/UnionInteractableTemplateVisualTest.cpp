// The alliance button of a remote player in a room: which interaction template it shows, asked of the
// unions service at every read.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Location/TemplateInteractions.h"
#include "Gameplay/Online/Interaction/UnionInteractableTemplateVisual.h"
#include "Gameplay/Online/NetworkPlayer.h"
#include "Gameplay/Online/Room.h"

namespace CoreTests {
namespace {

using Gameplay::Location::TemplateInteractions;
using Gameplay::Online::UnionInteractableTemplateVisual;

// Checks which of two interaction templates the visual hands out for a remote player. The fixture
// builds a table with both templates, a player with known ids and a callback that stands in for
// the unions service: it records its arguments and returns a flag the test can flip. The visual
// turns that answer into a template id and reads icon, button and sound from the table entry with
// that id. The two entries differ in each of these, so a mixed-up lookup shows.
constexpr std::int32_t Available = 31;
constexpr std::int32_t Unavailable = 32;

class UnionInteractableTemplateVisualTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        availableIcon = std::make_shared<Engine::Addressables::Sprite>();
        unavailableIcon = std::make_shared<Engine::Addressables::Sprite>();
        auto table = std::make_shared<TemplateInteractions>();
        table->templates = {
            TemplateInteractions::InteractionTemplate(Available, availableIcon, "Interact_Button_Union",
                                                      Core::Media::SoundId::ButtonClicked),
            TemplateInteractions::InteractionTemplate(Unavailable, unavailableIcon, "Interact_Button_Locked",
                                                      Core::Media::SoundId::None)};
        templates = table;
        auto look = std::make_shared<Gameplay::Customization::CustomizationInfo>();
        // The numbers differ from one another, so passing the wrong one on as the sect would show
        // up in the recorded question.
        look->SetCustomizationData("Vlad", 2, 0, 3, 5, std::nullopt, std::nullopt, {}, true);
        player = Engine::GameObject::Create("Remote")->AddComponent<Gameplay::Online::NetworkPlayer>();
        player->SetRoomPlayer(std::make_shared<Gameplay::Online::RoomPlayer>(
            false, 12, 4242, look, std::nullopt, Engine::Vector3{}, 0.0f, false));
    }

    // The callback captures the fixture and reads its flag when called, so a visual that already
    // exists follows later changes. It must not outlive the fixture.
    UnionInteractableTemplateVisual Visual(const Gameplay::Online::NetworkPlayer* of) {
        return UnionInteractableTemplateVisual(
            Available, Unavailable, of,
            [this](std::int64_t rivuruvId, int sectId) {
                asked.emplace_back(rivuruvId, sectId);
                return answer;
            },
            templates);
    }

    std::shared_ptr<Engine::Addressables::Sprite> availableIcon;
    std::shared_ptr<Engine::Addressables::Sprite> unavailableIcon;
    std::shared_ptr<const TemplateInteractions> templates;
    Gameplay::Online::NetworkPlayer* player = nullptr;
    bool answer = true;
    std::vector<std::pair<std::int64_t, int>> asked;
};

// One visual serves the three cases. Going from available to unavailable and back shows that no
// earlier answer is kept.
TEST_F(UnionInteractableTemplateVisualTest, ShowsTheTemplateOfTheUnionsServicesAnswerAtEveryRead) {
    const auto visual = Visual(player);
    struct Case {
        bool available;
        std::int32_t id;
        Engine::Addressables::Sprite* icon;
        const char* button;
        Core::Media::SoundId sound;
    };
    const Case cases[] = {
        {true, Available, availableIcon.get(), "Interact_Button_Union", Core::Media::SoundId::ButtonClicked},
        {false, Unavailable, unavailableIcon.get(), "Interact_Button_Locked", Core::Media::SoundId::None},
        {true, Available, availableIcon.get(), "Interact_Button_Union", Core::Media::SoundId::ButtonClicked},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.available);
        answer = check.available;
        EXPECT_EQ(visual.GetTemplateIndex(), check.id);
        EXPECT_EQ(visual.Id(), check.id);
        EXPECT_EQ(visual.Icon(), check.icon);
        EXPECT_EQ(visual.ButtonPrefabId(), check.button);
        EXPECT_EQ(visual.Sound(), check.sound);
    }
    // Stops the test here if nothing was asked, because reading the front of an empty vector is
    // undefined.
    ASSERT_FALSE(asked.empty());
    // The remote player's vampire id and the sect number of his look.
    EXPECT_EQ(asked.front(), (std::pair<std::int64_t, int>{4242, 3}));
}

// Without a player there are no ids to ask about, so the service is left alone and the unavailable
// template is used, even though the flag would say available.
TEST_F(UnionInteractableTemplateVisualTest, WithoutItsPlayerOrTemplateTheButtonIsTheUnavailableOrAnEmptyOne) {
    const auto orphan = Visual(nullptr);
    EXPECT_EQ(orphan.GetTemplateIndex(), Unavailable);
    EXPECT_TRUE(asked.empty());

    // The callback says available, so id 77 is looked up, and the table holds just 31 and 32. The
    // getters then fall back to 0, null and an empty string instead of failing.
    const UnionInteractableTemplateVisual missing(
        77, 78, player, [](std::int64_t, int) { return true; }, templates);
    EXPECT_EQ(missing.Id(), 0);
    EXPECT_EQ(missing.Icon(), nullptr);
    EXPECT_EQ(missing.ButtonPrefabId(), "");
}

}  // namespace
}  // namespace CoreTests
