/*
 * Builds the battle HUD, the stats plate, the ring and the popups in code: each function creates
 * child objects, adds their components and stores references in the fields the view classes read.
 * The small helpers at the top make single parts, and the prefab functions make one repeated item
 * each. Those prefab functions are handed to list drawers as builders, so the turn queue nests a
 * list of cards inside each row of a list of rounds. SkillCard is shared by the queue cards and
 * the skill tutorial popup. The code here wires the parts and fills in no battle data.
 */
#include "Gameplay/NewBattle/View/BattleHudLayouts.h"

#include "Core/Transition/TransitionsGroup.h"
#include "Engine/Animator.h"
#include "Engine/GameObject.h"
#include "Engine/ParticleSystem.h"
#include "Engine/Prefab.h"
#include "Engine/Renderer.h"
#include "Engine/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Battle/Chat/ChatPanel.h"
#include "Gameplay/Battle/Chat/ChatPhrasesPopup.h"
#include "Gameplay/NewBattle/View/BattleCharacterRing.h"
#include "Gameplay/NewBattle/View/UI/BattleTurnsQueueView.h"
#include "Gameplay/NewBattle/View/UI/Drawers/CharacterStatsDrawer.h"
#include "Gameplay/NewBattle/View/UI/Drawers/EquipmentBattlePanel.h"
#include "Gameplay/NewBattle/View/UI/Drawers/SkillDataDrawer.h"
#include "Gameplay/NewBattle/View/UI/NewBattleUI.h"
#include "Gameplay/NewBattle/View/UI/Popups/BattleStartPopupView.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::NewBattle::View {

namespace {
using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::List;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::Under;
using namespace UI;
using namespace UI::Drawers;

// The name is only the object's name in the hierarchy; the text is left for the drawer to fill.
Engine::Text* Label(Engine::Transform* parent, const std::string& name) {
    return ChildWith<Engine::Text>(parent, name);
}

::Core::UI::Drawers::SpriteDrawer* Icon(Engine::Transform* parent, const std::string& name) {
    auto* drawer = ChildWith<::Core::UI::Drawers::SpriteDrawer>(parent, name);
    // The image sits on the drawer's own object, so switching that object off hides the icon with
    // it.
    drawer->images.emplace_back(drawer->GetGameObject()->AddComponent<Engine::Image>());
    return drawer;
}

// Declares parameters only, with no states or clips. The names must match those the drawers set,
// as nothing here ties the two together.
Engine::Animator* AnimatorWith(Engine::GameObject* object, std::initializer_list<const char*> triggers,
                               std::initializer_list<const char*> bools = {}) {
    auto* animator = object->AddComponent<Engine::Animator>();
    for (const char* trigger : triggers)
        animator->AddParameter(trigger, Engine::AnimatorControllerParameterType::Trigger);
    for (const char* flag : bools)
        animator->AddParameter(flag, Engine::AnimatorControllerParameterType::Bool);
    return animator;
}

// One badge of the modifiers row.
Engine::GameObject* BadgePrefab(Engine::Transform* parent) {
    auto* object = Child(parent, "ModifierBadge");
    auto* badge = object->AddComponent<BattleActorModifierDrawer>();
    badge->modifierIconDrawer = Icon(Under(object), "Icon");
    // All five are triggers; the bools list is left at its empty default.
    badge->animator = AnimatorWith(object, {"start_buff", "start_debuff", "idle", "turn", "finish"});
    return object;
}

// One card of the turn queue: a small skill card and the three looks.
Engine::GameObject* QueueCardPrefab(Engine::Transform* parent) {
    auto* object = Child(parent, "SkillUse");
    auto* card = object->AddComponent<BattleSkillUseDataDrawer>();
    // The card is a child with its own colour handler, added in SkillCard. The handler added next
    // sits on the outer object, so the user's colours and the skill's colours stay apart.
    card->skillDataDrawers = {BattleHudLayouts::SkillCard(Under(object), "SkillCard")};
    card->skillUserColorsHandler = object->AddComponent<::Utils::ValueChangers::ColorsPresetHandler>();
    // The three looks are separate siblings and all are left as created; the drawer has to choose
    // which one shows.
    card->previousStateObjects = {Child(Under(object), "Previous")};
    card->activeStateObjects = {Child(Under(object), "Active")};
    card->nextStateObjects = {Child(Under(object), "Next")};
    return object;
}

// One row of the turn queue: the cards of a strategy round.
Engine::GameObject* QueueRowPrefab(Engine::Transform* parent) {
    auto* object = Child(parent, "Round");
    auto* row = object->AddComponent<BattleStrategyRoundTurnsView>();
    // Each row owns its own card list, so rounds can hold different numbers of cards.
    row->uiCollectionDrawer = List(Under(object), "Cards", &QueueCardPrefab);
    return object;
}

// One equipment button: the rounds left over a fill, the ready and cooling looks, the selected mark.
Engine::GameObject* EquipmentButtonPrefab(Engine::Transform* parent) {
    auto* object = Child(parent, "EquipmentButton");
    auto* button = object->AddComponent<EquipmentBattleButton>();
    button->clickButton = Button(Under(object), "Click");
    // The cooling and ready looks are siblings, not parent and child, so either can be hidden
    // without affecting the other.
    button->cooldownStateObjects = {Child(Under(object), "Cooldown")};
    button->disableOnCooldownObjects = {Child(Under(object), "Ready")};
    button->selectedObjects = {Child(Under(object), "Selected")};
    button->cooldownTexts = {Label(Under(object), "RoundsLeft")};
    button->cooldownFilledImage = ChildWith<Engine::Image>(Under(object), "CooldownFill");
    // The shake moves the button's root, and every part of the button is beneath it, so they all
    // move together.
    button->transformToShake = Under(object);
    return object;
}
}  // namespace

