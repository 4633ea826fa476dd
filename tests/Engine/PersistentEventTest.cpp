/*
 * Checks that an event runs its persistent listeners ahead of a runtime one and skips those
 * without a target or a method name. The listeners write to one shared list, so the list shows who
 * ran, with which argument and in what order. Clearing the listeners must then leave the bindings
 * in place.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/PersistentEvent.h"
#include "Engine/Runtime.h"

namespace {

class Door : public Engine::Component {};

TEST(PersistentEventTest, BoundListenersRunFirstAndOnlyWithATargetAndAMethod) {
    Engine::Runtime runtime;
    auto* door = Engine::GameObject::Create("Door")->AddComponent<Door>();
    auto* gone = Engine::GameObject::Create("Gone")->AddComponent<Door>();
    std::vector<std::string> calls;

    Engine::PersistentEvent<int> event;
    event.AddPersistentListener(door, "Open", [&](int v) { calls.push_back("open " + std::to_string(v)); });
    event.AddPersistentListener(door, "", [&](int) { calls.push_back("unnamed"); });
    event.AddPersistentListener(nullptr, "Open", [&](int) { calls.push_back("no target"); });
    event.AddPersistentListener(gone, "Open", [&](int) { calls.push_back("destroyed"); });
    event.AddPersistentListener(door, "Close", [&](int v) { calls.push_back("close " + std::to_string(v)); });
    const Engine::Action<int> runtimeListener(
        [&](int v) { calls.push_back("runtime " + std::to_string(v)); });
    event.AddListener(runtimeListener);
    // Destroyed after it was bound, so its listener has to be skipped when the event is invoked,
    // not when it is added.
    Engine::Object::DestroyImmediate(gone);

    event.Invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"open 7", "close 7", "runtime 7"}));

    // Listeners that are skipped still take a slot, so indexes follow the order of adding: 3 is
    // the destroyed one, 5 the first past the end.
    ASSERT_EQ(event.GetPersistentEventCount(), 5u);
    EXPECT_EQ(event.GetPersistentTarget(0), door);
    EXPECT_EQ(event.GetPersistentMethodName(0), "Open");
    EXPECT_EQ(event.GetPersistentTarget(3), nullptr) << "a destroyed target reads as missing";
    EXPECT_THROW((void)event.GetPersistentTarget(5), std::out_of_range);
    EXPECT_THROW((void)event.GetPersistentMethodName(5), std::out_of_range);

    calls.clear();
    event.RemoveAllListeners();
    EXPECT_EQ(event.ListenerCount(), 0u);
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"open 1", "close 1"})) << "bindings stay";
}

}  // namespace
