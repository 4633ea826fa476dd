#pragma once

// The alliances' screens: the unions popup ("UnionPopupView") with one tab per available state of the
// module configuration, a badge on the incoming and outgoing tabs, one row per alliance of the selected
// tab (allies with blood to collect first), the embedded sect statistics panel and the share or
// open-room button; its help popup ("UnionFAQPopupView"); and the two blood reminders
// ("ShareBloodDialogPopupView", "ReceiveBloodDialogPopupView"). The screens send nothing to the server:
// their buttons act through the union manager and its blood sharing. Main thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/Selector/ISelectController.h"
#include "Core/UI/Selector/UISelector.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Core/UI/ViewModel/BaseViewModel.h"
#include "Engine/AnimationCurve.h"
#include "Engine/Event.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Online/UI/StatisticsPopup.h"
#include "Gameplay/Unions/Union.h"
#include "Gameplay/Unions/UnionModuleConfig.h"
#include "Tasks/Cancellation.h"

namespace Engine {
class Sprite;
}
namespace Gameplay::Online::UI {
class IOnlinePopupsEnvironment;
}

namespace Gameplay::Unions {
class IUnionManager;
class IUnionsEnvironment;
}  // namespace Gameplay::Unions

namespace Gameplay::Unions::UI {

class UnionPopupView;
using UnionStateInfoPtr = std::shared_ptr<UnionStateInfo>;
using UnionPtr = std::shared_ptr<Union>;

// What the unions screens reach outside the manager: the profile to open from a row, the avatars and
// names of the rows, the statistics panel's server call, and the popups they open.
struct UnionScreensContext {
    IUnionManager* manager = nullptr;
    std::shared_ptr<IUnionsEnvironment> environment;
    std::shared_ptr<Online::UI::IOnlinePopupsEnvironment> online;
};

class UnionPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<UnionPopupView, UnionPopupViewModel>,
      public Core::UI::Selector::ISelectController<UnionStateInfo> {
public:
    static constexpr const char* ViewId = "UnionPopupView";

    // Selects the first available tab. std::invalid_argument without a manager or an environment.
    UnionPopupViewModel(UnionScreensContext context, std::int64_t selectedRivuruvId);

    const std::vector<UnionStateInfoPtr>& Categories() const { return _categories; }
    std::int64_t SelectedRivuruvId() const { return _selectedRivuruvId; }
    const UnionScreensContext& Context() const { return _context; }
    IUnionManager& Manager() const { return *_context.manager; }
    bool IsShareBloodEnabled() const;
    std::int32_t IncomingUnions() const;
    std::int32_t OutgoingUnions() const;
    // The unions of the selected tab in list order; on the active tab those with blood to collect are
    // swapped to the front.
    std::vector<UnionPtr> SelectedUnions() const;
    // The badge of a tab: the pending requests on the incoming and outgoing tabs, 0 elsewhere.
    std::int32_t BadgeCount(UnionState state) const;

    Engine::Event<UnionStateInfoPtr>& OnSelect() override { return _onSelectUnionState; }
    UnionStateInfoPtr Selected() const override { return _selectedUnionState; }
    void Select(UnionStateInfoPtr value) override;
    bool IsAvailable(const UnionStateInfoPtr& info) const override { return info && info->isAvailable; }
    // Selects the first tab of that state, or none.
    void OpenUnionCategory(UnionState state);

    void ProcessClickOpen();
    void ProcessClickFAQ();
    // Shares with the selected allies, or tells that none is selected.
    void ProcessClickShare();
    void ClearCallbacks() override;

private:
    UnionScreensContext _context;
    std::int64_t _selectedRivuruvId = 0;
    std::vector<UnionStateInfoPtr> _categories;
    UnionStateInfoPtr _selectedUnionState;
    Engine::Event<UnionStateInfoPtr> _onSelectUnionState;
    Engine::Subscription _unionUpdated;
};

// The collect button of an ally's row.
class ReceiveBloodButton final : public Engine::Component {
public:
    Engine::Ref<Engine::Text> count;
    Engine::Ref<Engine::Button> button;
    void Draw(std::uint32_t amount);
};

// The share toggle of an ally's row.
class ShareBloodButton final : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Text> count;
    std::vector<Engine::Ref<Engine::GameObject>> checkedState;
    std::vector<Engine::Ref<Engine::GameObject>> uncheckedState;
    bool isChecked = false;
    void Draw(bool isAvailable, bool isChecked, std::uint32_t count);

private:
    void ProcessState();
};

