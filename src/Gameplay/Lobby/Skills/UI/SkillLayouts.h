#pragma once

// The editor data of the skill popups, laid out in code on their prefab objects before they wake (see
// UI/uGUIManager/ViewPrefabs). Main thread.

namespace Gameplay::Lobby::Skills::UI {

class SkillRequiredPopupView;
class SkillRewardPopupView;
class SkillsFAQPopupView;
class SkillInfoPopupView;
class SkillsDatabasePopupView;

struct SkillLayouts {
    static void SkillRequired(SkillRequiredPopupView& view);
    static void SkillReward(SkillRewardPopupView& view);
    static void SkillsFAQ(SkillsFAQPopupView& view);
    static void SkillInfo(SkillInfoPopupView& view);
    static void SkillsDatabase(SkillsDatabasePopupView& view);
};

}  // namespace Gameplay::Lobby::Skills::UI
