#include "Gameplay/Lobby/Profile/ProfileLayouts.h"

#include <memory>
#include <utility>

#include "Core/UI/Generic/TabSelector.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Lobby/Profile/Interactions/RivuruvInteractions.h"
#include "Gameplay/Lobby/Profile/RivuruvInfoPopup.h"
#include "Gameplay/Lobby/Profile/RivuruvProfilePopup.h"
#include "UI/uGUIManager/LayoutBuilders.h"

namespace Gameplay::Lobby::Profile {

namespace {

using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::RectOf;
using ::UI::uGUIManager::LayoutBuilders::Under;

Engine::Text* Label(Engine::Transform* parent, const char* name) {
    return ChildWith<Engine::Text>(parent, name);
}

// The alliance and PvP buttons of another vampire's info page.
Interactions::RivuruvInteractionsView* InteractionsPanel(Engine::Transform* parent) {
    auto* panel = ChildWith<Interactions::RivuruvInteractionsView>(parent, "Interactions");
    panel->battleButton = Button(Under(*panel), "BattleButton");
    auto* invitation = Child(Under(*panel), "PvpInvitation");
    panel->pvpInvitationPanel = invitation;
    panel->acceptPvpButton = Button(Under(invitation), "AcceptButton");
    panel->declinePvpButton = Button(Under(invitation), "DeclineButton");
    panel->unionButton = Button(Under(*panel), "UnionButton");
    auto* incoming = Child(Under(*panel), "IncomingUnion");
    panel->incomingPanel = incoming;
    panel->incomingButton = Button(Under(incoming), "IncomingButton");
    panel->incomingCountText = Label(Under(incoming), "Count");
    panel->acceptUnionButton = Button(Under(incoming), "AcceptButton");
    panel->declineUnionButton = Button(Under(incoming), "DeclineButton");
    panel->outgoingButton = Button(Under(*panel), "OutgoingButton");
    panel->activeButton = Button(Under(*panel), "ActiveButton");
    auto* limited = Child(Under(*panel), "UnionLimited");
    panel->unionLimitedGroup = limited;
    panel->maxUnionsTexts = {Label(Under(limited), "Max")};
    panel->currentUnionsTexts = {Label(Under(limited), "Current")};
    panel->timerText = Label(Under(*panel), "Timer");
    panel->noTimerObject = Child(Under(*panel), "NoTimer");
    auto* available = Child(Under(*panel), "UnionAvailable");
    panel->unionAvailableGroup = available;
    panel->currentUnionsTexts.emplace_back(Label(Under(available), "Current"));
    panel->maxUnionsTexts.emplace_back(Label(Under(available), "Max"));
    return panel;
}

}  // namespace

void ProfileLayouts::RivuruvProfilePopup(RivuruvProfilePopupView& view) {
    using Tab = RivuruvProfilePopupView::TabSelectorsById;
    for (auto [id, name] : {std::pair{RivuruvProfileScreenType::InfoTab, "InfoTab"},
                            std::pair{RivuruvProfileScreenType::StatisticsTab, "StatisticsTab"},
                            std::pair{RivuruvProfileScreenType::InventoryTab, "InventoryTab"}}) {
        auto* selector = ChildWith<Core::UI::Generic::TabSelector>(Under(view), name);
        selector->_button = Button(Under(*selector), "Button");
        selector->_activeState = {Child(Under(*selector), "Active")};
        selector->_passiveState = {Child(Under(*selector), "Passive")};
        auto tab = std::make_unique<Tab>();
        tab->_id = id;
        tab->_tabSelector = selector;
        view._tabSelectors.push_back(std::move(tab));
    }
    view._tabContainer = RectOf(Child(Under(view), "Content"));
    auto* header = Child(Under(view), "Header");
    view.titleText = Label(Under(header), "Title");
    auto* photo = Child(Under(header), "Photo");
    view.playerAvatarDrawer = Child(Under(photo), "PlayerAvatar");
    view.defaultPhoto = Child(Under(photo), "DefaultPhoto");
    view.customPhoto = ChildWith<Engine::Image>(Under(photo), "CustomPhoto");
    // The other vampire's id line with its copy button, and the room marks.
    auto* baseWindow = Child(Under(header), "BaseWindow");
    view.baseWindowObjects = {baseWindow};
    auto* id = LocalizedLabel(Under(baseWindow), "PlayerId");
    id->SetTerm("tomb/rivuruv_profile_id");
    view.playerIdText = id;
    view.copyIdButton = Button(Under(baseWindow), "CopyIdButton");
    view.onlineObjects = {Child(Under(baseWindow), "Online")};
    view.offlineObjects = {Child(Under(baseWindow), "Offline")};
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void ProfileLayouts::RivuruvInfoPopup(RivuruvInfoPopupView& view) {
    view.nameText = Label(Under(view), "Name");
    view.interactionsView = InteractionsPanel(Under(view));
}

}  // namespace Gameplay::Lobby::Profile
