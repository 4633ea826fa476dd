/*
 * Feeds the level, title, power and name widgets from the session's player and writes the values
 * into their texts. A widget's Source names the observable to follow, and its DrawValue puts one
 * value on screen, whether that came from the observable or was handed in as a fixed one. An empty
 * source means there is nothing to follow, as outside a session. Text and localizer references are
 * tested before use, so a widget may have only some of its parts.
 */
#include "Gameplay/Lobby/StatsDrawers/PlayerLevelDrawers.h"

#include <exception>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/Format.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Progression/ProgressionModuleConfig.h"
#include "Services/Localization/ILocalizationService.h"
#include "Utils/NumbersUtils.h"

namespace Gameplay::Lobby::StatsDrawers {

namespace {

std::shared_ptr<Player::PlayerInfo> Player() {
    return GameplayFlow::TryGameplayService<Player::PlayerInfo>();
}

ObservableSource<std::int32_t> PlayerLevel() {
    auto player = Player();
    if (!player) return {};
    return {&player->LevelObservable, player};
}

// The player's power level; none outside a session or before the power service exists.
ObservableSource<std::uint32_t> PlayerPower() {
    auto player = Player();
    if (!player) return {};
    try {
        // An exception from this call or the next ends as an empty source instead of leaving
        // Source.
        auto service = player->PowerService();
        return {&player->PowerLevel(), service};
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace

// ---- level ----

std::string PlayerLevelDrawer::LevelText(std::int32_t level, LevelNumberFormat format) {
    return format == LevelNumberFormat::Roman ? Utils::NumbersUtils::ToRoman(level)
                                              : Engine::Format("{0}", level);
}

ObservableSource<std::int32_t> PlayerLevelDrawer::Source() {
    return PlayerLevel();
}

void PlayerLevelDrawer::DrawValue(const std::int32_t& level) {
    if (auto* params = textParams.Get())
        params->SetParameterValue(LevelParameter, LevelText(level, levelNumberFormat));
}

// ---- title ----

ObservableSource<std::int32_t> PlayerTitleDrawer::Source() {
    return PlayerLevel();
}

void PlayerTitleDrawer::SetLocalizeEnabled(bool enabled) {
    if (auto* localize = textLocalize.Get()) localize->SetEnabled(enabled);
}

void PlayerTitleDrawer::DrawValue(const std::int32_t& level) {
    const Progression::ProgressionData* data = nullptr;
    // With emptyOnLvl1, level 1 skips the lookup and data stays null; level 2 is looked up as
    // usual.
    if (level != 1 || !emptyOnLvl1) {
        if (auto global = ::Core::App::GlobalConfig())
            if (auto progression = global->GetConfigOfType<Progression::ProgressionModuleConfig>())
                data = progression->GetProgressionData(level);
    }
    // Level 1 with emptyOnLvl1, and a level without a title, show nothing.
    if (data == nullptr) {
        // The localizer goes off before the label is written, so a term set for an earlier level
        // no longer drives the text.
        SetLocalizeEnabled(false);
        if (auto* label = text.Get()) label->SetText("");
        return;
    }
    if (inEnglish) {
        SetLocalizeEnabled(false);
        // Stays empty without a localization service or an English translation, which blanks the
        // label instead of keeping the previous title.
        std::string english;
        if (auto localization = ::Core::App::LocalizationService())
            english = localization->GetTranslation(data->PlayerTitle, EnglishLanguage).value_or("");
        if (auto* label = text.Get()) label->SetText(english);
        return;
    }
    // An earlier draw may have switched the localizer off, for example at an empty level 1 before
    // reaching level 2.
    SetLocalizeEnabled(true);
    if (auto* localize = textLocalize.Get()) localize->SetTerm(data->PlayerTitle);
}

// ---- power ----

ObservableSource<std::uint32_t> PlayerPowerDrawer::Source() {
    return PlayerPower();
}

void PlayerPowerDrawer::DrawValue(const std::uint32_t& power) {
    if (auto* params = textParams.Get())
        params->SetParameterValue(PowerParameter, Engine::Format("{0}", power));
}

ObservableSource<std::uint32_t> PowerLevelDrawer::Source() {
    return PlayerPower();
}

void PowerLevelDrawer::DrawValue(const std::uint32_t& power) {
    if (auto* label = text.Get()) label->SetText(Engine::Format(textFormat, power));
}

// ---- name ----

ObservableSource<std::string> PlayerNameDrawer::Source() {
    auto player = Player();
    if (!player || !player->TryCustomizationInfo()) return {};
    const auto& look = player->TryCustomizationInfo();
    return {&look->Name(), player};
}

// The observed name only triggers the redraw; the shown text is read afresh from the player, and
// is empty once the player is gone.
void PlayerNameDrawer::DrawValue(const std::string& /*name*/) {
    auto player = Player();
    const std::string shown = player ? player->LocalizedName() : std::string();
    if (auto* label = text.Get()) label->SetText(shown);
    if (auto* params = textParams.Get()) params->SetParameterValue(NameParameter, shown);
}

}  // namespace Gameplay::Lobby::StatsDrawers
