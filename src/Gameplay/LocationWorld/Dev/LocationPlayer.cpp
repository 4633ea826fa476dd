#include "Gameplay/LocationWorld/Dev/LocationPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Core/App.h"
#include "Core/Gameplay/ActorSystem/IActor.h"
#include "Core/Gameplay/ActorSystem/IActorManager.h"
#include "Core/Gameplay/InteractionSystem/InteractEventArgs.h"
#include "Core/UI/UIElement.h"
#include "Engine/Camera.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Time.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Gameplay/Battle/Chat/ChatDrawers.h"
#include "Gameplay/Battle/Chat/ChatPanel.h"
#include "Gameplay/Battle/Skills/SkillsUtils.h"
#include "Gameplay/CharacterControl/CharacterInputs.h"
#include "Gameplay/DailyCheckIn/UI/DailyCheckInPopup.h"
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Lobby/Skills/UI/SkillDrawers.h"
#include "Gameplay/Lobby/Skills/UI/SkillPopups.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/SelectStrategyPopup.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/SkillsPopup.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/StrategiesPopup.h"
#include "Gameplay/Location/Dev/InteractPanelPress.h"
#include "Gameplay/Location/Dev/StickInput.h"
#include "Gameplay/Location/Dialog/IDialogManager.h"
#include "Gameplay/Location/Dialog/NodeEditor/DialogGraph.h"
#include "Gameplay/Location/Dialog/Runtime/DialogRuntime.h"
#include "Gameplay/Location/Dialog/UI/LocationDialogPopupView.h"
#include "Gameplay/Location/Dialog/UI/LocationDialogPopupViewModel.h"
#include "Gameplay/Location/LocationManager.h"
#include "Gameplay/Location/UI/LocationCompletePopups.h"
#include "Gameplay/Location/UI/LocationUiFlow.h"
#include "Gameplay/Lootboxes/LootboxScreens.h"
#include "Gameplay/NewBattle/NewBattleManager.h"
#include "Gameplay/NewBattle/View/BattleView.h"
#include "Gameplay/NewBattle/View/UI/NewBattleUI.h"
#include "Gameplay/NewBattle/View/UI/Popups/BattleSplashes.h"
#include "Gameplay/Online/NetworkPlayer.h"
#include "Gameplay/Online/OnlineRoomsManager.h"
#include "Gameplay/Progression/UI/Popup/QuestCompletedPopups.h"
#include "Gameplay/Progression/UI/Popup/QuestDrawer.h"
#include "Gameplay/ShopWindow/InAppShopPopup.h"
#include "Meta/CameraManager/CameraManager.h"
#include "UI/UIElements/Popups/ConfirmationPopups.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Location::Dev {

namespace {

using Core::Gameplay::ActorSystem::IActor;
using Core::Gameplay::InteractionSystem::IInteractable;
using Core::Gameplay::InteractionSystem::IInteractor;
using Core::Gameplay::InteractionSystem::InteractionNames;

Engine::Vector3 Flat(Engine::Vector3 v) {
    v.y = 0.0f;
    return v.SqrMagnitude() < 1e-10f ? Engine::Vector3{} : v.Normalized();
}

}  // namespace

Engine::Vector2 StickTowards(Engine::Vector3 direction) {
    const auto* cameras = Core::App::CameraManager();
    const auto* camera = cameras ? cameras->GameplayCamera() : nullptr;
    const auto* view = camera ? camera->GetTransform() : nullptr;
    const Engine::Vector3 forward = Flat(view ? view->Forward() : Engine::Vector3::Forward());
    const Engine::Vector3 right = Flat(view ? view->Right() : Engine::Vector3::Right());
    return Engine::Vector2{Engine::Vector3::Dot(direction, right), Engine::Vector3::Dot(direction, forward)};
}

