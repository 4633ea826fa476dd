#pragma once

// The editor data of the skill popups, laid out in code on their prefab objects before they wake (see
// UI/uGUIManager/ViewPrefabs). Main thread.

#include "Core/BuildFlavours/DeveloperCommands.h"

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
#if RV_DEVELOPER_COMMANDS
class SkillDebugDataPopupView;
#endif

struct SkillLayouts {
    // A skill's name where the battle presentation's skill card would be.
    static DeckSkillDrawer* SkillNameCard(Engine::Transform* parent);
    static void SkillRequired(SkillRequiredPopupView& view);
    static void SkillReward(SkillRewardPopupView& view);
    static void SkillsFAQ(SkillsFAQPopupView& view);
    static void SkillInfo(SkillInfoPopupView& view);
    static void SkillsDatabase(SkillsDatabasePopupView& view);
    static void SkillsMerge(SkillsMergePopupView& view);
#if RV_DEVELOPER_COMMANDS
    static void SkillDebugData(SkillDebugDataPopupView& view);
#endif
    // The lobby's skills button ("SkillsButton"), hidden until skills are unlocked.
    static OpenSkillsButton* SkillsButton(Engine::Transform* parent);
};

}  // namespace Gameplay::Lobby::Skills::UI
