/*
 * Each button runs the same cycle: on enable it attaches its click action, subscribes to its
 * service's events and then draws the current state itself, because the events only tell of later
 * changes. On disable the click action and the subscriptions are dropped. Event handlers read the
 * state back from the service, or take it from the buff the event carries. A missing service is
 * allowed: the container is then hidden and a press does nothing.
 */
#include "Gameplay/Location/UI/LocationActionButtons.h"

#include "Core/Gameplay/Properties/PlayerPropertiesController.h"
#include "Gameplay/Amulets/PlayerAmuletsController.h"
#include "Gameplay/Equipment/EquipmentData.h"
#include "Gameplay/Interfaces/IEmoteManager.h"
#include "Gameplay/Items/InventoryItemModel.h"
#include "Gameplay/Items/View/ItemTooltip.h"
#include "Gameplay/Lobby/Emotes/EmoteData.h"
#include "Gameplay/Location/UI/HudServices.h"

namespace Gameplay::Location::UI {

namespace {

// Does nothing when the reference yields no object, so callers need no test of their own.
void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (auto* live = object.Get()) live->SetActive(active);
}

// Shown exactly when there is a sprite to show.
void ShowIcons(const std::vector<Engine::Ref<Engine::Image>>& icons,
               const std::shared_ptr<Engine::Sprite>& sprite, bool visible) {
    for (const auto& icon : icons) {
        auto* image = icon.Get();
        if (image == nullptr) continue;
        image->GetGameObject()->SetActive(visible);
        // Visibility follows the flag and not the sprite; a hidden image keeps the sprite it had.
        if (visible) image->SetSprite(sprite);
    }
}

template <class T>
void SetVisuals(std::vector<Core::UI::Drawers::UIContentStateVisual<T>>& visuals, T state) {
    for (auto& visual : visuals) visual.SetState(state);
}

}  // namespace

// ---- the emote button ----

void LocationEmoteButton::Awake() {
    // Looked up once per component; the result may be null, so the other methods test it.
    _emoteManager = TryGameplayService<Lobby::Emotes::IEmoteManager>();
}

void LocationEmoteButton::OnEnable() {
    if (auto* button = _button.Get()) button->OnClick().AddListener(_interact);
    if (_emoteManager) _updated = _emoteManager->OnEmoteUpdated.Subscribe([this] { OnEmoteUpdated(); });
    // Hidden first; the refresh below shows the container again only if an emote is active.
    SetActive(_container, false);
    OnEmoteUpdated();
}

void LocationEmoteButton::OnDisable() {
    if (auto* button = _button.Get()) button->OnClick().RemoveListener(_interact);
    // The handler captures this, so it must not stay subscribed while the button is disabled.
    _updated.Unsubscribe();
}

// The event carries no emote, so the manager is asked for the active one; null hides the container
// and leaves the old icon in place behind it.
void LocationEmoteButton::OnEmoteUpdated() {
    _currentEmote = _emoteManager ? _emoteManager->ActiveEmote() : nullptr;
    SetActive(_container, _currentEmote != nullptr);
    if (_currentEmote) UpdateIcon();
}

void LocationEmoteButton::UpdateIcon() {
    ShowIcons(_icons, _currentEmote && _currentEmote->Config ? _currentEmote->Config->IconSprite() : nullptr,
              _currentEmote != nullptr);
}

void LocationEmoteButton::Interact() {
    if (_currentEmote && _emoteManager) _emoteManager->ActivateEmote(_currentEmote);
}

// ---- the skill button ----

void LocationSkillButton::Awake() {
    _playerPropertiesController =
        TryGameplayService<Core::Gameplay::Properties::PlayerPropertiesController>();
}

