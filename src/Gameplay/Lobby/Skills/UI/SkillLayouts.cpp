#include "Gameplay/Lobby/Skills/UI/SkillLayouts.h"

#include "Engine/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/UI/Toggle.h"
#include "Gameplay/Lobby/Skills/UI/SkillPopups.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::Lobby::Skills::UI {

namespace {

using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::Under;

}  // namespace

void SkillLayouts::SkillRequired(SkillRequiredPopupView& view) {
    view.hasNoSkillStateObjects = {Child(Under(view), "HasNoSkill")};
    view.hasSkillStateObjects = {Child(Under(view), "HasSkill")};
    view.confirmButton = Button(Under(view), "ConfirmButton");
    view.showAgainToggle = ChildWith<Engine::Toggle>(Under(view), "DontShowAgain");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void SkillLayouts::SkillReward(SkillRewardPopupView& view) {
    view.skillNameText = ChildWith<Engine::Text>(Under(view), "SkillName");
    view.animator = view.GetGameObject()->AddComponent<Engine::Animator>();
    view.animator->AddParameter("isForceComplete", Engine::AnimatorControllerParameterType::Bool);
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void SkillLayouts::SkillsFAQ(SkillsFAQPopupView& view) {
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

}  // namespace Gameplay::Lobby::Skills::UI