namespace {

// Presses the first of the buttons that is shown and listened to; false when none is.
bool PressFirstLive(const std::vector<Engine::Ref<Engine::Button>>& buttons) {
    for (const auto& button : buttons)
        if (auto* live = button.Get(); live && live->OnClick().ListenerCount() > 0 && live->Press())
            return true;
    return false;
}

constexpr const char* ActionScreenIds[] = {Lobby::Skills::UI::SkillRequiredPopupViewModel::ViewId,
                                           "ActionActivationConfirmPopupView",
                                           "ControlsHelper",
                                           UI::LocationCompletePopupView::DefaultId,
                                           DailyCheckIn::UI::DailyRewardPopupView::ScreenId,
                                           DailyCheckIn::UI::DailyCheckInPopupView::ScreenId,
                                           Shop::Lootboxes::LootboxPurchasePopupView::ScreenId,
                                           ShopWindow::InAppShopPopupViewModel::ViewId};

// The button of an action's screen that lets the action go on.
Engine::Button* GoOnButtonOf(Core::UI::UIElement* element) {
    if (auto* skill = dynamic_cast<Lobby::Skills::UI::SkillRequiredPopupView*>(element))
        return skill->confirmButton.Get();
    if (auto* price = dynamic_cast<::UI::UIElements::Popups::ActionActivationConfirmPopupView*>(element))
        return price->confirmButton.Get();
    if (auto* complete = dynamic_cast<UI::LocationCompletePopupView*>(element))
        return complete->createButton.Get();
    if (auto* reward = dynamic_cast<DailyCheckIn::UI::DailyRewardPopupView*>(element))
        return reward->_getButton.Get();
    if (auto* checkIn = dynamic_cast<DailyCheckIn::UI::DailyCheckInPopupView*>(element))
        return checkIn->_getButton.Get();
    // A player who goes on buys nothing: the lootbox stand's popup and the tavern's shop are closed.
    if (auto* lootbox = dynamic_cast<Shop::Lootboxes::LootboxPurchasePopupView*>(element))
        return lootbox->closeButtons.empty() ? nullptr : lootbox->closeButtons.front().Get();
    if (auto* shop = dynamic_cast<ShopWindow::InAppShopPopupView*>(element))
        return shop->closeButtons.empty() ? nullptr : shop->closeButtons.front().Get();
    if (auto* help = dynamic_cast<::UI::UIElements::Popups::MessagePopupView*>(element))
        return help->closeButtons.empty() ? nullptr : help->closeButtons.front().Get();
    return nullptr;
}

}  // namespace

bool LocationPlayer::AnswerPopups() {
    const auto ui = Core::App::UIManager();
    if (!ui) return false;
    using Splash = NewBattle::View::UI::Popups::SplashWinPopupView;
    using QuestPopup = Progression::UI::Popup::QuestCompletedPopupView;
    struct Shown {
        const char* id;
        const void* view;
        Engine::Button* button;
    };
    std::vector<Shown> shown;
    if (auto* splash = ui->GetUiElement<Splash>(NewBattle::View::UI::Popups::SplashWinPopupViewModel::ViewId,
                                                false, nullptr, -1);
        splash && splash->IsVisible())
        shown.push_back({NewBattle::View::UI::Popups::SplashWinPopupViewModel::ViewId, splash,
                         splash->closeButtons.empty() ? nullptr : splash->closeButtons.front().Get()});
    if (auto* popup = ui->GetUiElement<QuestPopup>(
            Progression::UI::Popup::QuestCompletedPopupViewModel::ViewId, false, nullptr, -1);
        popup && popup->IsVisible()) {
        Engine::Button* shownButton = nullptr;
        if (auto* drawer = popup->questDrawer.Get())
            for (const auto& button : drawer->collectRewardButtons)
                if (auto* live = button.Get(); live && live->GetGameObject()->ActiveInHierarchy())
                    shownButton = live;
        shown.push_back({Progression::UI::Popup::QuestCompletedPopupViewModel::ViewId, popup, shownButton});
    }
    // The screens the location's actions open, each answered as a player who goes on would: the skill an
    // obstacle needs and the price it asks confirmed, the controls help closed, the location completed; and
    // the day's check-in reward, which opens over a location, taken; the lootbox stand and the shop closed.
    for (const char* id : ActionScreenIds) {
        auto* element = ui->GetUiElement<Core::UI::UIElement>(id, false, nullptr, -1);
        if (element && element->IsVisible()) shown.push_back({id, element, GoOnButtonOf(element)});
    }
    // A popup that went is answered again when it shows again.
    std::erase_if(_answered, [&](const void* view) {
        return std::none_of(shown.begin(), shown.end(), [view](const Shown& s) { return s.view == view; });
    });
    for (const auto& popup : shown) {
        if (_answered.contains(popup.view) || !popup.button ||
            !popup.button->GetGameObject()->ActiveInHierarchy() ||
            popup.button->OnClick().ListenerCount() == 0)
            continue;
        _answered.insert(popup.view);
        // A price the server refuses reloads the location from its checkpoint: that actor is not paid again.
        if (std::string(popup.id) == "ActionActivationConfirmPopupView" && !_lastInteracted.empty())
            _pricesConfirmed.insert(_lastInteracted);
        Engine::Debug::Log(std::string("LocationPlayer presses ") + popup.id);
        popup.button->Press();
        return true;
    }
    return false;
}