SkillDataDrawer* BattleHudLayouts::SkillCard(Engine::Transform* parent, const std::string& name) {
    auto* card = ChildWith<SkillDataDrawer>(parent, name);
    auto* root = Under(*card);
    card->skillName = LocalizedLabel(root, "Name");
    // Taken from the label's own object, so both fields refer to one object: the localised name
    // and its raw text.
    card->skillNameText = card->skillName->GetGameObject()->GetComponent<Engine::Text>();
    card->skillDescription = Label(root, "Description");
    card->skillIcon = Icon(root, "Icon");
    card->speedValue = Label(root, "Speed");
    card->cooldownGroup = Child(root, "Cooldown");
    // Placed under the group, so hiding cooldownGroup hides the number too. The mana and priority
    // blocks below follow the same pattern.
    card->cooldownValue = Label(Under(card->cooldownGroup.Get()), "Value");
    auto* mana = Child(root, "Mana");
    card->manaObjects = {mana};
    card->manaTexts = {Label(Under(mana), "Value")};
    // Separate from the "Speed" label above: that one is a lone text, while this block can be
    // hidden as a whole through speedObjects.
    auto* speed = Child(root, "Priority");
    card->speedObjects = {speed};
    card->speedTexts = {Label(Under(speed), "Value")};
    // Holds every part of the skill's value: the icon, the minus, plus and percent marks, the bare
    // amount and the full sentence. The marks are separate objects, so each can be switched by
    // itself.
    auto* value = Child(root, "Value");
    card->valueIcons = {Icon(Under(value), "Icon")};
    card->minusObject = Child(Under(value), "Minus");
    card->plusObject = Child(Under(value), "Plus");
    card->percentObject = Child(Under(value), "Percent");
    card->valueTexts = {Label(Under(value), "Amount")};
    card->fullValueTexts = {Label(Under(value), "Sentence")};
    card->readyToUpgradeObjects = {Child(root, "ReadyToUpgrade")};
    // Set together with the icon group below, which gives the flag something to show.
    card->showClanAndSectIcons = true;
    auto* marks = Child(root, "ClanAndSect");
    // The clan icon and the sect mark are both beneath this object, so one switch hides the pair.
    card->iconGroupObject = marks;
    card->iconDrawer = Icon(Under(marks), "ClanIcon");
    card->materialDrawer = ChildWith<::Core::UI::Drawers::UIMaterialDrawer>(Under(marks), "SectMark");
    auto* rarity = ChildWith<Lobby::Skills::UI::SkillRarityTagView>(root, "RarityTag");
    rarity->localize = LocalizedLabel(Under(*rarity), "Label");
    // This handler colours the rarity tag only; the one added to the card's root near the end
    // belongs to the card.
    rarity->colorsPresetHandler =
        rarity->GetGameObject()->AddComponent<::Utils::ValueChangers::ColorsPresetHandler>();
    card->_rarityTag = rarity;
    auto* type = ChildWith<Lobby::Skills::UI::SkillTypeTagView>(root, "TypeTag");
    type->localize = LocalizedLabel(Under(*type), "Label");
    card->_typeTag = type;
    card->colorsPresetHandler =
        card->GetGameObject()->AddComponent<::Utils::ValueChangers::ColorsPresetHandler>();
    return card;
}

