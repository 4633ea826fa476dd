#pragma once

// The lair's popups: the lists of zones, facilities and facility levels that lead from the lair to one
// upgrade, and the three announcements of a facility, a zone or the whole lair reaching a level. The view
// models refer to the facilities manager and to its model objects, which outlive every screen. Main thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Selector/ISelectController.h"
#include "Core/UI/Selector/UISelector.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"
#include "Gameplay/Facilities/LairModel.h"
#include "Gameplay/Facilities/UI/LairDrawers.h"
#include "UI/UIElements/ProgressBar.h"

namespace Gameplay::Facilities {
class IFacilitiesManager;
}

namespace Gameplay::Facilities::UI {

// A list popup that chooses one T: nothing is ever drawn as selected, and OnSelect follows a choice that
// went through.
template <class TView, class TViewModel, class T>
class LairListPopupViewModel : public Core::UI::ViewModel::BasePopupViewModel<TView, TViewModel>,
                               public Core::UI::Selector::ISelectController<T> {
public:
    explicit LairListPopupViewModel(IFacilitiesManager& manager)
        : Core::UI::ViewModel::BasePopupViewModel<TView, TViewModel>(nullptr), _manager(&manager) {}

    Engine::Event<std::shared_ptr<T>>& OnSelect() override { return _onSelect; }
    std::shared_ptr<T> Selected() const override { return nullptr; }

protected:
    IFacilitiesManager& Manager() const { return *_manager; }
    Engine::Event<std::shared_ptr<T>> _onSelect;

private:
    IFacilitiesManager* _manager;
};

class LairPopupView;
class LairZonePopupView;
class LairFacilityPopupView;

// The zones of a lair location.
class LairPopupViewModel : public LairListPopupViewModel<LairPopupView, LairPopupViewModel, LairZone> {
public:
    LairPopupViewModel(IFacilitiesManager& manager, LairLocation& location)
        : LairListPopupViewModel(manager), _location(&location) {}

    LairLocation& Location() const { return *_location; }

    // Opens the zone's popup and closes this one; a blocked zone shows why and this popup stays.
    void Select(std::shared_ptr<LairZone> zone) override;
    bool IsAvailable(const std::shared_ptr<LairZone>& zone) const override;

private:
    LairLocation* _location;
};

// The facilities of a zone.
class LairZonePopupViewModel
    : public LairListPopupViewModel<LairZonePopupView, LairZonePopupViewModel, LairFacility> {
public:
    LairZonePopupViewModel(IFacilitiesManager& manager, LairZone& zone)
        : LairListPopupViewModel(manager), _zone(&zone) {}

    LairZone& Zone() const { return *_zone; }
    const std::vector<LairFacility*>& Facilities() const { return _zone->Facilities(); }

    // Opens the facility's popup and closes this one; a blocked zone shows why and this popup stays.
    void Select(std::shared_ptr<LairFacility> facility) override;
    bool IsAvailable(const std::shared_ptr<LairFacility>& facility) const override;
    // Back to the lair popup.
    void ProcessClickHome();

private:
    LairZone* _zone;
};

// The levels of a facility that the client offers.
class LairFacilityPopupViewModel
    : public LairListPopupViewModel<LairFacilityPopupView, LairFacilityPopupViewModel, LairFacilityLevel> {
public:
    LairFacilityPopupViewModel(IFacilitiesManager& manager, LairFacility& facility);

    LairFacility& Facility() const { return *_facility; }
    // The visible levels, in level order.
    const std::vector<LairFacilityLevel*>& Levels() const { return _levels; }

    // Starts the upgrade; the popup stays (a successful upgrade closes the popups of its closing group).
    void Select(std::shared_ptr<LairFacilityLevel> level) override;
    bool IsAvailable(const std::shared_ptr<LairFacilityLevel>& level) const override;
    // Back to the zone popup, also when the zone is blocked.
    void ProcessClickHome();

private:
    LairFacility* _facility;
    std::vector<LairFacilityLevel*> _levels;
};

class LairZoneSelector : public Core::UI::Selector::UISelector<LairZone, LairPopupViewModel> {};
class LairFacilitySelector : public Core::UI::Selector::UISelector<LairFacility, LairZonePopupViewModel> {};
class LairFacilityLevelSelector
    : public Core::UI::Selector::UISelector<LairFacilityLevel, LairFacilityPopupViewModel> {};

// The level, the next level and the strip of the lair or of a zone.
struct LairLevelParts {
    std::vector<Engine::Ref<Engine::Localize>> _levelCurrentParams;
    Engine::Ref<Engine::GameObject> _levelNextGroup;
    std::vector<Engine::Ref<Engine::Localize>> _levelNextParams;
    Engine::Ref<LairLevelsDrawer> _levelsDrawer;
    Engine::Ref<::UI::UIElements::ProgressBar> _levelProgress;

