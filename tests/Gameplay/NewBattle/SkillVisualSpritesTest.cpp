/*
 * Checks how a skill visual finds its icon in the assets manager and how its validation reports
 * missing or wrong fields. The fixture installs a manager in Core::App before each test, and Icon
 * and Validate look the icon name up there. Lookup failures surface as exceptions, which ErrorOf
 * turns into text, while validation collects its findings as report items.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Data/AssetsManager/AssetsFixture.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/NewBattle/Data/IBattleSkillVisual.h"
#include "Utils/Extensions/ValidationReportExtensions.h"

namespace {

using Gameplay::NewBattle::BattleSkillVisual;
using Gameplay::NewBattle::MockBattleSkillVisual;

// Gives the message of the exception, or a fixed text if none came, so a call that wrongly
// succeeds fails the comparison. Exceptions not derived from std::exception pass through.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "(no error)";
}

BattleSkillVisual Visual(std::string id, std::string name, std::string narrative, std::string icon) {
    BattleSkillVisual visual;
    visual.id = std::move(id);
    visual.nameLocalizationKey = std::move(name);
    visual.narrativeDescriptionLocalizationKey = std::move(narrative);
    visual.iconName = std::move(icon);
    return visual;
}

// The catalogue of the fixture has the sprite "icon" and the non-sprite asset "popup".
class SkillVisualSpritesTest : public CoreTests::AssetsFixture {
protected:
    void SetUp() override {
        // The base set-up goes first, because the manager comes from the fixture it prepares.
        AssetsFixture::SetUp();
        Core::App::SetAssetsManager(StandardManager());
    }
};

TEST_F(SkillVisualSpritesTest, TheIconIsTheSpriteNamedByTheVisual) {
    const auto bite = Visual("bite", "skills/bite", "skills/bite_story", "icon");
    auto* icon = bite.Icon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Name(), "Assets/Icon.png");
    EXPECT_EQ(bite.Icon(), icon) << "the loaded sprite is given again";

    EXPECT_EQ(ErrorOf([] { Visual("bite", "n", "d", "nope").Icon(); }), "Asset with id 'nope' doesn't found");
    EXPECT_EQ(ErrorOf([] { Visual("bite", "n", "d", "popup").Icon(); }),
              "Asset with id 'popup' doesn't found")
        << "only sprites are looked at";

    // The mock visual and the one of an unmapped skill give null without throwing, so callers have
    // to check the icon.
    EXPECT_EQ(MockBattleSkillVisual("bite").Icon(), nullptr);
    Gameplay::Battle::Skills::SkillData unmapped(GameShared::Config::SkillId("bite", 1));
    EXPECT_EQ(unmapped.Visual().Icon(), nullptr) << "a skill without a visual has no icon";

    // The sprite was loaded above, yet the call now fails: the visual asks the App each time and
    // keeps no sprite of its own.
    Core::App::SetAssetsManager(nullptr);
    EXPECT_NE(ErrorOf([&] { bite.Icon(); }).find("App: there is no"), std::string::npos);
}

TEST_F(SkillVisualSpritesTest, ValidationNamesTheVisualTheFieldAndWhy) {
    // The lines are expected in field order. An empty icon name gives just the "required" line and
    // no failed lookup, and a missing name does not stop the check of the icon, as the last case
    // shows.
    struct Case {
        const char* what;
        BattleSkillVisual visual;
        std::vector<std::string> lines;
    } cases[] = {
        {"complete", Visual("bite", "skills/bite", "skills/bite story", "icon"), {}},
        {"nothing set",
         Visual("", "", "", ""),
         {"BattleSkillVisual [] id: Value is required",
          "BattleSkillVisual [] nameLocalizationKey: Value is required",
          "BattleSkillVisual [] narrativeDescriptionLocalizationKey: Value is required",
          "BattleSkillVisual [] iconName: Value is required"}},
        {"unknown sprite",
         Visual("bite", "skills/bite", "skills/bite_story", "nope"),
         {"BattleSkillVisual [bite] iconName: Asset with id 'nope' doesn't found"}},
        {"an asset that is no sprite",
         Visual("claw", "", "skills/claw_story", "popup"),
         {"BattleSkillVisual [claw] nameLocalizationKey: Value is required",
          "BattleSkillVisual [claw] iconName: Asset with id 'popup' doesn't found"}},
    };
    for (const auto& c : cases) {
        // Names the case in a failure message, since all cases share the same checks.
        SCOPED_TRACE(c.what);
        Utils::Extensions::ValidationReport report;
        c.visual.Validate(report);
        std::vector<std::string> lines;
        for (const auto& item : report.items) {
            lines.push_back(item.message);
            EXPECT_EQ(item.resultType, Utils::Extensions::ValidationResultType::Error);
        }
        // Compares the whole list, so an extra, missing or reordered line fails too.
        EXPECT_EQ(lines, c.lines);
    }
}

}  // namespace
