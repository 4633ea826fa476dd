/*
 * Tests the static registry of objects that want a callback at the start-up reset. Small recording
 * objects write their names into a list owned by the fixture, so one comparison shows who was
 * called, how often and in which order. A reset calls the registered objects and empties the
 * registry, which is why the fixture can use the same call to start clean.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Interfaces/IRuntimeInitializable.h"
#include "Core/RuntimeInitialization/RuntimeInitialization.h"

namespace CoreTests {
namespace {

class Resettable final : public Core::Interfaces::IRuntimeInitializable {
public:
    // Keeps a reference to the list, so the list must outlive the object. The fixture's member
    // does.
    Resettable(std::vector<std::string>& order, std::string name) : _order(order), _name(std::move(name)) {}
    void OnRuntimeInitialization() override {
        _order.push_back(_name);
        // The name is recorded before the hook runs, so it appears ahead of anything the hook sets
        // off. Calling an empty std::function would throw, hence the check.
        if (onReset) onReset();
    }
    void OnEnteredPlayMode() override { _order.push_back("entered " + _name); }
    void OnExitingPlayMode() override { _order.push_back("exiting " + _name); }

    std::function<void()> onReset;

private:
    std::vector<std::string>& _order;
    std::string _name;
};

class RuntimeInitializationTest : public ::testing::Test {
protected:
    void SetUp() override { RuntimeInitialization::Initialize_SubsystemRegistration(); }
    // The registry keeps plain pointers to objects local to the test bodies. Each test must
    // therefore leave it empty before it returns, or this reset would call objects that no longer
    // exist.
    void TearDown() override { RuntimeInitialization::Initialize_SubsystemRegistration(); }
    std::vector<std::string> order;
};

TEST_F(RuntimeInitializationTest, RegisteringTwiceKeepsOneEntryAndNullIsIgnored) {
    Resettable a(order, "a");
    RuntimeInitialization::Register(&a);
    RuntimeInitialization::Register(&a);
    RuntimeInitialization::Register(nullptr);
    EXPECT_EQ(RuntimeInitialization::Count(), 1u);

    RuntimeInitialization::Initialize_SubsystemRegistration();
    EXPECT_EQ(order, std::vector<std::string>{"a"});
}

TEST_F(RuntimeInitializationTest, UnregisterRemovesOnlyARegisteredObject) {
    Resettable a(order, "a");
    Resettable b(order, "b");
    RuntimeInitialization::Register(&a);
    // b was never registered, so removing it must leave the entry of a alone and the count at 1.
    RuntimeInitialization::Unregister(&b);
    EXPECT_EQ(RuntimeInitialization::Count(), 1u);
    RuntimeInitialization::Unregister(&a);
    EXPECT_EQ(RuntimeInitialization::Count(), 0u);
    RuntimeInitialization::Initialize_SubsystemRegistration();
    EXPECT_TRUE(order.empty());
}

TEST_F(RuntimeInitializationTest, ResetRunsInRegistrationOrderOnceAndEmptiesTheRegistry) {
    Resettable a(order, "a");
    Resettable b(order, "b");
    Resettable c(order, "c");
    // Registered as b, a, c, an order that matches neither construction nor the alphabet, so the
    // result can only stem from registration.
    RuntimeInitialization::Register(&b);
    RuntimeInitialization::Register(&a);
    RuntimeInitialization::Register(&c);

    RuntimeInitialization::Initialize_SubsystemRegistration();
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(RuntimeInitialization::Count(), 0u);

    // The first reset emptied the registry, so this one calls nobody and the list stays at three
    // names.
    RuntimeInitialization::Initialize_SubsystemRegistration();
    EXPECT_EQ(order.size(), 3u);
}

TEST_F(RuntimeInitializationTest, AnObjectThatLeavesTheRegistryDuringAResetIsNotReset) {
    Resettable a(order, "a");
    // Held by pointer so that it can be destroyed in the middle of the reset.
    auto b = std::make_unique<Resettable>(order, "b");
    Resettable c(order, "c");
    RuntimeInitialization::Register(&a);
    RuntimeInitialization::Register(b.get());
    RuntimeInitialization::Register(&c);
    // a's reset destroys b, which unregisters itself as cross-scene singletons do.
    a.onReset = [&] {
        // Unregistering comes first, while the pointer is still valid.
        RuntimeInitialization::Unregister(b.get());
        b.reset();
    };
    // The reset has to notice a removal made by a callback. Working through a plain copy of the
    // list would call the destroyed b, and a careless index could skip c.
    RuntimeInitialization::Initialize_SubsystemRegistration();
    EXPECT_EQ(order, (std::vector<std::string>{"a", "c"}));
    EXPECT_EQ(RuntimeInitialization::Count(), 0u);
}

}  // namespace
}  // namespace CoreTests
