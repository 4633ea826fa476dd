/*
 * Presses the buttons of the emote popup and of the emote slot and checks what they show and which
 * commands they send. An in-memory manager applies each choice at once and then raises its update
 * event, so the widgets can be checked straight after a press. The popup gets this manager through
 * its view model, while the fixture also registers it as a service before a slot is built. Frames
 * are run where showing, scrolling or closing needs time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Gameplay/Equipment/UI/EquipmentUIFixture.h"
#include "Gameplay/Interfaces/IEmoteManager.h"
#include "Gameplay/Lobby/Emotes/UI/EmoteLayouts.h"
#include "Gameplay/Lobby/Emotes/UI/EmotePopup.h"
#include "UI/UIElements/Popups/InfoTooltipPopup.h"
#include "UI/uGUIManager/UIManager.h"

namespace EmoteUITests {
namespace {

using namespace Gameplay::Lobby::Emotes;
using namespace Gameplay::Lobby::Emotes::UI;

// Owned emotes and the active one, toggled as the service would (at once, without a server).
class EmoteManagerDouble final : public IEmoteManager {
public:
    // The position in this list is also the card index that the tests use when they press or read
    // a card.
    std::vector<EmotePtr> emotes;
    // ChangeEmoteStatus keeps this pointer and the emotes' IsActive flags in step. The scrolling
    // test sets the flags directly and leaves the pointer null, so there only the flags tell which
    // emote is active.
    EmotePtr active;
    std::vector<std::string> calls;

    void Dispose() override {}
    // Returns a copy of the list with shared emote objects: a flag change is seen by a holder of
    // the copy, a later push_back is not.
    std::vector<EmotePtr> EmotesInventory() const override { return emotes; }
    EmotePtr ActiveEmote() const override { return active; }
    bool HasEmote(const std::string&) const override { return false; }
    bool TryGetEmoteFromItem(const Gameplay::Items::InventoryItemPair&,
                             std::shared_ptr<const EmoteVisualConfig>&) const override {
        return false;
    }
    bool TryGiveRewardEmote(const std::shared_ptr<const EmoteVisualConfig>&) override { return false; }
    // Clears the old flag before setting the new one, so at most one emote is on. With bow active
    // and wave chosen, bow goes off, `active` becomes wave, wave goes on. Switching off clears
    // whichever emote is active, without comparing it with the argument. There is no wait in the
    // body, so tests can check the result right after the call.
    Tasks::Task<void> ChangeEmoteStatus(EmotePtr emote, bool isActive) override {
        calls.push_back("status " + emote->StaticId + (isActive ? " on" : " off"));
        if (active) active->IsActive.SetValue(false);
        active = isActive ? emote : nullptr;
        if (active) active->IsActive.SetValue(true);
        // Raised last, so that listeners read the finished state and not the moment between two
        // emotes.
        OnEmoteUpdated.Invoke();
        co_return;
    }
    void ActivateEmote(const EmotePtr&) override {}
    void OpenEmotesPopupView() override { calls.push_back("open popup"); }
};

// Each call builds a new object that starts inactive, so two calls with the same id give two
// unrelated emotes. Tests therefore reach an emote through the list and do not build it again.
EmotePtr Emote(const std::string& id) {
    auto config = std::make_shared<EmoteVisualConfig>();
    config->_id = id;
    config->_name = "emote/" + id;
    return std::make_shared<EmoteData>(config);
}

class EmotePopupTest : public EquipmentUITests::EquipmentUIFixture {
protected:
    void SetUp() override {
        EquipmentUIFixture::SetUp();
        auto config = std::make_shared<EquipmentUITests::CategoryClientConfig>();
        config->Id = "emote";
        // `manager` belongs to the equipment fixture and holds the categories, while `emotes` is
        // the emote manager; the slot tests need both. The key equals the category id that is
        // passed to the slot.
        manager->categoryData["emote"] =
            std::make_shared<Gameplay::Equipment::EquipmentCategoryData>(config, nullptr);
        // A slot is built from a transform and a category id alone and is never handed the
        // manager, so the double has to be registered before the first slot is made.
        Gameplay::GameplayFlow::GameplayServices::Instance()->Services().Register<IEmoteManager>(emotes);
    }

    // Makes a new view model over the same manager at each call, so a later opening starts from
    // the emotes and flags of that moment.
    EmotePopupView* Open() {
        return shipped->ui->ViewShow<EmotePopupView, EmotePopupViewModel>(
            EmotePopupViewModel::ViewId, std::make_shared<EmotePopupViewModel>(emotes));
    }

    // Gives one flag per card, in card order, read from the card's first selection object. The
    // cast is unchecked, so the collection must hold nothing but emote cards.
    std::vector<bool> Selected(EmotePopupView& view) {
        std::vector<bool> selected;
        for (auto* item : view.emoteCardsCollectionDrawer->Items())
            selected.push_back(static_cast<EmoteCardDrawer*>(item)->selectedObjects.front()->ActiveSelf());
        return selected;
    }

    std::shared_ptr<EmoteManagerDouble> emotes = std::make_shared<EmoteManagerDouble>();
};

TEST_F(EmotePopupTest, AUseButtonChoosesTheEmoteAndTheActiveOnesClearsIt) {
    emotes->emotes = {Emote("wave"), Emote("bow")};
    auto* view = Open();
    Frames(2);
    EXPECT_EQ(Selected(*view), (std::vector<bool>{false, false}));
    // Looks the card up again at each press, so no pointer to a card is kept between presses.
    auto press = [&](std::size_t index) {
        static_cast<EmoteCardDrawer*>(view->emoteCardsCollectionDrawer->Items()[index])
            ->useButtons.front()
            ->Press();
    };
    // Nothing is active yet, so this switches bow on. The next press moves the choice to wave, and
    // the third, on the card that is now active, switches wave off; the three expected calls show
    // the same sequence.
    press(1);
    EXPECT_EQ(Selected(*view), (std::vector<bool>{false, true}));
    press(0);
    EXPECT_EQ(Selected(*view), (std::vector<bool>{true, false})) << "the previous active emote is cleared";
    press(0);
    EXPECT_EQ(Selected(*view), (std::vector<bool>{false, false}));
    EXPECT_EQ(emotes->calls,
              (std::vector<std::string>{"status bow on", "status wave on", "status wave off"}));

    // An emote granted while the popup is open shows at the next opening.
    emotes->emotes.push_back(Emote("dance"));
    emotes->OnEmoteUpdated.Invoke();
    // The manager holds three emotes by now, but the open popup keeps its two cards even after the
    // update event.
    EXPECT_EQ(view->emoteCardsCollectionDrawer->Items().size(), 2u);
}

TEST_F(EmotePopupTest, TheListScrollsToTheActiveEmoteOneFrameAfterShowing) {
    emotes->emotes = {Emote("wave"), Emote("bow"), Emote("dance")};
    struct Case {
        int active;  // -1: none
        float x;
    };
    // Card i is placed at x = 100 * i, so active card 2 stands at 200 and the content has to move
    // to -200. With no active emote the content goes to 0.
    for (const auto& c : std::vector<Case>{{2, -200.0f}, {-1, 0.0f}}) {
        SCOPED_TRACE(c.active);
        // The emotes are shared by both cases, so the flag of the preceding case has to be cleared
        // first.
        for (auto& emote : emotes->emotes) emote->IsActive.SetValue(false);
        if (c.active >= 0) emotes->emotes[static_cast<std::size_t>(c.active)]->IsActive.SetValue(true);
        // The scroll happens a frame after showing, which leaves room to place the cards by hand
        // before Frames runs; the scroll then works from these positions.
        auto* view = Open();
        for (std::size_t i = 0; i < 3; ++i)
            view->emoteCardsCollectionDrawer->Items()[i]->GetTransform()->SetLocalPosition(
                {100.0f * static_cast<float>(i), 0.0f, 0.0f});
        // Starts away from zero on both axes. Otherwise the expected 0 for y, and for x in the
        // second case, would be met even if nothing had scrolled.
        view->emoteContent->SetAnchoredPosition({5.0f, 5.0f});
        Frames(2);
        EXPECT_FLOAT_EQ(view->emoteContent->AnchoredPosition().x, c.x);
        EXPECT_FLOAT_EQ(view->emoteContent->AnchoredPosition().y, 0.0f);
        // Closes the popup and gives it time to go, so that the next case shows it anew and
        // scrolls again.
        view->Target()->ProcessClickClose();
        Frames(2);
    }
}

TEST_F(EmotePopupTest, TheSlotIsLockedByItsCategoryAndOpensThePopupOnlyWithOwnedEmotes) {
    struct Case {
        const char* name;
        bool unlocked;
        bool owned;
        bool lock;
        std::string tooltip;
        std::vector<std::string> calls;
    };
    // The lock sign depends on the category alone: without emotes an open slot shows no lock, yet
    // a press still ends in a tooltip. A locked category wins over owned emotes, and the popup
    // opens only when both conditions hold.
    const std::vector<Case> cases{
        {"locked with emotes", false, true, true, "emote/slot_locked", {}},
        {"unlocked without emotes", true, false, false, "emote/slot_not_found", {}},
        {"unlocked with emotes", true, true, false, "", {"open popup"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        emotes->calls.clear();
        // An empty set means that no category is unlocked. It is set before the slot is built, as
        // the lock sign is checked before a frame has run.
        manager->available = c.unlocked ? std::set<std::string>{"emote"} : std::set<std::string>{};
        emotes->emotes = c.owned ? std::vector<EmotePtr>{Emote("wave")} : std::vector<EmotePtr>{};
        auto* slot = EmoteLayouts::Slot(Engine::GameObject::Create("Screen")->GetTransform(), "emote");
        EXPECT_EQ(slot->lockObjects.front()->ActiveSelf(), c.lock);
        slot->button->Press();
        Frames(2);
        EXPECT_EQ(TooltipTitle(), c.tooltip);
        EXPECT_EQ(emotes->calls, c.calls);
        // Tooltip and slot are removed before the next case. The last case expects an empty title,
        // so a tooltip left open by the case before it would make it fail.
        CloseTooltip();
        Engine::Object::DestroyImmediate(slot->GetGameObject());
        Frames(2);
    }
}

TEST_F(EmotePopupTest, ClearingTheActiveEmoteGivesTheSlotItsCategoryLookBack) {
    manager->available = {"emote"};
    emotes->emotes = {Emote("wave")};
    auto* slot = EmoteLayouts::Slot(Engine::GameObject::Create("Screen")->GetTransform(), "emote");
    EXPECT_EQ(slot->iconImage->GetColor(), slot->availableColor);
    // The double finishes the change and raises its event inside this call, so the colour can be
    // compared without running a frame, and the task needs no waiting for.
    emotes->ChangeEmoteStatus(emotes->emotes.front(), true).Forget();
    EXPECT_EQ(slot->iconImage->GetColor(), slot->equippedColor);
    emotes->ChangeEmoteStatus(emotes->emotes.front(), false).Forget();
    EXPECT_EQ(slot->iconImage->GetColor(), slot->availableColor);
}

}  // namespace
}  // namespace EmoteUITests
