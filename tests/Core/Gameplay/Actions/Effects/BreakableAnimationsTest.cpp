/*
 * Plays the two breakable effects on a mesh renderer and reads back the shader values they write.
 * The values travel through a property block handed to the animation and are read from the
 * renderer, while the shared material must stay untouched. Frames are stepped in between to look
 * at the start, the middle, the end and a cancelled run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "Core/Doubles/EngineFixture.h"
#include "Core/Gameplay/Actions/Effects/Providers/BreakableAnimations.h"
#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Engine/MaterialPropertyBlock.h"
#include "Engine/Renderer.h"
#include "Engine/Shader.h"
#include "Engine/Time.h"

namespace CoreTests {
namespace {

using namespace Core::Gameplay::Actions::Effects::Providers;

class BreakableAnimationsTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        renderer = Engine::GameObject::Create("Vase")->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterial(material);
    }

    // Asks the renderer for its current block on each call. An empty result means the property was
    // never written, which is not the same as a written 0.
    std::optional<float> Written(int id) const {
        Engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        return block.TryGetFloat(id);
    }

    std::shared_ptr<Engine::Material> material = std::make_shared<Engine::Material>();
    Engine::MeshRenderer* renderer = nullptr;
};

TEST_F(BreakableAnimationsTest, SpreadRunsFromZeroToOneOrBackOnThePropertyBlockOnly) {
    struct Case {
        bool appearance;
        float finalValue;
    };
    // Without appearance the value climbs to 1; with it the value runs back down to 0.
    for (const Case c : {Case{false, 1.0f}, Case{true, 0.0f}}) {
        SCOPED_TRACE(c.appearance);
        BreakableSpreadAnimation spread;
        spread.duration = 1.0f;
        spread.appearance = c.appearance;
        Frames(1, 0.1f);
        auto task = spread.ProcessAnimation(renderer, std::make_shared<Engine::MaterialPropertyBlock>(), {});
        ASSERT_TRUE(Written(BreakableSpreadAnimation::SpreadPropertyHash()).has_value())
            << "written at the call";
        // 0.4 s of a 1 s run. The wide bounds on the value accept either direction and do not pin
        // the exact curve.
        Frames(4, 0.1f);
        const float middle = *Written(BreakableSpreadAnimation::SpreadPropertyHash());
        EXPECT_GT(middle, 0.2f);
        EXPECT_LT(middle, 0.8f);
        // Brings the total to 1.4 s, well past the duration, so the final value must be exact.
        Frames(10, 0.1f);
        ASSERT_TRUE(task.IsCompleted());
        EXPECT_FLOAT_EQ(*Written(BreakableSpreadAnimation::SpreadPropertyHash()), c.finalValue);
        EXPECT_FALSE(material->TryGetFloat(BreakableSpreadAnimation::SpreadPropertyHash()).has_value())
            << "the material is never written";
    }

    BreakableSpreadAnimation instant;
    instant.duration = 0.0f;
    auto task = instant.ProcessAnimation(renderer, std::make_shared<Engine::MaterialPropertyBlock>(), {});
    EXPECT_TRUE(task.IsCompleted()) << "no frame waited";
    EXPECT_FLOAT_EQ(*Written(BreakableSpreadAnimation::SpreadPropertyHash()), 1.0f);
}

TEST_F(BreakableAnimationsTest, VertexAnimationBreaksThenShrinksThePiecesAndStopsOnCancel) {
    BreakableVATAnimation vat;
    const double start = Engine::Time::GameTime();
    auto task = vat.ProcessAnimation(renderer, std::make_shared<Engine::MaterialPropertyBlock>(), {});
    while (!task.IsCompleted() && Engine::Time::GameTime() - start < 10.0) Frames(1, 0.05f);
    ASSERT_TRUE(task.IsCompleted());
    // The time covers both steps, breaking and shrinking, at their default lengths. The tolerance
    // leaves room for about one 0.05 s frame of overshoot in each.
    EXPECT_NEAR(Engine::Time::GameTime() - start, 4.0, 0.11);
    EXPECT_FLOAT_EQ(*Written(BreakableVATAnimation::VATProgressPropertyHash()), 1.0f)
        << "kept in the same block";
    EXPECT_FLOAT_EQ(*Written(BreakableVATAnimation::VATScalePropertyHash()), 0.0f);

    // A fresh renderer is needed: the first already carries a scale value, so it could not show
    // that none is written.
    auto* other = Engine::GameObject::Create("Urn")->AddComponent<Engine::MeshRenderer>();
    Tasks::CancellationTokenSource source;
    auto cancelled =
        vat.ProcessAnimation(other, std::make_shared<Engine::MaterialPropertyBlock>(), source.Token());
    // Half a second in, the breaking step is still running, so the cancel hits it before the scale
    // is touched.
    Frames(10, 0.05f);
    source.Cancel();
    // Gives the running step frames in which to notice the token; the task then ends after about
    // 0.6 s instead of 4.
    Frames(2, 0.05f);
    EXPECT_TRUE(cancelled.IsCompleted());
    Engine::MaterialPropertyBlock block;
    other->GetPropertyBlock(block);
    EXPECT_LT(*block.TryGetFloat(BreakableVATAnimation::VATProgressPropertyHash()), 1.0f)
        << "left where it was";
    EXPECT_FALSE(block.TryGetFloat(BreakableVATAnimation::VATScalePropertyHash()).has_value())
        << "the scale step writes nothing under a cancelled token";
}

}  // namespace
}  // namespace CoreTests
