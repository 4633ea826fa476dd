#pragma once

// The cards of the lair screens: a zone, a facility, a facility level with its price and upgrade button,
// and the level strip. Each is bound to a model object that the facilities manager owns; the screens bind
// them with non-owning pointers (Unowned), so a card never keeps the model alive. Main thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Facilities/LairModel.h"
#include "UI/UIElements/ProgressBar.h"
#include "Utils/ValueChangers/ColorsPresetHandler.h"

namespace Gameplay::Facilities::UI {

// A shared pointer to an object somebody else owns: it compares and binds like any other, frees nothing.
template <class T>
std::shared_ptr<T> Unowned(T& object) {
    return std::shared_ptr<T>(std::shared_ptr<T>(), &object);
}

// The name of the level's parameter in the level texts.
inline constexpr const char* LevelParameter = "lvl";

// Sets "lvl" of the text (of every text) to level.
void SetLevelParameter(const Engine::Ref<Engine::Localize>& text, std::int32_t level);
void SetLevelParameter(const std::vector<Engine::Ref<Engine::Localize>>& texts, std::int32_t level);

// A zone of the lair popup or a facility of the zone popup: its level and its icon in every image.
template <class T>
class LairItemDrawer : public Core::UI::Drawers::UIDrawer<T> {
public:
    Engine::Ref<Engine::Text> _levelText;
    std::vector<Engine::Ref<Engine::Image>> _icons;

protected:
    void Draw(const std::shared_ptr<T>& item) override;
};

class LairZoneDrawer : public LairItemDrawer<LairZone> {};
class LairFacilityDrawer : public LairItemDrawer<LairFacility> {};

// One level of a facility: number, picture, colours, blood price, and whether it is bought, the current one
// or still to buy. Follows its facility's level changes while bound.
class LairFacilityLevelDrawer : public Core::UI::Drawers::UIDrawer<LairFacilityLevel> {
public:
    static constexpr float UnavailablePriceAlpha = 0.35f;

    Engine::Ref<Engine::Localize> _levelText;
    Engine::Ref<Engine::Image> _icon;
    Engine::Ref<Utils::ValueChangers::ColorsPresetHandler> _colorsPresetHandler;  // optional
    Engine::Ref<Engine::Text> _bloodPrice;
    Engine::Ref<Engine::Button> _upgradeButton;
    Engine::Ref<Engine::CanvasGroup> _bloodPriceGroup;
    Engine::Ref<Engine::GameObject> _currentGroup;
    Engine::Ref<Engine::GameObject> _purchasedGroup;

    // The parts that follow the level's state and availability: button, icon colour, price alpha, groups.
    void RefreshState();

protected:
    void Subscribe(const std::shared_ptr<LairFacilityLevel>& level) override;
    void Unsubscribe(const std::shared_ptr<LairFacilityLevel>& level) override;
    void Draw(const std::shared_ptr<LairFacilityLevel>& level) override;

private:
    void DrawIcon(const LairFacilityLevel& level);

    Engine::Subscription _levelChanged;
};

// One step of a level strip: the look of its state, its bar and its number.
class LairLevelDrawer : public Core::UI::Drawers::UIDrawer<LairLevel> {
public:
    Engine::Ref<Engine::GameObject> _statePrevious;
    Engine::Ref<Engine::GameObject> _stateCurrent;
    Engine::Ref<Engine::GameObject> _stateNext;
    Engine::Ref<::UI::UIElements::ProgressBar> _progress;
    std::vector<Engine::Ref<Engine::Localize>> _levelTexts;

protected:
    void Draw(const std::shared_ptr<LairLevel>& level) override;
};

// The strip of levels 0 to levelMax of a zone or of the lair.
class LairLevelsDrawer : public Engine::Component {
public:
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> _collectionDrawer;

    // levelMax + 1 steps numbered from 0, each in the state that level and levelProgress give it.
    void Draw(std::int32_t level, std::int32_t levelMax, float levelProgress);
};

}  // namespace Gameplay::Facilities::UI
