#pragma once

// The stat widgets as screens place them: each builder makes the widget's object under parent with its
// parts (texts, images, animator) laid out before it wakes, and returns the widget. A widget binds when its
// object is active in the hierarchy. Main thread.

#include <string>

namespace Engine {
class Transform;
}

namespace Gameplay::Lobby::StatsDrawers {

class ActivityEntryDrawer;
class AmuletProtectionDrawer;
class BalanceDrawer;
class ClanCircleDrawer;
class ClanIconDrawer;
class ClanNameDrawer;
class CounterAnimations;
class CurrencyDrawer;
class DebugAvatarDrawer;
class HpBarDrawer;
class HpCounter;
class HpProgressBar;
class PlayerAvatarDrawer;
class PlayerLevelDrawer;
class PlayerNameDrawer;
class PlayerPowerDrawer;
class PlayerTitleDrawer;
class PlayerVIPDrawer;
class PowerLevelDrawer;
class ProgressionStatDrawer;

struct StatsDrawersLayouts {
    // A localized text "{[lvl]}" / "{[power]}" / "{[name]}" with the widget on it.
    static PlayerLevelDrawer* PlayerLevel(Engine::Transform* parent, const std::string& name);
    static PlayerPowerDrawer* PlayerPower(Engine::Transform* parent, const std::string& name);
    static PlayerNameDrawer* PlayerName(Engine::Transform* parent, const std::string& name);
    static PlayerTitleDrawer* PlayerTitle(Engine::Transform* parent, const std::string& name);
    static PowerLevelDrawer* PowerLevel(Engine::Transform* parent, const std::string& name);
    static ActivityEntryDrawer* ActivityEntry(Engine::Transform* parent, const std::string& name);
    static CurrencyDrawer* Currency(Engine::Transform* parent, const std::string& name,
                                    const std::string& currencyId);
    static ProgressionStatDrawer* ProgressionStat(Engine::Transform* parent, const std::string& name);
    static ClanCircleDrawer* ClanCircle(Engine::Transform* parent, const std::string& name);
    static ClanIconDrawer* ClanIcon(Engine::Transform* parent, const std::string& name);
    static ClanNameDrawer* ClanName(Engine::Transform* parent, const std::string& name);
    // The groups "HasStatus", "StatusNone", "StatusOnyx", "StatusEmerald", "StatusRuby".
    static PlayerVIPDrawer* PlayerVIP(Engine::Transform* parent, const std::string& name);
    // The texts "Balance", "Rate" and "Total".
    static BalanceDrawer* Balance(Engine::Transform* parent, const std::string& name);
    // "DefaultPhoto" and the image "Photo".
    static PlayerAvatarDrawer* PlayerAvatar(Engine::Transform* parent, const std::string& name, bool big);
    static DebugAvatarDrawer* DebugAvatar(Engine::Transform* parent, const std::string& name);

    // A bar: "Text", "Fill", and the frame "Frame" (100 units high) with its marker "Top".
    static HpBarDrawer* HpBar(Engine::Transform* parent, const std::string& name);
    // "Current" and, with withMax, "Max" bars.
    static HpCounter* HpCounterWidget(Engine::Transform* parent, const std::string& name, bool withMax);
    // The animator ("State", "Healing"), the bar "Bar" moved by its transition, the background "Background".
    static HpProgressBar* HpProgress(Engine::Transform* parent, const std::string& name);
    // An animator with the damage trigger "Damage<type>" and the protection bool "Protection<type>" of
    // every impact type.
    static AmuletProtectionDrawer* AmuletProtection(Engine::Transform* parent, const std::string& name);
    // A text "Text" and an animator with "isShowingReward".
    static CounterAnimations* Counter(Engine::Transform* parent, const std::string& name);
};

}  // namespace Gameplay::Lobby::StatsDrawers
