/*
 * Checks when the sense effect shows and hides its objects as the sense changes state, pauses and
 * resumes. Make wires the component to a scripted sense and a manual transition. Tests then change
 * the sense, look at the transition's visibility at once, and call Finish to reach what happens
 * once the animation has ended. Visibility and the object's active flag are therefore separate
 * steps in each check.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "Core/Doubles/EngineFixture.h"
#include "Engine/GameObject.h"
#include "Gameplay/RivuruvSense/RivuruvSenseFX.h"
#include "Gameplay/RivuruvSense/SenseDoubles.h"
#include "UI/Doubles/ManualTransition.h"

namespace SenseTests {
namespace {

using Gameplay::RivuruvSense::RivuruvSenseFX;
using Gameplay::RivuruvSense::SenseState;

class RivuruvSenseFXTest : public CoreTests::EngineFixture {
protected:
    RivuruvSenseFX* Make(bool deactivateAfterShow) {
        auto* object = Engine::GameObject::Create("SenseFX");
        // Kept inactive until the objects, transition and manager are assigned; activating it
        // earlier would enable the component before it has what it needs.
        object->SetActive(false);
        fx = object->AddComponent<RivuruvSenseFX>();
        effect = Engine::GameObject::Create("Glow", object->GetTransform());
        fx->_activeObjects.push_back(effect);
        transition = object->AddComponent<UITests::ManualTransition>();
        fx->_transition = transition;
        fx->_deactivateAfterShow = deactivateAfterShow;
        fx->rivuruvSenseManager = sense;
        object->SetActive(true);
        return fx;
    }

    std::shared_ptr<ScriptedSense> sense = std::make_shared<ScriptedSense>();
    RivuruvSenseFX* fx = nullptr;
    Engine::GameObject* effect = nullptr;
    UITests::ManualTransition* transition = nullptr;
};

TEST_F(RivuruvSenseFXTest, TheEffectShowsWhileSwitchingOnAndHidesWhenOffOrPaused) {
    Make(false);
    EXPECT_FALSE(transition->IsVisible());  // enabled while off: hidden at once
    transition->Finish();
    EXPECT_FALSE(effect->ActiveSelf());

    sense->Set(SenseState::OnActivation);
    EXPECT_TRUE(effect->ActiveSelf());
    EXPECT_TRUE(transition->IsVisible());
    transition->Finish();
    // With deactivateAfterShow false, the end of the show leaves the object on. The one-shot test
    // below expects the opposite.
    EXPECT_TRUE(effect->ActiveSelf());
    sense->Set(SenseState::Active);
    EXPECT_TRUE(transition->IsVisible());

    sense->SetPaused(true);
    EXPECT_FALSE(transition->IsVisible());
    // The object goes off when the hide has finished, so the transition can still be seen playing.
    transition->Finish();
    EXPECT_FALSE(effect->ActiveSelf());
    sense->Set(SenseState::OnDeActivation);  // ignored while paused
    sense->SetPaused(false);
    EXPECT_FALSE(transition->IsVisible());  // switching off: a resume does not show it again

    // Assigned directly instead of through Set; the effect picks the new state up at the resume
    // below.
    sense->state = SenseState::Active;
    sense->SetPaused(false);
    sense->SetPaused(true);
    sense->SetPaused(false);
    EXPECT_TRUE(transition->IsVisible());
    sense->Set(SenseState::OnDeActivation);
    EXPECT_FALSE(transition->IsVisible());
    transition->Finish();
    EXPECT_FALSE(effect->ActiveSelf());
}

TEST_F(RivuruvSenseFXTest, AOneShotFlashSwitchesItsObjectsOffOnceShownAndIgnoresPauses) {
    Make(true);
    sense->Set(SenseState::OnActivation);
    EXPECT_TRUE(effect->ActiveSelf());
    transition->Finish();
    EXPECT_FALSE(effect->ActiveSelf());
    sense->Set(SenseState::Active);
    sense->SetPaused(true);
    // A one-shot effect leaves its transition as it was on a pause, and later on switching off
    // too.
    EXPECT_TRUE(transition->IsVisible());
    sense->SetPaused(false);
    sense->Set(SenseState::OnDeActivation);
    EXPECT_TRUE(transition->IsVisible());
}

TEST_F(RivuruvSenseFXTest, AnUnknownStateIsAnError) {
    Make(false);
    try {
        fx->OnChangeState(static_cast<SenseState>(7));
        // Reached when nothing was thrown. An exception of another type passes the handler and
        // fails the test as well.
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Unknown sense state: 7");
    }
}

TEST_F(RivuruvSenseFXTest, ADisabledEffectNoLongerFollowsTheSense) {
    Make(false);
    // Ends the initial hide first, so the inactive object after the next change shows that the
    // state was not followed.
    transition->Finish();
    ASSERT_FALSE(effect->ActiveSelf());
    fx->SetEnabled(false);
    sense->Set(SenseState::OnActivation);
    EXPECT_FALSE(effect->ActiveSelf());
    fx->SetEnabled(true);  // applies the current state
    EXPECT_TRUE(effect->ActiveSelf());
}

}  // namespace
}  // namespace SenseTests
