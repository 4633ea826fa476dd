// What an opened pack gave: the booster's skill cards (a skill without a configured look shows its id) in the
// server's order and the one notice that its popup has hidden, the phrase book's phrases, and the skill
// screens that show both.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Core/MessageSystem/IMessageListener.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Gameplay/Battle/Chat/ChatDrawers.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Interfaces/BoosterWindowClosedMessage.h"
#include "Gameplay/Lobby/Skills/UI/PackPopups.h"
#include "Gameplay/NewBattle/View/UI/Drawers/SkillDataDrawer.h"
#include "Network/GameShared/Static/Core/PhraseStatic.h"
#include "Network/GameShared/Static/Core/SkillStatic.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace PackPopupsTests {
namespace {

using namespace Gameplay::Lobby::Skills::UI;
using Gameplay::Lobby::Skills::Messages::BoosterWindowClosedMessage;
using Gameplay::NewBattle::View::UI::Drawers::SkillDataDrawer;

// Runs both popups in the shipped UI: a test builds a view model from made-up data, shows the view
// under the model's ViewId, lets frames pass and then reads the texts from the drawers the view
// has filled. The skills come from a config with nothing but an id and level 1, so a card's name
// is its id and the expected order can be written as plain ids. The booster test also gives the
// model a message bus, on which a counting listener hears the popup close.
SkillPtr Skill(const std::string& id) {
    GameShared::Config::SkillConfig config;
    config.StaticId = id;
    config.Level = 1;
    return std::make_shared<Gameplay::Battle::Skills::StaticSkillData>(
        std::make_shared<GameShared::Static::Core::SkillStatic>(config));
}

class ClosedNotices final : public Core::MessageSystem::IMessageListener<BoosterWindowClosedMessage> {
public:
    void OnMessage(const BoosterWindowClosedMessage&) override { ++count; }
    int count = 0;
};

class PackPopupsTest : public UITests::ShippedUIFixture {};

// The ids are neither sorted nor unique, so a view that sorted its cards or joined the two equal
// skills would fail the comparison.
TEST_F(PackPopupsTest, TheBoosterShowsItsCardsInTheServersOrderAndItsHideIsNoticedOnce) {
    auto bus = std::make_shared<Core::MessageSystem::MessageBus>();
    ClosedNotices notices;
    bus->Subscribe(&notices);
    auto* view = shipped->ui->ViewShow<BoosterOpeningPopupView, BoosterOpeningPopupViewModel>(
        BoosterOpeningPopupViewModel::ViewId,
        std::make_shared<BoosterOpeningPopupViewModel>(
            std::vector<SkillPtr>{Skill("mist"), Skill("fang"), Skill("mist")}, bus));
    Frames(2);
    std::vector<std::string> shown;
    for (auto* item : view->cardsFromBoosterDrawer->Items()) {
        auto* card = dynamic_cast<BoosterOpenSkillDrawer*>(item);
        // Ends the test on an item of another type, before the card is dereferenced below.
        ASSERT_NE(card, nullptr);
        shown.push_back(
            dynamic_cast<SkillDataDrawer*>(card->skillDataDrawer.Get())->skillNameText->GetText());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"mist", "fang", "mist"}));
    // Reading zero here ties the later count to the hide and not to the show.
    EXPECT_EQ(notices.count, 0) << "not while it shows";
    view->closeButtons[0]->Press();
    Frames(3);
    EXPECT_FALSE(view->IsVisible());
    // Exactly one: a second notice for the same hide would make this 2.
    EXPECT_EQ(notices.count, 1);
}

TEST_F(PackPopupsTest, ThePhraseBookShowsTheLinesOfItsPhrasesLetteredInOrder) {
    // The id and the key differ on purpose: "taunt" gets the key "chat/line_of_taunt", so the
    // check can tell a shown line from a shown id.
    auto phrase = [](const std::string& id) {
        GameShared::Config::PhraseConfig config;
        config.StaticId = id;
        config.LocalizationKey = "chat/line_of_" + id;
        return std::make_shared<Gameplay::Battle::Chat::ActionPhraseData>(
            std::make_shared<GameShared::Static::Core::PhraseStatic>(config), nullptr);
    };
    auto* view = shipped->ui->ViewShow<PhrasesBookOpeningPopupView, PhrasesBookOpeningPopupViewModel>(
        PhrasesBookOpeningPopupViewModel::ViewId,
        std::make_shared<PhrasesBookOpeningPopupViewModel>(
            std::vector<PhrasesBookOpeningPopupViewModel::PhrasePtr>{phrase("taunt"), phrase("boast")}));
    Frames(2);
    std::vector<std::string> shown;
    for (auto* item : view->phrasesCollectionDrawer->Items()) {
        auto* card = dynamic_cast<Gameplay::Battle::Chat::ActionPhraseDrawer*>(item);
        ASSERT_NE(card, nullptr);
        // Each card has a single option, so the letter B on the second card must come from the
        // phrase's place in the book, not from the option's place in its card.
        ASSERT_EQ(card->chatOptionDrawers.size(), 1u);
        auto* option = card->chatOptionDrawers[0].Get();
        // Letter and line are joined so that one comparison covers both, and their order across
        // the cards.
        shown.push_back(option->optionLetterText->GetText() + " " + option->optionText->GetText());
    }
    // The line's text (its term where no translation is loaded), never the phrase's id.
    EXPECT_EQ(shown, (std::vector<std::string>{"A chat/line_of_taunt", "B chat/line_of_boast"}));
}

}  // namespace
}  // namespace PackPopupsTests
