#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Gameplay/ActorDoubles.h"
#include "Core/MessageSystem/MessageBus.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/GameObject.h"
#include "Gameplay/Facilities/Configs/FacilitiesModuleConfig.h"
#include "Gameplay/Facilities/IFacilitiesManager.h"
#include "Gameplay/Facilities/Interaction/FacilityView.h"
#include "Gameplay/Facilities/LairFixture.h"
#include "Gameplay/Facilities/LairModel.h"
#include "Gameplay/Location/LocationEvents.h"
#include "Gameplay/Player/PlayerInfo.h"
#include "Gameplay/Taggable/Taggable.h"
#include "Network/GameShared/Static/Statics.h"

namespace GameplayTests::FacilitiesInteraction {

// A manager over the facilities a test lists; records the building popups it is asked for.
class FakeFacilitiesManager final : public Gameplay::Facilities::IFacilitiesManager {
public:
    bool IsAvailable() const override { return true; }
    void Initialize() override {}
    Gameplay::Facilities::LairLocation* GetLocation(const std::string&) const override { return nullptr; }
    Gameplay::Facilities::LairZone* GetZone(const std::string&) const override { return nullptr; }
    Gameplay::Facilities::LairFacility* GetFacility(const std::string& id) const override {
        for (auto* facility : facilities)
            if (facility->Id() == id) return facility;
        return nullptr;
    }
    void OpenBuildingLocation(Gameplay::Facilities::LairLocation&) override {}
    bool OpenBuildingZone(Gameplay::Facilities::LairZone&) override { return false; }
    bool OpenBuildingFacility(Gameplay::Facilities::LairFacility& facility) override {
        opened.push_back(&facility);
        return facility.IsAvailable();
    }
    void UpgradeFacility(Gameplay::Facilities::LairFacility&,
                         Gameplay::Facilities::LairFacilityLevel&) override {}
    void Dispose() override {}

    std::vector<Gameplay::Facilities::LairFacility*> facilities;
    std::vector<Gameplay::Facilities::LairFacility*> opened;
};

// One location "lair" with one zone "yard", blocked by the actor "rock" (dead unless a test revives it),
// and one facility "coffin" with levels 1 to 3. The scene has the facility's actor with a Taggable and one
// model per level 0 to 2 under the view's object (all active until the view prepares them). A test adds
// the view with AddView, changes its fields, then wakes it with Wake.
class FacilityViewFixture : public LairTests::LairFixture {
protected:
    using FacilityView = Gameplay::Facilities::Interaction::FacilityView;
    using StateNames = Core::Gameplay::States::StateNames;
    using TagNames = Gameplay::Taggable::TagNames;

    void SetUp() override {
        LairFixture::SetUp();
        bus = std::make_shared<Core::MessageSystem::MessageBus>();
        Core::App::SetMessageBus(bus);

        rock = &AddActor("rock", StateNames::Dead);
        zoneStatic = std::make_shared<GameShared::Static::Lair::LairZoneStatic>(
            LairTests::ZoneRecord("yard", "lair", {"lair:rock"}));
        facilityStatic = std::make_shared<GameShared::Static::Lair::LairFacilityStatic>(
            LairTests::FacilityRecord("coffin", "yard", 3), statics);
        visual._id = "coffin";
        visual._icon = icon;
        visual._levels.resize(3);
        zone = std::make_unique<Gameplay::Facilities::LairZone>(zoneStatic, nullptr, location, actors);
        state = std::make_shared<Gameplay::Player::PlayerInfo::LairFacilityState>("coffin");
        facility =
            std::make_unique<Gameplay::Facilities::LairFacility>(facilityStatic, *zone, state, &visual, 3);
        zone->SetFacilities({facility.get()});
        location.SetZones({zone.get()});
        manager = std::make_shared<FakeFacilitiesManager>();
        manager->facilities.push_back(facility.get());

        taggable = Engine::GameObject::Create("CoffinActor")->AddComponent<Gameplay::Taggable::Taggable>();
        viewObject = Engine::GameObject::Create("Coffin");
        for (int level = 0; level < 3; ++level)
            models.push_back(
                Engine::GameObject::Create("Coffin_" + std::to_string(level), viewObject->GetTransform()));
        viewObject->SetActive(false);
    }

    void TearDown() override {
        if (facility) facility->Dispose();
        LairFixture::TearDown();
    }

    // A Local view of "coffin" over the three models, the taggable and the level-up tags LevelUp1, LevelUp2;
    // asleep while its object is inactive.
    template <class T = FacilityView>
    T* AddView() {
        auto* view = viewObject->AddComponent<T>();
        view->_id = "coffin";
        view->_viewMode = FacilityView::ViewMode::Local;
        for (auto* model : models) view->_localViews.emplace_back(model);
        view->_taggable = taggable;
        view->_levelUpTag = {TagNames::LevelUp1, TagNames::LevelUp2};
        view->_facilitiesManager = manager;
        view->_locationEvents = events;
        return view;
    }

    // Activates the view's object: the view wakes and is enabled.
    void Wake() { viewObject->SetActive(true); }

    template <class T = FacilityView>
    T* AddAwakeView() {
        T* view = AddView<T>();
        Wake();
        return view;
    }

    void Arrive() { bus->SendMessage(Gameplay::GameplayFlow::LocationTransitionedMessage("map", "lair")); }

    // The indices of the active models.
    std::vector<int> ShownModels() const {
        std::vector<int> shown;
        for (int i = 0; i < static_cast<int>(models.size()); ++i)
            if (models[static_cast<std::size_t>(i)]->ActiveSelf()) shown.push_back(i);
        return shown;
    }

    std::shared_ptr<Core::MessageSystem::MessageBus> bus;
    std::shared_ptr<Gameplay::Location::LocationEvents> events =
        std::make_shared<Gameplay::Location::LocationEvents>();
    CoreTests::ActorDoubles::FakeActor* rock = nullptr;
    GameShared::Static::Statics statics;
    std::shared_ptr<GameShared::Static::Lair::LairZoneStatic> zoneStatic;
    std::shared_ptr<GameShared::Static::Lair::LairFacilityStatic> facilityStatic;
    std::shared_ptr<Engine::Addressables::Sprite> icon = std::make_shared<Engine::Addressables::Sprite>();
    Gameplay::Facilities::Configs::LairFacilityVisualConfig visual;
    Gameplay::Facilities::LairLocation location{"lair"};
    std::unique_ptr<Gameplay::Facilities::LairZone> zone;
    std::shared_ptr<Gameplay::Player::PlayerInfo::LairFacilityState> state;
    std::unique_ptr<Gameplay::Facilities::LairFacility> facility;
    std::shared_ptr<FakeFacilitiesManager> manager;
    Gameplay::Taggable::Taggable* taggable = nullptr;
    Engine::GameObject* viewObject = nullptr;
    std::vector<Engine::GameObject*> models;
};

}  // namespace GameplayTests::FacilitiesInteraction
