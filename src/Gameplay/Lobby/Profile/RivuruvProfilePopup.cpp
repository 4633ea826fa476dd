/*
 * Builds and draws the tabbed profile popup in two forms: another vampire's, from loaded profile
 * data, and the own character's, from the live player and the progress record. Each view model
 * constructor checks its parts, makes the page view models, wraps them in providers and hands
 * these to the base as tabs. The view then draws the frame around the tabs: title, id, online
 * marks and avatar. The avatar arrives later through a callback bound to the view's lifetime
 * token, which is cancelled on destruction.
 */
#include "Gameplay/Lobby/Profile/RivuruvProfilePopup.h"

#include <stdexcept>
#include <utility>

#include "Core/UI/IScreenOperations.h"
#include "Engine/Format.h"
#include "Gameplay/Lobby/Profile/Data/RivuruvProfileData.h"
#include "Gameplay/Lobby/Profile/RivuruvInfoPopup.h"
#include "Network/GameShared/User/Data/PlayerProgressDto.h"

namespace Gameplay::Lobby::Profile {

RivuruvProfilePopupViewModel::RivuruvProfilePopupViewModel(
    Context context, std::shared_ptr<const Data::RivuruvProfileData> data,
    RivuruvInteractionsActionType actionType, std::string enemyStrategyName, Callback closeCallback,
    Profile::OnlineStatus onlineStatus)
    : BaseMultitabPopupViewModel(RivuruvProfileScreenType::InfoTab, std::move(closeCallback)),
      _context(std::move(context)),
      _data(std::move(data)),
      _onlineStatus(onlineStatus) {
    // Reads the members, not the parameters: data and context were moved from in the initializer
    // list and no longer hold the pointers.
    if (!_data || !_context.environment || !_context.interactions || !_context.unions || !_context.pages ||
        !_context.screens)
        throw std::invalid_argument(
            "RivuruvProfilePopupViewModel: the data and the whole context are required");
    _rivuruvId = _data->RivuruvId;
    _customAvatar = _data->AvatarId;
    _rivuruvTitle = _context.environment->LocalizedName(*_data->Customization);
    // The close callback has already gone to the popup's base, so the tab gets a null one. The
    // action type and strategy name matter only to this page and are not kept here.
    _infoTab =
        std::make_shared<RivuruvInfoPopupViewModelProvider>(std::make_shared<RivuruvInfoPopupViewModel>(
            _data, actionType, nullptr, std::move(enemyStrategyName),
            RivuruvInfoPopupViewModel::Parts{_context.interactions, _context.pages, _context.unions}));
    _statisticsTab = std::make_shared<RivuruvStatisticsPopupViewModelProvider>(
        std::make_shared<RivuruvStatisticsPopupViewModel>(_data, _context.pages));
    // Another vampire's profile has two tabs and no inventory. The providers must exist before
    // this call, which takes them keyed by screen type; InfoTab is also the type given to the base
    // above.
    Initialize({std::make_shared<TabProvider>(RivuruvProfileScreenType::InfoTab, _infoTab),
                std::make_shared<TabProvider>(RivuruvProfileScreenType::StatisticsTab, _statisticsTab)});
}

// The own form leaves _data and _customAvatar unset. That works because _drawPlayerAvatar makes
// Draw use the player's avatar drawer and skip RequestAvatar, and because the title is a
// translated text instead of a name taken from the data.
RivuruvProfilePopupViewModel::RivuruvProfilePopupViewModel(
    Context context, std::shared_ptr<Player::PlayerInfo> playerInfo,
    const GameShared::User::Data::PlayerProgressDto& progress, std::int32_t unions, Callback closeCallback)
    : BaseMultitabPopupViewModel(RivuruvProfileScreenType::InfoTab, std::move(closeCallback)),
      _context(std::move(context)),
      _isBaseWindow(false),
      _drawPlayerAvatar(true) {
    if (!playerInfo || !_context.environment || !_context.interactions || !_context.unions ||
        !_context.pages || !_context.screens)
        throw std::invalid_argument(
            "RivuruvProfilePopupViewModel: the player and the whole context are required");
    _rivuruvId = progress.RivuruvId;
    _rivuruvTitle = _context.interactions->Translate(ProfileCharacterTitle);
    // playerInfo is copied, not moved, since the statistics page below needs it too.
    _infoTab =
        std::make_shared<RivuruvInfoPopupViewModelProvider>(std::make_shared<RivuruvInfoPopupViewModel>(
            playerInfo, progress.RivuruvId, nullptr,
            RivuruvInfoPopupViewModel::Parts{_context.interactions, _context.pages, _context.unions}));
    _statisticsTab = std::make_shared<RivuruvStatisticsPopupViewModelProvider>(
        std::make_shared<RivuruvStatisticsPopupViewModel>(playerInfo, progress, unions, _context.pages));
    std::shared_ptr<::Core::UI::ViewModel::IViewModelProvider> inventory = _context.pages->InventoryTab();
    // The pages' environment may supply its own inventory tab; without one the default provider
    // fills the place, so the own profile has three tabs in either case.
    if (!inventory) inventory = std::make_shared<DefaultRivuruvInventoryPopupViewModelProvider>();
    Initialize({std::make_shared<TabProvider>(RivuruvProfileScreenType::InfoTab, _infoTab),
                std::make_shared<TabProvider>(RivuruvProfileScreenType::StatisticsTab, _statisticsTab),
                std::make_shared<TabProvider>(RivuruvProfileScreenType::InventoryTab, std::move(inventory))});
}

void RivuruvProfilePopupViewModel::OnCopyPlayerIdClicked() {
    const auto id = std::to_string(_rivuruvId);
    _context.environment->CopyToClipboard(id);
    // The copied text serves as a format pattern that receives the id, so the toast can show what
    // was copied.
    _context.screens->ShowToast(Engine::Format(_context.environment->CopiedText(), id), CopiedToastSeconds,
                                false);
}

void RivuruvProfilePopupViewModel::RequestAvatar(
    std::function<void(std::shared_ptr<Engine::Sprite>)> callback, Tasks::CancellationToken token) {
    _context.environment->RequestImage(_customAvatar, std::move(callback), std::move(token));
}

namespace {

void SetAll(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    for (const auto& object : objects)
        if (auto* live = object.Get()) live->SetActive(active);
}

}  // namespace

void RivuruvProfilePopupView::Draw(const std::shared_ptr<RivuruvProfilePopupViewModel>& model) {
    // The base draws first, and also for a null model; the frame's own objects then keep their
    // last state.
    BaseMultitabPopupView::Draw(model);
    if (!model) return;
    SetAll(baseWindowObjects, model->IsBaseWindow());
    if (auto* id = playerIdText.Get()) id->SetParameterValue("id", std::to_string(model->RivuruvId()), true);
    if (auto* own = playerAvatarDrawer.Get()) own->SetActive(model->DrawPlayerAvatar());
    if (!model->DrawPlayerAvatar()) {
        // The default photo is put up before the request. In the reverse order, a callback that
        // ran at once would have its picture hidden again by these two lines.
        if (auto* photo = defaultPhoto.Get()) photo->SetActive(true);
        if (auto* photo = customPhoto.Get()) photo->GetGameObject()->SetActive(false);
        // The callback holds a bare pointer to this view, so the request carries the lifetime
        // token that OnDestroy cancels.
        model->RequestAvatar([this](std::shared_ptr<Engine::Sprite> sprite) { ShowAvatar(sprite); },
                             _lifetime.Token());
    }
    if (auto* title = titleText.Get()) title->SetText(model->RivuruvTitle());
    // Two separate comparisons, so a status equal to neither value hides both groups.
    SetAll(onlineObjects, model->OnlineStatus() == OnlineStatus::Online);
    SetAll(offlineObjects, model->OnlineStatus() == OnlineStatus::Offline);
}

void RivuruvProfilePopupView::ShowAvatar(const std::shared_ptr<Engine::Sprite>& sprite) {
    // No picture leaves the default photo standing. Otherwise the sprite is set before its object
    // is activated, so the custom photo does not appear with an earlier image.
    if (!sprite) return;
    if (auto* photo = defaultPhoto.Get()) photo->SetActive(false);
    if (auto* photo = customPhoto.Get()) {
        photo->SetSprite(sprite);
        photo->GetGameObject()->SetActive(true);
    }
}

void RivuruvProfilePopupView::OnSubscribe() {
    BaseMultitabPopupView::OnSubscribe();
    if (auto* button = copyIdButton.Get()) button->OnClick().AddListener(_copyId);
}

void RivuruvProfilePopupView::OnUnsubscribe() {
    BaseMultitabPopupView::OnUnsubscribe();
    // Must name the same _copyId action that OnSubscribe added, so that each subscription is
    // paired with its removal and a click does not copy twice after the view is shown again.
    if (auto* button = copyIdButton.Get()) button->OnClick().RemoveListener(_copyId);
}

void RivuruvProfilePopupView::OnDestroy() {
    // Cancelled before the base's teardown, so a pending avatar request is told to stop while the
    // view is still whole.
    _lifetime.Cancel();
    BaseMultitabPopupView::OnDestroy();
}

}  // namespace Gameplay::Lobby::Profile

namespace Gameplay::Lobby::Profile {

// The view model is made right here, not on first showing, so a missing part throws
// std::invalid_argument out of this constructor. It gets no close callback.
DefaultRivuruvProfilePopupViewModelProvider::DefaultRivuruvProfilePopupViewModelProvider(
    RivuruvProfilePopupViewModel::Context context, std::shared_ptr<Player::PlayerInfo> playerInfo,
    const GameShared::User::Data::PlayerProgressDto& progress, std::int32_t unions)
    : _viewModel(std::make_shared<RivuruvProfilePopupViewModel>(std::move(context), std::move(playerInfo),
                                                                progress, unions, nullptr)) {}

}  // namespace Gameplay::Lobby::Profile
