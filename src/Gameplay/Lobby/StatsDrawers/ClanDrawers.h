#pragma once

// The player's clan as a picture (its symbol or its icon) or as its name, following the look's clan id
// while enabled (CustomizationController::ClanByID). Main thread.

#include <string>

#include "Engine/Ref.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Lobby/StatsDrawers/ObservableDrawer.h"

namespace Gameplay::Customization {
struct ClanConfig;
}

namespace Gameplay::Lobby::StatsDrawers {

// Source: the clan id of the player's look; nothing when the clan is unknown.
class ClanDrawerBase : public ObservableDrawer<int> {
protected:
    ObservableSource<int> Source() override;
    void DrawValue(const int& clanId) override;
    // The clan's configuration, or nullptr when the customization does not know the id.
    virtual void DrawClan(const Customization::ClanConfig* clan) = 0;
};

// A sprite of the clan on an image and/or a scene sprite; both cleared when disabled.
class ClanImageDrawer : public ClanDrawerBase {
public:
    bool IsImage = true;
    Engine::Ref<Engine::Image> image;
    bool IsSpriteRenderer = false;
    Engine::Ref<Engine::SpriteRenderer> spriteRenderer;

protected:
    void OnDisable() override;
    void DrawClan(const Customization::ClanConfig* clan) override;
    // The sprite id of the clan this widget shows.
    virtual const std::string& SpriteId(const Customization::ClanConfig& clan) const = 0;

private:
    void SetSprite(const std::string& spriteId);
};

// The clan's symbol.
class ClanCircleDrawer final : public ClanImageDrawer {
protected:
    const std::string& SpriteId(const Customization::ClanConfig& clan) const override;
};

// The clan's icon.
class ClanIconDrawer final : public ClanImageDrawer {
protected:
    const std::string& SpriteId(const Customization::ClanConfig& clan) const override;
};

// The clan's name term: localized, or with inEnglish its English translation written into the text.
class ClanNameDrawer final : public ClanDrawerBase {
public:
    static constexpr const char* EnglishLanguage = "English";

    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Localize> textLocalize;
    bool inEnglish = false;

protected:
    void DrawClan(const Customization::ClanConfig* clan) override;
};

}  // namespace Gameplay::Lobby::StatsDrawers