// Fills the fields of an existing hud and returns nothing. Each block builds its part under the
// hud's transform and assigns the finished part to its field last.
void BattleHudLayouts::Hud(NewBattleUI& hud) {
    auto* queue = ChildWith<BattleTurnsQueueView>(Under(hud), "TurnsQueue");
    // On the queue's root, so its alpha applies to all the rounds beneath it.
    queue->canvasGroup = queue->GetGameObject()->AddComponent<Engine::CanvasGroup>();
    auto* content = Child(Under(*queue), "Content");
    // The cast is unchecked: it relies on Child creating objects whose transform is a
    // RectTransform.
    queue->content = static_cast<Engine::RectTransform*>(content->GetTransform());
    // The row builder is passed as a function, and it in turn passes the card builder, which gives
    // the two levels of the queue.
    queue->turnsCollectionDrawer = List(Under(content), "Rounds", &QueueRowPrefab);
    hud.battleTurnsQueueView = queue;

    auto* panel = ChildWith<EquipmentBattlePanel>(Under(hud), "EquipmentPanel");
    panel->equipmentCollectionDrawer = List(Under(*panel), "Buttons", &EquipmentButtonPrefab);
    hud.equipmentBattlePanel = panel;
    // The equipment target selector ("equipmentSelectorView") is laid out with its implementation.

    // The chat: the options area, the two bubbles, the open-chat and skip buttons and the cards' row.
    auto* chat = ChildWith<Battle::Chat::ChatPanel>(Under(hud), "ChatPanel");
    auto* open = Button(Under(*chat), "OpenChatButton");
    chat->openChatButton = open;
    // Both looks are children of the button, so they move and hide along with it.
    chat->openChatEnabledObjects = {Child(Under(*open), "Enabled")};
    chat->openChatDisabledObjects = {Child(Under(*open), "Disabled")};
    auto* options = Child(Under(*chat), "Options");
    // The transition is on the options area alone, so opening or closing it leaves the speech
    // bubbles and the open button untouched.
    chat->openStateTransition = options->AddComponent<::Core::Transition::TransitionsGroup>();
    chat->optionsCollectionDrawer =
        List(Under(options), "OptionsList", &Battle::Chat::ChatLayouts::OptionRow);
    // The name serves twice: as the child's name and to choose the field. It is compared as a
    // std::string because == on two char pointers would compare addresses. Any name other than
    // "PlayerSpeechBubble" goes to the enemy field, so a third entry would overwrite the enemy
    // bubble.
    for (const char* side : {"PlayerSpeechBubble", "EnemySpeechBubble"}) {
        auto* bubble = ChildWith<Battle::Chat::BattleActorSpeechBubbleView>(Under(*chat), side);
        bubble->transition = bubble->GetGameObject()->AddComponent<::Core::Transition::TransitionsGroup>();
        bubble->speechText = LocalizedLabel(Under(*bubble), "Speech");
        (std::string(side) == "PlayerSpeechBubble" ? chat->playerSpeechBubble : chat->enemySpeechBubble) =
            bubble;
    }
    chat->closeSpeechButton = Button(Under(*chat), "CloseSpeechButton");
    chat->actionPhrasesCollectionDrawer =
        List(Under(*chat), "ActionPhrases", &Battle::Chat::ChatLayouts::ActionPhraseCard);
    hud.chatPanel = chat;
    // A sibling of the chat panel, not its child, so hiding the panel does not hide this button.
    auto* phrases = ChildWith<Battle::Chat::ChatPhrasesButton>(Under(hud), "ChatPhrasesButton");
    phrases->button = Button(Under(*phrases), "Button");
    hud.chatPhrasesButton = phrases;

    // The medic kit button: the count over the use look, the buy look, the alarm loop.
    auto* kit = ChildWith<Battle::MedicKitButton>(Under(hud), "MedicKitButton");
    // The visible parts sit under a separate body, so they can be hidden while the object carrying
    // the MedicKitButton component stays active.
    auto* kitBody = Child(Under(*kit), "Body");
    kit->body = kitBody;
    kit->button = Button(Under(kitBody), "Click");
    kit->text = Label(Under(kitBody), "Count");
    kit->useStateObject = Child(Under(kitBody), "Use");
    kit->buyStateObject = Child(Under(kitBody), "Buy");
    // The flag's name comes from the button class itself, so the layout and the code that sets it
    // cannot drift apart. There are no triggers.
    kit->animator = AnimatorWith(kitBody, {}, {Battle::MedicKitButton::AlarmLoopParameter});
    // The body starts hidden, and something must activate it before the button can be seen or
    // clicked.
    kitBody->SetActive(false);
    hud.medicKitButton = kit;
}

