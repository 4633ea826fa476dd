/*
 * Builds the object trees of the profile popups in code and stores the resulting labels, buttons
 * and groups in the fields of the views. Each ProfileLayouts method serves one view type, and the
 * helpers above them build the pieces that several popups or list cards share. A parent is always
 * made before its children, since Under turns it into the transform they hang from. Elements that
 * appear and vanish together sit under one group object, and the view receives that group. No
 * player data is filled in here, apart from the fixed ids and terms that tell an element what it
 * stands for.
 */
#include "Gameplay/Lobby/Profile/ProfileLayouts.h"

#include <initializer_list>
#include <memory>
#include <utility>

#include "Core/App.h"
#include "Core/UI/Generic/TabSelector.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Customization/Drawers/ClanDrawers.h"
#include "Gameplay/Customization/UI/ClanViews.h"
#include "Gameplay/Lobby/Profile/Exploration/BloodlineExploration.h"
#include "Gameplay/Lobby/Profile/Interactions/RivuruvInteractions.h"
#include "Gameplay/Lobby/Profile/Leaderboards/LeaderboardAchievement.h"
#include "Gameplay/Lobby/Profile/ProfilePages.h"
#include "Gameplay/Lobby/Profile/ProfilePopup.h"
#include "Gameplay/Lobby/Profile/RivuruvInfoPopup.h"
#include "Gameplay/Lobby/Profile/RivuruvProfilePopup.h"
#include "Gameplay/Lobby/StatsDrawers/CountDrawers.h"
#include "Gameplay/Lobby/StatsDrawers/StatsDrawersLayouts.h"
#include "UI/uGUIManager/LayoutBuilders.h"
#include "UI/uGUIManager/TabLayouts.h"

