/*
 * Shows the tail of one chat channel and sends what the player types. The view model passes the
 * channel's events on to the view and marks lines as read while it is shown; the view keeps one
 * drawer per drawn line. _drawnMessages lists the drawn lines in channel order and must stay in
 * step with the collection, because additions and removals find their place through it. Drawers
 * stay blank until InitDrawer has given them their reply callback, so that call follows every Bind
 * or Add.
 */
#include "Gameplay/Online/Chat/UI/ChatPopupView.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Core/App.h"
#include "Engine/Format.h"
#include "Engine/UI/Localize.h"
#include "Gameplay/Online/Chat/ChatChanel.h"
#include "Gameplay/Online/Chat/ChatMessage.h"
#include "Tasks/Waits.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/uGUIManager/UIManager.h"

namespace Gameplay::Online::Chat::UI {

namespace {

constexpr float ToastSeconds = 2.0f;

// Parameters are taken by value because they must last beyond the caller. The reference is
// resolved again after the wait, as the scroll may be gone by then. Position 0 is the bottom.
Tasks::Task<void> ScrollToBottomAsync(Engine::Ref<Engine::ScrollRect> scroll,
                                      Tasks::CancellationToken token) {
    if (auto* live = scroll.Get()) live->SetVerticalNormalizedPosition(0.0f);
    // Once more after the layout has taken in the new drawers.
    co_await Tasks::NextFrame(token);
    if (auto* live = scroll.Get()) live->SetVerticalNormalizedPosition(0.0f);
}

}  // namespace

// ---- ChatMessageDrawer ----

void ChatMessageDrawer::Init(std::function<void(const std::shared_ptr<ChatMessage>&)> onAnswerClicked) {
    // The callback is replaced on every call, but only the first call redraws, making up for the
    // Draw that was skipped before initialization.
    _onAnswerClicked = std::move(onAnswerClicked);
    if (_isInitialized) return;
    _isInitialized = true;
    Redraw();
}

void ChatMessageDrawer::Draw(const std::shared_ptr<ChatMessage>& target) {
    if (!_isInitialized || !target) return;
    if (auto* text = _messageText.Get()) text->SetText(target->FormatedMessage());
    if (auto* background = _backgroud.Get())
        background->SetColor(target->IsMine() ? _backgroudColorMine : _backgroudColorBase);
}

void ChatMessageDrawer::Subscribe(const std::shared_ptr<ChatMessage>& target) {
    if (!target) return;
    if (auto* button = _answerButton.Get()) button->OnClick().AddListener(_answer);
}

void ChatMessageDrawer::Unsubscribe(const std::shared_ptr<ChatMessage>& /*target*/) {
    // Removes the listener whatever the target is, so a drawer used again for another line does
    // not answer twice.
    if (auto* button = _answerButton.Get()) button->OnClick().RemoveListener(_answer);
}

// ---- ChatPopupViewModel ----

ChatPopupViewModel::ChatPopupViewModel(std::shared_ptr<ChatChanel> chatChanel,
                                       const std::string& playerNickname, Callback closeCallback)
    : BasePopupViewModel(std::move(closeCallback)),
      _chatChanel(std::move(chatChanel)),
      _playerNickname(Engine::Format(ChatMessage::OutputUsernameFormat, playerNickname)) {
    // Tested once here, so the other methods use the channel without a check. The nickname is
    // already formatted by now: "Ann" has become "@Ann".
    if (!_chatChanel) throw std::invalid_argument("ChatPopupViewModel needs its channel");
}

ChatPopupViewModel::~ChatPopupViewModel() = default;

const std::vector<std::shared_ptr<ChatMessage>>& ChatPopupViewModel::Messages() const {
    return _chatChanel->Messages();
}

void ChatPopupViewModel::SendMessage(const std::string& text) {
    // Nobody waits for the send, so its outcome does not come back to the view.
    _chatChanel->SendMessage(text).Forget();
}

// Subscribes before marking the existing lines, so a line added during that walk is still marked
// and passed on.
void ChatPopupViewModel::AfterShow() {
    BasePopupViewModel::AfterShow();
    _added =
        _chatChanel->OnAddMessage.Subscribe([this](ChatSource, const std::shared_ptr<ChatMessage>& message) {
            // Marked as read before it is passed on, so the view's handlers already find it read.
            _chatChanel->MarkMessageAsRead(message, true);
            OnAddMessage.Invoke(message);
        });
    _removed = _chatChanel->OnRemoveMessage.Subscribe(
        [this](ChatSource, const std::shared_ptr<ChatMessage>& message) { OnRemoveMessage.Invoke(message); });
    // A copy: reading raises the unread change, whose handlers must not see the walk.
    const auto messages = _chatChanel->Messages();
    for (const auto& message : messages) _chatChanel->MarkMessageAsRead(message, true);
}

void ChatPopupViewModel::OnHide() {
    BasePopupViewModel::OnHide();
    // From here on this model no longer marks new lines as read.
    _added.Unsubscribe();
    _removed.Unsubscribe();
}

// ---- ChatPopupView ----

void ChatPopupView::OnShow() {
    BasePopupView::OnShow();
    // Drops any text left from an earlier show.
    if (auto* input = _messageInputField.Get()) input->SetText("");
}

void ChatPopupView::Subscribe(const std::shared_ptr<ChatPopupViewModel>& viewModel) {
    BasePopupView::Subscribe(viewModel);
    if (viewModel) {
        _added = viewModel->OnAddMessage.Subscribe(
            [this](const std::shared_ptr<ChatMessage>& message) { OnAddedMessage(message); });
        _removed = viewModel->OnRemoveMessage.Subscribe(
            [this](const std::shared_ptr<ChatMessage>& message) { OnRemovedMessage(message); });
    }
    // The input listeners are added even without a model; OnInputSubmit checks for one itself.
    // Unsubscribe removes these same member objects.
    if (auto* input = _messageInputField.Get()) {
        input->OnSubmit().AddListener(_submit);
        input->OnSelectEvent().AddListener(_select);
        input->OnDeselectEvent().AddListener(_deselect);
    }
}

void ChatPopupView::Unsubscribe(const std::shared_ptr<ChatPopupViewModel>& viewModel) {
    BasePopupView::Unsubscribe(viewModel);
    _added.Unsubscribe();
    _removed.Unsubscribe();
    if (auto* input = _messageInputField.Get()) {
        input->OnSubmit().RemoveListener(_submit);
        input->OnSelectEvent().RemoveListener(_select);
        input->OnDeselectEvent().RemoveListener(_deselect);
    }
}

void ChatPopupView::Draw(const std::shared_ptr<ChatPopupViewModel>& model) {
    if (!model) return;
    RefreshMessages();
    if (auto* nickname = _playerNickname.Get()) nickname->SetText(model->PlayerNickname());
}

void ChatPopupView::RefreshMessages() {
    auto model = Target();
    auto* collection = _messagesCollectionDrawer.Get();
    if (!model || !collection) return;
    collection->Clear();
    const auto& messages = model->Messages();
    // A negative setting counts as 0 and draws nothing. With 120 messages and a setting of 50,
    // first is 70 and the lines at 70 to 119 are drawn.
    const auto count = static_cast<std::size_t>(std::max<std::int32_t>(_drawMessagesCount, 0));
    const auto first = messages.size() > count ? messages.size() - count : 0;
    _drawnMessages.assign(messages.begin() + static_cast<std::ptrdiff_t>(first), messages.end());
    auto list = std::make_shared<::Core::UI::Drawers::ObjectList>();
    for (const auto& message : _drawnMessages) list->emplace_back(message);
    collection->Bind(list);
    // Has to follow Bind, which provides the drawers.
    for (auto* drawer : collection->Items()) InitDrawer(drawer);
    ScrollToBottom();
}

void ChatPopupView::ScrollToBottom() {
    ScrollToBottomAsync(_messagesScroll, DestroyCancellationToken()).Forget();
}

void ChatPopupView::OnInputSubmit(const std::string& input) {
    auto model = Target();
    if (!model) return;
    std::string errorKey;
    // A refused text stays in the field for the player to correct. Without a UI manager there is
    // no toast, but the text is still not sent.
    if (!_messageInputValidator.Validate(input, errorKey)) {
        if (auto ui = ::Core::App::UIManager())
            ui->ViewToast(std::make_shared<::UI::UIElements::Popups::ToastPopupViewModel>(
                              Engine::Localize::Translate(errorKey).value_or(errorKey), ToastSeconds),
                          false);
        return;
    }
    model->SendMessage(input);
    if (auto* field = _messageInputField.Get()) field->SetText("");
}

void ChatPopupView::OnInputSelect(const std::string& /*input*/) {
    if (auto* area = _inputCloseRect.Get()) area->SetActive(true);
}

void ChatPopupView::OnInputDeselect(const std::string& /*input*/) {
    ::Core::UI::ViewModel::Detail::RunNextFrame(*this, [this] {
        if (auto* area = _inputCloseRect.Get()) area->SetActive(false);
    });
}

void ChatPopupView::OnMessageClicked(const std::shared_ptr<ChatMessage>& message) {
    auto* field = _messageInputField.Get();
    if (!message || !field) return;
    // Replaces whatever was typed; replying to an own line without a mention leaves the field
    // empty.
    field->SetText(message->AnswerNickname());
    // The headless field has no caret: the text ends where typing goes on.
    field->Select();
}

// Puts the line where the channel has it, which need not be the end. With A, B, C, D in the
// channel and A, B, D drawn, adding C counts A and B before it, so position is 2, next is D's
// drawer and previous is B's.
void ChatPopupView::OnAddedMessage(const std::shared_ptr<ChatMessage>& message) {
    auto model = Target();
    auto* collection = _messagesCollectionDrawer.Get();
    if (!model || !collection || !message) return;
    const auto& messages = model->Messages();
    const auto at = std::find(messages.begin(), messages.end(), message);
    if (at == messages.end()) return;
    const auto indexInChanel = at - messages.begin();
    // After every drawn line that comes before it in the channel.
    std::size_t position = 0;
    for (const auto& drawn : _drawnMessages) {
        const auto drawnAt = std::find(messages.begin(), messages.end(), drawn);
        if (drawnAt != messages.end() && drawnAt - messages.begin() < indexInChanel) ++position;
    }
    // Both neighbours are looked up before the insertion, after which the entry at position would
    // be the new message itself.
    ChatMessageDrawer* next = position < _drawnMessages.size() ? DrawerOf(_drawnMessages[position]) : nullptr;
    ChatMessageDrawer* previous = position > 0 ? DrawerOf(_drawnMessages[position - 1]) : nullptr;
    _drawnMessages.insert(_drawnMessages.begin() + static_cast<std::ptrdiff_t>(position), message);
    auto* drawer = collection->Add(::Core::UI::Drawers::DrawerTarget(message));
    // The drawer may be a freed one from anywhere among the children: place it just before the next drawn
    // line (or just after the previous one) once it is out of its old place.
    if (auto* transform = drawer ? drawer->GetTransform() : nullptr) {
        const auto current = transform->GetSiblingIndex();
        if (next) {
            // Moving a child first takes it out, which shifts later siblings down by one. With the
            // drawer at 1 and next at 4, next drops to 3, so the drawer goes to 3 and next returns
            // to 4. With the drawer at 6 it takes 4 and pushes next to 5.
            const auto at = next->GetTransform()->GetSiblingIndex();
            transform->SetSiblingIndex(current < at ? at - 1 : at);
        } else if (previous) {
            // The mirror case: with the drawer at 1 and previous at 4, previous drops to 3 and the
            // drawer goes to 4; from 6 it goes to 5.
            const auto at = previous->GetTransform()->GetSiblingIndex();
            transform->SetSiblingIndex(current < at ? at : at + 1);
        }
    }
    InitDrawer(drawer);
    ScrollToBottom();
}

void ChatPopupView::OnRemovedMessage(const std::shared_ptr<ChatMessage>& message) {
    auto* collection = _messagesCollectionDrawer.Get();
    const auto at = std::find(_drawnMessages.begin(), _drawnMessages.end(), message);
    // A line outside the drawn tail has no drawer, so its removal changes nothing here.
    if (at == _drawnMessages.end()) return;
    auto* drawer = DrawerOf(message);
    _drawnMessages.erase(at);
    if (collection && drawer) collection->Remove(drawer);
}

ChatMessageDrawer* ChatPopupView::DrawerOf(const std::shared_ptr<ChatMessage>& message) const {
    auto* collection = _messagesCollectionDrawer.Get();
    if (!collection) return nullptr;
    // Matches by object address, so two lines with equal text stay distinct. The result is null
    // when the line is not drawn.
    for (auto* drawer : collection->Items())
        if (drawer->Target().Identity() == static_cast<const void*>(message.get()))
            return dynamic_cast<ChatMessageDrawer*>(drawer);
    return nullptr;
}

void ChatPopupView::InitDrawer(::Core::UI::Drawers::UIDrawer<>* drawer) {
    // A null drawer also fails the cast, so callers may pass on the result of Add unchecked.
    if (auto* line = dynamic_cast<ChatMessageDrawer*>(drawer))
        line->Init([this](const std::shared_ptr<ChatMessage>& message) { OnMessageClicked(message); });
}

}  // namespace Gameplay::Online::Chat::UI
