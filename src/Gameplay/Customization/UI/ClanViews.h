#pragma once

// The clan and sect drawers, the clan's information popup ("ClanInfoPopupView") and the carousel base that
// the bloodline browsers and the customization screens place entries on. Main thread.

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

// Places the entries of its collection drawer around the active one: the entry at ring distance d from it
// (the shorter way round, so the ring wraps from the last entry to the first) sits at d x activeDistance,
// the active one at 0; entries further than displayCount / 2 are hidden (scale 0). The subclass fills the
// collection and names the active entry.
template <class TModel>
class CarouselDrawer : public Core::UI::Drawers::UIDrawer<TModel> {
public:
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> collectionDrawer;
    int displayCount = 3;
    float activeDistance = 300.0f;
    float inactiveDistance = 200.0f;
    float speed = 1.0f;

    // The active entry of the last draw.
    int AnimatedDrawIndex() const { return _animatedDrawIndex; }
    // Ring distance of entry index from the active one, negative to the left.
    static int RingDistance(int index, int active, int count);

protected:
    virtual void BindCollection(const std::shared_ptr<TModel>& model) = 0;
    virtual int GetActiveIndex(int currentCarouselIndex) = 0;

    void Subscribe(const std::shared_ptr<TModel>& model) override;
    void Unsubscribe(const std::shared_ptr<TModel>& model) override;
    void Draw(const std::shared_ptr<TModel>& model) override;

private:
    int _animatedDrawIndex = 0;
    Engine::Subscription _refresh;
};

template <class TModel>
int CarouselDrawer<TModel>::RingDistance(int index, int active, int count) {
    if (count <= 0) return 0;
    int distance = ((index - active) % count + count) % count;
    if (distance > count / 2) distance -= count;
    return distance;
}

template <class TModel>
void CarouselDrawer<TModel>::Subscribe(const std::shared_ptr<TModel>& model) {
    if (model) _refresh = model->OnCarouselRefresh().Subscribe([this] { this->Redraw(); });
}

template <class TModel>
void CarouselDrawer<TModel>::Unsubscribe(const std::shared_ptr<TModel>& /*model*/) {
    _refresh.Unsubscribe();
}

template <class TModel>
void CarouselDrawer<TModel>::Draw(const std::shared_ptr<TModel>& model) {
    if (!model) return;
    BindCollection(model);
    auto* collection = collectionDrawer.Get();
    if (!collection) return;
    _animatedDrawIndex = GetActiveIndex(_animatedDrawIndex);
    const auto items = collection->Items();
    const int count = static_cast<int>(items.size());
    for (int index = 0; index < count; ++index) {
        auto* item = items[static_cast<std::size_t>(index)];
        if (!item) continue;
        const int distance = RingDistance(index, _animatedDrawIndex, count);
        const bool shown = distance >= -(displayCount / 2) && distance <= displayCount / 2;
        // Hidden by scale, not by deactivation, which would unbind the entry.
        const float scale = shown ? 1.0f : 0.0f;
        item->GetTransform()->SetLocalScale({scale, scale, scale});
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(item->GetTransform()))
            rect->SetAnchoredPosition({static_cast<float>(distance) * activeDistance, 0.0f});
    }
}

}  // namespace Gameplay::Customization::UI
