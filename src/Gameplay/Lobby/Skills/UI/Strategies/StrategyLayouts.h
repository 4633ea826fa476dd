#pragma once

// The editor data of the deck screens, laid out in code on their prefab objects before they wake (see
// UI/uGUIManager/ViewPrefabs). Main thread.

namespace Gameplay::Lobby::Skills::UI::Strategies {

class SelectStrategyPopupView;
class SkillsPopupView;
class StrategiesPopupView;

struct StrategyLayouts {
    static void SelectStrategy(SelectStrategyPopupView& view);
    static void SkillsPopup(SkillsPopupView& view);
    static void StrategiesPopup(StrategiesPopupView& view);
};

}  // namespace Gameplay::Lobby::Skills::UI::Strategies
