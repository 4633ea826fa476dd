/*
 * Builds the object trees of the mail screens and fills the public fields that the views and
 * drawers read later. The small helpers each create a named child with its component, the row and
 * tab builders combine them, and the MailLayouts functions attach the results to a view. List rows
 * and the message popup share MessageDetails, so a change there shows in both. Where a component
 * acts on being enabled, its object is kept inactive until its fields are set.
 */
#include "Gameplay/Mail/UI/MailLayouts.h"

#include <string>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Engine/GameObject.h"
#include "Engine/Prefab.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Items/View/RewardsView.h"
#include "Gameplay/Mail/UI/MailAlarmMark.h"
#include "Gameplay/Mail/UI/MailMessagePopup.h"
#include "Gameplay/Mail/UI/MailPopup.h"
#include "UI/uGUIManager/LayoutBuilders.h"
#if RV_DEVELOPER_COMMANDS
#include "Gameplay/Mail/UI/TestSendMailPopup.h"
#endif

namespace Gameplay::Mail::UI {

namespace {

using Engine::Transform;
using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::Dropdown;
using ::UI::uGUIManager::LayoutBuilders::List;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::Under;

Engine::Text* Label(Transform* parent, const std::string& name) {
    return ChildWith<Engine::Text>(parent, name);
}

Core::UI::Drawers::SpriteDrawer* Icon(Transform* parent, const std::string& name) {
    auto* drawer = ChildWith<Core::UI::Drawers::SpriteDrawer>(parent, name);
    // The image is added to the drawer's own object and is the one image in its list, so binding a
    // sprite needs no further child.
    drawer->images = {drawer->GetGameObject()->AddComponent<Engine::Image>()};
    return drawer;
}

Engine::InputField* Input(Transform* parent, const std::string& name) {
    auto* object = Child(parent, name);
    auto* input = object->AddComponent<Engine::InputField>();
    // The field's text is a separate child, which has to be handed to the input explicitly.
    input->SetTextComponent(ChildWith<Engine::Text>(Under(object), "Label"));
    return input;
}

// A mail's looks, texts, category icon and buttons.
void MessageDetails(MailMessageDrawer& drawer, bool withOpenButton) {
    // Fields that are lists in the drawer get one element here; the drawer loops over them, so a
    // layout may also leave a list empty.
    auto* root = Under(drawer);
    drawer.unreadStateObjects = {Child(root, "Unread")};
    drawer.readStateObjects = {Child(root, "Read")};
    drawer.titles = {Label(root, "Title")};
    drawer.bodies = {Label(root, "Body")};
    drawer.categoryIconDrawers = {Icon(root, "CategoryIcon")};
    // The message popup passes false: its mail is already open, so openButtons stays empty and the
    // drawer's loops over it do nothing.
    if (withOpenButton) drawer.openButtons = {Button(root, "OpenButton")};
    drawer.deleteButtons = {Button(root, "DeleteButton")};
    // MailMessageDrawer::Draw switches this label's object off each time it draws a mail.
    drawer.debugText = Label(root, "Debug");
}

// A row of the mail list.
Engine::GameObject* MessageRow(Transform* parent) {
    auto* object = Child(parent, "MailMessage");
    MessageDetails(*object->AddComponent<MailMessageDrawer>(), true);
    return object;
}

// A category tab: the selector around the tab's icon, title and unread badge.
Engine::GameObject* CategoryTab(Transform* parent) {
    auto* object = Child(parent, "MailCategory");
    // Built inactive so that the selector, once enabled, hooks the button set here.
    object->SetActive(false);
    auto* selector = object->AddComponent<MailCategoryDrawerSelector>();
    selector->_buttons = {object->AddComponent<Engine::Button>()};
    // The looks hang under the tab itself, beside the category drawer, so the selector can switch
    // them without touching the icon, title or badge.
    selector->_selectedStateElements = {Child(Under(object), "Selected")};
    selector->_unSelectedStateElements = {Child(Under(object), "Unselected")};
    auto* drawer = ChildWith<MailCategoryDrawer>(Under(object), "Category");
    drawer->iconDrawers = {Icon(Under(*drawer), "Icon")};
    drawer->titles = {LocalizedLabel(Under(*drawer), "Title")};
    // The count label is a child of the badge, so hiding the badge at a count of 0 hides the
    // number with it.
    auto* badge = Child(Under(*drawer), "Unread");
    drawer->notificationObjects = {badge};
    drawer->notificationTexts = {Label(Under(badge), "Count")};
    // MailPopupView::Draw reaches the category drawer through the selector to give it the mail
    // service. Without this link the tab would get no unread badge updates.
    selector->_drawer = drawer;
    object->SetActive(true);
    return object;
}

}  // namespace

void MailLayouts::Popup(MailPopupView& view) {
    // The lists receive the builder functions rather than finished rows, so each builder must
    // create one complete item under the parent it is given.
    view.categoriesCollectionDrawer = List(Under(view), "Categories", &CategoryTab);
    view.messagesCollectionDrawer = List(Under(view), "Messages", &MessageRow);
    view.sortDropdownView = Dropdown(Under(view), "Sort");
    view.inputField = Input(Under(view), "Search");
    view.closeButtons = {Button(Under(view), "CloseButton")};
#if RV_DEVELOPER_COMMANDS
    view.testSendButton = Button(Under(view), "TestSendButton");
#endif
}

void MailLayouts::MessagePopup(MailMessagePopupView& view) {
    auto* drawer = ChildWith<MailMessageDrawer>(Under(view), "Message");
    // Filled before the view gets the drawer, and without an open button, which matches the empty
    // open callback that the popup's Draw passes to Init.
    MessageDetails(*drawer, false);
    view.mailMessageDrawer = drawer;
    view.getRewardButton = Button(Under(view), "GetRewardButton");
    // The reward button is a sibling of this group and the rewards view is its child.
    // SetRewardVisibility can therefore show the button alone, as it does for a token reward,
    // while hiding the group takes the rewards view with it.
    auto* group = Child(Under(view), "Rewards");
    view.rewardsGroup = group;
    view.rewardsView = ChildWith<Items::View::RewardsView>(Under(group), "RewardsView");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

MailAlarmMark* MailLayouts::AlarmMark(Transform* parent) {
    auto* object = Child(parent, "MailAlarmMark");
    // Kept inactive while the image and both sprites are set, so that the mark is not enabled half
    // filled.
    object->SetActive(false);
    auto* mark = object->AddComponent<MailAlarmMark>();
    mark->iconImage = object->AddComponent<Engine::Image>();
    mark->spriteMain = std::make_shared<Engine::Sprite>("mail_main", Engine::Rect{}, Engine::Vector2{});
    mark->spriteAlarm = std::make_shared<Engine::Sprite>("mail_alarm", Engine::Rect{}, Engine::Vector2{});
    // The mark has no mail service yet when it is enabled here, so StartObserving returns early
    // and no sprite is chosen until Init is called on the returned mark.
    object->SetActive(true);
    return mark;
}

#if RV_DEVELOPER_COMMANDS
void MailLayouts::TestSendPopup(TestSendMailPopupView& view) {
    // Title and body get the same three inputs: a key, an integer and a string.
    view.categoryDropdown = Dropdown(Under(view), "Category");
    view.titleLocalization = Input(Under(view), "TitleKey");
    view.titleIntArg = Input(Under(view), "TitleInt");
    view.titleStringArg = Input(Under(view), "TitleString");
    view.bodyLocalization = Input(Under(view), "BodyKey");
    view.bodyIntArg = Input(Under(view), "BodyInt");
    view.bodyStringArg = Input(Under(view), "BodyString");
    view.sendButton = Button(Under(view), "SendButton");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}
#endif

}  // namespace Gameplay::Mail::UI
