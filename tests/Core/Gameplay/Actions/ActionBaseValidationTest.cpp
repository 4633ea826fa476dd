/*
 * Checks the validation helpers of ActionBase, each in a plain form that returns an error text and
 * a console form that logs it. Cases lists values with the expected answer, and two tests run the
 * whole list: once for a normal action and once for a skipped one. The last test covers what a
 * base template may leave empty. SetUp validates the probe against the object "Chest" first, since
 * the scene object checks and the log lines refer to that object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/Actions/ActionBase.h"
#include "Engine/GameObject.h"
#include "Engine/PersistentEvent.h"
#include "Engine/Transform.h"

namespace CoreTests {
namespace {

// Opens the protected checks to the tests.
class ProbeAction final : public Core::Gameplay::Actions::ActionBase {
public:
    Tasks::Task<void> Execute(Engine::GameObject*, Tasks::CancellationToken) override { co_return; }
    using ActionBase::LogValidationResult;
    using ActionBase::ValidateArray;
    using ActionBase::ValidateArrayForConsole;
    using ActionBase::ValidateEditorEvent;
    using ActionBase::ValidateEditorEventForConsole;
    using ActionBase::ValidateFloat;
    using ActionBase::ValidateFloatForConsole;
    using ActionBase::ValidateInt;
    using ActionBase::ValidateIntForConsole;
    using ActionBase::ValidateReference;
    using ActionBase::ValidateReferenceForConsole;
    using ActionBase::ValidateSceneObject;
    using ActionBase::ValidateSceneObjectForConsole;
    using ActionBase::ValidateString;
    using ActionBase::ValidateStringForConsole;

protected:
    // Left empty, so that validating the probe in SetUp adds no checks or log lines of its own.
    void OnValidate(Engine::GameObject*) override {}
};

// One value given to both forms of a check. The two calls must pass the same value and options,
// because the test expects the same answer from both.
struct Check {
    const char* name;
    // Runs the plain form; the console form with the same value and options.
    std::function<bool(ProbeAction&, std::string&)> plain;
    std::function<bool(ProbeAction&)> console;
    bool valid;
    // When null, the wording is not fixed here; the console line is still compared with the text
    // the plain form gave.
    const char* message;
};

class ActionBaseValidationTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        root = Engine::GameObject::Create("Chest");
        // Lid lies below Chest and passes as part of it, while Elsewhere has no parent and counts
        // as outside.
        child = Engine::GameObject::Create("Lid", root->GetTransform());
        outside = Engine::GameObject::Create("Elsewhere");
        // Makes Chest the main object: it is the one refused in the "main object not allowed"
        // case, and its name opens each console line.
        probe.Validate(root);
    }

    // For text, the options allow an empty value and then spaces; for numbers and references there
    // is one that allows zero or null. For scene objects and events the first option is the
    // exemption for base templates. The second one permits the main object itself, or an event
    // without listeners.
    std::vector<Check> Cases() {
        // The lambdas take these vectors by value and pass the address of their own copy, so the
        // pointers are still good when the checks run after this function has returned. The
        // missing array has to name its type, as nullptr gives the template nothing to deduce it
        // from.
        std::vector<int> none;
        std::vector<int> some{1};
        return {
            {"empty text", [](ProbeAction& a, std::string& e) { return a.ValidateString("", e); },
             [](ProbeAction& a) { return a.ValidateStringForConsole(""); }, false, "Value is required"},
            {"empty text allowed",
             [](ProbeAction& a, std::string& e) { return a.ValidateString("", e, true); },
             [](ProbeAction& a) { return a.ValidateStringForConsole("", true); }, true, ""},
            {"text with a space", [](ProbeAction& a, std::string& e) { return a.ValidateString("a b", e); },
             [](ProbeAction& a) { return a.ValidateStringForConsole("a b"); }, false,
             "White spaces is not allowed"},
            {"space allowed",
             [](ProbeAction& a, std::string& e) { return a.ValidateString("a b", e, false, true); },
             [](ProbeAction& a) { return a.ValidateStringForConsole("a b", false, true); }, true, ""},
            {"int zero", [](ProbeAction& a, std::string& e) { return a.ValidateInt(0, e); },
             [](ProbeAction& a) { return a.ValidateIntForConsole(0); }, false, "Value must not be 0"},
            {"int zero allowed", [](ProbeAction& a, std::string& e) { return a.ValidateInt(0, e, true); },
             [](ProbeAction& a) { return a.ValidateIntForConsole(0, true); }, true, ""},
            {"float zero", [](ProbeAction& a, std::string& e) { return a.ValidateFloat(0.0f, e); },
             [](ProbeAction& a) { return a.ValidateFloatForConsole(0.0f); }, false, "Value must not be 0"},
            {"float set", [](ProbeAction& a, std::string& e) { return a.ValidateFloat(0.5f, e); },
             [](ProbeAction& a) { return a.ValidateFloatForConsole(0.5f); }, true, ""},
            {"empty array", [none](ProbeAction& a, std::string& e) { return a.ValidateArray(&none, e); },
             [none](ProbeAction& a) { return a.ValidateArrayForConsole(&none); }, false, "Value is required"},
            {"missing array",
             [](ProbeAction& a, std::string& e) { return a.ValidateArray<std::vector<int>>(nullptr, e); },
             [](ProbeAction& a) { return a.ValidateArrayForConsole<std::vector<int>>(nullptr); }, false,
             "Value is required"},
            {"array with an entry",
             [some](ProbeAction& a, std::string& e) { return a.ValidateArray(&some, e); },
             [some](ProbeAction& a) { return a.ValidateArrayForConsole(&some); }, true, ""},
            {"missing reference",
             [](ProbeAction& a, std::string& e) { return a.ValidateReference(nullptr, e); },
             [](ProbeAction& a) { return a.ValidateReferenceForConsole(nullptr); }, false,
             "Value is required"},
            {"missing reference allowed",
             [](ProbeAction& a, std::string& e) { return a.ValidateReference(nullptr, e, true); },
             [](ProbeAction& a) { return a.ValidateReferenceForConsole(nullptr, true); }, true, ""},
            {"child object",
             [this](ProbeAction& a, std::string& e) { return a.ValidateSceneObject(child, e); },
             [this](ProbeAction& a) { return a.ValidateSceneObjectForConsole(child); }, true, ""},
            {"missing object",
             [](ProbeAction& a, std::string& e) { return a.ValidateSceneObject(nullptr, e); },
             [](ProbeAction& a) { return a.ValidateSceneObjectForConsole(nullptr); }, false,
             "Value is required"},
            {"outside object",
             [this](ProbeAction& a, std::string& e) { return a.ValidateSceneObject(outside, e); },
             [this](ProbeAction& a) { return a.ValidateSceneObjectForConsole(outside); }, false,
             "Value must not be outside prefab"},
            {"main object not allowed",
             [this](ProbeAction& a, std::string& e) { return a.ValidateSceneObject(root, e, false, false); },
             [this](ProbeAction& a) { return a.ValidateSceneObjectForConsole(root, false, false); }, false,
             "Value must not be the same as main object"},
            {"event without listeners",
             [this](ProbeAction& a, std::string& e) { return a.ValidateEditorEvent(event, e); },
             [this](ProbeAction& a) { return a.ValidateEditorEventForConsole(event); }, false, nullptr},
            {"event without listeners allowed",
             [this](ProbeAction& a, std::string& e) { return a.ValidateEditorEvent(event, e, false, true); },
             [this](ProbeAction& a) { return a.ValidateEditorEventForConsole(event, false, true); }, true,
             ""},
        };
    }

    ProbeAction probe;
    // Gets no listeners in these tests, so it stands for an event left empty.
    Engine::PersistentEvent<> event;
    Engine::GameObject* root = nullptr;
    Engine::GameObject* child = nullptr;
    Engine::GameObject* outside = nullptr;
};

TEST_F(ActionBaseValidationTest, EachCheckGivesTheFieldTextAndTheConsoleFormLogsItWithObjectAndClass) {
    for (const Check& c : Cases()) {
        SCOPED_TRACE(c.name);
        log->Clear();
        // Starts with old text to prove that a passing check empties the string and does not
        // merely leave it alone.
        std::string error = "stale";
        EXPECT_EQ(c.plain(probe, error), c.valid);
        if (c.message) EXPECT_EQ(error, c.message);
        if (c.valid) EXPECT_EQ(error, "");
        EXPECT_EQ(log->Count(), 0u) << "the plain form only answers";

        EXPECT_EQ(c.console(probe), c.valid);
        const auto errors = log->Lines(Engine::LogType::Error);
        if (c.valid) {
            EXPECT_TRUE(errors.empty());
        } else {
            // Stops the test before errors[0] is read from an empty list.
            ASSERT_EQ(errors.size(), 1u);
            // The console line is the plain text behind the names of object and class: for an int
            // of zero it is "[Chest] ProbeAction: Value must not be 0".
            EXPECT_EQ(errors[0], "[Chest] ProbeAction: " + error);
        }
    }
}

TEST_F(ActionBaseValidationTest, ASkippedActionPassesEveryCheckSilently) {
    // With the skip flag set, the values that fail above must pass too, in both forms: an int of
    // zero gives true and an empty error.
    probe.m_skip = true;
    for (const Check& c : Cases()) {
        SCOPED_TRACE(c.name);
        std::string error = "stale";
        EXPECT_TRUE(c.plain(probe, error));
        EXPECT_EQ(error, "");
        EXPECT_TRUE(c.console(probe));
    }
    // The log is not cleared inside the loop, so this one count covers the console forms of all
    // the cases.
    EXPECT_EQ(log->Count(), 0u);
}

TEST_F(ActionBaseValidationTest, ABaseTemplateMayLeaveExemptReferencesEmpty) {
    auto* base = Engine::GameObject::Create("Chest_Base");
    // Validating against another object replaces Chest as the main object, as the name in the log
    // line below shows.
    probe.Validate(base);
    std::string error;
    // The third argument marks the reference as exempt for base templates. With it a null object
    // passes, and without it the same null is refused on the next line.
    EXPECT_TRUE(probe.ValidateSceneObject(nullptr, error, true));
    EXPECT_FALSE(probe.ValidateSceneObject(nullptr, error, false));
    EXPECT_TRUE(probe.ValidateEditorEvent(event, error, true));
    // Hands back the result it was given and logs the text because that result is false. This is
    // the only error line expected, so the plain checks above must have logged none.
    EXPECT_FALSE(probe.LogValidationResult(false, "Broken"));
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              (std::vector<std::string>{"[Chest_Base] ProbeAction: Broken"}));
}

}  // namespace
}  // namespace CoreTests