namespace Gameplay::Lobby::Profile {

namespace {

using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::List;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::RectOf;
using ::UI::uGUIManager::LayoutBuilders::TabsOf;
using ::UI::uGUIManager::LayoutBuilders::Under;

// A plain text without a translation term; LocalizedLabel is the counterpart for text that is set
// through SetTerm.
Engine::Text* Label(Engine::Transform* parent, const char* name) {
    return ChildWith<Engine::Text>(parent, name);
}

// The alliance and PvP buttons of another vampire's info page.
Interactions::RivuruvInteractionsView* InteractionsPanel(Engine::Transform* parent) {
    // Names such as "AcceptButton" occur twice in this panel, once for the PvP invitation and once
    // for the incoming union. They stay apart because each hangs under its own group, so a button
    // moved to another parent may meet one of the same name.
    auto* panel = ChildWith<Interactions::RivuruvInteractionsView>(parent, "Interactions");
    panel->battleButton = Button(Under(*panel), "BattleButton");
    auto* invitation = Child(Under(*panel), "PvpInvitation");
    panel->pvpInvitationPanel = invitation;
    panel->acceptPvpButton = Button(Under(invitation), "AcceptButton");
    panel->declinePvpButton = Button(Under(invitation), "DeclineButton");
    panel->unionButton = Button(Under(*panel), "UnionButton");
    auto* incoming = Child(Under(*panel), "IncomingUnion");
    // The group holds the count and the answer buttons of incoming requests, so switching this one
    // object shows or hides them all.
    panel->incomingPanel = incoming;
    panel->incomingButton = Button(Under(incoming), "IncomingButton");
    panel->incomingCountText = Label(Under(incoming), "Count");
    panel->acceptUnionButton = Button(Under(incoming), "AcceptButton");
    panel->declineUnionButton = Button(Under(incoming), "DeclineButton");
    panel->outgoingButton = Button(Under(*panel), "OutgoingButton");
    panel->activeButton = Button(Under(*panel), "ActiveButton");
    auto* limited = Child(Under(*panel), "UnionLimited");
    panel->unionLimitedGroup = limited;
    // These two assignments start the lists with the labels of the limited group; the labels of
    // the available group are appended further down. An assignment placed after the appends would
    // throw them away.
    panel->maxUnionsTexts = {Label(Under(limited), "Max")};
    panel->currentUnionsTexts = {Label(Under(limited), "Current")};
    panel->timerText = Label(Under(*panel), "Timer");
    panel->noTimerObject = Child(Under(*panel), "NoTimer");
    auto* available = Child(Under(*panel), "UnionAvailable");
    panel->unionAvailableGroup = available;
    // Appended second in both lists, so index 0 belongs to the limited group and index 1 to the
    // available one. Whichever group is visible, its numbers can be set by writing to every label
    // in the lists.
    panel->currentUnionsTexts.emplace_back(Label(Under(available), "Current"));
    panel->maxUnionsTexts.emplace_back(Label(Under(available), "Max"));
    return panel;
}

// Also passed by address to SelectorCard, so its signature has to stay a function from a parent
// transform to a drawer pointer.
Customization::UI::ClanDrawer* ClanName(Engine::Transform* parent) {
    auto* drawer = ChildWith<Customization::UI::ClanDrawer>(parent, "ClanDrawer");
    drawer->nameText = LocalizedLabel(Under(*drawer), "Name");
    return drawer;
}

Customization::UI::SectDrawer* SectName(Engine::Transform* parent) {
    auto* drawer = ChildWith<Customization::UI::SectDrawer>(parent, "SectDrawer");
    drawer->nameText = LocalizedLabel(Under(*drawer), "Name");
    return drawer;
}

// One browsable entry: its name, a select button and the selected and locked looks.
template <class TSelector, class TDrawer>
Engine::GameObject* SelectorCard(Engine::Transform* parent, const char* name,
                                 TDrawer* (*drawer)(Engine::Transform*)) {
    // The caller names only TSelector; TDrawer follows from the function passed in. ClanCard and
    // SectCard thus share one tree and differ in the selector component and in the drawer that
    // shows the name.
    auto* object = Child(parent, name);
    auto* selector = object->AddComponent<TSelector>();
    selector->_drawer = drawer(Under(object));
    selector->_buttons = {Button(Under(object), "SelectButton")};
    // Each look is a list with a single object here. Selected and not selected are separate
    // objects, as are available and locked, so both pairs can be switched independently: a locked
    // entry can still be the selected one.
    selector->_selectedStateElements = {Child(Under(object), "Selected")};
    selector->_unSelectedStateElements = {Child(Under(object), "NotSelected")};
    selector->_availableStateElements = {Child(Under(object), "Available")};
    selector->_lockedStateElements = {Child(Under(object), "Locked")};
    return object;
}

// A tournament place: its icon, the place and the button of the tournament's tooltip.
Engine::GameObject* AchievementCard(Engine::Transform* parent) {
    auto* object = Child(parent, "Achievement");
    // The object is inactive while the component is added and its fields are filled, so the drawer
    // is first enabled with its icon, label and button in place. Otherwise it would be enabled by
    // AddComponent, with those fields still empty.
    object->SetActive(false);
    auto* card = object->AddComponent<Leaderboards::PlayerLeaderboardAchievementDrawer>();
    card->_achievementIcon = ChildWith<Engine::Image>(Under(object), "Icon");
    card->_achievementValue = Label(Under(object), "Place");
    card->_achievementButton = Button(Under(object), "InfoButton");
    // An object without content of its own; the drawer receives its transform as the place for the
    // tooltip, so moving this point in the layout moves the tooltip.
    card->_infoPopupTransform = Under(Child(Under(object), "TooltipPoint"));
    // Has to follow the last field assignment, for the reason given at the start of the method.
    object->SetActive(true);
    return object;
}

// A clan of the carousel, which places and fades it.
Engine::GameObject* ClanCard(Engine::Transform* parent) {
    // SelectorCard returns the object and not the selector, so the component it added is looked up
    // again to receive the canvas group. The group sits on the card's root, so its alpha covers
    // the name, the button and the state marks together.
    auto* object = SelectorCard<Customization::Drawers::ClanSelectorDrawer>(parent, "Clan", &ClanName);
    object->GetComponent<Customization::Drawers::ClanSelectorDrawer>()->_canvasGroup =
        object->AddComponent<Engine::CanvasGroup>();
    return object;
}

// No canvas group is needed, since the sects go into a plain list and not into the carousel.
Engine::GameObject* SectCard(Engine::Transform* parent) {
    return SelectorCard<Exploration::SectSelector>(parent, "Sect", &SectName);
}

}  // namespace

void ProfileLayouts::RivuruvProfilePopup(RivuruvProfilePopupView& view) {
    // Opened in a room to invite or answer an invitation: the fight that starts and the room left behind
    // take it down, or it would stay over the room and hold the player's input when he comes back.
    view.uiCategories =
        ::UI::uGUIManager::UICategory::CloseOnBattleStart | ::UI::uGUIManager::UICategory::CloseOnLeftRoom;
    // Each pair ties a tab's type to the name of its object. A new screen type needs its own pair
    // here to get a tab in this popup.
    TabsOf(view, {std::pair{RivuruvProfileScreenType::InfoTab, "InfoTab"},
                  std::pair{RivuruvProfileScreenType::StatisticsTab, "StatisticsTab"},
                  std::pair{RivuruvProfileScreenType::InventoryTab, "InventoryTab"}});
    auto* header = Child(Under(view), "Header");
    view.titleText = Label(Under(header), "Title");
    auto* photo = Child(Under(header), "Photo");
    // The avatar, the default photo and the custom photo are siblings under one parent, so the
    // view can show one of them and hide the others.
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
    // Two separate marks and not one with two states, because OnlineStatus also has None, for
    // which neither of them fits.
    view.onlineObjects = {Child(Under(baseWindow), "Online")};
    view.offlineObjects = {Child(Under(baseWindow), "Offline")};
    // Hangs from the view itself and not from the header, so it stays available whatever happens
    // to the header's groups. The field takes a list, and this layout gives it one button.
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void ProfileLayouts::RivuruvInfoPopup(RivuruvInfoPopupView& view) {
    view.characterViewer =
        Customization::AddCharacterViewer(Under(view), Core::App::PreviewManager(), 600.0f);
    view.nameText = Label(Under(view), "Name");
    view.levelTitleDrawer = StatsDrawers::StatsDrawersLayouts::PlayerTitle(Under(view), "LevelTitle");
    view.powerDrawer = StatsDrawers::StatsDrawersLayouts::PlayerPower(Under(view), "Power");
    view.getVipGroup = Child(Under(view), "GetVip");
    view.vipLevelText = Label(Under(view), "VipLevel");
    // Two levels of groups: hiding "Bloodline" takes away clan and sect together, while hiding
    // only "Clan" leaves the sect visible. The sect therefore has to stay outside the clan's
    // group.
    auto* clanOnly = Child(Under(view), "Bloodline");
    view.clanOnlyObjects = {clanOnly};
    auto* clanGroup = Child(Under(clanOnly), "Clan");
    view.clanGroup = clanGroup;
    view.clanDrawer = ClanName(Under(clanGroup));
    view.clanInfoButton = Button(Under(clanGroup), "ClanInfoButton");
    auto* sect = Child(Under(clanOnly), "SectGroup");
    view.sectDrawer = SectName(Under(sect));
    view.sectInfoButton = Button(Under(sect), "SectInfoButton");
    view.bloodText = Label(Under(view), "Blood");
    // Both currency labels hang under this object, so the view can hide them with one switch while
    // the blood label above, a direct child of the view, stays.
    auto* additional = Child(Under(view), "AdditionalCurrencies");
    view.additionalCurrencyObjects = {additional};
    view.gloryFragmentsText = Label(Under(additional), "GloryFragments");
    view.perkDraftsText = Label(Under(additional), "PerkDrafts");
    auto* power = Child(Under(view), "PowerButtons");
    view.powerButtonObjects = {power};
    view.powerButtons = {Button(Under(power), "PowerButton")};
    // The two upgrade marks are children of the power group, so they vanish with it whatever their
    // own state is.
    view.upgradeAvailableObjects = {Child(Under(power), "UpgradeAvailable")};
    view.noUpgradeObjects = {Child(Under(power), "NoUpgrade")};
    // The list is given the function and not a finished card, so it can make cards as it needs
    // them. AchievementCard must therefore not depend on anything but its parent.
    view.achievementsList = List(Under(view), "Achievements", &AchievementCard);
    view.interactionsView = InteractionsPanel(Under(view));
}

void ProfileLayouts::RivuruvStatisticsPopup(RivuruvStatisticsPopupView& view) {
    view.characterViewer =
        Customization::AddCharacterViewer(Under(view), Core::App::PreviewManager(), 600.0f);
    // Only the clan is shown here, without the group, sect and info buttons that the info popup
    // puts around the same drawer.
    view.clanDrawer = ClanName(Under(view));
    view.victimsText = Label(Under(view), "Victims");
    view.battleWonText = Label(Under(view), "BattleWon");
    view.battleLostText = Label(Under(view), "BattleLost");
    view.pvpWinText = Label(Under(view), "PvpWin");
    view.pvpLoseText = Label(Under(view), "PvpLose");
    view.unionsText = Label(Under(view), "Unions");
    view.referralPointsText = Label(Under(view), "ReferralPoints");
    view.referralButton = Button(Under(view), "ReferralButton");
}

void ProfileLayouts::RivuruvEquipmentPopup(RivuruvEquipmentPopupView& view) {
    view.characterViewer =
        Customization::AddCharacterViewer(Under(view), Core::App::PreviewManager(), 600.0f);
    // The own character's live values beside it: bloodline, power and the battle record.
    using StatsDrawers::StatsDrawersLayouts;
    // The drawers made here are not stored in the view, so it has no field through which to fill
    // them. What they show is decided by their type and, for the counters below, by the id set on
    // them.
    auto* bloodline = Under(Child(Under(view), "Bloodline"));
    StatsDrawersLayouts::ClanCircle(bloodline, "ClanCircle");
    StatsDrawersLayouts::ClanIcon(bloodline, "ClanIcon");
    StatsDrawersLayouts::ClanName(bloodline, "ClanName");
    auto* stats = Under(Child(Under(view), "Stats"));
    StatsDrawersLayouts::PowerLevel(stats, "Power");
    // The entry drawer is generic, and this id selects the activity; the name "Victims" only
    // labels the object in the tree.
    StatsDrawersLayouts::ActivityEntry(stats, "Victims")->activityId = ActivityPoints::ActivityId::VictimKill;
    using Stat = StatsDrawers::ProgressionStatDrawer::StatId;
    // One kind of drawer serves all three values, so each pair joins the stat id to an object
    // name. The two need not match: BattlesWin goes to the object "PvpWins". Another stat takes
    // one more pair.
    for (const auto& [stat, name] :
         {std::pair{Stat::BattlesWin, "PvpWins"}, std::pair{Stat::BattlesLose, "PvpLoses"},
          std::pair{Stat::Referrals, "Referrals"}})
        StatsDrawersLayouts::ProgressionStat(stats, name)->statId = stat;
    view.databaseButton = Button(Under(view), "DatabaseButton");
    view.helpButton = Button(Under(view), "HelpButton");
}

void ProfileLayouts::PlayerProgressFAQPopup(PlayerProgressFAQPopupView& view) {
    // The button is the only element the layout has to hand over, since this popup has no other
    // field filled here.
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void ProfileLayouts::ProfilePopup(ProfilePopupView& view) {
    // These four types belong to ProfileScreenType, the popup of the own profile;
    // RivuruvProfilePopup above uses an enum of its own, so the two sets of tabs change
    // independently.
    TabsOf(view, {std::pair{ProfileScreenType::CharacterTab, "CharacterTab"},
                  std::pair{ProfileScreenType::EquipmentTab, "EquipmentTab"},
                  std::pair{ProfileScreenType::LeaderboardTab, "LeaderboardTab"},
                  std::pair{ProfileScreenType::PlayToEarnTab, "PlayToEarnTab"}});
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void ProfileLayouts::BloodlineClanExplorationPopup(Exploration::BloodlineClanExplorationPopupView& view) {
    auto* carousel = ChildWith<Exploration::ClanExplorationCarousel>(Under(view), "Carousel");
    // Each clan card brings a canvas group of its own, which the carousel needs for fading single
    // cards.
    carousel->collection = List(Under(*carousel), "Clans", &ClanCard);
    // Three clans in view, each move over in a third of a second.
    carousel->displayCount = 3;
    carousel->distanceActive = 160.0f;
    carousel->distanceInactive = 120.0f;
    carousel->speed = 3.0f;
    // A second canvas group, on the carousel's own object. It acts on the whole row at once, on
    // top of the groups of the single cards.
    carousel->canvasGroup = carousel->GetGameObject()->AddComponent<Engine::CanvasGroup>();
    view.carousel = carousel;
    // Separate from the name drawers inside the cards: this one belongs to the popup and stays in
    // place while the cards move.
    view.clanDrawer = ClanName(Under(view));
    view.infoButton = Button(Under(view), "InfoButton");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void ProfileLayouts::BloodlineSectExplorationPopup(Exploration::BloodlineSectExplorationPopupView& view) {
    // A list of SectCard objects, each with its own name drawer; the drawer on the next line is
    // the popup's single one outside the list.
    view.sectsDrawer = List(Under(view), "Sects", &SectCard);
    view.sectDrawer = SectName(Under(view));
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void ProfileLayouts::ClanInfoPopup(Customization::UI::ClanInfoPopupView& view) {
    // Uses the same clan drawer as the cards and the info page, so a change in ClanName reaches
    // this popup as well.
    view.clanDrawer = ClanName(Under(view));
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

}  // namespace Gameplay::Lobby::Profile