void LocationPlayer::StopWalking() {
    _walking = false;
    _walkingTo.clear();
}

bool LocationPlayer::PressStrategyChoice() {
    const auto ui = Core::App::UIManager();
    using Lobby::Skills::UI::Strategies::SelectStrategyPopupView;
    using Lobby::Skills::UI::Strategies::SelectStrategyPopupViewModel;
    auto* popup =
        ui ? ui->GetUiElement<SelectStrategyPopupView>(SelectStrategyPopupViewModel::ViewId, false) : nullptr;
    if (!popup || !popup->IsVisible()) return false;
    // The choice the selection would take by itself: the first strategy.
    if (PressFirstLive(popup->fightButtons)) Engine::Debug::Log("LocationPlayer chooses the first strategy");
    return true;
}

bool LocationPlayer::WouldAdd(const Lobby::Skills::UI::Strategies::SkillsPopupViewModel& screen,
                              const std::shared_ptr<const Battle::Skills::ISkillData>& skill) {
    const auto strategy = screen.SelectedStrategy();
    if (!strategy || !skill || !Battle::Skills::SkillsUtils::IsDamageSkill(*skill)) return false;
    // A skill that steals life only once the strategy deals damage.
    const auto& held = strategy->Skills();
    const bool dealsDamage =
        std::any_of(held.begin(), held.end(), [](const auto& in) { return in->PhysicalDamage() != 0; });
    if (skill->LifeStealMultiplier() > 0.0f && !dealsDamage) return false;
    return std::none_of(held.begin(), held.end(), [&](const auto& in) { return in->Id() == skill->Id(); }) &&
           screen.CanAddSkillToStrategy(*skill) && !screen.LimitNotice(*skill);
}

bool LocationPlayer::StepStrategiesTour(Lobby::Skills::UI::Strategies::SkillsPopupViewModel& screen) {
    auto* view = screen.View();
    if (!view) return false;
    if (auto* tour = view->skillsPopupTutorial.Get(); tour && tour->IsTutorialActive()) {
        const auto step = static_cast<std::size_t>(tour->CurrentTutorialStep());
        auto* tooltip = step < tour->steps.size() ? tour->steps[step].TutorialTooltip.Get() : nullptr;
        if (tooltip && (PressFirstLive({tooltip->nextButton}) || PressFirstLive({tooltip->closeButton})))
            Engine::Debug::Log("LocationPlayer steps " + tour->GetGameObject()->Name());
        return true;
    }
    for (auto* panel : {view->addSkillTutorial.Get(), view->addSecondSkillTutorial.Get(),
                        view->addThirdSkillTutorial.Get()}) {
        if (!panel || !panel->IsTutorialActive()) continue;
        // The highlighted card when the player would add its skill; the tour's skip otherwise.
        auto* card = panel->highlightedSkillDrawer.Get();
        const auto skill = card && card->GetGameObject()->ActiveInHierarchy() && card->Target()
                               ? card->Target()->SkillData()
                               : nullptr;
        if (WouldAdd(screen, skill) && PressFirstLive({card->addButton})) {
            Engine::Debug::Log("LocationPlayer adds " + skill->Id().ToString() + " to the strategy");
        } else if (PressFirstLive({panel->skipTutorialButton})) {
            Engine::Debug::Log("LocationPlayer skips " + panel->GetGameObject()->Name());
        }
        return true;
    }
    // The close panel: the fill and the close press move it on.
    return false;
}

bool LocationPlayer::ChooseFightingStrategy() {
    const auto ui = Core::App::UIManager();
    using Lobby::Skills::UI::Strategies::StrategiesPopupView;
    using Lobby::Skills::UI::Strategies::StrategiesPopupViewModel;
    auto* popup =
        ui ? ui->GetUiElement<StrategiesPopupView>(StrategiesPopupViewModel::ViewId, false) : nullptr;
    if (!popup || !popup->IsVisible()) return false;
    auto model = popup->Target();
    auto screen = model ? model->ActiveScreen() : nullptr;
    auto strategy = screen ? screen->SelectedStrategy() : nullptr;
    if (!strategy) return true;
    if (StepStrategiesTour(*screen)) return true;
    // Fills the strategy as a player would: every listed attacking skill that fits, one a frame, by its
    // card's add button.
    auto* view = screen->View();
    auto* inventory = view ? view->inventorySkillsDrawer.Get() : nullptr;
    if (inventory)
        for (auto* card :
             inventory->GetGameObject()->GetComponentsInChildren<Lobby::Skills::UI::InventorySkillDrawer>()) {
            const auto entry = card->Target();
            const auto skill = entry ? entry->SkillData() : nullptr;
            if (!WouldAdd(*screen, skill) || !PressFirstLive({card->addButton})) continue;
            Engine::Debug::Log("LocationPlayer adds " + skill->Id().ToString() + " to the strategy");
            return true;
        }
    // A refused close shows why and keeps the screen: try again a little later, as a player would.
    const double now = Engine::Time::GameTime();
    if (now - _lastStrategiesClose < dialogTapInterval) return true;
    if (PressFirstLive(popup->closeButtons)) {
        _lastStrategiesClose = now;
        Engine::Debug::Log("LocationPlayer closes the strategies popup");
    }
    return true;
}

