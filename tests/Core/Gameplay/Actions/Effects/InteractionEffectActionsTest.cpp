/*
 * Drives PlayBreakAnimationAction and RestoreFullHealthAnimationAction through simulated frames
 * and checks what they leave behind on the renderers and on the message bus. The fixture builds a
 * vase with two child renderers that share one spread animation of half a second. A test sets
 * fields on the action, calls Execute and moves time on with Frames. Progress is read back from
 * the renderers' property blocks, while the returned task shows whether the interaction is still
 * being held up.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/App.h"
#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/Actions/Effects/InteractionEffectActions.h"
#include "Core/Gameplay/Actions/Effects/Providers/BreakableAnimations.h"
#include "Core/MessageSystem/IMessageListener.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/GameObject.h"
#include "Engine/MaterialPropertyBlock.h"
#include "Engine/Renderer.h"
#include "Gameplay/Location/UI/RestoreFullHealthAnimationMessage.h"

namespace CoreTests {
namespace {

using namespace Core::Gameplay::Actions::Effects;
using Core::Gameplay::InteractionSystem::InteractEventArgs;
using Gameplay::Location::UI::RestoreFullHealthAnimationMessage;

class HudListener final : public Core::MessageSystem::IMessageListener<RestoreFullHealthAnimationMessage> {
public:
    void OnMessage(const RestoreFullHealthAnimationMessage&) override { ++received; }
    int received = 0;
};

// A breakable vase of two pieces.
class InteractionEffectActionsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        vase = Engine::GameObject::Create("Vase");
        // The order matters: Top is created first and becomes pieces[0], which the validation test
        // expects to be the renderer found first below the vase.
        for (const char* name : {"Top", "Bottom"})
            pieces.push_back(
                Engine::GameObject::Create(name, vase->GetTransform())->AddComponent<Engine::MeshRenderer>());
        // Half a second is ten frames of 0.05 s. The tests step 5 and then 6 frames, 0.55 s in
        // all, so the end is passed by one frame and does not hang on rounding.
        spread->duration = 0.5f;
        action.breakableAnimationProvider = spread;
        action.meshRenderers = {pieces[0], pieces[1]};
    }

    // Reads the value through a block filled from the renderer. The result is empty if no spread
    // has been written yet, so the tests dereference it only after Execute has run on that piece.
    static std::optional<float> Spread(const Engine::Renderer* renderer) {
        Engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        return block.TryGetFloat(Providers::BreakableSpreadAnimation::SpreadPropertyHash());
    }

    Engine::GameObject* vase = nullptr;
    std::vector<Engine::MeshRenderer*> pieces;
    std::shared_ptr<Providers::BreakableSpreadAnimation> spread =
        std::make_shared<Providers::BreakableSpreadAnimation>();
    PlayBreakAnimationAction action;
};

TEST_F(InteractionEffectActionsTest, EveryPieceBreaksAtOnceAndTheActionWaitsForTheEnd) {
    auto run = action.Execute(InteractEventArgs(), {});
    Frames(5, 0.05f);
    EXPECT_FALSE(run.IsCompleted());
    // 5 x 0.05 s = 0.25 s is half of the duration. Both pieces must be near 0.5 together; if they
    // broke one after the other, the second would still be at its start.
    for (auto* piece : pieces) EXPECT_NEAR(*Spread(piece), 0.5f, 0.06f) << piece->GetGameObject()->Name();
    Frames(6, 0.05f);
    ASSERT_TRUE(run.IsCompleted());
    for (auto* piece : pieces) EXPECT_FLOAT_EQ(*Spread(piece), 1.0f);
}

TEST_F(InteractionEffectActionsTest, WithAsyncContinuationTheInteractionGoesOnWhileThePiecesFly) {
    action.asyncContinuation = true;
    auto run = action.Execute(InteractEventArgs(), {});
    // The task is done before any frame has passed, yet the frames below still move the pieces on,
    // so the animation does not depend on the caller waiting.
    EXPECT_TRUE(run.IsCompleted());
    Frames(5, 0.05f);
    EXPECT_LT(*Spread(pieces[1]), 1.0f);
    Frames(6, 0.05f);
    EXPECT_FLOAT_EQ(*Spread(pieces[0]), 1.0f);
    EXPECT_FLOAT_EQ(*Spread(pieces[1]), 1.0f);
}

TEST_F(InteractionEffectActionsTest, EachPieceGetsANewBlockAndACancelledTokenStopsThem) {
    Engine::MaterialPropertyBlock old;
    old.SetFloat(Providers::BreakableSpreadAnimation::SpreadPropertyHash(), 0.9f);
    // A second property under a key unrelated to the spread. If the action reused the renderer's
    // block, this entry would survive the run.
    old.SetFloat(42, 3.0f);
    pieces[0]->SetPropertyBlock(old);
    Tasks::CancellationTokenSource source;
    auto run = action.Execute(InteractEventArgs(), source.Token());
    Engine::MaterialPropertyBlock written;
    pieces[0]->GetPropertyBlock(written);
    EXPECT_FALSE(written.TryGetFloat(42).has_value()) << "a new block, not the renderer's old one";
    Frames(3, 0.05f);
    source.Cancel();
    Frames(2, 0.05f);
    ASSERT_TRUE(run.IsCompleted());
    // Three frames of 0.05 s make about 0.3 of the way. Without the cancel, the two further frames
    // would bring the value to about 0.5, so staying below that shows the piece has stopped.
    EXPECT_LT(*Spread(pieces[0]), 0.5f) << "stopped where it was";
}

TEST_F(InteractionEffectActionsTest, NoPiecesCompleteAtOnceAndPiecesWithoutAProviderFail) {
    action.meshRenderers.clear();
    // The provider is removed as well, which shows that it is not needed as long as the list of
    // pieces is empty.
    action.breakableAnimationProvider = nullptr;
    auto none = action.Execute(InteractEventArgs(), {});
    ASSERT_TRUE(none.IsCompleted());
    EXPECT_NO_THROW(std::move(none).Result());

    action.meshRenderers = {pieces[0]};
    auto unset = action.Execute(InteractEventArgs(), {});
    ASSERT_TRUE(unset.IsCompleted());
    // The failure is kept in the completed task and comes out when Result is read, not from the
    // Execute call.
    EXPECT_THROW(std::move(unset).Result(), Engine::MissingReferenceException);
}

TEST_F(InteractionEffectActionsTest, ValidationTakesTheFirstRendererBelowAndWantsAProvider) {
    PlayBreakAnimationAction fresh;
    fresh.Validate(vase);
    ASSERT_EQ(fresh.meshRenderers.size(), 1u);
    EXPECT_EQ(fresh.meshRenderers[0].Get(), pieces[0]);
    // The renderer was filled in by Validate itself, so the single error left is the one for the
    // unset provider.
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              (std::vector<std::string>{"[Vase] PlayBreakAnimationAction: Value is required"}));

    log->Clear();
    PlayBreakAnimationAction bare;
    bare.breakableAnimationProvider = spread;
    // The reverse case: the provider is set, but the object has no renderer below it to take.
    bare.Validate(Engine::GameObject::Create("Empty"));
    EXPECT_EQ(log->Lines(Engine::LogType::Error),
              (std::vector<std::string>{"[Empty] PlayBreakAnimationAction: Value is required"}));
}

TEST_F(InteractionEffectActionsTest, RestoreFullHealthAsksTheHudOnTheBus) {
    auto bus = std::make_shared<Core::MessageSystem::MessageBus>();
    HudListener hud;
    bus->Subscribe(&hud);
    Core::App::SetMessageBus(bus);
    RestoreFullHealthAnimationAction restore;
    auto run = restore.Execute(InteractEventArgs(), {});
    ASSERT_TRUE(run.IsCompleted());
    EXPECT_EQ(hud.received, 1);
    // The bus holds the address of a local listener and is also handed to App, so the listener has
    // to be taken off before it goes out of scope.
    bus->Unsubscribe(&hud);
}

}  // namespace
}  // namespace CoreTests
