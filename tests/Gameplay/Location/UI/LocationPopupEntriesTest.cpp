// The mission entries of the shipped location popups: one entry per mission by the kind of its condition,
// the order and timing of their animation, the collect-items icons' reveal and flight.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/Prefab.h"
#include "Engine/Time.h"
#include "Gameplay/Location/UI/LocationCompletePopups.h"
#include "Gameplay/Location/UI/MissionEntries.h"
#include "UI/Doubles/ShippedUIFixture.h"

namespace LocationPopupEntriesTests {
namespace {

using Gameplay::Location::LocationQuestInfo;
using namespace Gameplay::Location::UI;

// Plays the shipped complete and incomplete popups in simulated time and checks which drawer each
// quest gets, when each animation step starts and when the buttons appear. Quests built by small
// helpers go into a view model, the fixture shows the view, and the tests look up the resulting
// entries by quest id. Timing tests register predicates on a timeline before stepping 50 ms
// frames, because a step that held before sampling began would be recorded late. Expected delays
// are sums of single pauses, compared with a tolerance of about two frames. The last two tests
// leave that path: one swaps the list's default template, the other drives a lone collect entry
// without a popup animation.
LocationQuestInfo Quest(const std::string& id, const std::string& kind, bool completed = false,
                        std::vector<std::string> items = {}) {
    LocationQuestInfo quest;
    quest.ID = id;
    // Sets all three flags on each quest, so quests from this helper differ just in id, kind,
    // completion and items.
    quest.IsVisible = quest.IsQuest = quest.IsMain = true;
    quest.Completed = completed;
    quest.ConditionType = kind;
    quest.ActorIds = std::move(items);
    return quest;
}

// Takes completed without a default, so each caller states it. The items travel in the quest's
// ActorIds, from which the collect entry is expected to build one icon per id.
LocationQuestInfo Collect(const std::string& id, bool completed, std::vector<std::string> items) {
    return Quest(id, CollectLocationItemsConditionType, completed, std::move(items));
}

// Records, per named probe, the game time at which it first held.
class Timeline {
public:
    // Probes must be added before the frames they are meant to observe. The predicate is kept and
    // called again on later samples, so whatever it captures has to outlive the last Sample call.
    void Probe(std::string name, std::function<bool()> holds) {
        _probes.emplace_back(std::move(name), holds);
    }
    // Keeps the first time a probe held and then stops asking it, so a trigger that is reset later
    // does not change the result. Times have frame resolution: a step is recorded at the end of
    // the frame in which it became visible, not at its exact moment.
    void Sample() {
        for (const auto& [name, holds] : _probes)
            if (!_first.contains(name) && holds()) _first[name] = Engine::Time::GameTime();
    }
    bool Seen(const std::string& name) const { return _first.contains(name); }
    // Throws std::out_of_range for a probe that never held, which is why the tests assert Seen for
    // their steps before comparing times.
    double At(const std::string& name) const { return _first.at(name); }

private:
    std::vector<std::pair<std::string, std::function<bool()>>> _probes;
    std::map<std::string, double> _first;
};

// Adds to the shipped UI fixture the calls that show either popup with a given mission list, the
// frame stepping with sampling, and short readers for animator parameters.
class LocationPopupEntriesTest : public UITests::ShippedUIFixture {
protected:
    // Passes nullptr for the model parts these tests do not use. The returned view is a plain
    // pointer that the caller does not own, and its entries are inspected after at least one
    // frame.
    LocationCompletePopupView* ShowComplete(std::vector<LocationQuestInfo> missions) {
        auto model = std::make_shared<LocationCompletePopupViewModel>("story", nullptr, nullptr,
                                                                      std::move(missions), nullptr, nullptr);
        return shipped->ui->ViewShow<LocationCompletePopupView, LocationCompletePopupViewModel>(
            LocationCompletePopupView::DefaultId, model);
    }
    LocationIncompletePopupView* ShowIncomplete(std::vector<LocationQuestInfo> missions) {
        auto model = std::make_shared<LocationIncompletePopupViewModel>(
            "story", nullptr, nullptr, std::move(missions), nullptr, "", "", "");
        return shipped->ui->ViewShow<LocationIncompletePopupView, LocationIncompletePopupViewModel>(
            LocationIncompletePopupView::DefaultId, model);
    }
    // Steps frames of 50 ms for seconds, sampling the timeline after each.
    void Run(Timeline& timeline, double seconds) {
        // The cast truncates, so a remainder shorter than a frame is dropped: 5.0 seconds gives
        // 100 frames, 3.5 gives 70.
        for (int i = 0; i < static_cast<int>(seconds / 0.05); ++i) {
            Frames(1, 0.05f);
            timeline.Sample();
        }
    }