bool LocationPlayer::AnswerBattleChat() {
    auto battles = GameplayFlow::TryGameplayService<NewBattle::NewBattleManager>();
    auto* view = battles ? battles->CurrentBattleView() : nullptr;
    auto* hud = view ? view->BattleUI() : nullptr;
    auto* chat = hud ? hud->ChatPanel() : nullptr;
    if (!chat || !chat->IsOpened() || chat->ShownOptions().empty()) return false;
    // The first offered line's button, as it shows in the options area.
    auto* options = chat->optionsCollectionDrawer.Get();
    if (!options) return false;
    for (auto* row : options->GetGameObject()->GetComponentsInChildren<Battle::Chat::ChatOptionDrawer>()) {
        const auto option = row->Target();
        auto* button = row->button.Get();
        if (!option || !button || !row->GetGameObject()->ActiveInHierarchy() ||
            button->OnClick().ListenerCount() == 0)
            continue;
        Engine::Debug::Log("LocationPlayer answers the battle chat with " + option->Replic->Text);
        button->Press();
        return true;
    }
    return false;
}

bool LocationPlayer::AnswerDialog() {
    using Dialog::DialogAnswerState;
    using Dialog::LocationDialogPopupView;
    using Dialog::LocationDialogPopupViewModel;
    const auto ui = Core::App::UIManager();
    auto* popup = ui ? ui->GetUiElement<LocationDialogPopupView>(LocationDialogPopupViewModel::ViewId, false,
                                                                 nullptr, -1)
                     : nullptr;
    if (!popup || !popup->IsVisible()) return false;
    const auto model = popup->Target();
    const auto* node = model ? model->CurrentNode() : nullptr;
    if (!model || Engine::Time::GameTime() - _lastDialogTap < dialogTapInterval) return true;
    auto* answers = popup->_answersCanvasGroup.Get();
    if (node && model->IsAnswersAvailable()) {
        // Offered once faded in: the first answer that can be chosen, among those drawn.
        if (!answers || !answers->Interactable() || !popup->_answersCollection) return true;
        const auto views =
            popup->_answersCollection->GetGameObject()->GetComponentsInChildren<Dialog::DialogAnswerView>();
        std::size_t shown = 0;
        for (const auto* option : node->NextOptions) {
            const auto state = model->DialogManager()->GetAnswerState(option->Node, model->DialogContext());
            if (state == DialogAnswerState::Invisible) continue;
            if (state == DialogAnswerState::Active && shown < views.size()) {
                auto* button = views[shown]->selectButton.Get();
                if (button && button->OnClick().ListenerCount() > 0 && button->Press()) {
                    _lastDialogTap = Engine::Time::GameTime();
                    Engine::Debug::Log("LocationPlayer answers " + option->Node->TextData.TextId);
                }
                return true;
            }
            ++shown;
        }
        return true;
    }
    // A tap: skips the reveal, pages on or closes.
    for (const auto& button : popup->closeButtons)
        if (auto* live = button.Get(); live && live->OnClick().ListenerCount() > 0 && live->Press()) {
            _lastDialogTap = Engine::Time::GameTime();
            break;
        }
    return true;
}

void LocationPlayer::PressInteractButton(IActor& reached) {
    const auto look = _interactButton.Look(buttonWait);
    if (look.outcome == InteractPanelPress::Outcome::Waiting) return;
    if (look.outcome == InteractPanelPress::Outcome::NoButton) {
        // A player could not go on there.
        Engine::Debug::LogError("LocationPlayer sees no interact button for " + reached.Id());
        _interacted.insert(reached.Id());
        return;
    }
    // The shown button is the panel's target's, which is the reached actor unless another one came first.
    IActor* actor = look.target->Actor();
    const std::string id = actor ? actor->Id() : reached.Id();
    _interacted.insert(id);
    _lastInteracted = id;
    Engine::Debug::Log("LocationPlayer interacts with " + id);
    look.button->Press();
}

