#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Addressables/Addressables.h"
#include "Engine/GameObject.h"
#include "Engine/Sprite.h"
#include "Engine/UI/RectTransform.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/Equipment/IEquipmentManager.h"
#include "Gameplay/GameplayFlow/GameplayServices.h"
#include "Gameplay/Interfaces/ISkillsManager.h"
#include "Gameplay/Items/IRewardController.h"
#include "Gameplay/Items/InventoryItemVisualStorage.h"
#include "Gameplay/Items/View/InventoryItemPairDrawer.h"
#include "Support/SkillsManagerDoubleBase.h"
#include "Tasks/Task.h"
#include "UI/Doubles/UIManagerFixture.h"
#include "UI/UIElements/Popups/InfoTooltipPopup.h"

namespace ItemViewsTests {

using Gameplay::Items::InventoryItemPair;
using Gameplay::Items::InventoryItemVisualConfig;
using Gameplay::Items::View::InventoryItemPairDrawer;
using ItemPairs = std::vector<InventoryItemPair>;

// Gives an empty string when the image or its sprite is missing, so a comparison fails with a
// readable difference instead of a crash.
inline std::string SpriteName(const Engine::Image* image) {
    return image && image->GetSprite() ? image->GetSprite()->Name() : std::string();
}

// The item descriptions of the tests: an id "<id>" has the terms "items/<id>" and "items/<id>_desc", the
// icon "<id>_icon" and the big picture "<id>_big", which only the lootbox's sprite exists for (the fixture
// adds it to the assets manager).
struct ItemVisualsDouble final : Gameplay::Items::IInventoryItemVisualStorage {
    // Answers any id and makes a new description on each call, so two calls for the same id never
    // return the same object.
    std::shared_ptr<const InventoryItemVisualConfig> GetInventoryItem(const std::string& id) const override {
        auto config = std::make_shared<InventoryItemVisualConfig>();
        config->_id = id;
        config->_name = "items/" + id;
        config->_description = "items/" + id + "_desc";
        // The icon is set as a sprite, so it does not depend on the assets manager. The big
        // picture is only a name and has to be found there.
        config->_icon = std::make_shared<Engine::Addressables::Sprite>();
        config->_icon->SetName(id + "_icon");
        config->_iconBig = id + "_big";
        return config;
    }
};

// A skill of level 1 whose look has an icon named after the skill: "claw" gives "claw_icon". The
// rarity is left to the tests that need it.
struct SkillDouble final : Gameplay::Battle::Skills::SkillData {
    struct Visual final : Gameplay::NewBattle::MockBattleSkillVisual {
        explicit Visual(std::string skillId) : MockBattleSkillVisual(skillId) {
            icon.SetName(skillId + "_icon");
        }
        // The getter is const but hands out a pointer that allows changes, which is why the sprite
        // below is mutable. The pointer is good only as long as the look exists.
        Engine::Addressables::Sprite* Icon() const override { return &icon; }
        mutable Engine::Addressables::Sprite icon;
    };
    explicit SkillDouble(const std::string& skillId)
        : SkillData(Gameplay::Battle::Skills::SkillId(skillId, 1)) {
        visual = std::make_shared<Visual>(skillId);
    }
};

// Equipment that has just an icon name and a default config. It has no skill, so code reading
// EquipmentSkill() gets null.
struct EquipmentDouble final : Gameplay::Equipment::EquipmentData {
    explicit EquipmentDouble(std::string iconName) : icon(std::move(iconName)) {}
    std::shared_ptr<const Gameplay::Battle::Skills::ISkillData> EquipmentSkill() const override {
        return nullptr;
    }
    const Gameplay::Equipment::EquipmentConfig& Config() const override { return config; }
    std::string Icon() const override { return icon; }
    Gameplay::Equipment::EquipmentConfig config;
    std::string icon;
};

// Skill rewards by item id.
struct SkillsManagerDouble final : SkillsTest::SkillsManagerDoubleBase {
    // Looks at the pair's id alone and ignores its count. Null means that the item is not a skill,
    // which is the usual answer for ordinary items.
    std::shared_ptr<const Gameplay::Battle::Skills::ISkillData> TryGetSkillFromItem(
        const InventoryItemPair& itemPair) override {
        auto it = skills.find(itemPair.Id());
        return it == skills.end() ? nullptr : it->second;
    }
    std::map<std::string, std::shared_ptr<const Gameplay::Battle::Skills::ISkillData>> skills;
};

// Only the lookup by item id does real work. The other calls do nothing and return tasks that are
// already complete, so that waiting code goes straight on.
struct EquipmentManagerDouble final : Gameplay::Equipment::IEquipmentManager {
    std::shared_ptr<Gameplay::Equipment::EquipmentData> TryGetEquipmentFromItem(
        const std::string& id) override {
        auto it = equipments.find(id);
        return it == equipments.end() ? nullptr : it->second;
    }
    void GiveRewardEquipment(const std::shared_ptr<Gameplay::Equipment::EquipmentData>&) override {}
    Tasks::Task<void> UpdateEquipmentIds() override { return Tasks::CompletedTask(); }
    Tasks::Task<void> ChangeEquipmentStatus(std::shared_ptr<Gameplay::Equipment::EquipmentData>,
                                            bool) override {
        return Tasks::CompletedTask();
    }
    Tasks::Task<void> CheckActiveEquipment() override { return Tasks::CompletedTask(); }
    std::vector<GameShared::Config::IdLevel> ActiveEquipmentLevels() const override { return {}; }
    void Dispose() override {}
    std::map<std::string, std::shared_ptr<Gameplay::Equipment::EquipmentData>> equipments;
};

// The reward granting's clan-specific rewards: the player's clan's list by item id.
struct RewardControllerDouble final : Gameplay::Items::IRewardController {
    // An absent id gives no value, while an id listed with no items gives an empty list. The two
    // answers are different, and tests use both. The list is returned as a copy.
    std::optional<ItemPairs> TryGetSpecificReward(const InventoryItemPair& item) const override {
        auto it = byClan.find(item.Id());
        if (it == byClan.end()) return std::nullopt;
        return it->second;
    }
    void Dispose() override {}
    std::map<std::string, ItemPairs> byClan;
};

inline Engine::GameObject* Child(Engine::Transform* parent, const std::string& name) {
    return Engine::GameObject::Create<Engine::RectTransform>(name, parent);
}

// Makes a new child object on each call. Where two components must share one object, as a text and
// its Localize do, the second is added through GetGameObject().
template <class T>
T* ChildWith(Engine::Transform* parent, const std::string& name) {
    return Child(parent, name)->AddComponent<T>();
}

// A drawer with every screen part set; the description starts disabled, as a card without text has it.
inline InventoryItemPairDrawer* BuildPairDrawer(Engine::Transform* parent, const std::string& name) {
    auto* object = Child(parent, name);
    // Inactive while its parts are being set, so that whatever the drawer does on being enabled
    // finds them in place. Activation therefore has to stay the last step.
    object->SetActive(false);
    auto* drawer = object->AddComponent<InventoryItemPairDrawer>();
    auto* root = object->GetTransform();
    drawer->_container = Child(root, "Container");
    drawer->_countText = ChildWith<Engine::Text>(root, "Count");
    auto* nameText = ChildWith<Engine::Text>(root, "Name");
    drawer->_nameLocalize = nameText->GetGameObject()->AddComponent<Engine::Localize>();
    auto* description = ChildWith<Engine::Text>(root, "Description");
    drawer->_descriptionLocalize = description->GetGameObject()->AddComponent<Engine::Localize>();
    // Lets a test see that binding an item with a description enables this component.
    drawer->_descriptionLocalize->SetEnabled(false);
    drawer->_icon = ChildWith<Engine::Image>(root, "Icon");
    drawer->_iconBig = ChildWith<Engine::Image>(root, "IconBig");
    drawer->_iconBigAdditional = ChildWith<Engine::Image>(root, "IconBigAdditional");
    drawer->_infoButton = ChildWith<Engine::Button>(root, "InfoButton");
    // A position away from the origin, so that a tooltip placed at the button can be told from one
    // with a default point. Tests compare against these numbers.
    drawer->_infoButton->GetTransform()->SetPosition({12.0f, 34.0f, 0.0f});
    object->SetActive(true);
    return drawer;
}

// A running screen manager with a tooltip screen, the item descriptions and a gameplay session holding the
// reward granting, skill and equipment doubles.
class ItemViewsFixture : public UITests::UIManagerFixture {
protected:
    using Tooltip = UI::UIElements::Popups::InfoTooltipPopupView;
    using TooltipModel = UI::UIElements::Popups::InfoTooltipPopupViewModel;