void LocationSkillButton::OnEnable() {
    if (auto* button = _button.Get()) button->OnClick().AddListener(_interact);
    if (auto properties = _playerPropertiesController) {
        // The four subscriptions are collected in one vector so that OnDisable can release them
        // together.
        _subscriptions.push_back(properties->OnActiveSkillEquipmentChanged.Subscribe(
            [this](const std::shared_ptr<EquipmentData>& equipment) {
                OnActiveSkillEquipmentChanged(equipment);
            }));
        _subscriptions.push_back(
            properties->OnSkillActivated.Subscribe([this](const std::shared_ptr<PlayerBuff>& buff) {
                // The handler takes a reference, so an event without a buff is dropped here; the
                // cooldown event below is treated the same way.
                if (buff) OnSkillActivated(*buff);
            }));
        _subscriptions.push_back(
            properties->OnSkillCooldownStarted.Subscribe([this](const std::shared_ptr<PlayerBuff>& buff) {
                if (buff) OnSkillCooldownStarted(*buff);
            }));
        _subscriptions.push_back(properties->OnSkillReady.Subscribe(
            [this](const std::shared_ptr<EquipmentData>& equipment) { OnSkillReady(equipment); }));
    }
    SetContainerActive(false);
    // Covers equipment already worn and a skill already running before this component was enabled.
    InitializeEquipment();
}

void LocationSkillButton::OnDisable() {
    if (auto* button = _button.Get()) button->OnClick().RemoveListener(_interact);
    for (auto& subscription : _subscriptions) subscription.Unsubscribe();
    _subscriptions.clear();
    // Enabling again restarts the timer from the buff's own end time, so nothing about it has to
    // be remembered here.
    StopTimer();
}

void LocationSkillButton::SetContainerActive(bool active) {
    SetActive(_container, active);
}

void LocationSkillButton::InitializeEquipment() {
    _currentEquipment =
        _playerPropertiesController ? _playerPropertiesController->CurrentActiveSkillEquipment() : nullptr;
    if (!_currentEquipment) {
        SetContainerActive(false);
        return;
    }
    SetContainerActive(true);
    UpdateIcon();
    DetermineInitialState();
}

// The argument is ignored: the equipment shown is the one the controller reports as current. The
// timer is stopped first because neither the path without equipment nor the Ready path of
// InitializeEquipment touches it, and the previous skill's countdown would run on.
void LocationSkillButton::OnActiveSkillEquipmentChanged(std::shared_ptr<const EquipmentData> /*equipment*/) {
    StopTimer();
    InitializeEquipment();
}

void LocationSkillButton::OnSkillActivated(const PlayerBuff& buff) {
    // Buffs of other equipment raise the same event; the source is compared by pointer, so only
    // the equipment shown here changes the button.
    if (!_currentEquipment || buff.SourceEquipment() != _currentEquipment) return;
    SetState(BuffState::Active);
    StartActiveTimer(buff);
}

void LocationSkillButton::OnSkillCooldownStarted(const PlayerBuff& buff) {
    if (!_currentEquipment || buff.SourceEquipment() != _currentEquipment) return;
    SetState(BuffState::Cooldown);
    StartCooldownTimer(buff);
}

// Unlike the two handlers above it receives the equipment itself, since a ready skill needs no
// buff times.
void LocationSkillButton::OnSkillReady(const std::shared_ptr<EquipmentData>& equipment) {
    if (!_currentEquipment || equipment != _currentEquipment) return;
    SetState(BuffState::Ready);
    StopTimer();
}

void LocationSkillButton::Interact() {
    if (_currentEquipment && _playerPropertiesController)
        _playerPropertiesController->ActivateEquipmentSkill(_currentEquipment);
}

// Called only by InitializeEquipment once equipment was found, which implies a controller; that is
// why neither is tested here.
void LocationSkillButton::DetermineInitialState() {
    const auto buff = _playerPropertiesController->GetEquipmentBuff(_currentEquipment);
    // No buff means the skill has not been used or has run its course, so it can be pressed.
    if (!buff) {
        SetState(BuffState::Ready);
        return;
    }
    SetState(buff->State());
    // Only these two states have an end time to count towards; for other states the timer is left
    // as it was.
    if (buff->State() == BuffState::Cooldown) StartCooldownTimer(*buff);
    if (buff->State() == BuffState::Active) StartActiveTimer(*buff);
}

// The one place where the state changes. The button accepts presses only in Ready, which is what
// keeps a press from reaching Interact during Active or Cooldown.
void LocationSkillButton::SetState(BuffState state) {
    _state = state;
    if (auto* button = _button.Get()) button->SetInteractable(state == BuffState::Ready);
    SetVisuals(_stateVisuals, state);
}