// One row: another player's alliance with the player.
class UnionDrawer final : public Core::UI::Drawers::UIDrawer<Union> {
public:
    Engine::Ref<Engine::CanvasGroup> _glowGroup;
    Engine::AnimationCurve _glowUpCurve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}};
    float _glowUpDuration = 1.0f;
    Engine::Ref<Engine::GameObject> _defaultPhoto;
    Engine::Ref<Engine::Image> _playerPhoto;
    Engine::Ref<Engine::Text> _nameText;
    Engine::Ref<Engine::Button> _profileButton;
    Engine::Ref<Engine::Button> _acceptButton;
    Engine::Ref<Engine::Button> _declineButton;
    Engine::Ref<Engine::Button> _unlinkButton;
    Engine::Ref<ShareBloodButton> _shareBloodButton;
    Engine::Ref<ReceiveBloodButton> _receiveBloodButton;
    std::vector<Engine::Ref<Engine::GameObject>> _stateObjectsActive;
    std::vector<Engine::Ref<Engine::GameObject>> _stateObjectsIncoming;
    std::vector<Engine::Ref<Engine::GameObject>> _stateObjectsOutgoing;
    std::vector<Engine::Ref<Engine::GameObject>> _stateObjectsRejected;
    std::vector<Engine::Ref<Engine::GameObject>> _stateObjectsShareBlood;

    // Set by the popup before it binds the rows. A row kept in the pool from an earlier showing holds an
    // expired one and draws nothing until the popup sets it again.
    std::weak_ptr<const UnionPopupViewModel> popup;

    void Highlight();
    void ResetHighlight();
    bool IsHighlighting() const { return _highlight.has_value(); }
    // The share-blood, active, incoming, outgoing or rejected group shown now; none for a deleted union.
    const std::vector<Engine::Ref<Engine::GameObject>>* ShownGroup() const { return _shownGroup; }

protected:
    void Draw(const std::shared_ptr<Union>& target) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnSpriteLoaded(const std::shared_ptr<Engine::Sprite>& sprite);
    void OnProfile();
    void OnAccept();
    void OnDecline();
    void OnUnlink();
    void OnShareToggle();
    void OnReceive();

    Engine::Action<> _profile{[this] { OnProfile(); }};
    Engine::Action<> _accept{[this] { OnAccept(); }};
    Engine::Action<> _decline{[this] { OnDecline(); }};
    Engine::Action<> _unlink{[this] { OnUnlink(); }};
    Engine::Action<> _shareToggle{[this] { OnShareToggle(); }};
    Engine::Action<> _receive{[this] { OnReceive(); }};
    Tasks::CancellationTokenSource _cts;
    std::optional<Tasks::CancellationTokenSource> _highlight;
    const std::vector<Engine::Ref<Engine::GameObject>>* _shownGroup = nullptr;
};

// A tab: its icons from the entry and the badge of pending requests.
class UnionStateSelectorDrawer final
    : public Core::UI::Selector::UISelector<UnionStateInfo,
                                            Core::UI::Selector::ISelectController<UnionStateInfo>> {
public:
    Engine::Ref<Engine::Image> _iconActive;
    Engine::Ref<Engine::Image> _iconPassive;
    Engine::Ref<Engine::GameObject> notification;
    Engine::Ref<Engine::Text> counter;
    void RefreshNotification(std::int32_t count);
};