    // Indexes the drawers by quest id so that tests need not depend on list order. Drawers of
    // another type and entries without a quest are left out, so a missing id shows up as a throw
    // from at(). Should two quests share an id, the later one in the list wins.
    static std::map<std::string, MissionEntry*> EntriesById(LocationIncompleteMissionsDrawer& missions) {
        std::map<std::string, MissionEntry*> entries;
        for (auto* drawer : missions.Items()) {
            auto* entry = dynamic_cast<MissionEntry*>(drawer);
            if (entry != nullptr && entry->Info()) entries[entry->Info()->ID] = entry;
        }
        return entries;
    }
    static bool Param(MissionEntry* entry, const char* name) { return entry->animator->GetBool(name); }
    static bool Param(MissionEntryCollectLocationItem* icon, const char* name) {
        return icon->animator->GetBool(name);
    }
};

TEST_F(LocationPopupEntriesTest, EachMissionIsDrawnByTheEntryOfItsConditionKind) {
    // The collectEntry flag tells whether the quest should get the collect-items drawer, and icons
    // how many item icons it should then hold.
    struct Case {
        const char* what;
        LocationQuestInfo quest;
        bool collectEntry;
        std::size_t icons;
    };
    auto sharedCollect = Quest("shared", "CompleteQuestsCondition");
    // The parent's own kind is not the collecting one; the entry is chosen by its missions. The
    // items of both are pooled, so one from the first and two from the second give three icons.
    sharedCollect.Missions = {Collect("shared.1", false, {"key"}),
                              Collect("shared.2", false, {"map", "coin"})};
    auto mixed = Quest("mixed", "CompleteQuestsCondition");
    // A single mission of another kind is enough to make the whole quest fall back to the plain
    // entry.
    mixed.Missions = {Collect("mixed.1", false, {"key"}), Quest("mixed.2", "KillEnemiesQuestCondition")};
    const std::vector<Case> cases = {
        {"collect-items condition", Collect("collect", false, {"key", "map"}), true, 2},
        {"another condition", Quest("kill", "KillEnemiesQuestCondition"), false, 0},
        {"no condition", Quest("none", ""), false, 0},
        {"missions that all collect", sharedCollect, true, 3},
        {"missions of mixed kinds", mixed, false, 0},
        {"a kind in other letters", Quest("lower", "collectlocationitemsquestcondition"), false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* view = ShowIncomplete({c.quest});
        Frames(1);
        const auto drawn = view->missions->Items();
        // Checked before indexing drawn[0]. As a fatal assertion it ends the whole test, so the
        // remaining cases would not run.
        ASSERT_EQ(drawn.size(), 1u);
        auto* entry = dynamic_cast<MissionEntry*>(drawn[0]);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->Info()->ID, c.quest.ID);
        auto* collect = dynamic_cast<CollectLocationItemsMissionEntryAnimated*>(entry);
        EXPECT_EQ(collect != nullptr, c.collectEntry);
        if (collect != nullptr) {
            // The item list is an optional, filled when the entry has drawn its quest, so it is
            // tested before being dereferenced.
            ASSERT_TRUE(collect->itemsToCollect.has_value());
            EXPECT_EQ(collect->itemsToCollect->size(), c.icons);
            for (const auto& item : *collect->itemsToCollect) EXPECT_NE(collect->Icon(item), nullptr) << item;
        }
        // A new popup each time: an entry object keeps the icons of its first quest.
        shipped->ui->ViewHide<LocationIncompletePopupView>(LocationIncompletePopupView::DefaultId);
        Frames(1);
        shipped->ui->ClearHiddenUI();
        Frames(1);
    }
}

TEST_F(LocationPopupEntriesTest, TheListHoldsOneEntryPerMissionWithTheCollectOnesFirst) {
    auto* view = ShowIncomplete({Quest("a", "KillEnemiesQuestCondition", true), Collect("b", false, {"key"}),
                                 Quest("c", "BiteVictimsQuestCondition")});
    Frames(1);
    std::vector<std::string> ids;
    for (auto* drawer : view->missions->Items())
        ids.push_back(dynamic_cast<MissionEntry&>(*drawer).Info()->ID);
    // Collect entries move to the front while the others keep their given order: a, b, c becomes
    // b, a, c.
    EXPECT_EQ(ids, (std::vector<std::string>{"b", "a", "c"}));
    const auto entries = EntriesById(*view->missions);
    // Without animation every entry starts in its open look, a completed quest's elements aside.
    for (const auto& [id, entry] : entries) EXPECT_FALSE(Param(entry, MissionEntry::IsCompletedBool)) << id;
    // The first complete and incomplete elements follow the quest's own completion even though the
    // animator flag is still false, so a shows its complete element and c its incomplete one.
    EXPECT_TRUE(entries.at("a")->completeElements[0]->ActiveSelf());
    EXPECT_FALSE(entries.at("a")->incompleteElements[0]->ActiveSelf());
    EXPECT_TRUE(entries.at("c")->incompleteElements[0]->ActiveSelf());
}

TEST_F(LocationPopupEntriesTest,
       TheCompletePopupAnimatesTheCompletedEntriesFirstThenLetsThemGoAndFliesTheItems) {
    auto* view =
        ShowComplete({Quest("a", "KillEnemiesQuestCondition", true), Collect("b", true, {"key", "map"}),
                      Quest("c", "BiteVictimsQuestCondition", false)});
    // Taken before the first frame, so the delays measured from it include that frame.
    const double shown = Engine::Time::GameTime();
    Frames(1);
    const auto entries = EntriesById(*view->missions);
    // Also guards the "out" probe below, which would hold at once for an empty map.
    ASSERT_EQ(entries.size(), 3u);
    auto* collect = dynamic_cast<CollectLocationItemsMissionEntryAnimated*>(entries.at("b"));
    ASSERT_NE(collect, nullptr);
    auto* key = collect->Icon("key");
    auto* map = collect->Icon("map");
    ASSERT_NE(key, nullptr);
    ASSERT_NE(map, nullptr);
    // Drawn in the completed look without animation.
    EXPECT_TRUE(Param(entries.at("c"), MissionEntry::IsCompletedBool));
    EXPECT_FALSE(Param(entries.at("a"), MissionEntry::UpdateProgressTrigger));
    // The icons are already marked as collected before their reveal; the reveal itself is the
    // separate ProcessCollected trigger that the timeline waits for.
    EXPECT_TRUE(Param(key, MissionEntryCollectLocationItem::IsCollectedBool));
    EXPECT_FALSE(view->buttonsGroup->IsVisible());

    Timeline timeline;
    // Builds a probe that captures the entry pointer by value. The same trigger is used for a and
    // c, although the quest of c is not completed, because this popup presents its whole list as
    // completed.
    const auto triggered = [](MissionEntry* entry) {
        return [entry] { return entry->animator->GetBool(MissionEntry::CompletedUpdateProgressTrigger); };
    };
    timeline.Probe("a", triggered(entries.at("a")));
    timeline.Probe("c", triggered(entries.at("c")));
    timeline.Probe("key revealed", [key] {
        return key->animator->GetBool(MissionEntryCollectLocationItem::ProcessCollectedTrigger);
    });
    timeline.Probe("map revealed", [map] {
        return map->animator->GetBool(MissionEntryCollectLocationItem::ProcessCollectedTrigger);
    });
    // Holds once the last entry has gone out, so its time is that of the slowest entry.
    timeline.Probe("out", [&entries] {
        for (const auto& [id, entry] : entries)
            if (!entry->animator->GetBool(MissionEntry::IsOutBool)) return false;
        return true;
    });
    // Accepts either direction, since it depends on where the layout puts the icon relative to the
    // target; the direction rule has its own test.
    timeline.Probe("key flies", [key] {
        return key->animator->GetBool(MissionEntryCollectLocationItem::MoveLeftTrigger) ||
               key->animator->GetBool(MissionEntryCollectLocationItem::MoveRightTrigger);
    });
    timeline.Probe("complete", [view] { return view->buttonsGroup->IsVisible(); });
    // The expected schedule after showing is roughly a at 0.95 s, key at 1.15 s, c at 1.65 s and
    // out at 2.85 s, which leaves about two seconds for the flight and completion.
    Run(timeline, 5.0);

    for (const char* step : {"a", "c", "key revealed", "map revealed", "out", "key flies", "complete"})
        ASSERT_TRUE(timeline.Seen(step)) << step;
    // The collect entry is first in the list, then the other completed one; the open one after a pause.
    EXPECT_NEAR(timeline.At("key revealed") - shown, 0.75 + 0.2 + 0.2, 0.11);
    EXPECT_NEAR(timeline.At("a") - shown, 0.75 + 0.2, 0.11);
    EXPECT_NEAR(timeline.At("c") - timeline.At("a"), 0.2 + 0.5, 0.11);
    EXPECT_LT(timeline.At("map revealed"), timeline.At("out"));
    EXPECT_NEAR(timeline.At("out") - timeline.At("c"), 0.2 + 1.0, 0.11);
    EXPECT_GE(timeline.At("key flies"), timeline.At("out"));
    // The popup completes only once every icon has reached the target.
    EXPECT_GE(timeline.At("complete") - timeline.At("key flies"), 0.5);
    // Read after the run, when the flights are over. Just x and y are compared; the depth of the
    // icons is not part of the check.
    const auto target = view->blueprintCollectTarget->Position();
    for (auto* icon : {key, map}) {
        const auto at = icon->GetTransform()->Position();
        EXPECT_NEAR(at.x, target.x, 1e-3);
        EXPECT_NEAR(at.y, target.y, 1e-3);
    }
    // The animator reference may be empty in the shipped popup, so the completion flag is required
    // just when one is assigned.
    EXPECT_TRUE(view->animator.Get() == nullptr ||
                view->animator->GetBool(LocationEventCompleteAnimation::IsCompleteBool));
}

TEST_F(LocationPopupEntriesTest, TheCompletePopupWithoutCollectEntriesCompletesAfterTheOutState) {
    auto* view = ShowComplete({Quest("a", "KillEnemiesQuestCondition", true)});
    Frames(1);
    // The map is a temporary, but the entry pointer copied out of it belongs to the view's list
    // and stays usable.
    auto* entry = EntriesById(*view->missions).at("a");
    Timeline timeline;
    timeline.Probe("out", [entry] { return entry->animator->GetBool(MissionEntry::IsOutBool); });
    timeline.Probe("complete", [view] { return view->buttonsGroup->IsVisible(); });
    Run(timeline, 3.5);
    ASSERT_TRUE(timeline.Seen("out"));
    ASSERT_TRUE(timeline.Seen("complete"));
    // With no icons to wait for, completion follows directly. The tolerance is smaller than the
    // 0.05 s step, so both must be seen in the same sample.
    EXPECT_NEAR(timeline.At("complete"), timeline.At("out"), 0.01);
}

TEST_F(LocationPopupEntriesTest, TheIncompletePopupPlaysEachEntryInItsOwnStateCompletedOnesFirst) {
    auto* view = ShowIncomplete({Quest("open", "KillEnemiesQuestCondition", false),
                                 Quest("done", "BiteVictimsQuestCondition", true),
                                 Collect("items", false, {"key", "map", "coin"})});
    const double shown = Engine::Time::GameTime();
    Frames(1);
    const auto entries = EntriesById(*view->missions);
    auto* collect = dynamic_cast<CollectLocationItemsMissionEntryAnimated*>(entries.at("items"));
    ASSERT_NE(collect, nullptr);
    // Marks map as collected although its quest is still open. It has to be installed before the
    // animation reaches the icons; the check that follows shows that installing it does not alter
    // their state by itself.
    collect->SetCollectedTest([](const std::string& item) { return item == "map"; });
    for (const char* item : {"key", "map", "coin"})
        EXPECT_FALSE(Param(collect->Icon(item), MissionEntryCollectLocationItem::IsCollectedBool)) << item;

    Timeline timeline;
    for (const char* id : {"open", "done"}) {
        auto* entry = entries.at(id);
        timeline.Probe(id, [entry] { return entry->animator->GetBool(MissionEntry::UpdateProgressTrigger); });
    }
    for (const char* item : {"key", "map", "coin"}) {
        auto* icon = collect->Icon(item);
        timeline.Probe(item, [icon] {
            return icon->animator->GetBool(MissionEntryCollectLocationItem::ProcessCollectedTrigger);
        });
    }
    timeline.Probe("buttons", [view] { return view->buttonsGroup->IsVisible(); });
    Run(timeline, 4.0);
    for (const char* step : {"open", "done", "key", "map", "coin", "buttons"})
        ASSERT_TRUE(timeline.Seen(step)) << step;

    // The completed entry first; the open ones (the collect entry is first of them) after a pause.
    EXPECT_NEAR(timeline.At("done") - shown, 0.5, 0.11);
    // The sum is the completed entry's own 0.2 s, the 0.5 s pause between the groups, and 0.2 s
    // for the collect entry that precedes this one. That puts open at about 1.4 s after showing.
    EXPECT_NEAR(timeline.At("open") - timeline.At("done"), 0.2 + 0.5 + 0.2, 0.11);
    EXPECT_TRUE(Param(entries.at("done"), MissionEntry::IsCompletedBool));
    EXPECT_TRUE(Param(entries.at("done"), MissionEntry::CompletedUpdateProgressTrigger));
    EXPECT_FALSE(Param(entries.at("open"), MissionEntry::IsCompletedBool)) << "an open mission stays open";
    EXPECT_FALSE(Param(entries.at("open"), MissionEntry::CompletedUpdateProgressTrigger));
    // The collected item first, a pause, then the others in list order, each after its own 200 ms.
    EXPECT_LT(timeline.At("map"), timeline.At("key"));
    EXPECT_NEAR(timeline.At("key") - timeline.At("map"), 0.5 + 0.2, 0.11);
    EXPECT_NEAR(timeline.At("coin") - timeline.At("key"), 0.2, 0.11);
    EXPECT_TRUE(Param(collect->Icon("map"), MissionEntryCollectLocationItem::IsCollectedBool));
    EXPECT_FALSE(Param(collect->Icon("key"), MissionEntryCollectLocationItem::IsCollectedBool));
    // An item that was not collected ends dimmed at 0.2 alpha, while the collected one is fully
    // opaque.
    EXPECT_NEAR(collect->Icon("key")->spriteGroup->Alpha(), 0.2f, 1e-6);
    EXPECT_NEAR(collect->Icon("map")->spriteGroup->Alpha(), 1.0f, 1e-6);
    // The last entry's 0.2 s and a closing pause of 0.5 s, so the buttons come at about 2.1 s
    // after showing.
    EXPECT_NEAR(timeline.At("buttons") - timeline.At("open"), 0.2 + 0.5, 0.11);
}

// A drawer of a quest that is not a mission entry.
class PlainQuestDrawer : public Core::UI::Drawers::UIDrawer<LocationQuestInfo> {
protected:
    // Draws nothing, because the test depends on the drawer's type and not on its look.
    void Draw(const std::shared_ptr<LocationQuestInfo>&) override {}
};

// Builder function handed to Prefab::Build. The object is a bare rect transform with the drawer
// component, just enough to serve as a list template.
Engine::GameObject* PlainQuestDrawerPrefab(Engine::Transform* parent) {
    auto* object = Engine::GameObject::Create<Engine::RectTransform>("PlainQuest", parent);
    object->AddComponent<PlainQuestDrawer>();
    return object;
}

TEST_F(LocationPopupEntriesTest, AnEntryThatIsNotAMissionEntryStopsTheAnimationAndTheButtonsStayHidden) {
    // The view is fetched before it is shown, because the template must be replaced before the
    // list creates its drawers.
    auto* view =
        shipped->ui->GetUiElement<LocationCompletePopupView>(LocationCompletePopupView::DefaultId, true);
    auto* plain = Engine::Prefab::Build(&PlainQuestDrawerPrefab, view->missions->GetTransform());
    plain->SetActive(false);
    // Replaces the default template alone. Collect quests still get their drawer from the pairs by
    // mission type, so the list ends up with one valid entry followed by one foreign drawer.
    view->missions->template_ = plain->GetComponent<PlainQuestDrawer>();
    ShowComplete({Quest("a", "KillEnemiesQuestCondition", true), Collect("b", true, {"key"})});
    Frames(1);
    ASSERT_EQ(view->missions->Items().size(), 2u);
    auto* collect = dynamic_cast<CollectLocationItemsMissionEntryAnimated*>(view->missions->Items()[0]);
    ASSERT_NE(collect, nullptr);
    // Five seconds of frames, the same span in which the popup with valid entries completes in the
    // earlier test, so hidden buttons here mean that it stopped and not that it is slow.
    Frames(100, 0.05f);
    bool reported = false;
    for (const auto& line : log->Lines(Engine::LogType::Error))
        reported = reported || line.find("One of the entries is not mission entry") != std::string::npos;
    EXPECT_TRUE(reported);
    EXPECT_FALSE(view->buttonsGroup->IsVisible());
    // The collect entry is valid and first in the list, yet it must not go out either: one foreign
    // drawer halts the sequence for the others too.
    EXPECT_FALSE(collect->animator->GetBool(MissionEntry::IsOutBool)) << "nothing animated past the failure";
}

TEST_F(LocationPopupEntriesTest, IconsFlyRightOnlyToATargetOnTheirRight) {
    // The shipped collect-items entry on its own, away from a popup's animation.
    auto* view =
        shipped->ui->GetUiElement<LocationCompletePopupView>(LocationCompletePopupView::DefaultId, true);
    // Guards the index that follows. That the first pair really is the collect-items one is
    // confirmed by the component check after instantiation.
    ASSERT_FALSE(view->missions->missionTypeDrawerPairs.empty());
    auto* templ = view->missions->missionTypeDrawerPairs[0].MissionEntryPrefab.Get();
    auto* root = Engine::GameObject::Create<Engine::RectTransform>("Root");
    auto* object = Engine::Instantiate(*templ->GetGameObject(), root->GetTransform());
    // The copy is activated explicitly, so the test does not depend on whether the template itself
    // is active.
    object->SetActive(true);
    auto* collect = object->GetComponent<CollectLocationItemsMissionEntryAnimated>();
    ASSERT_NE(collect, nullptr);
    // Binding comes before the icon lookup, because the icons are made from the bound quest's
    // items.
    collect->Bind(std::make_shared<LocationQuestInfo>(Collect("b", true, {"key"})));
    auto* icon = collect->Icon("key");
    ASSERT_NE(icon, nullptr);
    auto* target = static_cast<Engine::RectTransform*>(
        Engine::GameObject::Create<Engine::RectTransform>("Target", root->GetTransform())->GetTransform());
    struct Case {
        const char* what;
        Engine::Vector3 offset;
        const char* trigger;
    };
    // Covers both sides and the boundary: the right trigger needs a target with a strictly greater
    // x, so equal x, whether above the icon or exactly on it, counts as left.
    const Case cases[] = {{"to the right", {10, 0, 0}, MissionEntryCollectLocationItem::MoveRightTrigger},
                          {"to the left", {-10, 5, 0}, MissionEntryCollectLocationItem::MoveLeftTrigger},
                          {"straight above", {0, 10, 0}, MissionEntryCollectLocationItem::MoveLeftTrigger},
                          {"at the icon", {0, 0, 0}, MissionEntryCollectLocationItem::MoveLeftTrigger}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case left set, otherwise the check that the other trigger is
        // off would see the old flight.
        icon->animator->ResetTrigger(MissionEntryCollectLocationItem::MoveLeftTrigger);
        icon->animator->ResetTrigger(MissionEntryCollectLocationItem::MoveRightTrigger);
        // Read anew for each case because the previous flight moved the icon. The offsets are
        // therefore relative to where it now stands.
        const auto at = icon->GetTransform()->Position();
        target->SetPosition({at.x + c.offset.x, at.y + c.offset.y, at.z + c.offset.z});
        int collected = 0;
        auto subscription = collect->OnItemsCollected.Subscribe([&](auto&) { ++collected; });
        // Started without awaiting it; the frames stepped below carry the flight. The trigger is
        // checked before any of them, so it must be set by the call itself.
        collect->AnimateCollectItemsAsync(target).Forget();
        EXPECT_TRUE(icon->animator->GetBool(c.trigger));
        // Compares pointers, not text, which works because the case table took its values from
        // these same constants.
        const char* other = c.trigger == MissionEntryCollectLocationItem::MoveRightTrigger
                                ? MissionEntryCollectLocationItem::MoveLeftTrigger
                                : MissionEntryCollectLocationItem::MoveRightTrigger;
        EXPECT_FALSE(icon->animator->GetBool(other));
        // Eight frames are 0.4 s and four more make 0.6 s, so the event must fall between the two.
        // This holds for the zero-distance case as well: the flight's length does not shrink with
        // the distance.
        Frames(8, 0.05f);
        EXPECT_EQ(collected, 0) << "still flying";
        Frames(4, 0.05f);
        EXPECT_EQ(collected, 1);
        // Another half second shows that the event is not raised again after the icon has arrived.
        Frames(10, 0.05f);
        EXPECT_EQ(collected, 1) << "once per flight";
    }
}

}  // namespace
}  // namespace LocationPopupEntriesTests
