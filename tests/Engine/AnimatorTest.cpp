#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Animator.h"
#include "Engine/CapturingLogSink.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Runtime.h"

namespace {

using Engine::Animator;
using Engine::AnimatorControllerParameterType;

class Recorder : public Engine::StateMachineBehaviour {
public:
    Recorder(std::string tag, std::vector<std::string>& log) : _tag(std::move(tag)), _log(log) {}
    void OnStateEnter(Animator&, const Engine::AnimatorStateInfo& info, int) override {
        _log.push_back(_tag + " enter " + info.fullPath);
    }
    void OnStateExit(Animator&, const Engine::AnimatorStateInfo& info, int) override {
        _log.push_back(_tag + " exit " + info.fullPath);
    }
    void OnStateMachineEnter(Animator&, int) override { _log.push_back(_tag + " machine enter"); }
    void OnStateMachineExit(Animator&, int) override { _log.push_back(_tag + " machine exit"); }

private:
    std::string _tag;
    std::vector<std::string>& _log;
};

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        Engine::Debug::SetDefaultSinkEnabled(false);
        runtime = std::make_unique<Engine::Runtime>();
        log = std::make_unique<Engine::CapturingLogSink>();
        auto* go = Engine::GameObject::Create("Animated");
        go->SetActive(false);
        animator = go->AddComponent<Animator>();
    }
    ~AnimatorTest() override {
        runtime.reset();
        log.reset();
        Engine::Debug::SetDefaultSinkEnabled(true);
    }

    std::unique_ptr<Engine::Runtime> runtime;
    std::unique_ptr<Engine::CapturingLogSink> log;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, MissingOrMistypedParametersWarnAndChangeNothing) {
    animator->AddParameter("speed", AnimatorControllerParameterType::Float);
    animator->AddParameter("jump", AnimatorControllerParameterType::Trigger);
    EXPECT_THROW(animator->AddParameter("speed", AnimatorControllerParameterType::Int),
                 std::invalid_argument);

    animator->SetFloat(Animator::StringToHash("speed"), 2.5f);
    animator->SetInteger("speed", 4);
    animator->SetFloat("missing", 1.0f);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 2.5f);
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 2u);

    animator->SetTrigger("jump");
    EXPECT_TRUE(animator->GetBool("jump"));
    animator->ResetTrigger("jump");
    EXPECT_FALSE(animator->GetBool("jump"));
    EXPECT_FALSE(animator->GetBool("missing"));
    EXPECT_EQ(log->Count(Engine::LogType::Warning), 3u);
}

TEST_F(AnimatorTest, PlayRunsExitsInnermostFirstAndEntersOutermostFirst) {
    std::vector<std::string> calls;
    for (const char* path : {"Base Layer.Idle", "Base Layer.A.B.Run", "Base Layer.A.Walk", "Upper.Wave"})
        animator->AddState(path);
    animator->AddBehaviour<Recorder>("Base Layer.A", "A", calls);
    animator->AddBehaviour<Recorder>("Base Layer.A.B", "B", calls);
    animator->AddBehaviour<Recorder>("Base Layer.A.B.Run", "Run", calls);
    animator->AddBehaviour<Recorder>("Upper.Wave", "Wave", calls);
    EXPECT_THROW(animator->AddBehaviour<Recorder>("Base Layer.C", "C", calls), std::invalid_argument);

    animator->GetGameObject()->SetActive(true);  // each layer enters its first state
    EXPECT_EQ(calls, std::vector<std::string>{"Wave enter Upper.Wave"});
    EXPECT_EQ(animator->LayerCount(), 2);

    calls.clear();
    animator->Play("Run");
    EXPECT_EQ(calls,
              (std::vector<std::string>{"A machine enter", "B machine enter", "A enter Base Layer.A.B.Run",
                                        "B enter Base Layer.A.B.Run", "Run enter Base Layer.A.B.Run"}));
    calls.clear();
    animator->Play("Base Layer.A.Walk");
    EXPECT_EQ(calls, (std::vector<std::string>{"Run exit Base Layer.A.B.Run", "B exit Base Layer.A.B.Run",
                                               "A exit Base Layer.A.B.Run", "B machine exit",
                                               "A enter Base Layer.A.Walk"}));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Walk"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Base Layer.A.Walk"));

    calls.clear();
    animator->Play("Nowhere");
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(log->Contains(Engine::LogType::Warning, "Nowhere"));
    EXPECT_THROW(animator->Play("Idle", 5), std::out_of_range);
}

TEST_F(AnimatorTest, PlayFromInsideACallbackIsRefused) {
    struct Reentrant : Engine::StateMachineBehaviour {
        void OnStateEnter(Animator& a, const Engine::AnimatorStateInfo&, int) override { a.Play("Idle"); }
    };
    animator->AddState("Base Layer.Idle");
    animator->AddState("Base Layer.Jump");
    animator->AddBehaviour<Reentrant>("Base Layer.Jump");
    animator->GetGameObject()->SetActive(true);
    EXPECT_THROW(animator->Play("Jump"), std::logic_error);
    animator->Play("Idle");  // usable afterwards
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

}  // namespace
