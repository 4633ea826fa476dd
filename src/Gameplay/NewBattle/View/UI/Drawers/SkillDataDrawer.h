#pragma once

// The skill card (battle presentation): the one card renderer of the game. The battle drawers below wrap
// it; the loadout, shop and reward screens embed it directly. Every reference is optional: a layout shows
// what it has references for and the drawer skips the rest. Main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Engine/ActionEvent.h"
#include "Engine/Animator.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Battle/Skills/ISkillData.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/NewBattle/Core/BattleSkill.h"
#include "Gameplay/NewBattle/Core/Modifiers/BattleActorModifier.h"
#include "Gameplay/NewBattle/View/UI/Drawers/SkillTags.h"
#include "Utils/ValueChangers/ColorsPresetHandler.h"

namespace Gameplay::Battle {
class BattleModuleConfig;
}
namespace Gameplay::Battle::Skills {
class SkillCountPair;
class SkillsModuleConfig;
}  // namespace Gameplay::Battle::Skills
namespace Gameplay::Customization {
class ICustomizationRegistry;
}
namespace Gameplay::Lobby::Skills {
class ISkillsManager;
}

namespace Gameplay::NewBattle::View::UI::Drawers {

enum class SkillVisibilityStatus : std::int32_t { Disabled = 0, Hidden = 1, Active = 2 };

// The sources a card reads besides its skill. Each may be missing: the card then skips what needs it.
struct SkillDataDrawerSources {
    std::shared_ptr<const Battle::BattleModuleConfig> battleModuleConfig;
    std::shared_ptr<const Battle::Skills::SkillsModuleConfig> skillsModuleConfig;
    std::shared_ptr<Lobby::Skills::ISkillsManager> skillsManager;  // none outside the game world
    // The clans of a clan skill's mark; none outside the game world.
    std::shared_ptr<const Customization::ICustomizationRegistry> customization;
    // The translation of a localization key; empty for a missing one.
    std::function<std::string(const std::string&)> translate;
};

class SkillDataDrawer : public ::Core::UI::Drawers::UIDrawer<const Battle::Skills::ISkillData> {
public:
    enum class ValueType : std::int32_t { Minus = 0, Plus = 1, Percent = 2 };

    // Editor data.
    Engine::Ref<Engine::Localize> skillName;
    Engine::Ref<Engine::Text> skillNameText;
    Engine::Ref<Engine::Text> skillDescription;
    Engine::Ref<::Core::UI::Drawers::SpriteDrawer> skillIcon;
    Engine::Ref<Engine::Text> speedValue;
    Engine::Ref<Engine::Text> powerValue;
    Engine::Ref<Engine::Text> costValue;
    Engine::Ref<Engine::Text> cooldownValue;
    Engine::Ref<Engine::GameObject> cooldownGroup;
    bool showClanAndSectIcons = false;
    Engine::Ref<Engine::GameObject> iconGroupObject;
    Engine::Ref<::Core::UI::Drawers::SpriteDrawer> iconDrawer;
    Engine::Ref<::Core::UI::Drawers::UIMaterialDrawer> materialDrawer;
    Engine::Ref<Lobby::Skills::UI::SkillRarityTagView> _rarityTag;
    Engine::Ref<Lobby::Skills::UI::SkillTypeTagView> _typeTag;
    Engine::Ref<::Utils::ValueChangers::ColorsPresetHandler> colorsPresetHandler;
    std::vector<Engine::Ref<Engine::GameObject>> manaObjects;
    std::vector<Engine::Ref<Engine::Text>> manaTexts;
    std::vector<Engine::Ref<Engine::GameObject>> speedObjects;
    std::vector<Engine::Ref<Engine::Text>> speedTexts;
    std::vector<Engine::Ref<::Core::UI::Drawers::SpriteDrawer>> valueIcons;
    Engine::Ref<Engine::GameObject> minusObject;
    Engine::Ref<Engine::GameObject> plusObject;
    Engine::Ref<Engine::GameObject> percentObject;
    std::vector<Engine::Ref<Engine::Text>> valueTexts;
    std::vector<Engine::Ref<Engine::Text>> fullValueTexts;
    std::vector<Engine::Ref<Engine::GameObject>> readyToUpgradeObjects;
    Engine::Ref<Engine::Text> _technicalInfoLocalization;
    Engine::Ref<Engine::Localize> _narrativeLocalizations;

    // Where the card takes its configurations, skills manager and translations from. Unset, a card takes
    // them at bind time from the global configuration, the gameplay services (when the game world exists)
    // and the localization service.
    static void SetSourcesOverride(std::function<SkillDataDrawerSources()> sources);

    void SetDescription(const Battle::Skills::ISkillData& skillData);
    void OnSkillCountChanged(std::uint32_t skillCount);
    // The one characteristic value of the bound skill (the first test of the priority table that applies).
    void DrawSkillValue();
    void UpdateValueText(ValueType valueType, Core::Modifiers::BattleActorModifierType modiferType,
                         std::int32_t value);

