/*
 * Checks how a collection drawer turns a bound vector of cards into child drawers inside a
 * container, and how it reuses, releases and separates those children. The fixture wires the
 * container, the template and the two state objects while the list is inactive and then activates
 * it, so a test starts with an awake, unbound list. Tests change it through Bind, Redraw, Clear,
 * Add and Remove, and read the result from Items, PoolSize, the active flags and the log. A card's
 * name and its special flag trigger two failure paths: a throw while binding and a missing
 * template.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Engine/GameObject.h"
#include "Engine/Prefab.h"
#include "Engine/UI/RectTransform.h"

namespace CoreTests {
namespace {

using Core::UI::Drawers::DrawerTarget;
using Core::UI::Drawers::UICollectionDrawer;
using Core::UI::Drawers::UIDrawer;

struct Card {
    std::string name;
    bool special = false;
};
using Cards = std::vector<std::shared_ptr<Card>>;

class CardDrawer : public UIDrawer<Card> {
public:
    int draws = 0;

protected:
    // The throw leaves the hook before the child is drawn, so a broken card interrupts the list in
    // the middle of its work.
    void OnBind(const std::shared_ptr<Card>& card) override {
        if (card->name == "broken") throw std::runtime_error("broken card");
    }
    // A draw without a card is not counted, so draws tells how often a real card was shown.
    void Draw(const std::shared_ptr<Card>& card) override {
        if (card) ++draws;
    }
};

// Special cards have no template and fail to be placed.
class CardsDrawer final : public UICollectionDrawer {
public:
    // One pair of index and total for each creation call, in call order.
    std::vector<std::pair<int, int>> created;

protected:
    UIDrawer<>* TemplateForTarget(const DrawerTarget& target) override {
        // The pointer is tested before special is read. Returning null for a special card leaves
        // the list without a template for that element.
        if (auto card = target.As<Card>(); card && card->special) return nullptr;
        return UICollectionDrawer::TemplateForTarget(target);
    }
    void OnDrawerCreate(UIDrawer<>* /*drawer*/, int index, int total) override {
        created.emplace_back(index, total);
    }
};

class CollectionDrawerTest : public EngineFixture {
protected:
    // The object is inactive before the drawer is added, so the drawer wakes only at the last
    // line, with its template, container and state objects in place.
    void SetUp() override {
        EngineFixture::SetUp();
        auto* object = Engine::GameObject::Create<Engine::RectTransform>("list");
        object->SetActive(false);
        list = object->AddComponent<CardsDrawer>();
        list->container = Engine::GameObject::Create<Engine::RectTransform>("content", object->GetTransform())
                              ->GetTransform();
        auto* templ = Engine::Prefab::Build(
            [](Engine::Transform* parent) {
                auto* card = Engine::GameObject::Create<Engine::RectTransform>("card", parent);
                card->AddComponent<CardDrawer>();
                return card;
            },
            object->GetTransform());
        list->template_ = templ->GetComponent<CardDrawer>();
        list->localTemplate = true;
        has = Engine::GameObject::Create("has", object->GetTransform());
        empty = Engine::GameObject::Create("empty", object->GetTransform());
        list->hasItemsState = {has};
        list->emptyItemsState = {empty};
        object->SetActive(true);
    }

    // Call this before the first Bind. The divider template hangs under the list and not under the
    // container, so counts over the container's children do not include it; it is switched off by
    // hand.
    void WithDivider() {
        list->divider = Engine::Prefab::Build(
            [](Engine::Transform* parent) {
                return Engine::GameObject::Create<Engine::RectTransform>("divider", parent);
            },
            list->GetTransform());
        list->divider.Get()->SetActive(false);
    }

    // The vector is shared, so a test can append to the same list the drawer is bound to.
    static std::shared_ptr<Cards> Make(const std::vector<std::string>& names) {
        auto cards = std::make_shared<Cards>();
        for (const auto& name : names) cards->push_back(std::make_shared<Card>(Card{name}));
        return cards;
    }
    static std::shared_ptr<Card> CardOf(UIDrawer<>* drawer) { return drawer->Target().As<Card>(); }
    // Looks only at direct children of the container, in sibling order, and leaves out the
    // inactive ones, such as a spare divider.
    std::vector<Engine::GameObject*> ActiveChildren(const std::string& name) const {
        std::vector<Engine::GameObject*> out;
        auto* content = list->container.Get();
        for (std::size_t i = 0; i < content->ChildCount(); ++i) {
            auto* child = content->GetChild(i)->GetGameObject();
            if (child->ActiveSelf() && child->Name() == name) out.push_back(child);
        }
        return out;
    }

    CardsDrawer* list = nullptr;
    Engine::GameObject* has = nullptr;
    Engine::GameObject* empty = nullptr;
};

TEST_F(CollectionDrawerTest, ALocalTemplateIsHiddenAndTheListStartsEmpty) {
    EXPECT_FALSE(list->template_.Get()->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(has->ActiveSelf());
    EXPECT_TRUE(empty->ActiveSelf());
}

// The second list has two cards for three children. The first two children take x and y; the third
// is deactivated and loses its target but stays in the pool, so PoolSize is still 3.
TEST_F(CollectionDrawerTest, ASecondListReusesTheOldestChildrenAndReleasesTheRest) {
    list->Bind(Make({"a", "b", "c"}));
    const auto first = list->Items();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_TRUE(has->ActiveSelf());
    EXPECT_FALSE(empty->ActiveSelf());

    auto second = Make({"x", "y"});
    list->Bind(second);
    const auto items = list->Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], first[0]);
    EXPECT_EQ(items[1], first[1]);
    EXPECT_EQ(CardOf(items[0]), (*second)[0]);
    EXPECT_FALSE(first[2]->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(first[2]->Target());
    EXPECT_EQ(list->PoolSize(), 3u);
}

