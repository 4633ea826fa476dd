// The editor check of a location's battle positions.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/Fields/LocationBattlePositionContainer.h"
#include "Core/Gameplay/Fields/Values.h"
#include "Engine/GameObject.h"
#include "Engine/Transform.h"

namespace {

using Core::Gameplay::Fields::BattlePositionContainer;
using Core::Gameplay::Fields::LocationBattlePositionContainer;
using Engine::GameObject;

class BattlePositionValidationTest : public CoreTests::EngineFixture {};

// Each case fills a new container through its adders, then validates it. The call is expected to
// return true exactly when no error line is expected.
TEST_F(BattlePositionValidationTest, NoPositionsAMissingTransformOrOneOutsideTheLocationIsLogged) {
    using Add = std::function<void(LocationBattlePositionContainer&)>;
    // The returned adder keeps just the pointer to the name, so the name must outlive the table of
    // cases. The string literals passed below do.
    const auto inside = [](const char* name) -> Add {
        return [name](LocationBattlePositionContainer& c) {
            auto* node = GameObject::Create(name, c.GetTransform())->GetTransform();
            c.positions.push_back(std::make_shared<BattlePositionContainer>(node));
        };
    };
    // Created with no parent, so the transform is set but does not sit under the container.
    const Add outside = [](LocationBattlePositionContainer& c) {
        c.positions.push_back(std::make_shared<BattlePositionContainer>(
            GameObject::Create("BattlePosition_9")->GetTransform()));
    };
    // The entry exists but holds no transform, unlike `missing`, where the entry itself is null.
    // Both are expected to log the same line.
    const Add unset = [](LocationBattlePositionContainer& c) {
        c.positions.push_back(std::make_shared<BattlePositionContainer>());
    };
    const Add missing = [](LocationBattlePositionContainer& c) { c.positions.push_back(nullptr); };
    // Two levels down, Location then Arena then the position, so a check of the direct parent
    // alone would wrongly reject it.
    const Add deeper = [](LocationBattlePositionContainer& c) {
        auto* group = GameObject::Create("Arena", c.GetTransform())->GetTransform();
        c.positions.push_back(std::make_shared<BattlePositionContainer>(
            GameObject::Create("BattlePosition_3", group)->GetTransform()));
    };
    const std::string prefix = "LocationBattlePositionContainer ValidatePositions error: ";
    struct Case {
        const char* what;
        std::vector<Add> positions;
        std::vector<std::string> lines;
    };
    // The last case has two faults, an unset transform and then an outside one, but expects one
    // line: validation stops at the first.
    const std::vector<Case> cases{
        {"two inside", {inside("BattlePosition_0"), inside("BattlePosition_1")}, {}},
        {"one deeper inside", {deeper}, {}},
        {"none", {}, {prefix + "Value is required"}},
        {"one outside", {inside("BattlePosition_0"), outside}, {prefix + "Value must not be outside prefab"}},
        {"a transform unset", {unset, inside("BattlePosition_1")}, {prefix + "Value is required"}},
        {"an entry missing", {inside("BattlePosition_0"), missing}, {prefix + "Value is required"}},
        {"only the first fault", {unset, outside}, {prefix + "Value is required"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* container = GameObject::Create("Location")->AddComponent<LocationBattlePositionContainer>();
        for (const Add& add : c.positions) add(*container);
        // Drops whatever was logged while the objects were built, as the comparison below is with
        // the whole list of errors.
        log->Clear();
        EXPECT_EQ(container->ValidatePositions(), c.lines.empty());
        EXPECT_EQ(log->Lines(Engine::LogType::Error), c.lines);
        // Removed at once, so the next case does not run beside this container.
        GameObject::DestroyImmediate(container->GetGameObject());
    }
}

}  // namespace