// Returns the root object, not the drawer; a caller gets the CharacterStatsDrawer from it as a
// component.
Engine::GameObject* BattleHudLayouts::MakeStatsDrawer(const std::string& id, Engine::Transform* parent) {
    auto* object = Child(parent, id);
    auto* plate = object->AddComponent<CharacterStatsDrawer>();
    auto* health = ChildWith<HealthDrawer>(Under(object), "Health");
    health->fillBarImage = ChildWith<Engine::Image>(Under(*health), "Fill");
    health->valueText = Label(Under(*health), "Value");
    plate->healthDrawer = health;
    auto* defence = ChildWith<DefenceDrawer>(Under(object), "Defence");
    defence->defenceText = Label(Under(*defence), "Value");
    plate->defenceDrawer = defence;
    auto* modifiers = ChildWith<BattleActorModifiersDrawer>(Under(object), "Modifiers");
    // Built once as a template for the badges. It is switched off so that it does not appear as a
    // badge itself.
    auto* badge = Engine::Prefab::Build(&BadgePrefab, Under(*modifiers));
    badge->SetActive(false);
    modifiers->modifierDrawerPrefab = badge->GetComponent<BattleActorModifierDrawer>();
    // The badges get a container of their own beside the template, so going through or clearing
    // the container's children does not touch the template.
    modifiers->container = Under(Child(Under(*modifiers), "Content"));
    plate->modifiersDrawer = modifiers;
    // On the plate's root, so a transition covers health, defence and modifiers together.
    plate->monoTransition = object->AddComponent<::Core::Transition::TransitionsGroup>();
    return object;
}

// Leaves both looks active and no colours applied; BattleCharacterRing::Init must run to set the
// side's colours and hide them.
Engine::GameObject* BattleHudLayouts::MakeRing(const std::string& id, Engine::Transform* parent) {
    auto* object = Engine::GameObject::Create(id, parent);
    auto* ring = object->AddComponent<BattleCharacterRing>();
    ring->presetHandler = object->AddComponent<::Utils::ValueChangers::ColorsPresetHandler>();
    auto* usingSkill = Engine::GameObject::Create("UsingSkill", object->GetTransform());
    ring->usingSkillObjects = {usingSkill};
    ring->usingSkillMeshRenderers = {usingSkill->AddComponent<Engine::MeshRenderer>()};
    auto* selecting = Engine::GameObject::Create("SelectingTarget", object->GetTransform());
    ring->selectingTargetObjects = {selecting};
    ring->selectingTargetMeshRenderers = {selecting->AddComponent<Engine::MeshRenderer>()};
    // Under the selecting object, so switching that object on or off takes the glow and its
    // particles with it.
    auto* glow = Engine::GameObject::Create("Glow", selecting->GetTransform());
    // The glow fades through the "_Alpha_Strength" shader float, while the selecting object's own
    // renderer fades through its colour alpha, hence the two lists.
    ring->selectingTargetAlphaRenderers = {glow->AddComponent<Engine::MeshRenderer>()};
    ring->selectingTargetParticleSystems = {glow->AddComponent<Engine::ParticleSystem>()};
    return object;
}

void BattleHudLayouts::BattleStartPopup(Popups::BattleStartPopupView& view) {
    // Portraits per side, named from 0: "Ally0" to "Ally2" and "Enemy0" to "Enemy2". The index in
    // the drawer lists matches the number in the name.
    constexpr int Portraits = 3;
    auto* allies = Child(Under(view), "Allies");
    auto* enemies = Child(Under(view), "Enemies");
    for (int i = 0; i < Portraits; ++i) {
        view._alliesDrawers.emplace_back(Icon(Under(allies), "Ally" + std::to_string(i)));
        view._enemiesDrawers.emplace_back(Icon(Under(enemies), "Enemy" + std::to_string(i)));
    }
    using State = Popups::BattleStartPopupView::BattleState;
    // Each state is paired with its own list of objects, so more objects can be added to a state
    // without changing the other.
    view._stateVisuals.push_back({State::Base, {Child(Under(view), "Base")}});
    view._stateVisuals.push_back({State::Boss, {Child(Under(view), "Boss")}});
}

void BattleHudLayouts::FinishPopup(Popups::NewBattleFinishPopupView& view) {
    view.winObject = Child(Under(view), "Win");
    view.loseObject = Child(Under(view), "Lose");
    // The popup takes a list of close buttons; this layout gives it one.
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void BattleHudLayouts::SkillTutorialPopup(Popups::BattleSkillTutorialPopupView& view) {
    // The same card as in the turn queue, so a field added to SkillCard appears in both places.
    view.skillDataDrawer = SkillCard(Under(view), "SkillCard");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

}  // namespace Gameplay::NewBattle::View
