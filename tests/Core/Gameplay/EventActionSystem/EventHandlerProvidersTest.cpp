/*
 * Looks at how an event handler is found from a game object and how calls are passed on to it. The
 * fixture builds a chain of three objects with a recording handler on each, so a provider that
 * searches the wrong place returns a recognisably wrong one. Providers remember what they found
 * until Clear is called. The repeater test applies the same rule to a character model that is
 * replaced while the game runs, where the creator's OnCreate event makes the repeater look again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Data/AssetsManager/AssetsManager.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/EventActionSystem/EventActionsHandler.h"
#include "Core/Gameplay/EventActionSystem/EventHandleRepeater.h"
#include "Core/Gameplay/EventActionSystem/EventHandlerProviders.h"
#include "Core/Gameplay/EventActionSystem/EventNames.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Gameplay/Customization/CharacterCreator.h"

namespace CoreTests {
namespace {

using namespace Core::Gameplay::EventActionSystem;

// A handler that counts the calls it gets.
class CountingHandler final : public MonoEventHandler {
public:
    Tasks::Task<bool> FireEventById(int hash) override { return Record("fire", hash); }
    Tasks::Task<bool> VFXById(int hash) override { return Record("vfx", hash); }
    Tasks::Task<bool> SFXById(int hash) override { return Record("sfx", hash); }
    Tasks::Task<bool> PlayAnimationById(int hash) override { return Record("anim", hash); }
    void OnAnimationStateEnter(int hash) override { calls.push_back(Engine::Format("enter {0}", hash)); }
    void OnAnimationStateExit(int hash) override { calls.push_back(Engine::Format("exit {0}", hash)); }
    std::vector<std::string> calls;

private:
    // Answers with a finished task holding true, so a caller that gets false knows that no handler
    // was reached.
    Tasks::Task<bool> Record(const char* what, int hash) {
        calls.push_back(Engine::Format("{0} {1}", what, hash));
        return Tasks::FromResult(true);
    }
};

class EventHandlerProvidersTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = Engine::GameObject::Create("Root");
        middle = Engine::GameObject::Create("Middle", root->GetTransform());
        leaf = Engine::GameObject::Create("Leaf", middle->GetTransform());
        onRoot = root->AddComponent<CountingHandler>();
        onMiddle = middle->AddComponent<CountingHandler>();
        onLeaf = leaf->AddComponent<CountingHandler>();
    }

public:
    // These are public because the test table takes pointers to them as members of this class. A
    // test body is a derived class, and C++ does not let it form such pointers to protected
    // members through the base class name.
    Engine::GameObject* root = nullptr;
    Engine::GameObject* middle = nullptr;
    Engine::GameObject* leaf = nullptr;
    CountingHandler* onRoot = nullptr;
    CountingHandler* onMiddle = nullptr;
    CountingHandler* onLeaf = nullptr;
};

TEST_F(EventHandlerProvidersTest, EachProviderSearchesItsOwnPlaceNeverTheTargetExceptTheTargetOne) {
    struct Case {
        const char* name;
        // Builds a new provider per row, so nothing remembered in one row can help the next.
        std::function<std::shared_ptr<IEventHandlerProvider>()> make;
        Engine::GameObject* EventHandlerProvidersTest::*target;
        CountingHandler* EventHandlerProvidersTest::*expected;
    };
    // Starting from middle, the child search must give leaf, the parent search root and the target
    // search middle itself. The reference row passes root and still expects leaf, since that
    // provider ignores the target.
    const std::vector<Case> cases{
        {"child", [] { return std::make_shared<ChildEventHandlerProvider>(); },
         &EventHandlerProvidersTest::middle, &EventHandlerProvidersTest::onLeaf},
        {"parent", [] { return std::make_shared<ParentEventHandlerProvider>(); },
         &EventHandlerProvidersTest::middle, &EventHandlerProvidersTest::onRoot},
        {"target", [] { return std::make_shared<TargetEventHandlerProvider>(); },
         &EventHandlerProvidersTest::middle, &EventHandlerProvidersTest::onMiddle},
        {"reference", [this] { return std::make_shared<MonoEventHandlerReference>(onLeaf); },
         &EventHandlerProvidersTest::root, &EventHandlerProvidersTest::onLeaf},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto provider = c.make();
        EXPECT_EQ(provider->GetHandler(this->*c.target), static_cast<IEventHandler*>(this->*c.expected));
        provider->Clear();
        // After Clear the searching providers find the same handler again. The reference has
        // nothing to search with, so clearing it loses the handler for good.
        EXPECT_EQ(
            provider->GetHandler(this->*c.target),
            std::string(c.name) == "reference" ? nullptr : static_cast<IEventHandler*>(this->*c.expected));
    }
    // The leaf carries a handler of its own, so null here shows that the child search leaves out
    // the object it starts from.
    EXPECT_EQ(ChildEventHandlerProvider().GetHandler(leaf), nullptr) << "nothing below the leaf";
}

TEST_F(EventHandlerProvidersTest, TheCacheHoldsUntilClearAndAGoneHandlerIsNotHandedOut) {
    ChildEventHandlerProvider provider;
    EXPECT_EQ(provider.GetHandler(middle), onLeaf);
    // The replacement is in place before the leaf is destroyed. A new search would therefore find
    // it, so the null below can come only from the remembered handler being gone.
    auto* other = Engine::GameObject::Create("Other", middle->GetTransform());
    auto* second = other->AddComponent<CountingHandler>();
    Engine::Object::DestroyImmediate(leaf);
    EXPECT_EQ(provider.GetHandler(middle), nullptr)
        << "still cached: no new search, but never a dead handler";
    provider.Clear();
    EXPECT_EQ(provider.GetHandler(middle), second);
}

TEST_F(EventHandlerProvidersTest, TheRepeaterForwardsToTheModelHandlerAndFollowsANewModel) {
    auto* creator = root->AddComponent<Gameplay::Customization::CharacterCreator>(
        std::make_shared<Core::Data::AssetsManager::AssetsManager>());
    auto* host = Engine::GameObject::Create("Host");
    auto* repeaterObject = Engine::GameObject::Create("Repeater", host->GetTransform());
    // The object is inactive while the repeater is added and set up, so m_creator is already
    // filled in when the object becomes active.
    repeaterObject->SetActive(false);
    auto* repeater = repeaterObject->AddComponent<EventHandleRepeater>();
    repeater->m_creator = creator;
    repeater->logEvents = true;
    repeaterObject->SetActive(true);

    // The model hangs below the repeater's object and outside the Root chain, so the fixture's own
    // three handlers stay out of this search.
    auto* firstModel = Engine::GameObject::Create("FirstModel", repeaterObject->GetTransform());
    auto* first = firstModel->AddComponent<CountingHandler>();
    auto fire = repeater->FireEventById(EventNames::HitHash);
    EXPECT_TRUE(std::move(fire).Result());
    repeater->OnAnimationStateEnter(5);
    // Called by name, but it arrives at the model's handler as a hash.
    repeater->VFX("Hit");
    EXPECT_EQ(first->calls,
              (std::vector<std::string>{Engine::Format("fire {0}", EventNames::HitHash), "enter 5",
                                        Engine::Format("vfx {0}", EventNames::HitHash)}));
    EXPECT_TRUE(log->Contains(Engine::LogType::Log,
                              Engine::Format("EventHandleRepeater FireEvent {0}", EventNames::HitHash)));
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "EventHandleRepeater OnAnimationStateEnter 5"));

    Engine::Object::DestroyImmediate(firstModel);
    auto* secondModel = Engine::GameObject::Create("SecondModel", repeaterObject->GetTransform());
    auto* second = secondModel->AddComponent<CountingHandler>();
    // The second model is already attached, yet the call must give false: the repeater still holds
    // on to the first one. The call is dropped, not kept for later, which is why "sfx 1" is
    // missing from the final list.
    auto none = repeater->SFXById(1);
    EXPECT_FALSE(std::move(none).Result()) << "the old model is gone and the cache holds until told";
    // Creating a model raises this event; raising it by hand makes the repeater forget the old
    // handler, so the next call searches again.
    creator->OnCreate.Invoke();
    auto sfx = repeater->SFXById(2);
    EXPECT_TRUE(std::move(sfx).Result());
    EXPECT_EQ(second->calls, (std::vector<std::string>{"sfx 2"}));
}

}  // namespace
}  // namespace CoreTests
