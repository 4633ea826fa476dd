/*
 * Builds the child objects of the chat panel, the popup and the single chat line, and stores
 * references to them in the fields that ChatButtonPanel, ChatPopupView and ChatMessageDrawer read
 * at run time. Nothing is wired to events here; those classes add their own listeners when they
 * are shown or bound.
 */
#include "Gameplay/Online/Chat/UI/ChatLayouts.h"

#include "Core/Transition/TransitionsGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/ScrollRect.h"
#include "Gameplay/Online/Chat/UI/ChatButtonPanel.h"
#include "Gameplay/Online/Chat/UI/ChatPopupView.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::Online::Chat::UI {

namespace {

using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::List;
using ::UI::uGUIManager::LayoutBuilders::RectOf;
using ::UI::uGUIManager::LayoutBuilders::Under;

// One line: its background, the text on it and the reply button.
Engine::GameObject* MessagePrefab(Engine::Transform* parent) {
    auto* object = Child(parent, "ChatMessage");
    // The object stays inactive while the drawer's fields are filled and is switched on only when
    // every reference is set.
    object->SetActive(false);
    auto* drawer = object->AddComponent<ChatMessageDrawer>();
    drawer->_backgroud = ChildWith<Engine::Image>(Under(object), "Background");
    // Draw picks between these two by IsMine.
    drawer->_backgroudColorBase = Engine::Color(0.16f, 0.11f, 0.2f, 0.85f);
    drawer->_backgroudColorMine = Engine::Color(0.1f, 0.2f, 0.24f, 0.85f);
    drawer->_messageText = ChildWith<Engine::Text>(Under(object), "Text");
    drawer->_answerButton = Button(Under(object), "AnswerButton");
    object->SetActive(true);
    return object;
}

}  // namespace

void ChatLayouts::ButtonPanel(ChatButtonPanel& panel) {
    auto* container = Child(Under(panel), "Container");
    panel._container = container;
    auto* main = Child(Under(container), "Main");
    panel._mainStateGroup = main->AddComponent<::Core::Transition::TransitionsGroup>();
    // This assignment replaces the whole list, so the hint's open button has to be appended after
    // it. Both buttons end up calling Open.
    panel._openChatButtons = {Button(Under(main), "OpenButton")};
    // The badge sits under Main, so it belongs to the main state and not to the hint.
    auto* badge = Child(Under(main), "Notify");
    panel._notifyContainer = badge;
    panel._notifyCount = ChildWith<Engine::Text>(Under(badge), "Count");
    auto* hint = Child(Under(container), "Hint");
    panel._hintStateGroup = hint->AddComponent<::Core::Transition::TransitionsGroup>();
    panel._hintMessage = ChildWith<Engine::Text>(Under(hint), "Message");
    panel._openChatButtons.emplace_back(Button(Under(hint), "OpenButton"));
    panel._closeHintButton = {Button(Under(hint), "CloseButton")};
}

void ChatLayouts::Popup(ChatPopupView& view) {
    // The list is given the function that makes a line, not a finished object.
    auto* list = List(Under(view), "Messages", &MessagePrefab);
    view._messagesCollectionDrawer = list;
    auto* scroll = list->GetGameObject()->AddComponent<Engine::ScrollRect>();
    // The content is the list's container, which holds the lines, and the viewport is the list's
    // own rectangle. Scrolling is vertical only, matching ScrollToBottom, which sets just the
    // vertical position.
    scroll->SetContent(list->ContainerRect());
    scroll->SetViewport(RectOf(list->GetGameObject()));
    scroll->SetHorizontal(false);
    view._messagesScroll = scroll;
    auto* inputObject = Child(Under(view), "Input");
    auto* input = inputObject->AddComponent<Engine::InputField>();
    input->SetTextComponent(ChildWith<Engine::Text>(Under(inputObject), "Label"));
    view._messageInputField = input;
    auto* closeArea = Child(Under(view), "InputCloseRect");
    // Starts hidden; selecting the input field shows it and deselecting hides it again.
    closeArea->SetActive(false);
    view._inputCloseRect = closeArea;
    view._playerNickname = ChildWith<Engine::Text>(Under(view), "PlayerNickname");
    // Some visible character, at most one long paragraph.
    view._messageInputValidator.regexValue = "\\S";
    // The error fields hold localization keys, not texts. OnInputSubmit translates the key that
    // Validate hands back and shows the key itself when it has no translation.
    view._messageInputValidator.inputValidatorErrorMsg = "chat/input_empty";
    view._messageInputValidator.textLengthMin = 1;
    view._messageInputValidator.textLengthMinError = "chat/input_too_short";
    view._messageInputValidator.textLengthMax = 200;
    view._messageInputValidator.textLengthMaxError = "chat/input_too_long";
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

}  // namespace Gameplay::Online::Chat::UI
