#pragma once

// The clan and sect drawers and the clan's information popup ("ClanInfoPopupView"). Main thread.

#include <memory>
#include <vector>

#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Customization/ClanConfig.h"
#include "Gameplay/Customization/Drawers/CarouselDrawer.h"
#include "Gameplay/Customization/SectConfig.h"

namespace Gameplay::Customization::UI {

// The clan card: its texts, professions, features and entities, its sprites by name and the free or paid
// objects; every part is optional. Nothing bound empties the texts.
class ClanDrawer final : public Core::UI::Drawers::UIDrawer<ClanConfig> {
public:
    // Editor data.
    Engine::Ref<Engine::Localize> nameText;
    Engine::Ref<Engine::Localize> _title;
    Engine::Ref<Engine::Localize> _description;
    Engine::Ref<Engine::GameObject> _professionsHeader;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> _professions;
    Engine::Ref<Engine::GameObject> _featuresHeader;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> _features;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> _entities;
    Engine::Ref<Core::UI::Drawers::SpriteDrawer> _icon;
    Engine::Ref<Core::UI::Drawers::SpriteDrawer> _icon_paid;
    Engine::Ref<Core::UI::Drawers::SpriteDrawer> _symbol;
    Engine::Ref<Core::UI::Drawers::SpriteDrawer> _preview;
    Engine::Ref<Core::UI::Drawers::SpriteDrawer> _background;
    std::vector<Engine::Ref<Engine::GameObject>> _activeForFree;
    std::vector<Engine::Ref<Engine::GameObject>> _activeForPaid;

protected:
    void Draw(const std::shared_ptr<ClanConfig>& clan) override;
};

// A sect's texts, each where a text is set; nothing bound empties them. (No emblem is drawn headless.)
class SectDrawer final : public Core::UI::Drawers::UIDrawer<SectConfig> {
public:
    Engine::Ref<Engine::Localize> nameText;
    Engine::Ref<Engine::Localize> title;
    Engine::Ref<Engine::Localize> description;
    Engine::Ref<Engine::Localize> qualities;
    Engine::Ref<Engine::Localize> advantages;
    Engine::Ref<Engine::Localize> disadvantages;
    Engine::Ref<Engine::Localize> attributes;

protected:
    void Draw(const std::shared_ptr<SectConfig>& sect) override;
};

class ClanInfoPopupView;

class ClanInfoPopupViewModel final
    : public Core::UI::ViewModel::BasePopupViewModel<ClanInfoPopupView, ClanInfoPopupViewModel> {
public:
    static constexpr const char* ViewId = "ClanInfoPopupView";
    // std::invalid_argument without the clan.
    ClanInfoPopupViewModel(std::shared_ptr<ClanConfig> clan, Callback closeCallback);
    const std::shared_ptr<ClanConfig>& Clan() const { return _clan; }

private:
    std::shared_ptr<ClanConfig> _clan;
};

class ClanInfoPopupView final
    : public Core::UI::ViewModel::BasePopupView<ClanInfoPopupView, ClanInfoPopupViewModel> {
public:
    Engine::Ref<ClanDrawer> clanDrawer;

protected:
    void Draw(const std::shared_ptr<ClanInfoPopupViewModel>& model) override;
};

using ICarouselModel = Drawers::ICarouselModel;

}  // namespace Gameplay::Customization::UI
