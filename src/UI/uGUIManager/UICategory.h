#pragma once

#include <cstdint>
#include <string>

namespace UI::uGUIManager {

// The closing groups a view belongs to (flags); game events close groups of popups at once.
enum class UICategory : std::int32_t {
    None = 0,
    General = 1,
    CloseOnBattleStart = 2,
    CloseOnBuildFacility = 4,
    CloseOnTutorial = 8,
    CloseOnLeftRoom = 16,
    CloseOnUnions = 32,
    CloseOnBattleEnd = 64,
    CloseOnGoToInventory = 128,
    CloseOnOpenBooster = 256,
    CloseOnOpenPhrasesBook = 512,
    CloseOnSearchRoom = 1024,
    CloseOnEnterRoom = 2048,
};

constexpr UICategory operator|(UICategory a, UICategory b) {
    return static_cast<UICategory>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

struct UICategoryExtensions {
    static constexpr UICategory Add(UICategory thisCategory, UICategory categoryToAdd) {
        return thisCategory | categoryToAdd;
    }
};

// The member name of a single flag, else the names of the flags joined by ", " ("None" for 0, the number
// for bits that name no member).
std::string ToString(UICategory category);

// The HUD panels of the gameplay screens (flags).
enum class GamePanels : std::int32_t {
    None = 0,
    CharacterController = 1,
    InteractPanel = 2,
    NavigationPanel = 4,
    PlayerInfoPanel = 8,
    MissionsPanel = 16,
    RivuruvSensePanel = 32,
    ChatButtonPanel = 64,
    All = 127,
};

constexpr GamePanels operator|(GamePanels a, GamePanels b) {
    return static_cast<GamePanels>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr bool HasFlag(GamePanels value, GamePanels flag) {
    return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) ==
           static_cast<std::int32_t>(flag);
}

}  // namespace UI::uGUIManager
