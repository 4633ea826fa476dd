#pragma once

// The clan choice's cards: a clan entity with its clan, the entity card, the selectable entity and the
// selectable clan of a carousel that also lists the clan's entities. Main thread.

#include <memory>
#include <vector>

#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/Selector/ISelectController.h"
#include "Core/UI/Selector/UISelector.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Localize.h"
#include "Gameplay/Customization/ClanConfig.h"
#include "Gameplay/Customization/ClanEntityConfig.h"
#include "Gameplay/Customization/Drawers/CarouselDrawer.h"

namespace Gameplay::Customization::Drawers {

// One entity of a clan, with that clan.
struct ClanEntityData {
    ClanEntityData() = default;
    ClanEntityData(const ClanEntityConfig* clanEntity, std::shared_ptr<ClanConfig> clan)
        : ClanEntity(clanEntity), Clan(std::move(clan)) {}

    const ClanEntityConfig* ClanEntity = nullptr;
    std::shared_ptr<ClanConfig> Clan;

    // The same clan id and the same entity id (absent equals absent).
    bool operator==(const ClanEntityData& other) const;

    // Every entity of the clan paired with the clan, in order.
    static std::shared_ptr<std::vector<std::shared_ptr<ClanEntityData>>> OfClan(
        const std::shared_ptr<ClanConfig>& clan);
};

using ClanController = Core::UI::Selector::ISelectController<ClanConfig>;
using ClanEntityController = Core::UI::Selector::ISelectController<ClanEntityData>;

// A clan choice that also chooses the entity within the clan.
class IClanEntityChooser {
public:
    virtual ~IClanEntityChooser() = default;
    virtual const ClanEntityData& SelectedEntity() const = 0;
    virtual void SelectEntity(const ClanEntityConfig& entity) = 0;
    virtual bool IsAvailable(const ClanEntityConfig& entity) const = 0;
    virtual Engine::Event<const ClanEntityData&>& OnSelectEntity() = 0;
};

// The entity choice of a chooser, as a row of selectors sees it.
class ClanEntitySelection final : public ClanEntityController {
public:
    explicit ClanEntitySelection(std::shared_ptr<IClanEntityChooser> chooser);
    Engine::Event<std::shared_ptr<ClanEntityData>>& OnSelect() override { return _onSelect; }
    std::shared_ptr<ClanEntityData> Selected() const override;
    void Select(std::shared_ptr<ClanEntityData> value) override;
    bool IsAvailable(const std::shared_ptr<ClanEntityData>& value) const override;

private:
    std::shared_ptr<IClanEntityChooser> _chooser;
    Engine::Event<std::shared_ptr<ClanEntityData>> _onSelect;
    Engine::Subscription _changed;
};

// The entity card: its name term, its icon by name and the free or paid objects of its clan.
class ClanEntityDrawer final : public Core::UI::Drawers::UIDrawer<ClanEntityData> {
public:
    // Editor data.
    Engine::Ref<Engine::Localize> _name;
    Engine::Ref<Core::UI::Drawers::SpriteDrawer> _icon;
    std::vector<Engine::Ref<Engine::GameObject>> _activeForFree;
    std::vector<Engine::Ref<Engine::GameObject>> _activeForPaid;

protected:
    void Draw(const std::shared_ptr<ClanEntityData>& data) override;
};

class ClanEntitySelectorDrawer final
    : public Core::UI::Selector::UISelector<ClanEntityData, ClanEntityController> {};

// A clan of the carousel; under it the clan's entities, each paired with the chooser's selected clan.
class ClanSelectorDrawer final : public Core::UI::Selector::UISelector<ClanConfig, ClanController>,
                                 public ICarouselItem {
public:
    // Editor data.
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> _entities;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;

    void SetPosition(Engine::Vector3 position) override;
    void SetAlpha(float alpha) override;

protected:
    void OnDraw(const std::shared_ptr<Model>& model) override;
};

}  // namespace Gameplay::Customization::Drawers
