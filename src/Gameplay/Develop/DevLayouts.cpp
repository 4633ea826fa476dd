/*
 * Fills the fields of the tester menu's views by creating named child objects under each view and
 * storing the resulting buttons and components. The options popup view later reads these fields to
 * wire its clicks and to draw its currency row, so a layout has to run before its view subscribes.
 * The object names are string literals here, and the HUD widgets go under a plain parent transform
 * instead of a view.
 */
#include "Gameplay/Develop/DevLayouts.h"

#include "Core/BuildFlavours/DeveloperCommands.h"

#if RV_DEVELOPER_COMMANDS

#include <string>

#include "Engine/UI/Text.h"
#include "Gameplay/Develop/DevOptionsPopup.h"
#include "Gameplay/Develop/DevSkipProgressPopup.h"
#include "Gameplay/Develop/DevWidgets.h"
#include "Gameplay/Develop/TestTextPopup/TestTextPopup.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::Develop {

namespace {

using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::Under;

}  // namespace

void DevLayouts::OptionsPopup(DevOptionsPopupView& view) {
    view.skipProgressButton = Button(Under(view), "SkipProgressButton");
    view.loadLevelButton = Button(Under(view), "LoadLevelButton");
    view.showProductsButton = Button(Under(view), "ShowProductsButton");
    auto* touches = Button(Under(view), "TouchMarkersButton");
    // The toggle lives on the button's own object and is handed that button directly; the view
    // keeps no reference to it.
    touches->GetGameObject()->AddComponent<DevTouchesToggle>()->button = touches;
    auto* listener = ChildWith<DevLogListener>(Under(view), "LastLogLine");
    // The text goes on the same object as the listener, so one child both receives the log line
    // and shows it.
    listener->m_text = listener->GetGameObject()->AddComponent<Engine::Text>();
    view.logListener = listener;
    // The cheats, folded away until asked for.
    auto* group = ChildWith<CheatExpandableGroup>(Under(view), "Cheats");
    group->expandButton = Button(Under(*group), "ExpandButton");
    auto* open = Child(Under(*group), "Expanded");
    group->expandedObjects = {open};
    group->collapsedObjects = {Child(Under(*group), "Collapsed")};
    // The row is a child of the expanded part, not of the group itself, so it belongs to the side
    // that unfolds.
    auto* row = ChildWith<DevAddCurrencyButton>(Under(open), "CurrencyRow");
    for (const auto amount : {100, 1000}) {
        // The amount gives the object its name: 100 makes "Add100" and 1000 makes "Add1000".
        auto* button = Button(Under(*row), "Add" + std::to_string(amount));
        // Label, button and amount are filled by position, so their order must match the pair's
        // fields.
        row->buttonAmountPairs.push_back({ChildWith<Engine::Text>(Under(*button), "Label"), button, amount});
    }
    row->inputField = ::UI::uGUIManager::LayoutBuilders::TextField(Under(*row), "Amount");
    row->inputButton = Button(Under(*row), "SetButton");
    view.cheatsGroup = group;
    view.currencyRow = row;
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void DevLayouts::SkipProgressPopup(DevSkipProgressPopupView& view) {
    view.level2Button = Button(Under(view), "Level2Button");
    view.level3Button = Button(Under(view), "Level3Button");
    view.level4Button = Button(Under(view), "Level4Button");
    view.level5Button = Button(Under(view), "Level5Button");
    view.level6Button = Button(Under(view), "Level6Button");
    view.level7Button = Button(Under(view), "Level7Button");
    view.level8Button = Button(Under(view), "Level8Button");
    view.level9Button = Button(Under(view), "Level9Button");
    // Level 10 has two variants, so levels 2 to 13 take 13 buttons, not 12.
    view.level10aButton = Button(Under(view), "Level10aButton");
    view.level10bButton = Button(Under(view), "Level10bButton");
    view.level11Button = Button(Under(view), "Level11Button");
    view.level12Button = Button(Under(view), "Level12Button");
    view.level13Button = Button(Under(view), "Level13Button");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void DevLayouts::TextPopup(TestTextPopupView& view) {
    view._text = ChildWith<Engine::Text>(Under(view), "Text");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void DevLayouts::MenuWidgets(Engine::Transform* parent) {
    auto* button = Button(parent, "DevMenuButton");
    button->GetGameObject()->AddComponent<OpenDevMenuButton>()->button = button;
    // Unlike the menu button, this object gets no button, only the component.
    Child(parent, "DevSendLog")->AddComponent<DevSendLogButton>();
}

}  // namespace Gameplay::Develop

#endif