class UnionPopupView final : public Core::UI::ViewModel::BasePopupView<UnionPopupView, UnionPopupViewModel> {
public:
    Engine::Ref<Engine::ScrollRect> _scrollRect;
    Engine::Ref<Engine::Localize> _titleText;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> _unionsCatagoriesDrawer;
    Engine::Ref<Core::UI::Drawers::UICollectionDrawer> _unionsDrawer;
    Engine::Ref<Engine::Button> _openButtons;
    Engine::Ref<Engine::Button> _shareButton;
    Engine::Ref<Engine::Button> faqButton;
    Engine::Ref<Online::UI::SectStatisticsPopupView> sectStatisticsPopupView;

    const std::shared_ptr<Online::UI::StatisticsPopupViewModel>& statisticsPopupModelView() const {
        return _statisticsPopupModelView;
    }
    // The drawn rows, in order.
    std::vector<UnionDrawer*> Rows() const;
    // Brings the row of that vampire to the scroll view's origin and highlights it; false without one.
    bool ScrollTo(std::int64_t rivuruvId);

protected:
    void Draw(const std::shared_ptr<UnionPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    void RedrawRows();
    Engine::Action<> _open{[this] {
        if (auto m = Target()) m->ProcessClickOpen();
    }};
    Engine::Action<> _share{[this] {
        if (auto m = Target()) m->ProcessClickShare();
    }};
    Engine::Action<> _faq{[this] {
        if (auto m = Target()) m->ProcessClickFAQ();
    }};
    Engine::Subscription _stateChanged;
    Engine::Subscription _selectionChanged;
    std::shared_ptr<Online::UI::StatisticsPopupViewModel> _statisticsPopupModelView;
};

class UnionFAQPopupView;
class UnionFAQPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<UnionFAQPopupView, UnionFAQPopupViewModel> {
public:
    static constexpr const char* ViewId = "UnionFAQPopupView";
    UnionFAQPopupViewModel() : BasePopupViewModel(nullptr) {}
};

class UnionFAQPopupView final
    : public Core::UI::ViewModel::BasePopupView<UnionFAQPopupView, UnionFAQPopupViewModel> {
protected:
    void Draw(const std::shared_ptr<UnionFAQPopupViewModel>&) override {}
};

// The two blood reminders: the amount and a button to the allies' list.
class UnionsBloodDialogPopupView;
class UnionsBloodDialogPopupViewModel
    : public Core::UI::ViewModel::BasePopupViewModel<UnionsBloodDialogPopupView,
                                                     UnionsBloodDialogPopupViewModel> {
public:
    static constexpr const char* ShareViewId = "ShareBloodDialogPopupView";
    static constexpr const char* ReceiveViewId = "ReceiveBloodDialogPopupView";
    UnionsBloodDialogPopupViewModel(IUnionManager& manager, std::uint32_t amount)
        : BasePopupViewModel(nullptr), bloodAmount(amount), _manager(manager) {}
    std::uint32_t bloodAmount = 0;
    // The unions popup on the active tab, then this one closes.
    void OpenUnions();

private:
    IUnionManager& _manager;
};

class UnionsBloodDialogPopupView final
    : public Core::UI::ViewModel::BasePopupView<UnionsBloodDialogPopupView, UnionsBloodDialogPopupViewModel> {
public:
    Engine::Ref<Engine::Text> bloodCounter;
    Engine::Ref<Engine::Button> distributeButton;

protected:
    void Draw(const std::shared_ptr<UnionsBloodDialogPopupViewModel>& model) override;
    void OnSubscribe() override;
    void OnUnsubscribe() override;

private:
    Engine::Action<> _distribute{[this] {
        if (auto m = Target()) m->OpenUnions();
    }};
};

// The look of the four screens in the view catalogue.
struct UnionLayouts {
    static void UnionPopup(UnionPopupView& view);
    static void UnionFAQPopup(UnionFAQPopupView& view);
    static void UnionsBloodDialogPopup(UnionsBloodDialogPopupView& view);
};

}  // namespace Gameplay::Unions::UI
