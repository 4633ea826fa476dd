#pragma once

// The editor data of the skill popups, laid out in code on their prefab objects before they wake (see
// UI/uGUIManager/ViewPrefabs). Main thread.

namespace Engine {
class Transform;
}

namespace Gameplay::Lobby::Skills::UI {

class DeckSkillDrawer;
class OpenSkillsButton;

class SkillRequiredPopupView;
class SkillRewardPopupView;
class SkillsFAQPopupView;
class SkillInfoPopupView;
class SkillsDatabasePopupView;
class SkillsMergePopupView;

struct SkillLayouts {
    // A skill's name where the battle presentation's skill card would be.
    static DeckSkillDrawer* SkillNameCard(Engine::Transform* parent);
    static void SkillRequired(SkillRequiredPopupView& view);
    static void SkillReward(SkillRewardPopupView& view);
    static void SkillsFAQ(SkillsFAQPopupView& view);
    static void SkillInfo(SkillInfoPopupView& view);
    static void SkillsDatabase(SkillsDatabasePopupView& view);
    static void SkillsMerge(SkillsMergePopupView& view);
    // The lobby's skills button ("SkillsButton"), hidden until skills are unlocked.
    static OpenSkillsButton* SkillsButton(Engine::Transform* parent);
};

}  // namespace Gameplay::Lobby::Skills::UI