// The timer gets the end moment together with the full length of the phase, not the time left.
void LocationSkillButton::StartActiveTimer(const PlayerBuff& buff) {
    if (auto* timer = _timer.Get()) timer->StartTimer(buff.ActiveBuffEndTime(), buff.Duration());
}

void LocationSkillButton::StartCooldownTimer(const PlayerBuff& buff) {
    if (auto* timer = _timer.Get()) timer->StartTimer(buff.CooldownEndTime(), buff.Cooldown());
}

void LocationSkillButton::StopTimer() {
    if (auto* timer = _timer.Get()) timer->StopTimer();
}

void LocationSkillButton::UpdateIcon() {
    const auto skill = _currentEquipment ? _currentEquipment->EquipmentSkill() : nullptr;
    std::shared_ptr<Engine::Sprite> sprite;
    if (skill) {
        const auto* icon = skill->Visual().Icon();
        // A skill without an icon asks for the empty name; the images still show, since their
        // visibility depends on the skill.
        sprite = Items::View::NamedSprite(icon ? icon->Name() : std::string());
    }
    ShowIcons(_icons, sprite, skill != nullptr);
}

// ---- the protection amulet button ----

void ProtectionAmuletController::OnEnable() {
    // Clears what an earlier enable left, so the amulet and its currency are fetched anew. The
    // controller is also looked up on each enable, not once in Awake as for the other buttons.
    Detach();
    _amuletsController = TryGameplayService<Amulets::PlayerAmuletsController>();
    if (_amuletsController) {
        _refreshAvailable = _amuletsController->OnRefreshAvailable.Subscribe([this] { RefreshUI(); });
        _amulet = _amuletsController->GetAmulet(_currencyId);
    }
    // Each step depends on the one before: controller, amulet, then its currency item. A missing
    // link skips the rest, and RefreshUI copes with the gaps.
    if (_amulet) {
        _stateChanged = _amulet->OnStateChanged.Subscribe([this](AmuletState) { RefreshUI(); });
        _model = _amulet->Currency();
    }
    if (_model) {
        _countChanged = _model->OnCountChanged.Subscribe([this](std::int32_t) { RefreshUI(); });
        // The icon is set once per enable; RefreshUI changes only the state, the visuals and the
        // timer.
        const auto& visual = _model->VisualConfig();
        ShowIcons(_icons, visual ? visual->IconSprite() : nullptr, true);
    }
    if (auto* button = _button.Get()) button->OnClick().AddListener(_use);
    RefreshUI();
}

void ProtectionAmuletController::OnDisable() {
    Detach();
    if (auto* button = _button.Get()) button->OnClick().RemoveListener(_use);
    if (auto* timer = _timer.Get()) timer->StopTimer();
}

// Drops the subscriptions before the objects they belong to. The controller pointer stays.
void ProtectionAmuletController::Detach() {
    _refreshAvailable.Unsubscribe();
    _stateChanged.Unsubscribe();
    _countChanged.Unsubscribe();
    _amulet.reset();
    _model.reset();
}

void ProtectionAmuletController::OnUseAmulet() {
    if (_amuletsController) _amuletsController->UseAmulet(_amulet, _model, ButtonIdUse, WindowIdUse);
}

void ProtectionAmuletController::RefreshUI() {
    // The button is offered only when the controller reports the amulets as available and not free
    // through VIP.
    const bool available =
        _amuletsController && !_amuletsController->IsVipFree() && _amuletsController->IsAvailable();
    SetActive(_container, available);
    // The container follows availability alone; without an amulet the state is None, and the
    // visuals and timer are left untouched.
    if (!available || !_amulet) {
        _state = AmuletState::None;
        return;
    }
    _state = _amulet->State();
    // Only Passive is overridden by an empty stock. Passive with a count of 0 becomes Unavailable,
    // while Active with a count of 0 stays Active, so the timer of the last amulet used keeps
    // running.
    if (_state == AmuletState::Passive && _model && _model->Count() == 0) _state = AmuletState::Unavailable;
    SetVisuals(_stateVisuals, _state);
    auto* timer = _timer.Get();
    if (timer == nullptr) return;
    if (_state == AmuletState::Active)
        timer->StartTimer(_amulet->EndTime(), _amulet->Duration());
    else
        timer->StopTimer();
}

}  // namespace Gameplay::Location::UI
