/*
 * Shows the clan named by the player's look, either as a sprite or as a name. ObservableDrawer
 * takes the id from Source when the widget is enabled and hands each value to DrawValue, which
 * looks up the configuration and passes it to the concrete widget's DrawClan. The picture widgets
 * differ only in the sprite id they pick; the name widget drives a label and a localizer.
 */
#include "Gameplay/Lobby/StatsDrawers/ClanDrawers.h"

#include "Core/App.h"
#include "Gameplay/Customization/ClanConfig.h"
#include "Gameplay/Customization/CustomizationController.h"
#include "Gameplay/Customization/CustomizationInfo.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Items/View/ItemTooltip.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Services/Localization/ILocalizationService.h"

namespace Gameplay::Lobby::StatsDrawers {

ObservableSource<int> ClanDrawerBase::Source() {
    auto player = GameplayFlow::TryGameplayService<Player::PlayerInfo>();
    if (!player) return {};
    auto look = std::dynamic_pointer_cast<Customization::CustomizationInfo>(player->TryCustomizationInfo());
    if (!look) return {};
    // The observable belongs to the look, so the look goes along as owner and keeps the pointer
    // valid while the widget is bound.
    return {&look->ClanIdObservable, look};
}

void ClanDrawerBase::DrawValue(const int& clanId) {
    auto controller = GameplayFlow::TryGameplayService<Customization::CustomizationController>();
    // A missing controller is drawn like an unknown clan. The local holds the configuration only
    // for this call, so DrawClan must not keep the raw pointer.
    const auto clan = controller ? controller->ClanByID(clanId) : nullptr;
    DrawClan(clan.get());
}

void ClanImageDrawer::SetSprite(const std::string& spriteId) {
    auto sprite = Items::View::NamedSprite(spriteId);
    if (IsImage)
        if (auto* target = image.Get()) target->SetSprite(sprite);
    if (IsSpriteRenderer)
        if (auto* target = spriteRenderer.Get()) target->SetSprite(sprite);
}

void ClanImageDrawer::DrawClan(const Customization::ClanConfig* clan) {
    // An unknown clan shows no picture rather than the previous clan's.
    SetSprite(clan ? SpriteId(*clan) : std::string());
}

void ClanImageDrawer::OnDisable() {
    // Unbinding comes first, so a later clan change cannot put a sprite back after the clearing.
    ClanDrawerBase::OnDisable();
    SetSprite({});
}

const std::string& ClanCircleDrawer::SpriteId(const Customization::ClanConfig& clan) const {
    return clan.symbol;
}

const std::string& ClanIconDrawer::SpriteId(const Customization::ClanConfig& clan) const {
    return clan.icon;
}

void ClanNameDrawer::DrawClan(const Customization::ClanConfig* clan) {
    auto* localize = textLocalize.Get();
    if (clan == nullptr) {
        if (localize != nullptr) localize->SetEnabled(false);
        if (auto* label = text.Get()) label->SetText("");
        return;
    }
    if (inEnglish) {
        // The localizer stays off while the label holds directly written text; only the localized
        // branch below turns it on again.
        if (localize != nullptr) localize->SetEnabled(false);
        std::string english;
        // Without the service or a translation the label becomes empty rather than keeping the
        // former name.
        if (auto localization = ::Core::App::LocalizationService())
            english = localization->GetTranslation(clan->name, EnglishLanguage).value_or("");
        if (auto* label = text.Get()) label->SetText(english);
        return;
    }
    if (localize != nullptr) {
        localize->SetEnabled(true);
        localize->SetTerm(clan->name);
    }
}

}  // namespace Gameplay::Lobby::StatsDrawers
