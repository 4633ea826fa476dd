#pragma once

// The player's level, title, power and name as lobby, HUD and profile widgets show them. Each follows one
// value of the player model while enabled; the level, title and power widgets can show a handed value
// instead (another vampire's, on the profile pages). Main thread.

#include <cstdint>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Lobby/StatsDrawers/ObservableDrawer.h"

namespace Gameplay::Lobby::StatsDrawers {

// The level as parameter "lvl" of its localized text, in Arabic or Roman digits.
class PlayerLevelDrawer : public ObservableDrawer<std::int32_t> {
public:
    enum class LevelNumberFormat : std::int32_t { Arabic = 0, Roman = 1 };

    static constexpr const char* LevelParameter = "lvl";

    Engine::Ref<Engine::Localize> textParams;
    LevelNumberFormat levelNumberFormat = LevelNumberFormat::Arabic;

    // Stops following the player's level and shows this one from now on.
    void DrawFixedLevel(std::int32_t level);
    bool IsDrawFixedLevel() const { return _drawFixedLevel; }

    // The level's text in the format (Roman: through NumbersUtils::ToRoman).
    static std::string LevelText(std::int32_t level, LevelNumberFormat format);

protected:
    ObservableSource<std::int32_t> Source() override;
    void DrawValue(const std::int32_t& level) override;
    bool IsFixed() const override { return _drawFixedLevel; }
    void DrawFixed() override { DrawValue(_fixedLevel); }

private:
    bool _drawFixedLevel = false;
    std::int32_t _fixedLevel = 0;
};

// The title of the player's level (the progression data's PlayerTitle term): localized, or in English
// written into the text; empty at level 1 with emptyOnLvl1.
class PlayerTitleDrawer : public ObservableDrawer<std::int32_t> {
public:
    static constexpr const char* EnglishLanguage = "English";

    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Localize> textLocalize;
    bool emptyOnLvl1 = false;
    bool inEnglish = false;

    void DrawFixedLevel(std::int32_t level);
    bool IsDrawFixedLevel() const { return _drawFixedLevel; }

protected:
    ObservableSource<std::int32_t> Source() override;
    void DrawValue(const std::int32_t& level) override;
    bool IsFixed() const override { return _drawFixedLevel; }
    void DrawFixed() override { DrawValue(_fixedLevel); }

private:
    void SetLocalizeEnabled(bool enabled);

    bool _drawFixedLevel = false;
    std::int32_t _fixedLevel = 0;
};

// The power level as parameter "power" of its localized text.
class PlayerPowerDrawer : public ObservableDrawer<std::uint32_t> {
public:
    static constexpr const char* PowerParameter = "power";

    Engine::Ref<Engine::Localize> textParams;

    // Stops following the player's power and shows this one from now on.
    void DrawFixedPower(std::uint32_t power);
    bool IsDrawFixedPower() const { return _drawFixedPower; }

protected:
    ObservableSource<std::uint32_t> Source() override;
    void DrawValue(const std::uint32_t& power) override;
    bool IsFixed() const override { return _drawFixedPower; }
    void DrawFixed() override { DrawValue(_fixedPower); }

private:
    bool _drawFixedPower = false;
    std::uint32_t _fixedPower = 0;
};

// The power level in a plain text through textFormat.
class PowerLevelDrawer : public ObservableDrawer<std::uint32_t> {
public:
    Engine::Ref<Engine::Text> text;
    std::string textFormat = "{0}";

protected:
    ObservableSource<std::uint32_t> Source() override;
    void DrawValue(const std::uint32_t& power) override;
};

// The player's name with the VIP mark (PlayerInfo::LocalizedName) in the text and in parameter "name",
// redrawn when the look's name changes.
class PlayerNameDrawer : public ObservableDrawer<std::string> {
public:
    static constexpr const char* NameParameter = "name";

    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Localize> textParams;

protected:
    ObservableSource<std::string> Source() override;
    void DrawValue(const std::string& name) override;
};

}  // namespace Gameplay::Lobby::StatsDrawers