TEST_F(CollectionDrawerTest, ARedrawAfterAnAppendDrawsOnlyTheNewChild) {
    auto cards = Make({"a", "b"});
    list->Bind(cards);
    auto before = list->Items();
    // The bound vector grows in place, so Redraw has to find the difference itself. The first two
    // children keep their draw count of 1, and the new one is created as index 2 of a total of 3.
    cards->push_back(std::make_shared<Card>(Card{"c"}));
    list->Redraw();
    const auto items = list->Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], before[0]);
    EXPECT_EQ(items[1], before[1]);
    EXPECT_EQ(static_cast<CardDrawer*>(items[0])->draws, 1);
    EXPECT_EQ(static_cast<CardDrawer*>(items[2])->draws, 1);
    EXPECT_EQ(CardOf(items[2])->name, "c");
    EXPECT_EQ(list->created.back(), (std::pair<int, int>{2, 3}));
}

TEST_F(CollectionDrawerTest, DividersFollowEveryChildButTheLastAndAreReused) {
    WithDivider();
    list->Bind(Make({"a", "b", "c"}));
    auto* content = list->container.Get();
    std::vector<std::string> order;
    for (std::size_t i = 0; i < content->ChildCount(); ++i) {
        auto* child = content->GetChild(i)->GetGameObject();
        if (child->ActiveSelf()) order.push_back(child->Name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"card", "divider", "card", "divider", "card"}));
    list->Bind(Make({"d", "e", "f"}));
    std::size_t dividers = 0;
    for (std::size_t i = 0; i < content->ChildCount(); ++i)
        if (content->GetChild(i)->GetGameObject()->Name() == "divider") ++dividers;
    // Three cards show two dividers, but three dividers exist in the container. A second list of
    // the same length adds none.
    EXPECT_EQ(dividers, 3u);
    EXPECT_EQ(ActiveChildren("divider").size(), 2u);
}

TEST_F(CollectionDrawerTest, AnEmptyListShowsTheEmptyLookWithoutChildrenOrDividers) {
    WithDivider();
    list->Bind(Make({"a"}));
    // A list with one card is bound first, so that the empty list has a child to release.
    list->Bind(Make({}));
    EXPECT_TRUE(empty->ActiveSelf());
    EXPECT_FALSE(has->ActiveSelf());
    EXPECT_TRUE(ActiveChildren("card").empty());
    EXPECT_TRUE(ActiveChildren("divider").empty());
    EXPECT_TRUE(list->Items().empty());
}

TEST_F(CollectionDrawerTest, OnlyAPresentTargetThatIsNoListIsAnError) {
    list->Bind(Make({"a"}));
    list->Clear();
    EXPECT_TRUE(empty->ActiveSelf());
    EXPECT_EQ(log->Count(), 0u);
    // A string is a present target but not a list, so it is logged by its text, while the cleared
    // list above logged nothing.
    list->Bind(std::make_shared<std::string>("oops"));
    EXPECT_TRUE(log->Contains("oops is not IEnumerable<object>"));
    EXPECT_TRUE(empty->ActiveSelf());
}

TEST_F(CollectionDrawerTest, AMissingTemplateSkipsThatElementOnly) {
    auto cards = Make({"a", "b"});
    // The special card goes between a and b, so b proves that the drawer goes on after the gap:
    // three cards give two items and one error.
    cards->insert(cards->begin() + 1, std::make_shared<Card>(Card{"odd", true}));
    list->Bind(cards);
    EXPECT_EQ(list->Items().size(), 2u);
    EXPECT_EQ(log->Lines(Engine::LogType::Error).size(), 1u);
    // Searching backwards from position 0 can match only at the start, so a result of 0 means the
    // line begins with this word.
    EXPECT_EQ(log->Lines(Engine::LogType::Error).front().rfind("CreateDrawer", 0), 0u);
}

TEST_F(CollectionDrawerTest, RemoveFreesAChildThatTheNextAddTakesFirst) {
    list->Bind(Make({"a", "b"}));
    auto* removed = list->Items()[0];
    list->Remove(removed);
    EXPECT_FALSE(removed->GetGameObject()->ActiveSelf());
    EXPECT_EQ(list->Items().size(), 1u);
    // The index sets only the place among the siblings. Items keeps the order of placing, so the
    // child is first in the container and last in Items.
    auto* added = list->Add(std::make_shared<Card>(Card{"z"}), 0);
    EXPECT_EQ(added, removed);
    EXPECT_EQ(added->GetTransform()->GetSiblingIndex(), 0u);
    EXPECT_EQ(list->Items().back(), added);
    EXPECT_EQ(list->PoolSize(), 2u);
}

TEST_F(CollectionDrawerTest, AChildThatFailsToBindStopsTheDrawWhichIsLogged) {
    list->Bind(Make({"a", "b", "c"}));
    // The first child takes x, the second throws while binding "broken", and z is not reached.
    // Bind itself does not throw; the error goes to the log under the list's object name.
    list->Bind(Make({"x", "broken", "z"}));
    EXPECT_TRUE(log->Contains("list Draw catch exception broken card\n"));
    const auto items = list->Items();
    ASSERT_EQ(items.size(), 1u);  // placed before the failure; the release step did not run
    EXPECT_EQ(CardOf(items[0])->name, "x");
}

}  // namespace
}  // namespace CoreTests