void LocationPlayer::Update() {
    // A dialog is read wherever it shows: over a popup (the strategies' introduction) before the popup, and
    // in a room too (a hint the map showed as the way back from a fight went on to the arena).
    if (answersDialogs && AnswerDialog()) return;
    // The rooms and their fights are the arena player's.
    if (auto rooms = GameplayFlow::TryGameplayService<Online::OnlineRoomsManager>();
        rooms && rooms->CurrentState.Value() != Online::OnlineRoomsManager::State::NotInRoom)
        return;
    if (choosesFightingStrategy && ChooseFightingStrategy()) return;
    if (pressStrategyChoice && PressStrategyChoice()) return;
    if (answersBattleChat && AnswerBattleChat()) return;
    auto locations = GameplayFlow::TryGameplayService<LocationManager>();
    auto actors = GameplayFlow::TryGameplayService<Core::Gameplay::ActorSystem::IActorManager>();
    if (!locations || !actors) return;
    if (locations->CurrentLocation().get() != _location) {
        _location = locations->CurrentLocation().get();
        _visitStarted = _location != nullptr;
        _interacted.clear();
        _lastInteracted.clear();
        StopWalking();
    }
    // A reloaded location can be current before its id is: the visit is compared once the id is known.
    if (_visitStarted && !locations->CurrentLocationId().empty()) {
        _visitStarted = false;
        const auto locationId = locations->CurrentLocationId();
        // A new visit of the same location while a confirmed price was on its way: the server refused it and
        // the location was reloaded from its checkpoint.
        if (locationId == _locationId)
            for (const auto& actorId : _pricesConfirmed) {
                Engine::Debug::Log("LocationPlayer leaves the refused price of " + actorId);
                _refusedPrices.insert(locationId + "/" + actorId);
            }
        _pricesConfirmed.clear();
        _locationId = locationId;
    }
    if (_visitStarted) return;
    IActor* player = actors->GetPlayerActor();
    Engine::GameObject* playerObject = player && player->IsExistOnScene() ? player->SceneObject() : nullptr;
    auto* inputs = playerObject ? playerObject->GetComponent<CharacterControl::CharacterInputs>() : nullptr;
    auto* interactor = playerObject ? playerObject->GetComponent<IInteractor>() : nullptr;
    if (!inputs || !interactor) return;
    if (answersPopups && AnswerPopups()) return;
    const auto ui = Core::App::UIManager();
    const bool playing =
        locations->UiFlow() && locations->UiFlow()->IsInMainLoop() && !(ui && ui->IsInputBlockedByUI());
    if (!playing) {
        inputs->move = {};
        StopWalking();
        return;
    }

    // The nearest actor on the scene whose point offers Interact, not yet interacted with on this visit.
    const Engine::Vector3 from = playerObject->GetTransform()->Position();
    IActor* nearest = nullptr;
    IInteractable* point = nullptr;
    float best = std::numeric_limits<float>::max();
    for (IActor* actor : actors->Actors()) {
        if (!actor || actor == player || !actor->IsExistOnScene() || _interacted.contains(actor->Id()) ||
            _refusedPrices.contains(_locationId + "/" + actor->Id()))
            continue;
        // Other players of a room are the arena player's business, not the location's.
        if (actor->SceneObject()->GetComponent<Online::NetworkPlayer>()) continue;
        IInteractable* candidate = actor->Interactable();
        if (!candidate || !candidate->IsAvailableInteraction(InteractionNames::Interact, interactor))
            continue;
        const float distance = (actor->SceneObject()->GetTransform()->Position() - from).SqrMagnitude();
        if (distance < best) {
            best = distance;
            nearest = actor;
            point = candidate;
        }
    }
    if (!nearest) {
        if (_walking) inputs->move = {};
        StopWalking();
        return;
    }
    if (interactor->Targets().contains(point) && interactor->CanInteract()) {
        inputs->move = {};
        StopWalking();
        PressInteractButton(*nearest);
        return;
    }
    _interactButton.Reset();
    if (_walkingTo != nearest->Id()) {
        _walkingTo = nearest->Id();
        Engine::Debug::Log("LocationPlayer walks to " + _walkingTo);
    }
    _walking = true;
    const Engine::Vector3 offset = nearest->SceneObject()->GetTransform()->Position() - from;
    const Engine::Vector3 flat{offset.x, 0.0f, offset.z};
    inputs->move = flat.Magnitude() <= stopDistance ? Engine::Vector2{} : StickTowards(flat.Normalized());
}

}  // namespace Gameplay::Location::Dev
