#pragma once


namespace Gameplay::Taggable {

// Actor tags: 24 values from None (0) to LevelUp5 (23). The gameplay runtime names the others.
enum class TagNames : int { None = 0, LevelUp5 = 23 };

inline constexpr int TagNamesCount = 24;

}  // namespace Gameplay::Taggable