    // The storage and the screen manager's assets are prepared first, then the session is created,
    // and only then can its services be registered. A derived fixture must call this before it
    // builds views.
    void SetUp() override {
        UIManagerFixture::SetUp();
        Gameplay::Items::IInventoryItemVisualStorage::SetCurrent(std::make_shared<ItemVisualsDouble>());
        // The one big picture that exists. Other items name one too, such as
        // "currency_blooddrop_big", but it is not found and their icon is shown in its place.
        assets->AddSprite("coffin_rare_big");
        assets->RegisterElement<Tooltip>("InfoTooltipPopupView", nullptr,
                                         Core::UI::UIElement::UiGroup::Popup);
        Gameplay::GameplayFlow::GameplayServices::InitializeEmpty();
        auto& services = Gameplay::GameplayFlow::GameplayServices::Instance()->Services();
        services.Register<Gameplay::Items::IRewardController>(rewards);
        services.Register<Gameplay::Lobby::Skills::ISkillsManager>(skills);
        services.Register<Gameplay::Equipment::IEquipmentManager>(equipments);
    }
    // The session and the current storage outlive a fixture object unless they are cleared, so the
    // next test would meet the doubles of this one. The base goes last, as it was set up first.
    void TearDown() override {
        Gameplay::GameplayFlow::GameplayServices::Deinitialize();
        Gameplay::Items::IInventoryItemVisualStorage::SetCurrent(nullptr);
        UIManagerFixture::TearDown();
    }

    // The model of the tooltip on screen, nullptr when none is shown.
    std::shared_ptr<TooltipModel> ShownTooltip() {
        // With false the lookup does not create a missing view, so asking for the tooltip leaves
        // the list of created elements unchanged. A view that was hidden can still be found, hence
        // the check for visibility.
        auto* view = ui->GetUiElement<Tooltip>("InfoTooltipPopupView", false);
        return view && view->IsVisible() ? view->Target() : nullptr;
    }

    // Kept under their concrete types although they are registered under their interfaces. Tests
    // can thus fill the maps after SetUp, and the views see the change because both sides share
    // the objects.
    std::shared_ptr<RewardControllerDouble> rewards = std::make_shared<RewardControllerDouble>();
    std::shared_ptr<SkillsManagerDouble> skills = std::make_shared<SkillsManagerDouble>();
    std::shared_ptr<EquipmentManagerDouble> equipments = std::make_shared<EquipmentManagerDouble>();
};

}  // namespace ItemViewsTests