    // The next group shows only below levelMax.
    void Draw(std::int32_t level, std::int32_t levelMax, std::int32_t levelNext, float progress) const;
};

class LairPopupView : public Core::UI::ViewModel::BasePopupView<LairPopupView, LairPopupViewModel>,
                      public LairLevelParts {
public:
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> _zonesCollectionDrawer;

protected:
    void Draw(const std::shared_ptr<LairPopupViewModel>& viewModel) override;
};

class LairZonePopupView
    : public Core::UI::ViewModel::BasePopupView<LairZonePopupView, LairZonePopupViewModel>,
      public LairLevelParts {
public:
    Engine::Ref<Engine::Localize> _zoneName;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> _facilitiesCollectionDrawer;
    Engine::Ref<Engine::Button> _homeButton;

protected:
    void Subscribe(const std::shared_ptr<LairZonePopupViewModel>& viewModel) override;
    void Draw(const std::shared_ptr<LairZonePopupViewModel>& viewModel) override;
};

class LairFacilityPopupView
    : public Core::UI::ViewModel::BasePopupView<LairFacilityPopupView, LairFacilityPopupViewModel> {
public:
    Engine::Ref<Engine::Localize> _facilityName;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> _levelsCollectionDrawer;
    Engine::Ref<Engine::Button> _homeButton;
    Engine::Ref<Engine::Image> _zoneIcon;

protected:
    void Subscribe(const std::shared_ptr<LairFacilityPopupViewModel>& viewModel) override;
    void Draw(const std::shared_ptr<LairFacilityPopupViewModel>& viewModel) override;
};

// ---- the announcements; closing one runs its close callback ----

class LairFacilityUpgradedPopupView;
class LairZoneUpgradedPopupView;
class LairUpgradedPopupView;

class LairFacilityUpgradedPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<LairFacilityUpgradedPopupView,
                                                     LairFacilityUpgradedPopupViewModel> {
public:
    LairFacilityUpgradedPopupViewModel(LairFacility& facility, LairFacilityLevel& level,
                                       Callback closeCallback)
        : BasePopupViewModel(std::move(closeCallback)), _facility(&facility), _level(&level) {}

    LairFacility& Facility() const { return *_facility; }
    LairFacilityLevel& Level() const { return *_level; }

private:
    LairFacility* _facility;
    LairFacilityLevel* _level;
};

class LairZoneUpgradedPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<LairZoneUpgradedPopupView,
                                                     LairZoneUpgradedPopupViewModel> {
public:
    LairZoneUpgradedPopupViewModel(LairZone& zone, Callback closeCallback)
        : BasePopupViewModel(std::move(closeCallback)), _zone(&zone) {}

    LairZone& Zone() const { return *_zone; }

private:
    LairZone* _zone;
};

class LairUpgradedPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<LairUpgradedPopupView, LairUpgradedPopupViewModel> {
public:
    LairUpgradedPopupViewModel(LairLocation& location, Callback closeCallback)
        : BasePopupViewModel(std::move(closeCallback)), _location(&location) {}

    LairLocation& Location() const { return *_location; }

private:
    LairLocation* _location;
};

class LairFacilityUpgradedPopupView
    : public Core::UI::ViewModel::BasePopupView<LairFacilityUpgradedPopupView,
                                                LairFacilityUpgradedPopupViewModel> {
public:
    Engine::Ref<Engine::Localize> _levelText;
    Engine::Ref<LairFacilityLevelDrawer> _facilityLevelDrawer;

protected:
    void Draw(const std::shared_ptr<LairFacilityUpgradedPopupViewModel>& viewModel) override;
};

class LairZoneUpgradedPopupView
    : public Core::UI::ViewModel::BasePopupView<LairZoneUpgradedPopupView, LairZoneUpgradedPopupViewModel> {
public:
    Engine::Ref<Engine::Localize> _levelText;

protected:
    void Draw(const std::shared_ptr<LairZoneUpgradedPopupViewModel>& viewModel) override;
};

class LairUpgradedPopupView
    : public Core::UI::ViewModel::BasePopupView<LairUpgradedPopupView, LairUpgradedPopupViewModel> {
public:
    Engine::Ref<Engine::Localize> _levelText;

protected:
    void Draw(const std::shared_ptr<LairUpgradedPopupViewModel>& viewModel) override;
};

}  // namespace Gameplay::Facilities::UI
