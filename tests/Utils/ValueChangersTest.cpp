/*
 * Preset lookup is checked on its own first, then through a handler that spreads the values over a
 * tree of recording fakes. The second test builds the tree, lets the handler gather the changers,
 * applies a preset and compares the colour each fake holds. The tree must be complete before the
 * gathering, and the gathering must come before ApplyValues.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/CapturingLogSink.h"
#include "Engine/GameObject.h"
#include "Engine/Runtime.h"
#include "Engine/Transform.h"
#include "Utils/ValueChangers/ColorChanger.h"
#include "Utils/ValueChangers/ColorsPresetHandler.h"
#include "Utils/ValueChangers/ValuePresetMapping.h"

using namespace Utils::ValueChangers;

namespace {

// Stands in for a target: keeps the colour it was given, starting from a default.
class RecordingChanger : public ColorChanger {
public:
    void SetColor(Engine::Color color) override { current = color; }
    void ToDefault() override { SetColor(initial); }
    Engine::Color initial{0.5f, 0.5f, 0.5f, 1.0f};
    // Relies on initial being declared first, as members are initialised in that order.
    Engine::Color current = initial;
};

const Engine::Color Gold(1.0f, 0.8f, 0.0f, 1.0f);
const Engine::Color Ruby(0.8f, 0.0f, 0.1f, 1.0f);
const Engine::Color Old(0.0f, 0.0f, 0.0f, 1.0f);

bool Same(Engine::Color a, Engine::Color b)
{
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

} // namespace

TEST(ColorsPresetTest, LaterConfigOfAnIdWinsAndMissingIdsAreLogged)
{
    Engine::CapturingLogSink log;
    // A lookup that stopped at the first frame entry would return black here instead of ruby.
    const ColorsPreset preset({{"frame", Old}, {"text_color", Gold}, {"frame", Ruby}});
    ASSERT_NE(preset.GetConfig("frame"), nullptr);
    EXPECT_TRUE(Same(preset.GetConfig("frame")->GetValue(), Ruby));
    EXPECT_TRUE(Same(preset.GetConfig("text_color")->GetValue(), Gold));
    // Has to precede the lookup of glow, which logs an error.
    EXPECT_EQ(log.Count(), 0u);
    EXPECT_EQ(preset.GetConfig("glow"), nullptr);
    EXPECT_EQ(log.Lines(Engine::LogType::Error), (std::vector<std::string>{"Config with id: 'glow' not found."}));
}

TEST(ColorsPresetHandlerTest, ColorsEveryChangerBelowAndSkipsUnknownIds)
{
    Engine::Runtime runtime;
    auto* root = Engine::GameObject::Create("RewardCard");
    auto* handler = root->AddComponent<ColorsPresetHandler>();
    auto* frame = root->AddComponent<RecordingChanger>();
    frame->SetId("frame");
    auto* label = Engine::GameObject::Create("Label", root->GetTransform());
    auto* text = label->AddComponent<RecordingChanger>();
    text->SetId("text_color");
    auto* hidden = Engine::GameObject::Create("Glow", root->GetTransform());
    auto* glow = hidden->AddComponent<RecordingChanger>();
    glow->SetId("glow");
    auto* shine = hidden->AddComponent<RecordingChanger>();
    // Same id as the root's changer, so a single config must colour both.
    shine->SetId("frame");
    hidden->SetActive(false);
    handler->FindColorChangers();
    // Reaching four requires the search to include the two changers on the inactive object.
    ASSERT_EQ(handler->ColorChangers().size(), 4u);
    EXPECT_EQ(handler->ColorChangers()[0], frame);
    EXPECT_EQ(handler->ColorChangers()[1], text);

    Engine::CapturingLogSink log;
    // Leaves glow out, which leads to the one error and one warning expected below.
    const ColorsPreset preset({{"frame", Ruby}, {"text_color", Gold}});
    handler->ApplyValues(preset);
    EXPECT_TRUE(Same(frame->current, Ruby));
    EXPECT_TRUE(Same(text->current, Gold));
    EXPECT_TRUE(Same(shine->current, Ruby)) << "inactive changers are coloured too, also after a missing id";
    EXPECT_TRUE(Same(glow->current, glow->initial));
    EXPECT_EQ(log.Lines(Engine::LogType::Error), (std::vector<std::string>{"Config with id: 'glow' not found."}));
    const auto warnings = log.Lines(Engine::LogType::Warning);
    // Stops the test if the list is empty, because warnings[0] would then be out of range.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("ColorsPresetHandler ApplyValues skipped changer 'glow'"), std::string::npos);

    frame->ToDefault();
    text->ToDefault();
    EXPECT_TRUE(Same(frame->current, frame->initial));
    EXPECT_TRUE(Same(text->current, text->initial));

    // A destroyed changer is skipped.
    Engine::Object::DestroyImmediate(label);
    // The handler's list was gathered before the label was destroyed and is not refreshed, so the
    // pass meets a changer that is gone.
    EXPECT_NO_THROW(handler->Test(preset));
}