    // The inventory entry of the drawn skill, or none.
    const std::shared_ptr<Battle::Skills::SkillCountPair>& SkillCountPair() const { return _skillCountPair; }

protected:
    void OnBind(const std::shared_ptr<const Battle::Skills::ISkillData>& target) override;
    void Subscribe(const std::shared_ptr<const Battle::Skills::ISkillData>& target) override;
    void Unsubscribe(const std::shared_ptr<const Battle::Skills::ISkillData>& target) override;
    void Draw(const std::shared_ptr<const Battle::Skills::ISkillData>& skillData) override;

private:
    void DrawCard(const Battle::Skills::ISkillData& skillData);

    SkillDataDrawerSources _sources;
    std::shared_ptr<Battle::Skills::SkillCountPair> _skillCountPair;
    Engine::Subscription _countSubscription;
};

// A battle skill through its card.
class BattleSkillDrawer : public ::Core::UI::Drawers::UIDrawer<const Core::BattleSkill> {
public:
    Engine::Ref<SkillDataDrawer> skillDataDrawer;

protected:
    void Draw(const std::shared_ptr<const Core::BattleSkill>& battleSkill) override;
};

// The animator facade of a card: slides, slaps, tap, visibility.
class SkillAnimationView : public Engine::Component {
public:
    Engine::Ref<Engine::Animator> animator;

    void PlaySlideDown();
    void PlayTap();
    void PlaySlideSide(bool isLeft);
    void PlaySlap(bool isLeft);
    void ResetForceVisibles();
    void SetVisibleState(bool isVisible, bool force);
};

// The big card of the skill being used, one per side.
class SelectedBattleSkillDrawer : public BattleSkillDrawer {
public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<SkillAnimationView> animationView;
    // An equipment card on the same element (hidden when a skill is shown).
    Engine::Ref<::Core::UI::Drawers::UIDrawer<const Equipment::EquipmentData>> equipmentCardDrawer;

    SkillAnimationView* AnimationView() const { return animationView.Get(); }
    ::Core::UI::Drawers::UIDrawer<const Equipment::EquipmentData>* EquipmentCardDrawer() const {
        return equipmentCardDrawer.Get();
    }
    // std::out_of_range naming "visibilityStatus" outside the three.
    void SetVisibilityStatus(SkillVisibilityStatus visibilityStatus, bool force);
};

// A clickable card of a deck with an appearing animation.
class BattleDeckSkillDrawer : public ::Core::UI::Drawers::UIDrawer<const Core::BattleSkill> {
public:
    Engine::Ref<BattleSkillDrawer> skillDataDrawer;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<SkillAnimationView> skillAnimationView;

    // Starts the appearing sequence (not cancellable): hidden, animationDelay seconds, shown sliding in.
    void Init(std::function<void(const std::shared_ptr<const Core::BattleSkill>&)> onSkillClicked,
              float animationDelay);
    void OnButtonClicked();
    void PlayHideAnimation();

protected:
    void Draw(const std::shared_ptr<const Core::BattleSkill>& target) override;
    void Subscribe(const std::shared_ptr<const Core::BattleSkill>& target) override;
    void Unsubscribe(const std::shared_ptr<const Core::BattleSkill>& target) override;
    void OnDestroy() override;

private:
    std::function<void(const std::shared_ptr<const Core::BattleSkill>&)> _onSkillClicked;
    Engine::Action<> _click{[this] { OnButtonClicked(); }};
};

class BattleSkillCard;

// Where a card was pressed or released: the pointer relative to the screen centre, in pixels.
struct BattleSkillUISelectionArgs {
    Engine::Vector2 Position;
    BattleSkillCard* SkillDrawer = nullptr;
};

// A card that follows the finger and reports where it was pressed and released.
class BattleSkillCard : public ::Core::UI::Drawers::UIDrawer<const Core::BattleSkill>,
                        public Engine::IPointerDownHandler,
                        public Engine::IDragHandler,
                        public Engine::IEndDragHandler {
public:
    using SelectionCallback = std::function<void(const BattleSkillUISelectionArgs&)>;

    Engine::Ref<BattleSkillDrawer> drawer;
    Engine::Ref<Engine::CanvasGroup> canvasGroup;

    Engine::CanvasGroup* CanvasGroup() const { return canvasGroup.Get(); }
    void Init(SelectionCallback onPointerDown, SelectionCallback onPointerUp);

    void OnPointerDown(const Engine::PointerEventData& eventData) override;
    void OnDrag(const Engine::PointerEventData& eventData) override;
    void OnEndDrag(const Engine::PointerEventData& eventData) override;

    // (x - screen width / 2, y - screen height / 2).
    static Engine::Vector2 ToCanvasPosition(Engine::Vector2 pointerPosition);
    void MoveCard(Engine::Vector2 position);

protected:
    void Draw(const std::shared_ptr<const Core::BattleSkill>& target) override;

private:
    SelectionCallback _onBeginDrag;
    SelectionCallback _onEndDrag;
};

}  // namespace Gameplay::NewBattle::View::UI::Drawers
