#pragma once

// The emote popup ("EmotePopupView": the owned emotes as cards, one button each to choose or clear the
// active emote) and the emote slot placed on a screen, which shows the active emote's icon, stays locked
// until its equipment category unlocks and opens the popup. Main thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/ActionEvent.h"
#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"
#include "Gameplay/Equipment/UI/EquipmentPopups.h"
#include "Gameplay/Interfaces/IEmoteManager.h"
#include "Gameplay/Lobby/Emotes/EmoteData.h"
#include "Tasks/Cancellation.h"
#include "Tasks/Task.h"
#include "Utils/ValueChangers/ColorsPresetHandler.h"

namespace Gameplay::Lobby::Emotes {
class IEmoteManager;
}  // namespace Gameplay::Lobby::Emotes

namespace Gameplay::Lobby::Emotes::UI {

using EmotePtr = std::shared_ptr<EmoteData>;

class EmoteCardDrawer : public Core::UI::Drawers::UIDrawer<EmoteData> {
public:
    using Handler = std::function<void(const EmotePtr&)>;

    // Editor data; the single references may be left empty.
    Engine::Ref<Engine::Localize> nameLocalize;
    Engine::Ref<Core::UI::Drawers::SpriteDrawer> emoteIconDrawer;
    std::vector<Engine::Ref<Engine::Button>> useButtons;
    std::vector<Engine::Ref<Engine::GameObject>> interactableObjects;
    std::vector<Engine::Ref<Engine::GameObject>> selectedObjects;
    Engine::Ref<Utils::ValueChangers::ColorsPresetHandler> colorsPresetHandler;
    bool isReactivityEnabled = true;

    void Initialize(Handler onUseClicked, bool interactable);
    void OnUseButtonClicked();
    bool Interactable() const { return _interactable; }

protected:
    void Draw(const EmotePtr& target) override;
    void Subscribe(const EmotePtr& target) override;
    void Unsubscribe(const EmotePtr& target) override;

private:
    void OnActiveValueChanged(bool isActive);
    void ApplyInteractable();

    Handler _onUseClicked;
    bool _interactable = false;
    Engine::Action<> _use{[this] { OnUseButtonClicked(); }};
    Engine::Subscription _active;
};

class EmotePopupView;

// Keeps the inventory list of the moment it was made: emotes granted later show the next time.
class EmotePopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<EmotePopupView, EmotePopupViewModel> {
public:
    static constexpr const char* ViewId = "EmotePopupView";

    explicit EmotePopupViewModel(std::shared_ptr<IEmoteManager> emoteManager);

    const std::vector<EmotePtr> Emotes;

    // Toggles the emote through the service, not awaited.
    void ProcessUseClicked(const EmotePtr& emoteData);
    const std::shared_ptr<IEmoteManager>& EmoteManager() const { return _emoteManager; }

private:
    std::shared_ptr<IEmoteManager> _emoteManager;
};

class EmotePopupView : public Core::UI::ViewModel::BasePopupView<EmotePopupView, EmotePopupViewModel> {
public:
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> emoteCardsCollectionDrawer;
    Engine::Ref<Engine::ScrollRect> emoteScrollRect;
    Engine::Ref<Engine::RectTransform> emoteContent;

    Tasks::Task<void> SnapToSelected();
    void StopSnapToSelected();
    void SnapToSelectedEmote();

protected:
    void Draw(const std::shared_ptr<EmotePopupViewModel>& viewModel) override;
    void OnShow() override;
    void OnHide() override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void OnUseClicked(const EmotePtr& emoteData);
    void OnEmoteUpdated() { Redraw(); }

    Equipment::UI::PendingSnap _cancellationTokenSource;
    Engine::Subscription _emoteUpdated;
    std::shared_ptr<std::vector<EmotePtr>> _emotes;
};

// A button placed on a screen: the active emote's icon (or its category's), a lock until the equipment
// category of the emote slot unlocks, and the emote popup when pressed. It takes the equipment and the emote
// services from the gameplay services when enabled.
class EmoteSlot : public Equipment::UI::CategorySlot {
public:
    void Redraw();
    void OnSlotClicked();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<Equipment::IEquipmentManager> _equipmentManager;
    std::shared_ptr<IEmoteManager> _emoteManager;
    Engine::Subscription _emoteUpdated;
};

}  // namespace Gameplay::Lobby::Emotes::UI
