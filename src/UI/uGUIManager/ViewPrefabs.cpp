/*
 * Builds the game's UI screens and some pooled objects in code, and registers a builder for each
 * under a string id. Two tables pair ids with make functions. For a screen, Make creates an
 * inactive object, adds the view, and runs a layout function that creates the children and stores
 * them in the view's fields; activation then wakes a view that is already complete. Register hands
 * both tables to the addressables, which call a builder when its id is asked for. Ids reports the
 * screen table alone.
 */
#include "UI/uGUIManager/ViewPrefabs.h"

#include <initializer_list>
#include <tuple>
#include <utility>

#include "Core/BuildFlavours/DeveloperCommands.h"
#include "Core/Media/AudioEventSetup.h"
#include "Core/Media/AudioManager.h"
#include "Core/Transition/Elements/TransitionElements.h"
#include "Core/Transition/TransitionsGroup.h"
#include "Core/UI/3D/UIElement3D.h"
#include "Core/UI/Drawers/LocalizedTextDrawer.h"
#include "Core/UI/Drawers/UICollectionDrawer.h"
#include "Core/UI/UIElement.h"
#include "Engine/ActionEvent.h"
#include "Engine/Addressables/Addressables.h"
#include "Engine/Animator.h"
#include "Engine/Debug.h"
#include "Engine/GameObject.h"
#include "Engine/Prefab.h"
#include "Engine/Sprite.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Localize.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Engine/Video.h"
#include "Gameplay/ArcadeGames/FlappyBat/FlappyBatPrefabs.h"
#include "Gameplay/ArcadeGames/FlappyBat/UI/FlappyBatPopups.h"
#include "Gameplay/Battle/Chat/ChatPhrasesPopup.h"
#include "Gameplay/Battle/UI/DamageUI.h"
#include "Gameplay/Battle/UI/UseMedicKitPopup.h"
#include "Gameplay/BloodVisuals/BloodFlowAnimationView.h"
#include "Gameplay/BloodVisuals/BloodFlowLayouts.h"
#include "Gameplay/CharacterControl/CharacterControllerPanel.h"
#include "Gameplay/CharacterControl/UIVirtualControls.h"
#include "Gameplay/Customization/PreviewManager.h"
#include "Gameplay/Customization/UI/ClanSelectionComplete.h"
#include "Gameplay/Customization/UI/ClanViews.h"
#include "Gameplay/Customization/UI/CustomizationLayouts.h"
#include "Gameplay/Customization/UI/CustomizationPopup.h"
#include "Gameplay/Customization/UI/SectSelection.h"
#include "Gameplay/Customization/Window/CharacterCreatedPopup.h"
#include "Gameplay/Customization/Window/CharacterCreationWindow.h"
#include "Gameplay/Customization/Window/ClanSelectPopup.h"
#include "Gameplay/Customization/Window/CreationLayouts.h"
#include "Gameplay/Customization/Window/CustomizationUpgradedPopup.h"
#include "Gameplay/Customization/Window/NameEnterPopup.h"
#include "Gameplay/DailyCheckIn/UI/DailyCheckInPopup.h"
#include "Gameplay/Dungeons/UI/DungeonLayouts.h"
#include "Gameplay/Dungeons/UI/DungeonPopup.h"
#include "Gameplay/Dungeons/UI/DungeonPopups.h"
#include "Gameplay/Equipment/UI/EquipmentPopups.h"
#include "Gameplay/Equipment/UI/EquipmentUpgradePopup.h"
#include "Gameplay/Facilities/UI/BuildingButtonPanel.h"
#include "Gameplay/Facilities/UI/LairLayouts.h"
#include "Gameplay/Facilities/UI/LairPopups.h"
#include "Gameplay/Interfaces/UI/BlackoutPopupView.h"
#include "Gameplay/Lobby/Emotes/UI/EmoteLayouts.h"
#include "Gameplay/Lobby/Emotes/UI/EmotePopup.h"
#include "Gameplay/Lobby/Equipment/UI/EquipmentLayouts.h"
#include "Gameplay/Lobby/Feedback/FeedbackPopups.h"
#include "Gameplay/Lobby/Map/UI/MapDestinationPopup.h"
#include "Gameplay/Lobby/Map/UI/MapLayouts.h"
#include "Gameplay/Lobby/Map/UI/MapPopup.h"
#include "Gameplay/Lobby/Navigation/LobbyWidgets.h"
#include "Gameplay/Lobby/Navigation/NavigationButton.h"
#include "Gameplay/Lobby/Navigation/NavigationPanel.h"
#include "Gameplay/Lobby/PlayToEarn/NftCharacterPopup.h"
#include "Gameplay/Lobby/PlayToEarn/PlayToEarnLayouts.h"
#include "Gameplay/Lobby/PlayToEarn/PlayToEarnPopups.h"
#include "Gameplay/Lobby/Profile/Exploration/BloodlineExploration.h"
#include "Gameplay/Lobby/Profile/Leaderboards/LeaderboardLayouts.h"
#include "Gameplay/Lobby/Profile/Leaderboards/RivuruvLeaderboardPopup.h"
#include "Gameplay/Lobby/Profile/ProfileLayouts.h"
#include "Gameplay/Lobby/Profile/ProfilePages.h"
#include "Gameplay/Lobby/Profile/ProfilePopup.h"
#include "Gameplay/Lobby/Profile/RivuruvInfoPopup.h"
#include "Gameplay/Lobby/Profile/RivuruvProfilePopup.h"
#include "Gameplay/Lobby/RateUs/RateUsLayouts.h"
#include "Gameplay/Lobby/RateUs/RateUsPopup.h"
#include "Gameplay/Lobby/Referral/ReferralLayouts.h"
#include "Gameplay/Lobby/Referral/ReferralProgramPopup.h"
#include "Gameplay/Lobby/Settings/SettingsLayouts.h"
#include "Gameplay/Lobby/Settings/SettingsPopupWindow.h"
#include "Gameplay/Lobby/Skills/UI/PackPopups.h"
#include "Gameplay/Lobby/Skills/UI/SkillDrawers.h"
#include "Gameplay/Lobby/Skills/UI/SkillLayouts.h"
#include "Gameplay/Lobby/Skills/UI/SkillPopups.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/SelectStrategyPopup.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/SkillsPopup.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/StrategiesPopup.h"
#include "Gameplay/Lobby/Skills/UI/Strategies/StrategyLayouts.h"
#include "Gameplay/Lobby/StatsDrawers/StatsDrawersLayouts.h"
#include "Gameplay/Location/Dialog/UI/DialogLayouts.h"
#include "Gameplay/Location/Dialog/UI/LocationDialogPopupView.h"
#include "Gameplay/Location/UI/EncounterPanel.h"
#include "Gameplay/Location/UI/InteractPanel.h"
#include "Gameplay/Location/UI/LocationActionButtons.h"
#include "Gameplay/Location/UI/LocationCompletePopups.h"
#include "Gameplay/Location/UI/PlayerInfoPanel.h"
#include "Gameplay/Location/UI/RestoreHealthButton.h"
#include "Gameplay/Location/UI/RestoreHealthPopup.h"
#include "Gameplay/Location/UI/RivuruvSense/RivuruvSenseTutorialPopup.h"
#include "Gameplay/Location/UI/RivuruvSense/SenseButtonPanel.h"
#include "Gameplay/LocationWorld/CharacterModelFiles.h"
#include "Gameplay/Mail/UI/MailLayouts.h"
#include "Gameplay/Mail/UI/MailMessagePopup.h"
#include "Gameplay/Mail/UI/MailPopup.h"
#include "Gameplay/NewBattle/View/BattleHudLayouts.h"
#include "Gameplay/NewBattle/View/BattleViewLayouts.h"
#include "Gameplay/NewBattle/View/UI/DungeonsNewBattleUI.h"
#include "Gameplay/NewBattle/View/UI/NewBattleUI.h"
#include "Gameplay/NewBattle/View/UI/Popups/BattleSplashes.h"
#include "Gameplay/NewBattle/View/UI/Popups/BattleStartPopupView.h"
#include "Gameplay/NewBattle/View/UI/Popups/PvpNewBattleUI.h"
#include "Gameplay/Online/Chat/UI/ChatButtonPanel.h"
#include "Gameplay/Online/Chat/UI/ChatLayouts.h"
#if RV_DEVELOPER_COMMANDS
#include "Gameplay/Develop/DevLayouts.h"
#include "Gameplay/Develop/DevLoadLevelPopup.h"
#include "Gameplay/Develop/DevOptionsPopup.h"
#include "Gameplay/Develop/DevShowProductsPopup.h"
#include "Gameplay/Develop/DevSkipProgressPopup.h"
#include "Gameplay/Develop/TestTextPopup/TestTextPopup.h"
#include "Gameplay/Lobby/Skills/UI/SkillDebugDataPopup.h"
#include "Gameplay/Mail/UI/TestSendMailPopup.h"
#include "Gameplay/NewBattle/View/UI/BattleScenarioPopups.h"
#include "Gameplay/TestBattle/TestBattleUIProvider.h"
#include "Gameplay/TestBattle/UI/TestBattlePopups.h"
#include "Gameplay/TestBattle/UI/TestBattleStrategyPopup.h"
#endif
#include "Gameplay/Interfaces/GameplaySessionServices.h"
#include "Gameplay/Lobby/Power/UI/PowerLayouts.h"
#include "Gameplay/Lobby/Power/UI/PowerPopup.h"
#include "Gameplay/Lootboxes/LootboxScreens.h"
#include "Gameplay/Online/Chat/UI/ChatPopupView.h"
#include "Gameplay/Online/UI/OnlineBattleLayouts.h"
#include "Gameplay/Online/UI/OnlinePopupLayouts.h"
#include "Gameplay/Online/UI/PvPDestinationPopup.h"
#include "Gameplay/Online/UI/PvpHistoryPopup.h"
#include "Gameplay/Online/UI/SplashWinOnlinePopupView.h"
#include "Gameplay/Progression/UI/Hud/MissionsPanel.h"
#include "Gameplay/Progression/UI/Popup/QuestCompletedPopups.h"
#include "Gameplay/Progression/UI/Popup/QuestsPopup.h"
#include "Gameplay/Progression/UI/QuestLayouts.h"
#include "Gameplay/Shop/PurchasingManager.h"
#include "Gameplay/Shop/UI/OfferPopups.h"
#include "Gameplay/Shop/UI/PurchasePopups.h"
#include "Gameplay/Shop/UI/SubscriptionScreens.h"
#include "Gameplay/ShopWindow/InAppShopPopup.h"
#include "Gameplay/ShopWindow/ShopPopupLayouts.h"
#include "Gameplay/ShopWindow/ShopWindowLayouts.h"
#include "Gameplay/Tutorial/UI/TutorialPopup.h"
#include "Gameplay/Unions/UI/UnionScreens.h"
#include "Gameplay/Wallet/NftPhotoScreen.h"
#include "Gameplay/Wallet/UI/ZylRewardLayouts.h"
#include "Gameplay/Wallet/UI/ZylRewardPopups.h"
#include "Meta/AccountManager/HostOverridePopupViewModel.h"
#include "Meta/AccountManager/Intro/IntroHandler.h"
#include "Meta/AccountManager/Intro/LoadAccountScreen.h"
#include "Meta/AccountManager/Intro/StartLoadingPopupView.h"
#include "Meta/AccountManager/UIComponents/Buttons/LoginButtons.h"
#include "Meta/AccountManager/UIComponents/ConfirmWords.h"
#include "Meta/AccountManager/UIComponents/ImportMethodsScreen.h"
#include "Meta/AccountManager/UIComponents/ImportPrivateKeyScreen.h"
#include "Meta/AccountManager/UIComponents/ImportScreenLayouts.h"
#include "Meta/AccountManager/UIComponents/ImportWordsScreen.h"
#include "Meta/AccountManager/UIComponents/InputWordPopup.h"
#include "Meta/AccountManager/UIComponents/NoSecretPopups.h"
#include "Meta/AccountManager/UIComponents/PinInputScreen.h"
#include "Meta/AccountManager/UIComponents/QRReaderScreen.h"
#include "Meta/AccountManager/UIComponents/QrPopupView.h"
#include "Meta/AccountManager/UIComponents/SelectLanguage/LanguageSelectPopup.h"
#include "Meta/AccountManager/UIComponents/SelectWordsCountPopup.h"
#include "Meta/AccountManager/UIComponents/UpdateAppPopup.h"
#include "Meta/AccountManager/UIComponents/WordsScreens.h"
#include "UI/UIElements/PopupHeaderIconView.h"
#include "UI/UIElements/Popups/ConfirmationPopups.h"
#include "UI/UIElements/Popups/InfoTooltipPopup.h"
#include "UI/UIElements/Popups/StandardPopups.h"
#include "UI/UIElements/Popups/VideoPopup.h"
#include "UI/UIElements/ProgressBar.h"
#include "UI/UIElements/SubtitlesView.h"
#include "UI/UIElements/UITimer.h"
#include "UI/UIElements/Widgets.h"
#include "UI/uGUIManager/LayoutBuilders.h"
#include "UI/uGUIManager/LoadingPopupView.h"
#include "Utils/ValueChangers/ColorsPresetHandler.h"

namespace UI::uGUIManager {

namespace {

using Core::UI::UIElement;
using Group = UIElement::UiGroup;
using Engine::Transform;
using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::List;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::RectOf;
using ::UI::uGUIManager::LayoutBuilders::Under;
namespace Popups = ::UI::UIElements::Popups;
namespace AccountUI = Meta::AccountManager::UIComponents;
namespace Lair = Gameplay::Facilities::UI;
namespace PowerUI = Gameplay::Player::Power::UI;
namespace QuestUI = Gameplay::Progression::UI;
namespace SkillUI = Gameplay::Lobby::Skills::UI;
namespace EquipmentUI = Gameplay::Equipment::UI;
namespace EmoteUI = Gameplay::Lobby::Emotes::UI;
namespace MapUI = Gameplay::Lobby::Map::UI;
namespace Dialog = Gameplay::Location::Dialog;
namespace LeaderboardUI = Gameplay::Lobby::Profile::Leaderboards;
namespace StrategyUI = Gameplay::Lobby::Skills::UI::Strategies;
using BattleLayouts = Gameplay::NewBattle::View::BattleViewLayouts;
using BattleHudLayouts = Gameplay::NewBattle::View::BattleHudLayouts;
namespace BattlePopups = Gameplay::NewBattle::View::UI::Popups;

// A text; a localized one shows the translation of the term it is given.
Engine::Text* Label(Transform* parent, const std::string& name, bool localized = true) {
    // The Text and, by default, a Localize go on the same child, and the Text is what comes back.
    // A caller that needs the Localize fetches it from the text's object, as CarriedDialogLayout
    // and UseMedicKitPopupLayout do. Pass false for texts that receive finished strings, such as
    // counts and prices.
    auto* object = Child(parent, name);
    auto* text = object->AddComponent<Engine::Text>();
    if (localized) object->AddComponent<Engine::Localize>();
    return text;
}

// One icon object per header icon type.
::UI::UIElements::PopupHeaderIconView* HeaderIcons(Transform* parent) {
    using ::UI::UIElements::PopupHeaderIconType;
    // The second value becomes the child's name, the first is the type the view finds it by. An
    // icon type without a row here gets no icon object in the popups that use this helper, so a
    // new type needs its own row.
    static constexpr std::pair<PopupHeaderIconType, const char*> Types[] = {
        {PopupHeaderIconType::Info, "Info"},         {PopupHeaderIconType::Confirmation, "Confirmation"},
        {PopupHeaderIconType::Blood, "Blood"},       {PopupHeaderIconType::Alliances, "Alliances"},
        {PopupHeaderIconType::PvP, "PvP"},           {PopupHeaderIconType::Star, "Star"},
        {PopupHeaderIconType::MedicKit, "MedicKit"},
    };
    auto* view = ChildWith<::UI::UIElements::PopupHeaderIconView>(parent, "HeaderIcon");
    // The icons are children of HeaderIcon, so hiding that one object hides them all. The loop
    // records the pairs and selects none of them; showing the right icon is left to the view.
    for (const auto& [type, name] : Types) view->icons.push_back({type, Child(Under(*view), name)});
    return view;
}

// The screen object of id under parent: the view of type T laid out before it wakes, as a prefab's editor
// data is, waking hidden.
template <class T, void (*Layout)(T&), Group TheGroup = Group::Popup, int SortOrder = 0>
Engine::GameObject* Make(const std::string& id, Transform* parent) {
    // Creates the object under its id as name and switches it off before the view is added. A
    // component on an inactive object does not wake, so the order matters: added to an active
    // object, the view would wake while the fields that Layout fills are still empty.
    auto* object = Child(parent, id);
    object->SetActive(false);
    auto* view = object->AddComponent<T>();
    // The awake action has to be stored before the object is activated below, because waking is
    // the moment it applies. Rows that give no group or order get Group::Popup and 0;
    // LoadingPopupView passes 100 as its order instead.
    view->SetEditorData(SortOrder, TheGroup, UIElement::OnAwakeAction::Hide);
    // Layout runs on a view that has not woken yet, so a layout function may create children and
    // set fields but must not count on anything the view prepares in its own awake step.
    Layout(*view);
    // This is the step that wakes the view, now with its children and fields in place. It has to
    // stay last.
    object->SetActive(true);
    return object;
}

// A text and one action button, which closes the popup.
void MessageLayout(Popups::MessagePopupView& view) {
    // Five ids in the table share this layout, among them GenericPopup, ControlsHelper and
    // LoginFailedPopup. A change made here for one of them changes the others too.
    view.popupText = Label(Under(view), "Text");
    auto* action = Button(Under(view), "ActionButton");
    view.actionText = Label(Under(*action), "ActionText");
    // Assigning a braced list replaces the whole list, so the action button ends up as the single
    // close button.
    view.closeButtons = {action};
}

// A header with its icon, a text and the OK button in a content box over a background; the OK button and a
// tap on the background close it.
void InfoLayout(Popups::InfoPopupView& view) {
    // The background is created before the content box, so it lies behind it. As a later sibling
    // it would cover the box and take the taps meant for the OK button.
    auto* background = Button(Under(view), "Background");
    auto* content = Child(Under(view), "Content");
    // The view receives the content's rectangle, not the whole popup's, so it can move or size the
    // box while the background stays where it is.
    view.content = RectOf(content);
    view.popupHeaderIconView = HeaderIcons(Under(content));
    view.headerText = Label(Under(content), "Header");
    view.popupText = Label(Under(content), "Text");
    auto* ok = Button(Under(content), "OkButton");
    view.actionText = Label(Under(*ok), "OkText");
    view.backgroundButtons = {background};
    // The background appears in both lists. Its place in closeButtons is what makes a tap beside
    // the box close the popup; backgroundButtons alone names it as background.
    view.closeButtons = {ok, background};
}

// The common question popup: header icon, title, text, yes, no and a separate close button. Five
// ids use it directly, such as GenericDialog and StartPanel, and the logout and delete-account
// questions use it through CarriedDialogLayout, so its four texts must keep their fields and their
// Localize components.
void DialogLayout(Popups::DialogPopupView& view) {
    view.popupHeaderIconView = HeaderIcons(Under(view));
    view.headerText = Label(Under(view), "Header");
    view.popupText = Label(Under(view), "Text");
    // The yes and no buttons go to fields of their own and stay out of closeButtons, which here
    // holds the CloseButton alone. An answer is therefore told apart from plain closing.
    view.yesButton = Button(Under(view), "YesButton");
    view.actionText = Label(Under(*view.yesButton), "YesText");
    view.noButton = Button(Under(view), "NoButton");
    // The caption of the no button is stored as cancelButtonText. CarriedDialogLayout relies on
    // this when it puts the fourth term there.
    view.cancelButtonText = Label(Under(*view.noButton), "NoText");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

// A question whose layout carries its own title, text and answers (its opener gives empty texts).
template <const char* const* Terms>
void CarriedDialogLayout(Popups::DialogPopupView& view) {
    // Has to come first: the array below reads the four text fields that DialogLayout fills, and
    // before this call there are no labels to read.
    DialogLayout(view);
    // The order here must match the order of the term arrays: title, text, yes, no. With
    // LogoutDialogTerms, index 2 pairs actionText, the yes button's caption, with
    // "popup/logout_dialog_yes".
    const Engine::Text* labels[] = {view.headerText.Get(), view.popupText.Get(), view.actionText.Get(),
                                    view.cancelButtonText.Get()};
    // The count 4 is shared by labels and Terms. Terms is a bare pointer that carries no length,
    // so a term array with fewer than four entries would be read past its end. The Localize is
    // present because DialogLayout creates these four labels with Label's default; a label made
    // there with false would have none to set a term on.
    for (int i = 0; i < 4; ++i)
        labels[i]->GetGameObject()->GetComponent<Engine::Localize>()->SetTerm(Terms[i]);
}
// The array itself is the template argument of CarriedDialogLayout, so each set of terms yields
// its own function with the one-parameter signature Make asks for. That requires an object with
// static storage, which a namespace-scope constexpr array has; a local array would not compile as
// an argument.
constexpr const char* LogoutDialogTerms[] = {"popup/logout_dialog_title", "popup/logout_dialog_text",
                                             "popup/logout_dialog_yes", "popup/logout_dialog_no"};
// Same order as the logout terms, since both are walked by the same loop: title, text, yes, no.
constexpr const char* DeleteAccountDialogTerms[] = {
    "popup/delete_account_dialog_title", "popup/delete_account_dialog_text",
    "popup/delete_account_dialog_yes", "popup/delete_account_dialog_no"};

// One line of text and no button, so this layout offers the player no control to close the toast
// with.
void ToastLayout(Popups::ToastPopupView& view) {
    // Made without a Localize, so the string has to reach the label ready to show and not as a
    // term.
    view.toastText = Label(Under(view), "Text", false);
}

// Asks before an action is activated and lets the player tick a box to be remembered. The confirm
// button has its own field and is not among the close buttons, so closing the popup and confirming
// remain separate outcomes.
void ActionActivationConfirmLayout(Popups::ActionActivationConfirmPopupView& view) {
    // LocalizedLabel hands back the component that takes terms, where Label hands back the text.
    // The fields filled with it can be given translation terms directly.
    view.titleText = LocalizedLabel(Under(view), "Title");
    view.bodyText = LocalizedLabel(Under(view), "Body");
    view.rememberToggle = ChildWith<Engine::Toggle>(Under(view), "RememberToggle");
    // The caption is a child of the toggle, so it moves, hides and disappears together with the
    // box it explains.
    view.rememberText = LocalizedLabel(Under(*view.rememberToggle), "RememberText");
    view.confirmButton = Button(Under(view), "ConfirmButton");
    view.confirmText = LocalizedLabel(Under(*view.confirmButton), "ConfirmText");
    view.closeButtons = {Button(Under(view), "CloseButton")};
    // The body's translation carries the blood price as its "price" parameter.
    view.localizationParams = {view.bodyText};
}

// The body box with its arrows, item and skill groups; a tap anywhere closes it.
void InfoTooltipLayout(Popups::InfoTooltipPopupView& view) {
    // The background button comes first and the box is laid over it. The box has no button of its
    // own, and the background is the one entry in closeButtons.
    auto* background = Button(Under(view), "Background");
    auto* content = Child(Under(view), "Content");
    view.contentGroup = RectOf(content);
    // Both arrows are created and left in place here. Which of them points at the described
    // element depends on where the box ends up, and that is known only when the tooltip is shown.
    view.topArrow = Child(Under(content), "TopArrow");
    view.bottomArrow = Child(Under(content), "BottomArrow");
    view.title = Label(Under(content), "Title", false);
    auto* item = Child(Under(content), "ItemGroup");
    // The item and the skill group both start switched off, so the code that shows a tooltip has
    // to switch on the one it needs. Left on, an item box and a skill box would appear together.
    item->SetActive(false);
    view.itemGroup = item;
    view.itemIcon = ChildWith<Engine::Image>(Under(item), "Icon");
    view.itemDescription = Label(Under(item), "Description", false);
    view.itemCount = Label(Under(item), "Count", false);
    auto* skill = Child(Under(content), "SkillGroup");
    skill->SetActive(false);
    view.skillGroup = skill;
    // The level has a group of its own inside the skill group, so a skill without a level to show
    // can hide it and still keep its description.
    auto* level = Child(Under(skill), "LevelGroup");
    view.skillLevelGroup = level;
    view.skillLevel = Label(Under(level), "Level", false);
    // The colour handler sits on the level group's object and not on the level text, so it belongs
    // to the group that is shown or hidden as a whole.
    view.colorsPresetHandler = level->AddComponent<Utils::ValueChangers::ColorsPresetHandler>();
    view.skillDescription = Label(Under(skill), "Description", false);
    view.closeButtons = {background};
}

// Closes itself once there is space; the player can only open the storage settings.
void NotEnoughtMemoryLayout(Popups::NotEnoughtMemoryPopupView& view) {
    auto* space = LocalizedLabel(Under(view), "Space");
    // A literal takes the place of a translation term, and the bracketed names are parameters to
    // be filled in. With space_available 120 and space_required 500 the line reads "120 MB / 500
    // MB". The names must match the ones the view supplies.
    space->SetLiteral("{[space_available]} MB / {[space_required]} MB");
    // Listing the label here ties it to the view's parameters. A label left out of this list would
    // not be among those that receive the two values.
    view.localizationParams = {space};
    view.cleanButton = Button(Under(view), "CleanButton");
}

// Prepares a video picture, a black cover and subtitles on the view. The table puts this popup in
// Group::Video, so unlike most other rows it is not in the popup group.
void VideoLayout(Popups::VideoPopupView& view) {
    // The player goes on the view's own object while the picture is a child, so the cover or the
    // picture can be hidden without switching the player off.
    view.videoPlayer = view.GetGameObject()->AddComponent<Engine::VideoPlayer>();
    view.editorRawImage = ChildWith<Engine::RawImage>(Under(view), "Picture");
    view.overrideBlackImage = Child(Under(view), "Black");
    auto* subtitles = Child(Under(view), "Subtitles");
    subtitles->AddComponent<Engine::Text>();
    // Text, subtitles view, transition group and Localize share the one Subtitles object. The
    // subtitles view gets the last two through its fields, which can be set after it is added
    // because Make still holds the whole screen inactive.
    auto* lines = subtitles->AddComponent<::UI::UIElements::SubtitlesView>();
    lines->_transitionGroup = subtitles->AddComponent<Core::Transition::TransitionsGroup>();
    lines->_localizeText = subtitles->AddComponent<Engine::Localize>();
    view._subtitlesView = lines;
    // The skip button is the popup's close button, so skipping the video and closing the popup are
    // the same action.
    view.closeButtons = {Button(Under(view), "SkipButton")};
}

// One background piece per mode.
void LoadingLayout(LoadingPopupView& view) {
    using Mode = LoadingPopupViewModel::BackgroundMode;
    // Ties one object to one background mode and appends the pair to the view's state visuals. It
    // is called three times below, for Transparent, Image and Black. A further mode needs a
    // further call, or it would have no background object.
    auto piece = [&view](Mode mode, Engine::GameObject* object) {
        Core::UI::Drawers::UIContentStateVisual<Mode> visual;
        visual._states = mode;
        visual._stateObjects = {object};
        // The visual is a local that is finished at this point, so it can be moved into the list
        // and its object list need not be copied.
        view.stateVisuals.push_back(std::move(visual));
    };
    piece(Mode::Transparent, Child(Under(view), "TransparentBackground"));
    // ChildWith returns the component it added, and a state visual holds objects, hence the step
    // back to the image's object.
    piece(Mode::Image, ChildWith<Engine::Image>(Under(view), "ImageBackground")->GetGameObject());
    piece(Mode::Black, Child(Under(view), "BlackBackground"));
    // The text and the bar are created after the three backgrounds, so they lie in front of
    // whichever background is shown.
    view.loadingTextLocalize = LocalizedLabel(Under(view), "Text");
    auto* bar = ChildWith<::UI::UIElements::ProgressBar>(Under(view), "ProgressBar");
    bar->images = {ChildWith<Engine::Image>(Under(*bar), "Fill")};
    // The percentage belongs to the bar, which holds it in its own list of texts. BarText below is
    // a second, separate label held by the view, so the two can show different things.
    bar->texts = {Label(Under(*bar), "Percent", false)};
    view.loadingBar = bar;
    view.loadingBarText = Label(Under(view), "BarText", false);
}

// Shows which host is in use and who set it. The three labels have no Localize, because a host and
// an author are data and have no translation.
void HostOverrideLayout(Meta::AccountManager::HostOverridePopupView& view) {
    view._text = Label(Under(view), "Text", false);
    view.hostText = Label(Under(view), "Host", false);
    view.authorText = Label(Under(view), "Author", false);
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

// What the lobby subsystem fills in later; until then a popup that its close button closes.
template <class T>
void ClosableLayout(T& view) {
    // Fits any view type that has a closeButtons list, since nothing else of the view is touched.
    // In the table it serves ThanksForFeedbackPopupView and PvpHistoryFAQPopupView; other fields
    // of those views stay as their constructors leave them.
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

// An animator with these parameters on the object.
Engine::Animator* AnimatorWith(
    Engine::GameObject* object,
    std::initializer_list<std::pair<const char*, Engine::AnimatorControllerParameterType>> parameters) {
    // A parameter must be declared on the animator before a view can set it by name, so the list
    // has to hold the ones the view drives. The callers pass the views' own name constants, which
    // keeps the declaring side and the setting side on the same string.
    auto* animator = object->AddComponent<Engine::Animator>();
    for (const auto& [name, type] : parameters) animator->AddParameter(name, type);
    return animator;
}

// The restore-health popup: its description over the shop, restart, restore and close buttons.
void RestoreHealthPopupLayout(Gameplay::Location::UI::RestoreHealthPopupView& view) {
    // The description takes a term, so its wording comes from the translations and not from this
    // layout.
    view.description = LocalizedLabel(Under(view), "Description");
    // The four buttons share one parent, so the row can be placed or hidden as one object. Shop,
    // restart and restore have fields of their own; CloseButton is the one that goes into
    // closeButtons.
    auto* buttons = Under(Child(Under(view), "Buttons"));
    view.shopButton = Button(buttons, "ShopButton");
    view.restartButton = Button(buttons, "RestartButton");
    view.restoreButton = Button(buttons, "RestoreButton");
    view.closeButtons = {Button(buttons, "CloseButton")};
}

using Gameplay::BloodVisuals::BloodFlowLayouts;

// The location HUD's player panel: the player's portrait, the health display, the blood counter with the
// restore-health button and the blood-flow effects.
void PlayerInfoPanelLayout(Gameplay::Location::UI::PlayerInfoPanel& panel) {
    using Gameplay::Lobby::StatsDrawers::StatsDrawersLayouts;
    // The player's portrait, name and level over the health counter, bar and icon and the blood counter.
    auto* info = Under(Child(Under(panel), "PlayerInfo"));
    // The results of these three calls are not kept, so the panel has no reference to the
    // portrait, name and level. They are independent drawers that happen to live under it, and the
    // lobby's tab bar uses the same ones.
    StatsDrawersLayouts::PlayerAvatar(info, "Avatar", false);
    StatsDrawersLayouts::PlayerName(info, "Name");
    StatsDrawersLayouts::PlayerLevel(info, "Level");
    // The health bar and, behind it, the maximum health the limit leaves.
    panel.counter = StatsDrawersLayouts::HpCounterWidget(Under(panel), "HpCounter", true);
    // The bar, the protection indicator and the two counters are built by the shared stats
    // layouts, and the panel keeps references because it drives them itself. A change to those
    // layouts shows up here too.
    panel.hpProgressBar = StatsDrawersLayouts::HpProgress(Under(panel), "HpProgressBar");
    panel.healthIndicator = StatsDrawersLayouts::AmuletProtection(Under(panel), "HealthIndicator");
    panel.bloodCounterAnimations = StatsDrawersLayouts::Counter(Under(panel), "BloodCounter");
    // A rise of health: the "+N" text and the "Healing" trigger of the panel's animator.
    panel.restoreHealthText = Label(Under(panel), "RestoreHealthText", false);
    // The animator sits on the panel's own object. Its trigger name comes from the panel class, so
    // the name declared here and the one the panel fires cannot drift apart.
    panel.animator =
        AnimatorWith(panel.GetGameObject(), {{Gameplay::Location::UI::PlayerInfoPanel::HealingTrigger,
                                              Engine::AnimatorControllerParameterType::Trigger}});
    // Beside the blood counter: blood spent for the missing health, shown while health is missing.
    auto* restore =
        ChildWith<Gameplay::Location::UI::RestoreHealthButton>(Under(panel), "RestoreHealthButton");
    // The press is a child of the object that carries the RestoreHealthButton component. Hiding
    // that child leaves the component's own object active, so it can bring the button back when
    // health is missing again.
    restore->button = Button(Under(*restore), "Button");
    // Three separate copies of the same flow layout, one per purpose. With a single shared one, a
    // heal that starts while another flow runs would have to interrupt it.
    panel.bloodFlowAnimation = BloodFlowLayouts::BloodFlow(Under(panel), "BloodFlowAnimation");
    panel.bloodFlowHealAnimation = BloodFlowLayouts::BloodFlow(Under(panel), "BloodFlowHealAnimation");
    panel.bloodFlowRivuruvSenseAnimation =
        BloodFlowLayouts::BloodFlow(Under(panel), "BloodFlowRivuruvSenseAnimation");
}

// The character photo screens: the viewer the photo camera sees the character in.
void PhotoScreenLayout(Gameplay::Wallet::NftPhotoScreen& screen) {
    // The preview manager is asked for when the screen is built and not when its builder is
    // registered. It therefore has to be available by the time one of the two photo screens is
    // first requested. Both PortraitPhotoScreen and NftPhotoScreen use this layout.
    screen.characterUIViewer =
        Gameplay::Customization::AddCharacterViewer(Under(screen), Core::App::PreviewManager(), 600.0f);
}

// One group toggle of the sense panel: the switch and the look it shows while the group is visible.
Gameplay::Location::UI::SenseGroupVisibilityToggle* SenseGroupToggle(Transform* parent,
                                                                     const std::string& name,
                                                                     Gameplay::Taggable::TagNames group) {
    // Builds one switch for one tag. The toggle and the look it shows are two children, so the
    // look can play its transition without affecting the area the player presses.
    auto* toggle = ChildWith<Gameplay::Location::UI::SenseGroupVisibilityToggle>(parent, name);
    // The tag is what tells one switch from another, as the parts of all of them are built alike.
    // It has to be set before the panel wakes, which holds because Make activates the panel after
    // its layout.
    toggle->_controlledTag = group;
    toggle->_stateToggle = ChildWith<Engine::Toggle>(Under(*toggle), "Toggle");
    toggle->_stateTransition =
        Child(Under(*toggle), "On")->AddComponent<Core::Transition::TransitionsGroup>();
    return toggle;
}

// The location HUD's sense panel: the button and countdown inside the container shown while the sense is
// available, the four looks, the look shown while the sense runs, the attention animator and a toggle per
// group of marked actors.
void SensePanelLayout(Gameplay::Location::UI::SenseButtonPanel& panel) {
    // The visible parts hang under Container, while the panel component and its animator stay on
    // the outer object. Switching the container off hides the panel without switching off the
    // component that has to show it again.
    auto* container = Child(Under(panel), "Container");
    panel.container = container;
    panel.button = Button(Under(container), "Button");
    panel.timer = ChildWith<::UI::UIElements::UITimer>(Under(container), "Timer");
    // Active and passive looks exist twice, once plain and once for VIP players. The fields are
    // lists, so more objects can be added to a look without a change to the panel.
    panel.stateActiveObjects.push_back(Child(Under(container), "Active"));
    panel.statePassiveObjects.push_back(Child(Under(container), "Passive"));
    panel.stateVipActive.push_back(Child(Under(container), "VipActive"));
    panel.stateVipPassive.push_back(Child(Under(container), "VipPassive"));
    // The look of a running sense has its own transition group, apart from the four looks above,
    // so it can fade in over whichever of them is shown.
    panel.activeTransition =
        Child(Under(container), "Running")->AddComponent<Core::Transition::TransitionsGroup>();
    using Gameplay::Taggable::TagNames;
    // The toggles are gathered under one object inside Container, so they vanish with the
    // container and can also be hidden together on their own.
    auto* toggles = Under(Child(Under(container), "GroupToggles"));
    // One row per group, in the order the toggles are created and stored. A tag without a row gets
    // no switch in the panel. The names are object names and are not shown to the player.
    for (const auto& [group, name] :
         {std::pair{TagNames::Blood, "Blood"}, std::pair{TagNames::Danger, "Danger"},
          std::pair{TagNames::Lootboxes, "Lootboxes"}, std::pair{TagNames::Dialog, "Dialog"},
          std::pair{TagNames::MainQuest, "MainQuest"}, std::pair{TagNames::SideQuest, "SideQuest"}})
        panel.settingToggles.emplace_back(SenseGroupToggle(toggles, name, group));
    // Added directly and not through AnimatorWith. The literal "show" has to stay equal to the
    // name the panel fires its trigger with.
    auto* animator = panel.GetGameObject()->AddComponent<Engine::Animator>();
    animator->AddParameter("show", Engine::AnimatorControllerParameterType::Trigger);
    panel.animator = animator;
}

// The tutorial overlay: one stretched picture that takes the touches (its view lets those in the
// pass-through area through).
void TutorialPopupLayout(Gameplay::Tutorial::UI::TutorialPopupView& view) {
    // Makes a rectangle fill its parent. Anchors at (0,0) and (1,1) tie its corners to the
    // parent's, and a size delta of (0,0) leaves no margin. Under a parent of 1920 by 1080 the
    // rectangle is 1920 by 1080, and it follows when the parent is resized.
    auto stretch = [](Engine::RectTransform* rect) {
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        rect->SetSizeDelta({0.0f, 0.0f});
        rect->SetAnchoredPosition({0.0f, 0.0f});
    };
    // The view's own rectangle is stretched as well as the blocker's. The blocker is measured
    // against the view, so stretching the blocker alone would cover no more than the view's area.
    stretch(RectOf(view.GetGameObject()));
    auto* blocker = Child(Under(view), "Blocker");
    stretch(RectOf(blocker));
    // With alpha 0 the picture cannot be seen, but it is still a graphic and so still takes
    // touches. An object without a graphic would let them fall through to the screens below.
    blocker->AddComponent<Engine::Image>()->SetColor(Engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
}

// The sense's tutorial: picture, page text, step icon, the move buttons and a close button (the pages come
// with the screen data).
void RivuruvSenseTutorialLayout(Gameplay::Location::UI::RivuruvSenseTutorialPopupView& view) {
    // The picture goes through a sprite drawer, so pages can hand over sprites as data instead of
    // setting an image directly.
    view.tutorialImageDrawer = ChildWith<Core::UI::Drawers::SpriteDrawer>(Under(view), "Picture");
    view.tutorialText = LocalizedLabel(Under(view), "Text");
    // The same object is the icon's group and carries its image, so switching the group off for a
    // page without an icon leaves no empty image behind.
    auto* group = Child(Under(view), "StepIcon");
    view.stepIconGroup = group;
    view.stepIcon = group->AddComponent<Engine::Image>();
    // The move buttons have fields of their own and the close button goes into the close list, so
    // turning a page does not close the tutorial.
    view.previousButton = Button(Under(view), "Previous");
    view.nextButton = Button(Under(view), "Next");
    view.closeButtons.push_back(Button(Under(view), "Close"));
}

// The location HUD's interact panel: the button area (the buttons are made under its root per kind of
// interaction) with the blood price badge, its placeholder and the amulet offer.
void InteractPanelLayout(Gameplay::Location::UI::InteractTriggerPanel& panel) {
    // ActiveContainer and HiddenContainer are siblings, so one can be shown in place of the other.
    // The amulet offer is a third sibling and does not depend on which of the two is visible.
    auto* active = Child(Under(panel), "ActiveContainer");
    panel._activeContainer = active;
    // Left empty on purpose of design: this is the parent for the buttons built by
    // MakeInteractButton, so anything placed here by hand would mix with them.
    panel._buttonRoot = Under(Child(Under(active), "Buttons"));
    // The price text is a child of the badge, so hiding the badge for an interaction without a
    // price takes the number away too.
    auto* badge = Child(Under(active), "PriceBadge");
    panel._priceBadge = badge;
    panel._priceText = Label(Under(badge), "Price", false);
    panel._hiddenContainer = Child(Under(panel), "HiddenContainer");
    panel._amuletsPanel = Child(Under(panel), "AmuletsPanel");
}

// One interact button of the HUD's interact panel: the press and the icon of the interactable it stands for.
Engine::GameObject* MakeInteractButton(const std::string& id, Transform* parent) {
    // Builds the same button for the generic and the priced id. It has no price text of its own;
    // the price is shown by the panel's badge.
    auto* object = Child(parent, id);
    // Kept off until its fields are set, for the same reason as in Make: the button component
    // should find its press and its drawer when it wakes.
    object->SetActive(false);
    auto* press = object->AddComponent<Engine::Button>();
    auto* button = object->AddComponent<Gameplay::Location::UI::InteractButtonCustomIcon>();
    button->button = press;
    // The icon object carries both the image and the drawer that writes to it. The drawer takes a
    // list of images, so the icon could be shown in more than one place.
    auto* icon = Child(Under(object), "Icon");
    auto* drawer = icon->AddComponent<Core::UI::Drawers::SpriteDrawer>();
    drawer->images.emplace_back(icon->AddComponent<Engine::Image>());
    button->spriteDrawer = drawer;
    object->SetActive(true);
    return object;
}

// The location HUD's pursuer marker: the panel's own rectangle and the marker with its "visible" animator.
void EncounterPanelLayout(Gameplay::Location::UI::EncounterPanel& panel) {
    // The panel's rectangle and the marker's are kept separately, so the marker can be placed
    // relative to the area the panel covers.
    panel.rootRectTransform = RectOf(panel.GetGameObject());
    auto* sector = Child(Under(panel), "AttackSector");
    panel.attackSectorRect = RectOf(sector);
    auto* animator = sector->AddComponent<Engine::Animator>();
    // A Bool keeps its value until it is changed, which suits a marker that stays visible for as
    // long as it is needed. A trigger would be used up by the first transition.
    animator->AddParameter("visible", Engine::AnimatorControllerParameterType::Bool);
    panel.attackSectorAnimator = animator;
}

// The PIN keypad: title, description, the error line with its block timer, the two feedback images, the
// dot template and the dots' row, the ten digit keys and the delete key, and the forgotten-PIN panel.
std::shared_ptr<Engine::Sprite> PinSprite(const std::string& name) {
    // Makes a new sprite with the given name, a 32 by 32 rectangle and the pivot at (16,16), its
    // centre. Each call makes another sprite object, even for a name used before.
    return std::make_shared<Engine::Sprite>(name, Engine::Rect{0.0f, 0.0f, 32.0f, 32.0f},
                                            Engine::Vector2{16.0f, 16.0f});
}

Meta::AccountManager::UIComponents::ImageStateSwitcher* PinStateImage(Transform* parent,
                                                                      const std::string& name) {
    // A picture with three looks. The sprite names are built from the object's name: "Background"
    // leads to "BackgroundNormal", "BackgroundCorrect" and "BackgroundIncorrect". Renaming the
    // object therefore changes which sprites it refers to.
    auto* image = ChildWith<Engine::Image>(parent, name);
    auto* switcher =
        image->GetGameObject()->AddComponent<Meta::AccountManager::UIComponents::ImageStateSwitcher>();
    // The switcher and the image it changes sit on the same object, so one reference to the
    // switcher is enough for the screen.
    switcher->icon = image;
    switcher->normal = PinSprite(name + "Normal");
    switcher->correct = PinSprite(name + "Correct");
    switcher->incorrect = PinSprite(name + "Incorrect");
    return switcher;
}

Engine::GameObject* PinPointPrefab(Transform* parent) {
    // One dot of the PIN row with its three looks: empty, full and incorrect. PinInputLayout
    // builds it once, as a template.
    auto* object = Child(parent, "PinPoint");
    auto* image = object->AddComponent<Engine::Image>();
    auto* point = object->AddComponent<Meta::AccountManager::UIComponents::PinPoint>();
    point->icon = image;
    point->empty = PinSprite("PinPointEmpty");
    point->full = PinSprite("PinPointFull");
    point->incorrect = PinSprite("PinPointIncorrect");
    // The dot starts with its empty sprite, so it looks right before any digit has been entered
    // and before the component has changed anything.
    image->SetSprite(point->empty);
    return object;
}

void PinInputLayout(Meta::AccountManager::UIComponents::PinInputScreen& screen) {
    // Two pictures react to the entered PIN, background and gradient. They are separate switchers,
    // so both have to be told when the PIN proves right or wrong.
    screen.pinBackgroundStateSwitcher = PinStateImage(Under(screen), "Background");
    screen.pinGradientStateSwitcher = PinStateImage(Under(screen), "Gradient");
    screen.titleLocalize = LocalizedLabel(Under(screen), "Title");
    screen.descriptionLocalize = LocalizedLabel(Under(screen), "Description");
    auto* error = LocalizedLabel(Under(screen), "Error");
    screen.errorMessageLocalize = error;
    // The timer is a child of the error line, so it is shown and hidden together with the message
    // it belongs to.
    auto* timer = ChildWith<::UI::UIElements::UITimer>(Under(*error), "Timer");
    // The format below is a literal pattern and not a translation term, so looking it up as one
    // has to be switched off.
    timer->localizeFormat = false;
    // Argument 2 is written as it is and argument 3 with at least two digits, so the values 4 and
    // 5 read "4:05" and not "4:5".
    timer->timerFormat = "{2}:{3:00}";
    // The text goes on the timer's own object and is listed in timers, which is where the timer
    // writes its formatted value.
    timer->timers = {timer->GetGameObject()->AddComponent<Engine::Text>()};
    screen.errorMessageTimer = timer;
    // The error line starts hidden, and with it the timer below it. It has to be switched on when
    // there is an error to show.
    error->GetGameObject()->SetActive(false);
    // The template is built under the screen and switched off, so it does not appear as a dot
    // itself. It stays outside PinPoints, which keeps that row free for the visible dots.
    auto* dotTemplate = Engine::Prefab::Build(&PinPointPrefab, Under(screen));
    dotTemplate->SetActive(false);
    screen.pinPointTemplate = dotTemplate->GetComponent<Meta::AccountManager::UIComponents::PinPoint>();
    screen.PinPointsParent = Under(Child(Under(screen), "PinPoints"));
    auto* keys = Child(Under(screen), "Keypad");
    // The key listeners hold the screen as a plain pointer. That works because the keys are
    // children of the screen's object and are destroyed with it; a key moved elsewhere could call
    // a screen that is gone.
    auto* owner = &screen;
    // The upper bound is included, so the loop makes ten keys, "Key0" to "Key9".
    for (int digit = 0; digit <= 9; ++digit) {
        auto* key = Button(Under(keys), "Key" + std::to_string(digit));
        // The digit is captured by value, so key 7 keeps calling AddDigit(7). Captured by
        // reference, the listeners would refer to a loop variable that no longer exists when a key
        // is pressed.
        key->OnClick().AddListener(Engine::Action<>([owner, digit] { owner->AddDigit(digit); }));
    }
    auto* remove = Button(Under(keys), "DeleteKey");
    // Deleting goes through the screen like the digits do, so the screen is the single owner of
    // the entered PIN and the keys hold no state.
    remove->OnClick().AddListener(Engine::Action<>([owner] { owner->RemoveLastDigit(); }));
    auto* forgot = Child(Under(screen), "ForgotPinPanel");
    // The whole panel is the state object, and the button lies inside it, so the offer and its
    // caption appear and disappear as one.
    screen.forgotPinStateObject = forgot;
    screen.forgotPinButton = Button(Under(forgot), "ForgotPinButton");
    // The label is not stored anywhere, so its term has to be set here; the screen has no
    // reference to set it later.
    LocalizedLabel(Under(*screen.forgotPinButton), "ForgotPinText")->SetTerm("account/pin_forgot");
}

// Sets up the request to update the app. No close button is registered here, so this layout leaves
// the player the two store buttons.
void UpdateAppLayout(Meta::AccountManager::UIComponents::UpdateAppPopupView& view) {
    // The label is not kept in the view, which is why its term is fixed at this point.
    LocalizedLabel(Under(view), "Text")->SetTerm("account/update_app_text");
    // Both store buttons are built on every platform. The layout does not choose between them.
    view.playMarketButton = Button(Under(view), "PlayMarketButton");
    view.appStoreButton = Button(Under(view), "AppStoreButton");
}

Engine::GameObject* LanguageItemPrefab(Transform* parent) {
    namespace SelectLanguage = Meta::AccountManager::UIComponents::SelectLanguage;
    auto* object = Child(parent, "Language");
    // Laid out before it wakes, so that its button is known when it is enabled.
    object->SetActive(false);
    // The view is added first and its fields are filled before the activation at the end, so the
    // parts are known when it wakes.
    auto* item = object->AddComponent<SelectLanguage::LanguageView>();
    item->language = LocalizedLabel(Under(*item), "Name");
    item->selected = ChildWith<Engine::Image>(Under(*item), "Selected");
    // The press is on the item's own object, so the whole row reacts and not just the name. The
    // name and the selection mark are children of it.
    item->selectButton = object->AddComponent<Engine::Button>();
    object->SetActive(true);
    return object;
}

void LanguageSelectLayout(Meta::AccountManager::UIComponents::SelectLanguage::LanguageSelectPopupView& view) {
    // The list makes its rows from a template and puts them under a container, so the layout has
    // to supply both. The rows themselves depend on the languages given to the drawer later.
    auto* list = ChildWith<Core::UI::Drawers::UICollectionDrawer>(Under(view), "Languages");
    auto* itemTemplate = Engine::Prefab::Build(&LanguageItemPrefab, Under(*list));
    // LanguageItemPrefab ends by activating the item, so the template has to be switched off again
    // here. Left on, it would show as an extra row without a language.
    itemTemplate->SetActive(false);
    // The drawer takes the LanguageView component as its template and not the object, hence the
    // lookup on the built item.
    list->template_ =
        itemTemplate->GetComponent<Meta::AccountManager::UIComponents::SelectLanguage::LanguageView>();
    // Content is a child of the list beside the template, so clearing the rows out of Content does
    // not touch the template.
    list->container = Under(Child(Under(*list), "Content"));
    view.languages = list;
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

// The start screen's buttons: the element is the button.
void StartButtonLayout(::UI::UIElements::BaseUIButton& element) {
    // Puts the press on the element's own object and stores it in the element. ContinueButton,
    // BackButton and NextButton use this alone; the two layouts below build on it.
    element.button = element.GetGameObject()->AddComponent<Engine::Button>();
}

// Pressing it opens the privacy policy of the "urls" configuration in the browser.
void PrivacyPolicyButtonLayout(::UI::UIElements::BaseUIButton& element) {
    // Has to run first, because the opener takes its button from element.button, which this call
    // fills.
    StartButtonLayout(element);
    auto* opener =
        element.GetGameObject()->AddComponent<Meta::AccountManager::UIComponents::Buttons::OpenUrlButton>();
    // The value is a key in the configuration and not an address, so a new address needs no change
    // here, while a renamed key does.
    opener->link = "PrivacyPolicy";
    opener->button = element.button.Get();
}

// Pressing it opens the language picker.
void LanguageSelectButtonLayout(::UI::UIElements::BaseUIButton& element) {
    // The same order as for the privacy button: the base layout creates the press, and the opener
    // then reads it from the element.
    StartButtonLayout(element);
    auto* opener =
        element.GetGameObject()
            ->AddComponent<Meta::AccountManager::UIComponents::Buttons::ShowLanguageSelectButton>();
    opener->button = element.button.Get();
}

// Shows a single localized text and registers no buttons, so the player cannot close it through
// this layout.
void StartLoadingLayout(Meta::AccountManager::StartLoadingPopupView& view) {
    view.localizedText = LocalizedLabel(Under(view), "Text");
}

void LoadAccountLayout(Meta::AccountManager::LoadAccountScreen& screen) {
    // The bar and its text lie in one container, so the loading display can be shown or hidden in
    // one step while the screen itself stays active.
    auto* container = Child(Under(screen), "LoadingContainer");
    screen.loadingContainer = container;
    auto* bar = ChildWith<::UI::UIElements::ProgressBar>(Under(container), "LoadingBar");
    bar->images = {ChildWith<Engine::Image>(Under(*bar), "Fill")};
    // One text has two holders: the bar lists it among its texts, and the screen keeps it as
    // loadingBarText. Whichever writes last decides what is shown. LoadingLayout differs here, as
    // it gives the bar and the view a label each.
    auto* text = Label(Under(container), "LoadingBarText", false);
    bar->texts = {text};
    screen.loadingBar = bar;
    screen.loadingBarText = text;
}

// The black layer over the whole screen.
void BlackoutLayout(Gameplay::GameplayFlow::UI::BlackoutPopupView& view) {
    // The view holds the layer through its CanvasGroup, so one alpha value fades the layer and
    // anything placed under it.
    view._background = Child(Under(view), "Background")->AddComponent<Engine::CanvasGroup>();
}

// The shop of the play session that runs, as its purchasing manager opens it.
void OpenSessionShop(Gameplay::Shop::ShopWindowRequest request) {
    // The purchasing manager belongs to the running play session, so it is looked up at each press
    // and not remembered. Without one the lookup gives an empty result, and the press ends in the
    // log line below.
    if (const auto purchasing =
            Gameplay::GameplayFlow::TryGameplayService<Gameplay::Shop::PurchasingManager>()) {
        // The request is moved into the call, so it must not be read afterwards. The return right
        // after it keeps control away from the log line, which still needs request.buttonId.
        purchasing->OpenShop(std::move(request));
        return;
    }
    Engine::Debug::LogError("OpenShopButton no purchasing manager for the shop (" + request.buttonId + ")");
}

// The lobby tab bar; its tabs come with the lobby.
void NavigationPanelLayout(Gameplay::Lobby::Navigation::NavigationPanel& panel) {
    // The group sits on the bar's own object, so one setting fades or blocks all the widgets built
    // below it at once.
    panel.canvasGroup = panel.GetGameObject()->AddComponent<Engine::CanvasGroup>();
    // The way into the shop, on its hot offers.
    Gameplay::ShopWindow::ShopWindowLayouts::ShopButton(
        Under(panel), ::Core::Purchases::InAppShopCategory::HotOffers, &OpenSessionShop);
    // The upgrade button, the skills button and the shop button attach themselves under the panel,
    // and their results are not kept. The panel therefore cannot reach them through a field.
    Gameplay::Player::Power::UI::PowerLayouts::UpgradeButton(Under(panel));
    // The worn set: one slot per equipment category of the shipped configuration, and the emote slot.
    auto* slots = Child(Under(panel), "EquipmentSlots");
    // The slot is told its category as a string, which has to equal a category name of the
    // configuration. A new category needs a new entry here. The emote slot comes from another
    // layout class and so stands outside this list.
    for (const char* category : {"weapon", "ring"})
        Gameplay::Equipment::UI::EquipmentLayouts::Slot(Under(slots), category);
    Gameplay::Lobby::Emotes::UI::EmoteLayouts::Slot(Under(slots), "emote");
    // The button gets a callback instead of the panel type, so the quest layouts need not know the
    // bar. The callback holds an Engine::Ref and not a plain pointer, because the callback could
    // be kept longer than the bar exists.
    QuestUI::QuestLayouts::OpenQuestsButton(
        Under(panel), [bar = Engine::Ref<Gameplay::Lobby::Navigation::NavigationPanel>(&panel)] {
            // Once the bar is destroyed, Get gives null and the press does nothing.
            if (auto* live = bar.Get())
                live->SetNavigationScreen(Gameplay::Lobby::Navigation::LobbyScreenType::Quests);
        });
    Gameplay::Lobby::Skills::UI::SkillLayouts::SkillsButton(Under(panel));
    // The player's portrait, name, level, power, VIP status and blood.
    using Gameplay::Lobby::StatsDrawers::StatsDrawersLayouts;
    // The stats get a parent of their own, so they can be placed or hidden as a block. The first
    // three are the same drawers that PlayerInfoPanelLayout uses in a location.
    auto* stats = Under(Child(Under(panel), "PlayerStats"));
    StatsDrawersLayouts::PlayerAvatar(stats, "Avatar", false);
    StatsDrawersLayouts::PlayerName(stats, "Name");
    StatsDrawersLayouts::PlayerLevel(stats, "Level");
    StatsDrawersLayouts::PlayerPower(stats, "Power");
    StatsDrawersLayouts::PlayerVIP(stats, "Vip");
    // The counter is bound to a currency by its id string, here the blood currency. The id must
    // match the currency's name in the game's data exactly.
    StatsDrawersLayouts::Currency(stats, "Blood", "currency_blooddrop");
    panel._settingsButton = Button(Under(panel), "SettingsButton");
    // One button per tab; the map's carries the mark that a story destination waits to be opened.
    using Gameplay::Lobby::Navigation::LobbyScreenType;
    auto* tabs = Child(Under(panel), "Tabs");
    // One row per tab, in the order the buttons are created and stored: map, mail, profile,
    // dungeon, quests. A screen type without a row has no tab in the bar, even if code can still
    // switch to it.
    for (const auto& [type, name] :
         {std::pair{LobbyScreenType::Map, "MapTab"}, std::pair{LobbyScreenType::Mail, "MailTab"},
          std::pair{LobbyScreenType::Profile, "ProfileTab"},
          std::pair{LobbyScreenType::Dungeon, "DungeonTab"},
          std::pair{LobbyScreenType::Quests, "QuestsTab"}}) {
        auto* tab = ChildWith<Gameplay::Lobby::Navigation::NavigationButton>(Under(tabs), name);
        // The screen type connects the button to the screen it opens, and it is also what the
        // checks below use to add the extra marks.
        tab->screenType = type;
        tab->button = Button(Under(*tab), "Button");
        // The dimmed and the active look are two sibling objects beside the press, so changing the
        // look leaves the press area untouched.
        tab->dimmed = Child(Under(*tab), "Dimmed");
        tab->active = Child(Under(*tab), "Active");
        if (type == LobbyScreenType::Map) {
            // The component sits on AlarmMark and the visible sign is its child. Hiding the sign
            // leaves the component's object active, so it can show the sign again when a
            // destination is waiting.
            auto* mark = ChildWith<MapUI::MapAlarmMark>(Under(*tab), "AlarmMark");
            mark->openMapNeeded = Child(Under(*mark), "OpenMapNeeded");
        }
        // The mail tab gets its mark from the mail layouts. The other three tabs, profile, dungeon
        // and quests, carry no mark.
        if (type == LobbyScreenType::Mail) Gameplay::Mail::UI::MailLayouts::AlarmMark(Under(*tab));
        panel._navigationButtons.emplace_back(tab);
    }
    // Back to the location open behind the lobby (else the map), and the character's item panels.
    auto* back = ChildWith<Gameplay::Lobby::Navigation::BackToLocationButton>(Under(panel), "BackToLocation");
    // The press is a child of the component's object, so the button can be hidden while the
    // component goes on deciding whether it is needed.
    back->button = Button(Under(*back), "BackButton");
    // The panel holds the items in use and the archived ones in two sibling objects, with one
    // button to change between them. Both are left as created here, and the component has to
    // choose the one to show.
    auto* items = ChildWith<Gameplay::Lobby::Navigation::CharacterItemsPanel>(Under(panel), "CharacterItems");
    items->levelText = Label(Under(*items), "Level", false);
    items->switchButton = Button(Under(*items), "SwitchButton");
    items->currentItemsPanel = Child(Under(*items), "CurrentItems");
    items->archiveItemsPanel = Child(Under(*items), "ArchiveItems");
#if RV_DEVELOPER_COMMANDS
    // Compiled only when RV_DEVELOPER_COMMANDS is set, like the developer includes at the top and
    // the developer rows of the table. All three must stay under the same switch, or a build
    // without it would name types it does not know.
    Gameplay::Develop::DevLayouts::MenuWidgets(Under(panel));
#endif
}

// A HUD button with states: its container with the button, the timer, the icon and a look per state.
template <class TButton, class TState>
void StateButtonParts(TButton& widget, std::initializer_list<std::pair<TState, const char*>> looks) {
    // Works for any widget with these five members, which the skill button and the protection
    // amulet both have. TState is deduced from the list, and that is why the callers write
    // std::pair in full: from bare nested braces the compiler could not deduce it.
    auto* container = Child(Under(widget), "Container");
    // The container is a child of the widget's object, so the widget can hide its parts and remain
    // active itself to show them again.
    widget._container = container;
    widget._button = Button(Under(container), "Button");
    widget._timer = ChildWith<::UI::UIElements::UITimer>(Under(container), "Timer");
    widget._icons = {ChildWith<Engine::Image>(Under(container), "Icon")};
    // Each look becomes a state visual with one object named after the state. For the skill button
    // this makes the children Ready, Active and Cooldown inside the container. A state missing
    // from the list has no look of its own.
    for (const auto& [state, name] : looks)
        widget._stateVisuals.push_back({state, {Child(Under(container), name)}});
}

// The on-screen movement controls: the floating move joystick (its touch area keeps the component, so
// that the visibility setting can show the base again), the look touch zone and the desktop mouse look,
// all writing into the canvas input sink.
void CharacterControllerPanelLayout(Gameplay::CharacterControl::CharacterControllerPanel& panel) {
    using namespace Gameplay::CharacterControl;
    // Created first, because the subscriptions below capture the pointer. The sink lives on the
    // panel's object and the controls are its children, so they are destroyed together. The
    // subscriptions give up their handles with Release, so nothing here ends them earlier, and
    // they depend on this shared lifetime.
    auto* input = panel.GetGameObject()->AddComponent<UICanvasControllerInput>();
    panel.controllerInput = input;

    auto* move = Child(Under(panel), "MoveJoystick");
    // The touch area is much larger than the stick. With the base of 300 centred in the area of
    // 800, the area reaches (800 - 300) / 2 = 250 units beyond the base on each side.
    RectOf(move)->SetSizeDelta({800.0f, 800.0f});
    auto* joystick = move->AddComponent<UIVirtualJoystick>();
    joystick->containerRect = RectOf(move);
    auto* base = Child(Under(move), "Joystick");
    RectOf(base)->SetSizeDelta({300.0f, 300.0f});
    // The base is kept apart from the touch area, as the joystick moves the base to the thumb
    // while the area stays in place.
    joystick->joystickRect = RectOf(base);
    // Handle, target point and glow are children of the base, so they move along with it and their
    // positions are measured from it.
    joystick->handleRect = RectOf(Child(Under(base), "Handle"));
    joystick->joystickTargetPoint = RectOf(Child(Under(base), "TargetPoint"));
    joystick->joystickTargetGlow = RectOf(Child(Under(base), "TargetGlow"));
    // The transition is on the base and not on the touch area, so fading the stick out does not
    // affect the object that receives the touch.
    joystick->joystickTransition = base->AddComponent<Core::Transition::TransitionsGroup>();
    (void)joystick->joystickOutputEvent.Subscribe([input](Engine::Vector2 v) { input->VirtualMoveInput(v); })
        .Release();
    // The panel keeps the outer object, with the area and the joystick component on it, not the
    // base alone.
    panel.joystickMove = move;

    // The zone's own rectangle is its container, and the marker under it is the handle. Its output
    // goes to VirtualLookInput, the same entry that the mouse look uses, so the game reads one
    // look value whatever the source.
    auto* look = Child(Under(panel), "LookTouchZone");
    auto* zone = look->AddComponent<UIVirtualTouchZone>();
    zone->containerRect = RectOf(look);
    zone->handleRect = RectOf(Child(Under(look), "Marker"));
    (void)zone->touchZoneOutputEvent.Subscribe([input](Engine::Vector2 v) { input->VirtualLookInput(v); })
        .Release();
    panel.joystickLook = look;

    // Desktop builds only: the panel removes it when it starts.
    auto* mouse = Child(Under(panel), "MouseLook");
    (void)mouse->AddComponent<MouseLookControl>()
        ->outputEvent.Subscribe([input](Engine::Vector2 v) { input->VirtualLookInput(v); })
        .Release();
    panel.mouseLook = mouse;

    // The action buttons: the active emote's, shown while the player has one.
    auto* emote = ChildWith<Gameplay::Location::UI::LocationEmoteButton>(Under(panel), "EmoteButton");
    // The same split between widget and container as in StateButtonParts. It is written out here
    // because the emote button gets neither a timer nor looks per state.
    auto* container = Child(Under(*emote), "Container");
    emote->_container = container;
    emote->_button = Button(Under(container), "Button");
    emote->_icons = {ChildWith<Engine::Image>(Under(container), "Icon")};

    // Beside it, the worn equipment's location skill and the protection amulet of the shipped
    // configuration, each with a look per state.
    using BuffState = Core::Gameplay::Properties::BuffState;
    // The three states are those of a buff. The timer that StateButtonParts adds lies in the same
    // container as the looks, so both are hidden together.
    StateButtonParts(*ChildWith<Gameplay::Location::UI::LocationSkillButton>(Under(panel), "SkillButton"),
                     {std::pair{BuffState::Ready, "Ready"}, std::pair{BuffState::Active, "Active"},
                      std::pair{BuffState::Cooldown, "Cooldown"}});
    using AmuletState = Gameplay::Saving::Data::AmuletState;
    auto* amulet =
        ChildWith<Gameplay::Location::UI::ProtectionAmuletController>(Under(panel), "SunAmuletButton");
    // The controller is told which amulet it stands for by this currency id. The id has to match
    // the amulet's id in the configuration, or the button would ask about a currency the player
    // does not have.
    amulet->_currencyId = "sun_amulet";
    StateButtonParts(
        *amulet,
        {std::pair{AmuletState::Active, "Active"}, std::pair{AmuletState::OnActivation, "OnActivation"},
         std::pair{AmuletState::Unavailable, "Unavailable"}, std::pair{AmuletState::Passive, "Passive"}});
}

// ---- the location popups' mission entries ----

// A quest's entry: its open and completed looks and the animator the popups drive.
template <class TEntry>
TEntry* MissionEntryObject(Transform* parent, const std::string& name) {
    using Entry = Gameplay::Location::UI::MissionEntry;
    using Type = Engine::AnimatorControllerParameterType;
    // Returns the entry still switched off, because its callers go on adding parts.
    // PlainEntryPrefab and CollectEntryPrefab activate it as their last step; a new caller has to
    // do the same, or the entry stays hidden.
    auto* object = Child(parent, name);
    object->SetActive(false);
    auto* entry = object->AddComponent<TEntry>();
    // The names come from MissionEntry whatever TEntry is, so the plain, the collect-items and the
    // HUD entries can be driven with the same parameters. Completed and out are lasting states and
    // therefore Bools; the two progress updates are single events and therefore triggers.
    entry->animator = AnimatorWith(object, {{Entry::IsCompletedBool, Type::Bool},
                                            {Entry::UpdateProgressTrigger, Type::Trigger},
                                            {Entry::CompletedUpdateProgressTrigger, Type::Trigger},
                                            {Entry::IsOutBool, Type::Bool}});
    // The open and the completed look are sibling objects in two lists, so an entry changes from
    // one to the other by switching whole objects.
    entry->incompleteElements = {Child(Under(object), "Incomplete")};
    entry->completeElements = {Child(Under(object), "Complete")};
    return entry;
}

// One item icon of a collect-items entry.
Engine::GameObject* CollectItemPrefab(Transform* parent) {
    using Icon = Gameplay::Location::UI::MissionEntryCollectLocationItem;
    using Type = Engine::AnimatorControllerParameterType;
    // Serves as the template for the item icons. It is not switched off here; CollectEntryPrefab
    // does that after building it.
    auto* object = Child(parent, "CollectItem");
    auto* icon = object->AddComponent<Icon>();
    // Being collected lasts, so it is a Bool. The collecting itself and the moves to the left and
    // right happen once, so they are triggers.
    icon->animator = AnimatorWith(object, {{Icon::IsCollectedBool, Type::Bool},
                                           {Icon::ProcessCollectedTrigger, Type::Trigger},
                                           {Icon::MoveLeftTrigger, Type::Trigger},
                                           {Icon::MoveRightTrigger, Type::Trigger}});
    // The sprite has its own object with a CanvasGroup, so it can fade while the collected and
    // not-collected marks, which are its siblings, stay as they are.
    auto* sprite = Child(Under(object), "Sprite");
    icon->spriteGroup = sprite->AddComponent<Engine::CanvasGroup>();
    icon->spriteImage = sprite->AddComponent<Engine::Image>();
    icon->collectedElements = {Child(Under(object), "Collected")};
    icon->notCollectedElements = {Child(Under(object), "NotCollected")};
    return object;
}

// The signature shared by MissionEntryObject and HudMissionEntryObject. The maker is passed as a
// template argument because a prefab builder is a plain function that takes the parent and nothing
// else, so there is no place for it at run time.
template <class TEntry>
using EntryObjectMaker = TEntry* (*)(Transform*, const std::string&);

// An entry prefab: the plain entry, or one with the item icons of a collect-items entry.
template <class TEntry, EntryObjectMaker<TEntry> Make>
Engine::GameObject* PlainEntryPrefab(Transform* parent) {
    // Make is the template parameter here and hides the screen builder of the same name. It
    // returns the entry switched off.
    auto* entry = Make(parent, "MissionEntry");
    // Activated last, after the maker has set the parts, so the entry wakes complete.
    entry->GetGameObject()->SetActive(true);
    return entry->GetGameObject();
}

template <class TEntry, EntryObjectMaker<TEntry> Make>
Engine::GameObject* CollectEntryPrefab(Transform* parent) {
    // Takes the same two arguments as the plain version, but TEntry must also have container and
    // missionEntryTemplate, so the plain MissionEntry is not meant for it.
    auto* entry = Make(parent, "CollectItemsMissionEntry");
    entry->container = Under(Child(Under(*entry), "Items"));
    // The icon template is built under the entry and not inside Items, so it does not count as one
    // of the item icons there. It is switched off so that it does not show.
    auto* icon = Engine::Prefab::Build(&CollectItemPrefab, Under(*entry));
    icon->SetActive(false);
    // The type of icon depends on TEntry through the call above, which is why the word template
    // has to stand before GetComponent.
    entry->missionEntryTemplate =
        icon->template GetComponent<Gameplay::Location::UI::MissionEntryCollectLocationItem>();
    // Comes after the container and the icon template are set, as the entry may need both when it
    // wakes.
    entry->GetGameObject()->SetActive(true);
    return entry->GetGameObject();
}

Engine::GameObject* MissionEntryPrefab(Transform* parent) {
    using Entry = Gameplay::Location::UI::MissionEntry;
    // Binds the entry type and its maker, leaving a function that takes just a parent.
    // Prefab::Build and the List helper are both given functions of this form.
    return PlainEntryPrefab<Entry, &MissionEntryObject<Entry>>(parent);
}

Engine::GameObject* CollectItemsMissionEntryPrefab(Transform* parent) {
    using Entry = Gameplay::Location::UI::CollectLocationItemsMissionEntryAnimated;
    // The popups use the animated kind of the collect-items entry. The HUD's counterpart,
    // HudCollectItemsEntryPrefab, uses the kind without animation.
    return CollectEntryPrefab<Entry, &MissionEntryObject<Entry>>(parent);
}

// The popups' mission list: the plain entry by default, the collect-items entry for its quests.
Gameplay::Location::UI::LocationIncompleteMissionsDrawer* MissionsList(Transform* parent) {
    using Drawer = Gameplay::Location::UI::LocationIncompleteMissionsDrawer;
    // Builds the list with its content area and two switched-off templates. The templates lie
    // beside Content and not in it, so Content holds just the entries the drawer makes. Both the
    // complete and the incomplete popup of a location use this.
    auto* list = ChildWith<Drawer>(parent, "Missions");
    auto* content = Under(Child(Under(*list), "Content"));
    auto* plain = Engine::Prefab::Build(&MissionEntryPrefab, Under(*list));
    plain->SetActive(false);
    list->template_ = plain->GetComponent<Gameplay::Location::UI::MissionEntry>();
    list->container = content;
    auto* collect = Engine::Prefab::Build(&CollectItemsMissionEntryPrefab, Under(*list));
    collect->SetActive(false);
    // The condition type picks the template, and template_ is used where no pair fits. Both kinds
    // share the same content area, so they form one list. A further special entry needs a pair
    // here and another in MissionsPanelLayout for the HUD.
    list->missionTypeDrawerPairs = {{Gameplay::Location::UI::CollectLocationItemsConditionType,
                                     collect->GetComponent<Gameplay::Location::UI::MissionEntry>(), content}};
    return list;
}

// ---- the destination popup ----

// A map marker card: the marker's id as the term of its label.
Engine::GameObject* MapItemCardPrefab(Transform* parent) {
    // One template for every kind of marker in the destination popup. Its single label gets the
    // marker's id as term, so an id needs a translation to show a readable name.
    auto* object = Child(parent, "MapItem");
    object->SetActive(false);
    auto* drawer = object->AddComponent<Core::UI::Drawers::LocalizedTextDrawer>();
    // The drawer is added while the card is switched off and gets its label before the card is
    // activated, so it wakes with a label to write to.
    drawer->localize = LocalizedLabel(Under(object), "Name");
    object->SetActive(true);
    return object;
}

Core::UI::Drawers::UICollectionDrawer* MapItemList(Transform* parent, const std::string& name) {
    // Keeps the card builder in one place: victims, blueprints, alliances and battles all get
    // their lists from here, so a new card look reaches all four.
    return List(parent, name, &MapItemCardPrefab);
}

// Builds the window for a place on the map: title and picture, a group per kind of content,
// quests, progress, the purchase of information and the visit button. The groups exist so that a
// kind with nothing to show can be hidden together with its list.
void MapDestinationLayout(Gameplay::Lobby::Map::UI::MapDestinationPopupView& view) {
    using Gameplay::Lobby::Map::UI::MapDestinationEnemiesDrawer;
    view.title = LocalizedLabel(Under(view), "Title");
    view.image = ChildWith<Engine::Image>(Under(view), "Image");
    auto* enemiesGroup = Child(Under(view), "Enemies");
    view.enemiesGroup = enemiesGroup;
    auto* enemies = ChildWith<MapDestinationEnemiesDrawer>(Under(enemiesGroup), "EnemiesList");
    // The tuples hold the addresses of the drawer's fields, so one loop body can fill both pairs.
    // For "Bosses" it writes bossTemplate and bossContainer, for "Regular" the two fields of the
    // ordinary enemies.
    for (auto [templateRef, containerRef, name] :
         {std::tuple{&enemies->bossTemplate, &enemies->bossContainer, "Bosses"},
          std::tuple{&enemies->regularEnemyTemplate, &enemies->regularEnemiesContainer, "Regular"}}) {
        // Each pass builds a card of its own, so bosses and ordinary enemies do not share a
        // template object and one could be changed without the other.
        auto* card = Engine::Prefab::Build(&MapItemCardPrefab, Under(*enemies));
        card->SetActive(false);
        *templateRef = card->GetComponent<Core::UI::Drawers::UIDrawer<>>();
        *containerRef = Under(Child(Under(*enemies), name));
    }
    view.enemies = enemies;
    // Creates a group object, stores it in the view's field through the reference, and returns its
    // transform as parent. In the line for victims, the call sets victimsGroup and VictimsList
    // becomes the group's child in the same statement.
    const auto group = [&](const char* name, Engine::Ref<Engine::GameObject>& slot) {
        auto* object = Child(Under(view), name);
        slot = object;
        return Under(object);
    };
    view.victims = MapItemList(group("Victims", view.victimsGroup), "VictimsList");
    view.blueprints = MapItemList(group("Blueprints", view.blueprintsGroup), "BlueprintsList");
    view.alliances = MapItemList(group("Alliances", view.alliancesGroup), "AlliancesList");
    view.battles = MapItemList(group("Battles", view.battlesGroup), "BattlesList");
    // Buildings get a group without a list, so the returned parent is not used here.
    group("Buildings", view.buildingsGroup);
    // Side quests are in a group that can be hidden as a whole, while the main quests below hang
    // directly under the view. Both lists use the plain popup entry.
    view.sideQuests = List(group("SideQuests", view.sideQuestsGroup), "SideQuestsList", &MissionEntryPrefab);
    view.mainQuests = List(Under(view), "MainQuests", &MissionEntryPrefab);
    view.percentProgressText = Label(Under(view), "Percent", false);
    view.progressFillImages = {ChildWith<Engine::Image>(Under(view), "ProgressFill")};
    // The price lies in a Currency group inside the purchase group. It can thus be hidden alone
    // while the button stays, or together with the button through the outer group.
    auto* purchase = Child(Under(view), "InfoPurchase");
    view.infoPurchaseGroup = purchase;
    view.infoPurchaseButton = Button(Under(purchase), "InfoPurchaseButton");
    auto* currency = Child(Under(purchase), "Currency");
    view.currencyGroup = currency;
    view.infoPurchasePriceText = Label(Under(currency), "Price", false);
    // Visiting has a field of its own and is not a close button, so the view can tell a visit from
    // the player simply leaving the window.
    view.visitButton = Button(Under(view), "VisitButton");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

// ---- the missions HUD ----

// A HUD entry: the popup entry's looks and animator, with the title, description, icon, progress, pips,
// the expand and open-journal buttons and the details area.
template <class TEntry>
TEntry* HudMissionEntryObject(Transform* parent, const std::string& name) {
    using Entry = Gameplay::Location::UI::MissionEntry;
    using Type = Engine::AnimatorControllerParameterType;
    // Starts from the popup entry and adds to it, so a part changed in MissionEntryObject changes
    // in the HUD as well. The entry is still switched off here and is returned that way; the
    // prefab function around it activates it.
    auto* entry = MissionEntryObject<TEntry>(parent, name);
    // Added to the animator that MissionEntryObject has already made, so a HUD entry has seven
    // parameters: the four of the popups and these three for expanding and for scrolling long
    // text.
    for (const auto& [parameter, type] :
         std::initializer_list<std::pair<const char*, Type>>{{Entry::ExpandedBool, Type::Bool},
                                                             {Entry::LongTextBool, Type::Bool},
                                                             {Entry::TextScrollSpeedFloat, Type::Float}})
        entry->animator->AddParameter(parameter, type);
    // The press is on the entry's own object, so tapping anywhere on the entry expands it.
    // OpenPopupButton, further in, is a separate press inside the details.
    entry->expandButton = entry->GetGameObject()->template AddComponent<Engine::Button>();
    entry->title = LocalizedLabel(Under(*entry), "Title");
    entry->icon = ChildWith<Engine::Image>(Under(*entry), "Icon");
    entry->progressText = Label(Under(*entry), "Progress", false);
    entry->progressBars = {ChildWith<Engine::Image>(Under(*entry), "ProgressBar")};
    entry->missionProgressesDrawer = QuestUI::QuestLayouts::Pips(Under(*entry));
    // The details area holds the description and the button to open the popup. Its rectangle and
    // its CanvasGroup are kept separately, so the entry can change its size and its opacity
    // independently.
    auto* content = Child(Under(*entry), "Content");
    entry->contentGroup = RectOf(content);
    entry->canvasGroup = content->template AddComponent<Engine::CanvasGroup>();
    entry->useMissionDescription = true;
    entry->description = LocalizedLabel(Under(content), "Description");
    // LocalizedLabel puts the Localize and the Text on one object, so the text is found from the
    // description. The entry holds both, one to set the term and one to work with the resulting
    // text.
    entry->descriptionText = entry->description->GetGameObject()->template GetComponent<Engine::Text>();
    entry->openPopupButton = Button(Under(content), "OpenPopupButton");
    entry->completeAnimationDuration = 1.0f;
    return entry;
}

Engine::GameObject* HudMissionEntryPrefab(Transform* parent) {
    using Entry = Gameplay::Location::UI::MissionEntry;
    // The same wrapper as for the popups, given the HUD's maker. What differs between the two
    // prefabs lies entirely in that maker.
    return PlainEntryPrefab<Entry, &HudMissionEntryObject<Entry>>(parent);
}

Engine::GameObject* HudCollectItemsEntryPrefab(Transform* parent) {
    using Entry = Gameplay::Location::UI::CollectLocationItemsMissionEntry;
    // TEntry is the collect-items entry without animation. The item icons come from the same
    // CollectItemPrefab that the popups use.
    return CollectEntryPrefab<Entry, &HudMissionEntryObject<Entry>>(parent);
}

// The pinned quests' entries over a full-screen close area, the journal group and button, the alarm mark.
void MissionsPanelLayout(QuestUI::Hud::MissionsPanel& panel) {
    // The journal button opens the Quests tab of the session's tab bar.
    panel._openQuestsTab = [] {
        // The session is looked up at each press and not when the panel is laid out, so the
        // callback follows whichever session runs then. With no session, or a session without a
        // tab bar, the press does nothing.
        const auto session = Gameplay::GameplayFlow::CurrentGameplaySession();
        if (auto* navigation = session ? session->NavigationPanel() : nullptr)
            navigation->SetNavigationScreen(Gameplay::Lobby::Navigation::LobbyScreenType::Quests);
    };
    // Created before the mission list, so it lies behind the entries and their buttons stay in
    // reach.
    auto* close = Child(Under(panel), "CloseArea");
    panel._closeButton = close->AddComponent<::UI::UIElements::UINonBlockingButton>();
    // The button works with a rectangle it is given, so this has to be set here; it belongs to the
    // same object.
    panel._closeButton->_rectTransform = RectOf(close);
    // Starts switched off, so taps beside the entries are not taken until the panel switches the
    // area on.
    close->SetActive(false);
    auto* list = ChildWith<QuestUI::Hud::MissionEntryCollectionDrawer>(Under(panel), "Missions");
    // The same pattern as in MissionsList, with the HUD's entry prefabs: templates beside the
    // content area, switched off, so that they are not shown as missions.
    auto* plain = Engine::Prefab::Build(&HudMissionEntryPrefab, Under(*list));
    plain->SetActive(false);
    list->template_ = plain->GetComponent<Gameplay::Location::UI::MissionEntry>();
    auto* collect = Engine::Prefab::Build(&HudCollectItemsEntryPrefab, Under(*list));
    collect->SetActive(false);
    // These pairs name no container, unlike the ones in MissionsList, so both kinds of entry go to
    // the drawer's single container. The key has to be the same condition type as there, or a
    // quest would look different in the HUD and in the popups.
    list->typeToDrawerPairs = {{Gameplay::Location::UI::CollectLocationItemsConditionType,
                                collect->GetComponent<Gameplay::Location::UI::MissionEntry>()}};
    list->container = Under(Child(Under(*list), "Content"));
    panel._missionsPanelDrawer = list;
    auto* journal = Child(Under(panel), "QuestsJournal");
    panel._questsJournalGroup = journal;
    panel._questsButton = Button(Under(panel), "QuestsButton");
    // The alarm mark is a child of the button, so it is hidden together with it.
    panel._alarmGroup = Child(Under(*panel._questsButton), "Alarm");
}

// The time left of a location run.
::UI::UIElements::UITimer* RunTimer(Transform* parent) {
    // No format is set, unlike for the timer of the PIN screen, so this one uses the defaults of
    // UITimer. Both location result popups get their timer here.
    auto* timer = ChildWith<::UI::UIElements::UITimer>(parent, "Timer");
    timer->timers = {Label(Under(*timer), "TimerText", false)};
    return timer;
}

// The location's complete popup: the complete button in a group shown once the missions are revealed.
void LocationCompletePopupLayout(Gameplay::Location::UI::LocationCompletePopupView& view) {
    view.missions = MissionsList(Under(view));
    view.activeTimer = RunTimer(Under(view));
    // Just the rectangle is handed over and nothing is drawn at it. It marks the place in the
    // popup for a collected blueprint.
    view.blueprintCollectTarget = RectOf(Child(Under(view), "BlueprintCollectTarget"));
    auto* buttons = Child(Under(view), "Buttons");
    // The complete button lies inside this transition group, while CloseButton at the end is a
    // direct child of the view. The player can therefore leave before the group has been shown.
    view.buttonsGroup = buttons->AddComponent<Core::Transition::TransitionsGroup>();
    view.createButton = Button(Under(buttons), "CompleteButton");
    LocalizedLabel(Under(*view.createButton), "CompleteText");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

// The location's incomplete popup: its three localized texts and the way out.
void LocationIncompletePopupLayout(Gameplay::Location::UI::LocationIncompletePopupView& view) {
    // The animator sits on the popup's own object, and its parameter name comes from the view
    // class, which keeps both sides on one string. It is a Bool, as being shown is a state that
    // lasts.
    view.animator = view.GetGameObject()->AddComponent<Engine::Animator>();
    view.animator->AddParameter(Gameplay::Location::UI::LocationIncompletePopupView::ShowBool,
                                Engine::AnimatorControllerParameterType::Bool);
    view.titleText = LocalizedLabel(Under(view), "Title");
    view.descriptionText = LocalizedLabel(Under(view), "Description");
    view.missions = MissionsList(Under(view));
    view.activeTimer = RunTimer(Under(view));
    auto* buttons = Child(Under(view), "Buttons");
    view.buttonsGroup = buttons->AddComponent<Core::Transition::TransitionsGroup>();
    // The close button is inside the Buttons group here, unlike in the complete popup, so the way
    // out appears when the group does. Its caption is kept in a field because the view chooses the
    // wording along with the title and the description.
    auto* close = Button(Under(buttons), "CloseButton");
    view.buttonText = LocalizedLabel(Under(*close), "ButtonText");
    view.closeButtons = {close};
}

// The floating-number layer: the numbers rise for 1.2 s from 40 pixels above their point.
// The dungeon battle HUD: the battle HUD with the strip of the station's enemies.
void DungeonsNewBattleUILayout(Gameplay::NewBattle::View::UI::DungeonsNewBattleUI& hud) {
    // Lays out the common battle HUD first and then adds the strip of enemies, so a change to the
    // common HUD reaches dungeon battles too. The strip is created last and so lies in front of
    // the other parts.
    BattleLayouts::NewBattleUI(hud);
    hud.dungeonBattleEnemiesDrawer = Gameplay::Dungeons::UI::DungeonLayouts::BattleEnemies(Under(hud));
}

// The dungeon's completed popup counts its blood reward up with the win splash's animation.
void DungeonCompletedPopupLayout(Gameplay::Dungeons::UI::DungeonCompletedPopupView& view) {
    // The shared layout builds the popup itself. This function adds the reward animation, which
    // comes from the battle popups.
    Gameplay::Dungeons::UI::DungeonLayouts::CompletedPopup(view);
    auto* animations = ChildWith<BattlePopups::SplashWinAnimations>(Under(view), "SplashWinAnimations");
    animations->_bloodText = Label(Under(*animations), "BloodText");
    // A reference that notices destruction, not a plain pointer: the function below is stored in
    // the view and could be called after the animation object has gone.
    Engine::Ref<BattlePopups::SplashWinAnimations> ref(animations);
    view.showRewardCount = [ref](int count) {
        // When the object has been destroyed, Get gives null and the reward is simply not shown.
        if (auto* live = ref.Get()) {
            // The count has to be set before the animation starts, since ShowReward takes no
            // number of its own.
            live->SetRewardCount(count);
            live->ShowReward();
        }
    };
}

// The kits left in the title and the counter, the header icons, the use button and the close button.
void UseMedicKitPopupLayout(Gameplay::Battle::UseMedicKitPopupView& view) {
    view.headerIconView = HeaderIcons(Under(view));
    auto* title = Label(Under(view), "Title");
    // The Localize is kept and not the text, because the number of kits goes into the translated
    // title as a parameter. Writing the text directly would replace the translation.
    view.titleParameters = title->GetGameObject()->GetComponent<Engine::Localize>();
    view.titleParameters.Get()->SetTerm("battle/medic_kit_use_title");
    // The second display of the number is a plain label, as digits need no translation.
    view.counter = Label(Under(view), "Counter", false);
    view.useButton = Button(Under(view), "UseButton");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void DamageUILayout(Gameplay::Battle::UI::DamageUI& layer) {
    layer.battleCanvasRoot = Under(Child(Under(layer), "BattleCanvasRoot"));
    layer.yOffset = 40.0f;
    layer.upMovement = 80.0f;
    layer.showDuration = 1.2f;
}

// One floating number of a pool: its text over its back icon.
Engine::GameObject* MakeDamageText(const std::string& id, Transform* parent) {
    // Four ids share this builder: plain damage, healing, broken shield and restored shield. The
    // parts are the same for all, and the id becomes the object's name.
    auto* object = Child(parent, id);
    auto* number = object->AddComponent<Gameplay::Battle::UI::DamageText>();
    // The icon is created before the text, so the number is drawn over it.
    number->backIcon = ChildWith<Engine::Image>(Under(object), "BackIcon");
    number->text = Label(Under(object), "Text", false);
    return object;
}

// The start screen's intro, made again when a return to the login follows the gameplay that destroyed the
// start scene's one.
Engine::GameObject* MakeIntro(const std::string& id, Transform* parent) {
    // The handler gets no fields from here, so the object need not be held inactive while it is
    // built, as the screens are.
    auto* object = Child(parent, id);
    object->AddComponent<Meta::AccountManager::IntroHandler>();
    return object;
}

// One table row: an id and the function that builds its object. The id is passed back to the
// function, so one function can serve several ids and still tell them apart, as the card and the
// mini-game rows do.
struct Prefab {
    // The text is not copied into the row, so it must exist for as long as the tables do. String
    // literals and the static id constants used below fulfil this.
    const char* id;
    // A plain function pointer, so a row cannot carry captured state. What varies between screens
    // has to be a template argument of Make, as the layout, the group and the sort order are.
    Engine::GameObject* (*make)(const std::string& id, Transform* parent);
};

// The loading popup covers the other popups.
constexpr int LoadingSortOrder = 100;

// One row per screen id; ids must differ, but several may share a view type and layout. The layout
// in a row has to take exactly the view type given to Make, because a function taking a base class
// is not accepted as that template argument and needs a small wrapper. Rows without a group land
// in Group::Popup. Rows inside the developer switch exist just in builds that set it.
const Prefab Prefabs[] = {
    {"GenericPopup", &Make<Popups::MessagePopupView, MessageLayout>},
    // The controls help of the first steps: a message popup without text.
    {"ControlsHelper", &Make<Popups::MessagePopupView, MessageLayout>},
    {"NoInternetErrorPopupView", &Make<Popups::MessagePopupView, MessageLayout>},
    {"ConnectionErrorPopup", &Make<Popups::MessagePopupView, MessageLayout>},
    {"LoginFailedPopup", &Make<Popups::MessagePopupView, MessageLayout>},
    {"InfoPopup", &Make<Popups::InfoPopupView, InfoLayout>},
    {"GenericDialog", &Make<Popups::DialogPopupView, DialogLayout>},
    {"ToastPopup", &Make<Popups::ToastPopupView, ToastLayout>},
    {"ActionActivationConfirmPopupView",
     &Make<Popups::ActionActivationConfirmPopupView, ActionActivationConfirmLayout>},
    {"InfoTooltipPopupView", &Make<Popups::InfoTooltipPopupView, InfoTooltipLayout>},
    {"NotEnoughtMemoryPopupView", &Make<Popups::NotEnoughtMemoryPopupView, NotEnoughtMemoryLayout>},
    {"VideoPopupView", &Make<Popups::VideoPopupView, VideoLayout, Group::Video>},
    {"LoadingPopupView", &Make<LoadingPopupView, LoadingLayout, Group::Popup, LoadingSortOrder>},
    {"HostOverridePopupView", &Make<Meta::AccountManager::HostOverridePopupView, HostOverrideLayout>},
    {"SendFeedbackPopupView", &Make<Gameplay::Lobby::Feedback::SendFeedbackPopupView,
                                    &Gameplay::Lobby::RateUs::RateUsLayouts::SendFeedbackPopup>},
    {"ThanksForFeedbackPopupView",
     &Make<Gameplay::Lobby::Feedback::ThanksForFeedbackPopupView,
           ClosableLayout<Gameplay::Lobby::Feedback::ThanksForFeedbackPopupView>>},
    {"PlayerInfoPanel", &Make<Gameplay::Location::UI::PlayerInfoPanel, PlayerInfoPanelLayout, Group::Game>},
    // The screens that photograph the player's character: the portrait and the card.
    {"PortraitPhotoScreen", &Make<Gameplay::Wallet::NftPhotoScreen, PhotoScreenLayout, Group::Photo>},
    {"NftPhotoScreen", &Make<Gameplay::Wallet::NftPhotoScreen, PhotoScreenLayout, Group::Photo>},
    {"SensePanel", &Make<Gameplay::Location::UI::SenseButtonPanel, SensePanelLayout, Group::Game>},
    // The online chat: the HUD's button panel and the popup on the room channel.
    {"ChatPanel", &Make<Gameplay::Online::Chat::UI::ChatButtonPanel,
                        &Gameplay::Online::Chat::UI::ChatLayouts::ButtonPanel, Group::Game>},
    {"ChatPopupView",
     &Make<Gameplay::Online::Chat::UI::ChatPopupView, &Gameplay::Online::Chat::UI::ChatLayouts::Popup>},
    // The mailbox: the lobby's mail tab and the popup of one mail.
    {"MailPopupView", &Make<Gameplay::Mail::UI::MailPopupView, &Gameplay::Mail::UI::MailLayouts::Popup>},
    {"MailMessagePopupView",
     &Make<Gameplay::Mail::UI::MailMessagePopupView, &Gameplay::Mail::UI::MailLayouts::MessagePopup>},
#if RV_DEVELOPER_COMMANDS
    {"TestSendMailPopupView",
     &Make<Gameplay::Mail::UI::TestSendMailPopupView, &Gameplay::Mail::UI::MailLayouts::TestSendPopup>},
    // The standalone test battle's setup and statistics popups.
    {"TestBattleStartPopupView", &Make<Gameplay::TestBattle::TestBattleStartPopupView,
                                       &Gameplay::TestBattle::TestBattleLayouts::StartPopup>},
    {"TestBattleStatisticsPopupView", &Make<Gameplay::TestBattle::TestBattleStatisticsPopupView,
                                            &Gameplay::TestBattle::TestBattleLayouts::StatisticsPopup>},
    // The tester menu's level loader and product preview.
    {"DevLoadLevelPopupView",
     &Make<Gameplay::Develop::DevLoadLevelPopupView, &Gameplay::Develop::DevLoadLevelPopupView::Layout>},
    {"DevShowProductsPopupView", &Make<Gameplay::Develop::DevShowProductsPopupView,
                                       &Gameplay::Develop::DevShowProductsPopupView::Layout>},
    // The prototype battle set-up from prepared scenarios.
    {"BattlePreparationPopupView", &Make<Gameplay::NewBattle::View::UI::BattlePreparationPopupView,
                                         &Gameplay::NewBattle::View::UI::BattlePreparationPopupView::Layout>},
    {"ConfigureCharacterPopupView",
     &Make<Gameplay::NewBattle::View::UI::ConfigureCharacterPopupView,
           &Gameplay::NewBattle::View::UI::ConfigureCharacterPopupView::Layout>},
    {"TestBattleStrategyPopupView", &Make<Gameplay::TestBattle::TestBattleStrategyPopupView,
                                          &Gameplay::TestBattle::TestBattleStrategyPopupView::Layout>},
    // The test battle's own HUD, laid out as every battle's with its visual debug panel open.
    {Gameplay::TestBattle::TestBattleUIProvider::BattleUIId,
     &Make<Gameplay::NewBattle::View::UI::NewBattleUI, &BattleLayouts::TestBattleUI, Group::Game>},
    // The tester menu and its popups.
    {"DevOptionsPopupView",
     &Make<Gameplay::Develop::DevOptionsPopupView, &Gameplay::Develop::DevLayouts::OptionsPopup>},
    {"DevSkipProgressPopupView",
     &Make<Gameplay::Develop::DevSkipProgressPopupView, &Gameplay::Develop::DevLayouts::SkipProgressPopup>},
    {"TestTextPopupView",
     &Make<Gameplay::Develop::TestTextPopupView, &Gameplay::Develop::DevLayouts::TextPopup>},
    {"SkillDebugDataPopupView",
     &Make<SkillUI::SkillDebugDataPopupView, &SkillUI::SkillLayouts::SkillDebugData>},
#endif
    {"RivuruvSenseTutorialPopupView",
     &Make<Gameplay::Location::UI::RivuruvSenseTutorialPopupView, RivuruvSenseTutorialLayout>},
    {"TutorialPopupView", &Make<Gameplay::Tutorial::UI::TutorialPopupView, TutorialPopupLayout>},
    {"ThanksForPlayingPopup", &Make<Popups::DialogPopupView, DialogLayout>},
    // The account import screens and popups.
    {"ImportWordsScreen", &Make<AccountUI::ImportWordsScreen, &AccountUI::ImportScreenLayouts::ImportWords>},
    {"ImportPrivateKeyScreen",
     &Make<AccountUI::ImportPrivateKeyScreen, &AccountUI::ImportScreenLayouts::ImportPrivateKey>},
    {"QRReaderScreen", &Make<AccountUI::QRReaderScreen, &AccountUI::ImportScreenLayouts::QRReader>},
    {"ImportMethodsScreen",
     &Make<AccountUI::ImportMethodsScreen, &AccountUI::ImportScreenLayouts::ImportMethods>},
    {"InputWordPopupView", &Make<AccountUI::InputWordPopupView, &AccountUI::ImportScreenLayouts::InputWord>},
    {"SelectWordsCountPopupView",
     &Make<AccountUI::SelectWordsCountPopupView, &AccountUI::ImportScreenLayouts::SelectWordsCount>},
    {"DontHaveSecretWordsPopup",
     &Make<AccountUI::DontHaveSecretWordsPopupView, &AccountUI::ImportScreenLayouts::DontHaveSecretWords>},
    {"DontHavePrivateKeyPopup",
     &Make<AccountUI::DontHavePrivateKeyPopupView, &AccountUI::ImportScreenLayouts::DontHavePrivateKey>},
    // The recovery phrase screens and the QR code popup.
    {"CreateWordsScreen", &Make<Meta::AccountManager::UIComponents::CreateWordsScreen,
                                &Meta::AccountManager::UIComponents::CreateWordsScreen::Layout, Group::Main>},
    {"ShowWordsScreen", &Make<Meta::AccountManager::UIComponents::ShowWordsScreen,
                              &Meta::AccountManager::UIComponents::ShowWordsScreen::Layout, Group::Main>},
    {"ConfirmWordsScreen",
     &Make<Meta::AccountManager::UIComponents::ConfirmWordsScreen,
           &Meta::AccountManager::UIComponents::ConfirmWordsScreen::Layout, Group::Main>},
    {"QRPopup", &Make<Meta::AccountManager::UIComponents::QrPopupView,
                      &Meta::AccountManager::UIComponents::QrPopupView::Layout>},
    {"PinInputScreen",
     &Make<Meta::AccountManager::UIComponents::PinInputScreen, PinInputLayout, Group::Main>},
    {"PinForgotConfirmationDialogPopupView", &Make<Popups::DialogPopupView, DialogLayout>},
    {"UpdateAppPopup", &Make<Meta::AccountManager::UIComponents::UpdateAppPopupView, UpdateAppLayout>},
    {"LanguageSelectPopup", &Make<Meta::AccountManager::UIComponents::SelectLanguage::LanguageSelectPopupView,
                                  LanguageSelectLayout>},
    // The intro's start screen, the migration question and the account loading screen.
    {"StartPanel", &Make<Popups::DialogPopupView, DialogLayout>},
    {"StartLoadingPopupView", &Make<Meta::AccountManager::StartLoadingPopupView, StartLoadingLayout>},
    {"ContinueButton", &Make<::UI::UIElements::BaseUIButton, StartButtonLayout>},
    {"PrivacyPolicyButton", &Make<::UI::UIElements::BaseUIButton, PrivacyPolicyButtonLayout>},
    {"LanguageSelectButton", &Make<::UI::UIElements::BaseUIButton, LanguageSelectButtonLayout>},
    {"ConfirmMigrationDialogPopupView", &Make<Popups::DialogPopupView, DialogLayout>},
    {"LoadAccountScreen", &Make<Meta::AccountManager::LoadAccountScreen, LoadAccountLayout>},
    {"BlackoutPopupView", &Make<Gameplay::GameplayFlow::UI::BlackoutPopupView, BlackoutLayout>},
    {"NavigationPanel",
     &Make<Gameplay::Lobby::Navigation::NavigationPanel, NavigationPanelLayout, Group::Game>},
    {"CharacterControllerPanel", &Make<Gameplay::CharacterControl::CharacterControllerPanel,
                                       CharacterControllerPanelLayout, Group::Game>},
    // The shared back and next buttons of the PIN and recovery phrase screens.
    {"BackButton", &Make<::UI::UIElements::BaseUIButton, StartButtonLayout>},
    {"NextButton", &Make<::UI::UIElements::BaseUIButton, StartButtonLayout>},
    // The location's complete, incomplete and restore-health popups.
    {"LocationGeneralCompletePopupView",
     &Make<Gameplay::Location::UI::LocationCompletePopupView, LocationCompletePopupLayout>},
    {"LocationGeneralIncompletePopupView",
     &Make<Gameplay::Location::UI::LocationIncompletePopupView, LocationIncompletePopupLayout>},
    {"UseMedicKitPopupView", &Make<Gameplay::Battle::UseMedicKitPopupView, &UseMedicKitPopupLayout>},
    // The list of the player's battle chat phrases.
    {"ChatPhrasesPopupView", &Make<Gameplay::Battle::Chat::ChatPhrasesPopupView,
                                   &Gameplay::Battle::Chat::ChatLayouts::ChatPhrasesPopup>},
    {"RestoreHealthPopupView",
     &Make<Gameplay::Location::UI::RestoreHealthPopupView, &RestoreHealthPopupLayout>},
    {"DamageUI", &Make<Gameplay::Battle::UI::DamageUI, DamageUILayout, Group::Game>},
    // The battle HUD and the result splashes of a location battle.
    {"NewBattleUI",
     &Make<Gameplay::NewBattle::View::UI::NewBattleUI, &BattleLayouts::NewBattleUI, Group::Game>},
    {"SplashEndWin", &Make<BattlePopups::SplashWinPopupView, &BattleLayouts::SplashWin>},
    // The versus popup before a battle, the win or lose banner and the skill tutorial card.
    {"BattleStartPopupView", &Make<BattlePopups::BattleStartPopupView, &BattleHudLayouts::BattleStartPopup>},
    {"NewBattleFinishPopupView",
     &Make<BattlePopups::NewBattleFinishPopupView, &BattleHudLayouts::FinishPopup>},
    {"BattleSkillTutorialPopupView",
     &Make<BattlePopups::BattleSkillTutorialPopupView, &BattleHudLayouts::SkillTutorialPopup>},
    {"SplashEndLose", &Make<BattlePopups::SplashLosePopupView, &BattleLayouts::SplashLose>},
    // The PvP battle's HUD with its turn countdown, and its result splashes.
    {"PvpNewBattleUI", &Make<BattlePopups::PvpNewBattleUI,
                             &Gameplay::Online::UI::OnlineBattleLayouts::PvpNewBattleUI, Group::Game>},
    {"PvPSplashEndWin", &Make<Gameplay::Online::UI::SplashWinOnlinePopupView,
                              &Gameplay::Online::UI::OnlineBattleLayouts::PvpSplashWin>},
    {"PvPSplashEndLose",
     &Make<BattlePopups::SplashLosePopupView, &Gameplay::Online::UI::OnlineBattleLayouts::PvpSplashLose>},
    // The dungeon window (the lobby's dungeon tab), its popups, and the HUD and splashes of a station battle.
    {"DungeonWindow",
     &Make<Gameplay::Dungeons::UI::DungeonPopupView, &Gameplay::Dungeons::UI::DungeonLayouts::Window>},
    {"DungeonDestinationPopupView", &Make<Gameplay::Dungeons::UI::DungeonDestinationPopupView,
                                          &Gameplay::Dungeons::UI::DungeonLayouts::DestinationPopup>},
    {"DungeonCompletedPopupView",
     &Make<Gameplay::Dungeons::UI::DungeonCompletedPopupView, &DungeonCompletedPopupLayout>},
    {"DungeonsNewBattleUI",
     &Make<Gameplay::NewBattle::View::UI::DungeonsNewBattleUI, &DungeonsNewBattleUILayout, Group::Game>},
    {"DungeonSplashEndWin", &Make<BattlePopups::SplashWinPopupView, &BattleLayouts::SplashWin>},
    {"DungeonSplashEndLose", &Make<Gameplay::Dungeons::UI::DungeonSplashLosePopupView,
                                   &Gameplay::Dungeons::UI::DungeonLayouts::SplashLose>},
    // The location HUD's interact panel and pursuer marker.
    {"InteractPanel", &Make<Gameplay::Location::UI::InteractTriggerPanel, InteractPanelLayout, Group::Game>},
    {"EncounterPanel", &Make<Gameplay::Location::UI::EncounterPanel, EncounterPanelLayout, Group::Game>},
    {"MissionsPanel", &Make<QuestUI::Hud::MissionsPanel, MissionsPanelLayout, Group::Game>},
    // The lair's HUD button and popups.
    {"BuildingPanel", &Make<Lair::BuildingButtonPanel, &Lair::LairLayouts::BuildingPanel, Group::Game>},
    {"LairPopupView", &Make<Lair::LairPopupView, &Lair::LairLayouts::Lair>},
    {"LairZonePopupView", &Make<Lair::LairZonePopupView, &Lair::LairLayouts::Zone>},
    {"LairFacilityPopupView", &Make<Lair::LairFacilityPopupView, &Lair::LairLayouts::Facility>},
    {"LairFacilityUpgradedPopupView",
     &Make<Lair::LairFacilityUpgradedPopupView, &Lair::LairLayouts::FacilityUpgraded>},
    {"LairZoneUpgradedPopupView", &Make<Lair::LairZoneUpgradedPopupView, &Lair::LairLayouts::ZoneUpgraded>},
    {"LairUpgradedPopupView", &Make<Lair::LairUpgradedPopupView, &Lair::LairLayouts::LairUpgraded>},
    // The quest journal and the quest completion popups.
    {"QuestsPopupView", &Make<QuestUI::Popup::QuestsPopupView, &QuestUI::QuestLayouts::QuestsPopup>},
    {"QuestCompletedPopupView",
     &Make<QuestUI::Popup::QuestCompletedPopupView, &QuestUI::QuestLayouts::QuestCompletedPopup>},
    {"LevelCompletedPopupView",
     &Make<QuestUI::Popup::LevelCompletedPopupView, &QuestUI::QuestLayouts::LevelCompletedPopup>},
    {"MissionCompletedPopupView",
     &Make<QuestUI::Popup::MissionCompletedPopupView, &QuestUI::QuestLayouts::MissionCompletedPopup>},
    {"QuestCompletedToastPopupView",
     &Make<QuestUI::Popup::QuestCompletedToastPopupView, &QuestUI::QuestLayouts::QuestCompletedToast>},
    // The power popup and its result popup.
    {"MapDestinationWindow", &Make<Gameplay::Lobby::Map::UI::MapDestinationPopupView, MapDestinationLayout>},
    {"PowerPopupView", &Make<PowerUI::PowerPopupView, &PowerUI::PowerLayouts::PowerPopup>},
    {"PowerUpgradedPopupView",
     &Make<PowerUI::PowerUpgradedPopupView, &PowerUI::PowerLayouts::PowerUpgradedPopup>},
    // The skill popups.
    {"SkillRequiredPopupView", &Make<SkillUI::SkillRequiredPopupView, &SkillUI::SkillLayouts::SkillRequired>},
    {"SkillRewardPopupView", &Make<SkillUI::SkillRewardPopupView, &SkillUI::SkillLayouts::SkillReward>},
    {"SkillsFAQPopupView", &Make<SkillUI::SkillsFAQPopupView, &SkillUI::SkillLayouts::SkillsFAQ>},
    {"SkillInfoPopupView", &Make<SkillUI::SkillInfoPopupView, &SkillUI::SkillLayouts::SkillInfo>},
    {"SkillsDatabasePopupView",
     &Make<SkillUI::SkillsDatabasePopupView, &SkillUI::SkillLayouts::SkillsDatabase>},
    {"SkillsMergePopupView", &Make<SkillUI::SkillsMergePopupView, &SkillUI::SkillLayouts::SkillsMerge>},
    // The equipment popups and the emote popup.
    {"EquipmentPopupView",
     &Make<EquipmentUI::EquipmentPopupView, &EquipmentUI::EquipmentLayouts::EquipmentPopup>},
    {"EquipmentInfoPopupView",
     &Make<EquipmentUI::EquipmentInfoPopupView, &EquipmentUI::EquipmentLayouts::EquipmentInfoPopup>},
    {"EquipmentDatabasePopupView",
     &Make<EquipmentUI::EquipmentDatabasePopupView, &EquipmentUI::EquipmentLayouts::EquipmentDatabasePopup>},
    {"EquipmentUpgradePopupView",
     &Make<EquipmentUI::EquipmentUpgradePopupView, &EquipmentUI::EquipmentLayouts::EquipmentUpgradePopup>},
    {"EquipmentUpgradeFAQPopupView", &Make<EquipmentUI::EquipmentUpgradeFAQPopupView,
                                           &EquipmentUI::EquipmentLayouts::EquipmentUpgradeFAQPopup>},
    {"EmotePopupView", &Make<EmoteUI::EmotePopupView, &EmoteUI::EmoteLayouts::EmotePopup>},
    // The world map, the content of the lobby's Map tab.
    {"MapWindow", &Make<MapUI::MapPopupView, &MapUI::MapLayouts::MapWindow>},
    // The deck screens.
    {"SelectStrategyPopupView",
     &Make<StrategyUI::SelectStrategyPopupView, &StrategyUI::StrategyLayouts::SelectStrategy>},
    {"SkillsPopupView", &Make<StrategyUI::SkillsPopupView, &StrategyUI::StrategyLayouts::SkillsPopup>},
    {"StrategiesPopupView",
     &Make<StrategyUI::StrategiesPopupView, &StrategyUI::StrategyLayouts::StrategiesPopup>},
    // Another vampire's profile and its info page.
    {"RivuruvProfilePopupView", &Make<Gameplay::Lobby::Profile::RivuruvProfilePopupView,
                                      &Gameplay::Lobby::Profile::ProfileLayouts::RivuruvProfilePopup>},
    {"RivuruvInfoPopupView", &Make<Gameplay::Lobby::Profile::RivuruvInfoPopupView,
                                   &Gameplay::Lobby::Profile::ProfileLayouts::RivuruvInfoPopup>},
    // The lobby's profile screen, the profile's other pages, the bloodline browsers and the referral program.
    {"ProfilePopupView", &Make<Gameplay::Lobby::Profile::ProfilePopupView,
                               &Gameplay::Lobby::Profile::ProfileLayouts::ProfilePopup>},
    {"RivuruvStatisticsPopupView", &Make<Gameplay::Lobby::Profile::RivuruvStatisticsPopupView,
                                         &Gameplay::Lobby::Profile::ProfileLayouts::RivuruvStatisticsPopup>},
    {"RivuruvEquipmentPopupView", &Make<Gameplay::Lobby::Profile::RivuruvEquipmentPopupView,
                                        &Gameplay::Lobby::Profile::ProfileLayouts::RivuruvEquipmentPopup>},
    {"PlayerProgressFAQPopupView", &Make<Gameplay::Lobby::Profile::PlayerProgressFAQPopupView,
                                         &Gameplay::Lobby::Profile::ProfileLayouts::PlayerProgressFAQPopup>},
    {"BloodlineClanExplorationPopupView",
     &Make<Gameplay::Lobby::Profile::Exploration::BloodlineClanExplorationPopupView,
           &Gameplay::Lobby::Profile::ProfileLayouts::BloodlineClanExplorationPopup>},
    {"BloodlineSectExplorationPopupView",
     &Make<Gameplay::Lobby::Profile::Exploration::BloodlineSectExplorationPopupView,
           &Gameplay::Lobby::Profile::ProfileLayouts::BloodlineSectExplorationPopup>},
    {"ClanInfoPopupView", &Make<Gameplay::Customization::UI::ClanInfoPopupView,
                                &Gameplay::Lobby::Profile::ProfileLayouts::ClanInfoPopup>},
    // The customization editors of the creation panels and the sect stage's screens.
    {"BodyCustomizationPopupView",
     &Make<Gameplay::Customization::UI::BodyCustomizationPopupView,
           &Gameplay::Customization::UI::CustomizationLayouts::BodyCustomizationPopup>},
    {"ClothesCustomizationPopupView",
     &Make<Gameplay::Customization::UI::ClothesCustomizationPopupView,
           &Gameplay::Customization::UI::CustomizationLayouts::ClothesCustomizationPopup>},
    {"SectAttachmentsCustomizationPopupView",
     &Make<Gameplay::Customization::UI::ClothesCustomizationPopupView,
           &Gameplay::Customization::UI::CustomizationLayouts::ClothesCustomizationPopup>},
    {"SectSelectPopupView", &Make<Gameplay::Customization::UI::SectSelectPopupView,
                                  &Gameplay::Customization::UI::CustomizationLayouts::SectSelectPopup>},
    {"SectInfoPopupView", &Make<Gameplay::Customization::UI::SectInfoPopupView,
                                &Gameplay::Customization::UI::CustomizationLayouts::SectInfoPopup>},
    {"SectSelectionCompletePopupView",
     &Make<Gameplay::Customization::UI::SectSelectionCompletePopupView,
           &Gameplay::Customization::UI::CustomizationLayouts::SectSelectionCompletePopup>},
    {"ClanSelectionCompletePopupView",
     &Make<Gameplay::Customization::UI::ClanSelectionCompletePopupView,
           &Gameplay::Customization::UI::CustomizationLayouts::ClanSelectionCompletePopup>},
    {"CharacterCreationSectWindow",
     &Make<Gameplay::Customization::Window::CharacterCreationWindow,
           &Gameplay::Customization::UI::CustomizationLayouts::SectStageWindow>},
    // The clan stage of character creation: its window and the clan, name and result popups.
    {"CharacterCreationClanWindow",
     &Make<Gameplay::Customization::Window::CharacterCreationWindow,
           &Gameplay::Customization::Window::CreationLayouts::ClanStageWindow>},
    {"ClanSelectPopupView", &Make<Gameplay::Customization::Window::ClanSelectPopupView,
                                  &Gameplay::Customization::Window::CreationLayouts::ClanSelectPopup>},
    {"NameEnterPopupView", &Make<Gameplay::Customization::Window::NameEnterPopupView,
                                 &Gameplay::Customization::Window::CreationLayouts::NameEnterPopup>},
    {"CharacterCreatedPopupView",
     &Make<Gameplay::Customization::Window::CharacterCreatedPopupView,
           &Gameplay::Customization::Window::CreationLayouts::CharacterCreatedPopup>},
    // The weapon and body stages, re-customization, and the reveal of a stage's added looks.
    {"CharacterCreationWeaponWindow",
     &Make<Gameplay::Customization::Window::CharacterCreationWindow,
           &Gameplay::Customization::Window::CreationLayouts::WeaponStageWindow>},
    {"CharacterCreationBodyWindow",
     &Make<Gameplay::Customization::Window::CharacterCreationWindow,
           &Gameplay::Customization::Window::CreationLayouts::BodyStageWindow>},
    {"CharacterRecustomizationWindow",
     &Make<Gameplay::Customization::Window::CharacterCreationWindow,
           &Gameplay::Customization::Window::CreationLayouts::RecustomizeWindow>},
    {"CustomizationUpgradedPopupView",
     &Make<Gameplay::Customization::Window::CustomizationUpgradedPopupView,
           &Gameplay::Customization::Window::CreationLayouts::CustomizationUpgradedPopup>},
    {"ReferralProgramPopup", &Make<Gameplay::Lobby::Referral::ReferralProgramPopupView,
                                   &Gameplay::Lobby::Referral::ReferralLayouts::ReferralProgramPopup>},
    {"ReferralProgramFAQPopup", &Make<Gameplay::Lobby::Referral::ReferralProgramFAQPopupView,
                                      &Gameplay::Lobby::Referral::ReferralLayouts::ReferralProgramFAQPopup>},
    // The token reward claim popups.
    {"ZylRewardWalletPopupView", &Make<Gameplay::Wallet::UI::ZylRewardWalletPopupView,
                                       &Gameplay::Wallet::UI::ZylRewardLayouts::WalletPopup>},
    {"ZylRewardMexcPopupView",
     &Make<Gameplay::Wallet::UI::ZylRewardMexcPopupView, &Gameplay::Wallet::UI::ZylRewardLayouts::MexcPopup>},
    {"ZylRewardMexcIdInputPopup", &Make<Gameplay::Wallet::UI::ZylRewardMexcIdInputPopupView,
                                        &Gameplay::Wallet::UI::ZylRewardLayouts::MexcIdInputPopup>},
    {"ZylRewardMexcTutorialPopupView", &Make<Gameplay::Wallet::UI::ZylRewardMexcTutorialPopupView,
                                             &Gameplay::Wallet::UI::ZylRewardLayouts::MexcTutorialPopup>},
    {"TokensVIPFAQPopupView", &Make<Gameplay::Wallet::UI::TokensVIPFAQPopupView,
                                    &Gameplay::Wallet::UI::ZylRewardLayouts::TokensVIPFAQPopup>},
    // The profile's play-to-earn tab, its pages and their popups.
    {"RivuruvPlayToEarnPopupView", &Make<Gameplay::Lobby::PlayToEarn::RivuruvPlayToEarnPopupView,
                                         &Gameplay::Lobby::PlayToEarn::PlayToEarnLayouts::PlayToEarnPopup>},
    {"RivuruvWalletPopupView", &Make<Gameplay::Lobby::PlayToEarn::RivuruvWalletPopupView,
                                     &Gameplay::Lobby::PlayToEarn::PlayToEarnLayouts::WalletPage>},
    {"RivuruvWalletFAQPopupView", &Make<Gameplay::Lobby::PlayToEarn::RivuruvWalletFAQPopupView,
                                        &Gameplay::Lobby::PlayToEarn::PlayToEarnLayouts::WalletFAQPopup>},
    {"RivuruvWalletQRPopupView", &Make<Gameplay::Lobby::PlayToEarn::RivuruvWalletQRPopupView,
                                       &Gameplay::Lobby::PlayToEarn::PlayToEarnLayouts::WalletQRPopup>},
    {"RivuruvNftPopupView", &Make<Gameplay::Lobby::PlayToEarn::RivuruvNftPopupView,
                                  &Gameplay::Lobby::PlayToEarn::PlayToEarnLayouts::NftPage>},
    {"RivuruvNftEarnCreatedPopupView",
     &Make<Gameplay::Lobby::PlayToEarn::RivuruvNftEarnCreatedPopupView,
           &Gameplay::Lobby::PlayToEarn::PlayToEarnLayouts::NftEarnCreatedPopup>},
    {"RivuruvNftEarnGuestPopupView",
     &Make<Gameplay::Lobby::PlayToEarn::RivuruvNftEarnGuestPopupView,
           &Gameplay::Lobby::PlayToEarn::PlayToEarnLayouts::NftEarnGuestPopup>},
    {"RivuruvRewardsPopupView", &Make<Gameplay::Lobby::PlayToEarn::RivuruvRewardsPopupView,
                                      &Gameplay::Lobby::PlayToEarn::PlayToEarnLayouts::RewardsPage>},
    {"RivuruvNftCharacterPopupView",
     &Make<Gameplay::Lobby::PlayToEarn::RivuruvNftCharacterPopupView,
           &Gameplay::Lobby::PlayToEarn::PlayToEarnLayouts::NftCharacterPopup>},
    {"ClaimNftPopupView", &Make<Gameplay::Lobby::PlayToEarn::ClaimConfirmDialogPopupView,
                                &Gameplay::Lobby::PlayToEarn::PlayToEarnLayouts::ClaimConfirmPopup>},
    // The leaderboard page of the profile screen and the popups it opens.
    {"RivuruvLeaderboardPopupView", &Make<LeaderboardUI::RivuruvLeaderboardPopupView,
                                          &LeaderboardUI::LeaderboardLayouts::RivuruvLeaderboardPopup>},
    {"RivuruvLeaderboardRewardsPopupView",
     &Make<LeaderboardUI::RivuruvLeaderboardRewardsPopupView,
           &LeaderboardUI::LeaderboardLayouts::RivuruvLeaderboardRewardsPopup>},
    {"RivuruvLeaderboardFaqPopupView", &Make<LeaderboardUI::RivuruvLeaderboardFaqPopupView,
                                             &LeaderboardUI::LeaderboardLayouts::RivuruvLeaderboardFaqPopup>},
    // What an opened booster or phrase book gave, and their help.
    {"BoosterOpeningPopupView",
     &Make<SkillUI::BoosterOpeningPopupView, &SkillUI::PackLayouts::BoosterOpening>},
    {"PhrasesBookOpeningPopupView",
     &Make<SkillUI::PhrasesBookOpeningPopupView, &SkillUI::PackLayouts::PhrasesBookOpening>},
    {"BoosterFAQPopupView", &Make<SkillUI::BoosterFAQPopupView, &SkillUI::PackLayouts::BoosterFAQ>},
    {"PhrasesBookFAQPopupView",
     &Make<SkillUI::PhrasesBookFAQPopupView, &SkillUI::PackLayouts::PhrasesBookFAQ>},
    // The arena entry popup, the PvP history with its statistics panel, and its explanation popup.
    {"PvPDestinationPopupView", &Make<Gameplay::Online::UI::PvPDestinationPopupView,
                                      &Gameplay::Online::UI::OnlinePopupLayouts::PvPDestinationPopup>},
    {"PvpHistoryPopupView", &Make<Gameplay::Online::UI::PvpHistoryPopupView,
                                  &Gameplay::Online::UI::OnlinePopupLayouts::PvpHistoryPopup>},
    {"PvpHistoryFAQPopupView", &Make<Gameplay::Online::UI::PvpHistoryFAQPopupView,
                                     ClosableLayout<Gameplay::Online::UI::PvpHistoryFAQPopupView>>},
    // The alliances: the unions popup with the sect statistics panel, its help, and the blood reminders.
    {"UnionPopupView",
     &Make<Gameplay::Unions::UI::UnionPopupView, &Gameplay::Unions::UI::UnionLayouts::UnionPopup>},
    {"UnionFAQPopupView",
     &Make<Gameplay::Unions::UI::UnionFAQPopupView, &Gameplay::Unions::UI::UnionLayouts::UnionFAQPopup>},
    {"ShareBloodDialogPopupView", &Make<Gameplay::Unions::UI::UnionsBloodDialogPopupView,
                                        &Gameplay::Unions::UI::UnionLayouts::UnionsBloodDialogPopup>},
    {"ReceiveBloodDialogPopupView", &Make<Gameplay::Unions::UI::UnionsBloodDialogPopupView,
                                          &Gameplay::Unions::UI::UnionLayouts::UnionsBloodDialogPopup>},
    // The conversation with a character.
    {"LocationDialoguePopup",
     &Make<Dialog::LocationDialogPopupView, &Dialog::DialogLayouts::LocationDialoguePopup>},
    // The daily check-in's popups.
    {"DailyCheckInPopupView", &Make<Gameplay::DailyCheckIn::UI::DailyCheckInPopupView,
                                    &Gameplay::DailyCheckIn::UI::DailyCheckInLayouts::CheckInPopup>},
    {"DailyRewardPopupView", &Make<Gameplay::DailyCheckIn::UI::DailyRewardPopupView,
                                   &Gameplay::DailyCheckIn::UI::DailyCheckInLayouts::RewardPopup>},
    // The flying mini-game's four screens.
    {"FlappyBatStartPopupView", &Make<Gameplay::ArcadeGames::FlappyBat::UI::FlappyBatStartPopupView,
                                      &Gameplay::ArcadeGames::FlappyBat::UI::FlappyBatLayouts::StartPopup>},
    {"FlappyBatGamePlayPopupView",
     &Make<Gameplay::ArcadeGames::FlappyBat::UI::FlappyBatGamePlayPopupView,
           &Gameplay::ArcadeGames::FlappyBat::UI::FlappyBatLayouts::GamePlayPopup>},
    {"FlappyBatGameOverPopupView",
     &Make<Gameplay::ArcadeGames::FlappyBat::UI::FlappyBatGameOverPopupView,
           &Gameplay::ArcadeGames::FlappyBat::UI::FlappyBatLayouts::GameOverPopup>},
    {"FlappyBatLeaderboardPopupView",
     &Make<Gameplay::ArcadeGames::FlappyBat::UI::FlappyBatLeaderboardPopupView,
           &Gameplay::ArcadeGames::FlappyBat::UI::FlappyBatLayouts::LeaderboardPopup>},
    // The shop's offer popups (starter packs, gifts) and its VIP offer popups.
    {"StarterPackPopupView", &Make<Gameplay::Shop::UI::StarterPackPopupView,
                                   &Gameplay::Shop::UI::OfferPopupLayouts::StarterPackPopup>},
    {"StarterPackPurchasedPopupView",
     &Make<Gameplay::Shop::UI::StarterPackPurchasedPopupView,
           &Gameplay::Shop::UI::OfferPopupLayouts::StarterPackPurchasedPopup>},
    {"OfferGiftPopupView",
     &Make<Gameplay::Shop::UI::GiftPopupView, &Gameplay::Shop::UI::OfferPopupLayouts::GiftPopup>},
    {"SubscriptionPurchasePopupView",
     &Make<Gameplay::Shop::UI::SubscriptionPurchasePopupView,
           &Gameplay::Shop::UI::SubscriptionLayouts::SubscriptionPurchasePopup>},
    {"SubscriptionPurchaseShopPopupView",
     &Make<Gameplay::Shop::UI::SubscriptionPurchasePopupView,
           &Gameplay::Shop::UI::SubscriptionLayouts::SubscriptionPurchasePopup>},
    // The lootbox popups and the purchase popups (one product popup class under several ids).
    {"LootboxPurchasePopupView", &Make<Gameplay::Shop::Lootboxes::LootboxPurchasePopupView,
                                       &Gameplay::Shop::Lootboxes::LootboxLayouts::PurchasePopup>},
    {"LootboxRewardPopupView", &Make<Gameplay::Shop::Lootboxes::LootboxRewardPopupView,
                                     &Gameplay::Shop::Lootboxes::LootboxLayouts::RewardPopup>},
    {"InAppPurchasePopupView", &Make<Gameplay::Shop::UI::InAppPurchasePopupView,
                                     &Gameplay::ShopWindow::ShopPopupLayouts::InAppPurchasePopup>},
    {"OfferPurchasePopupView", &Make<Gameplay::Shop::UI::InAppPurchasePopupView,
                                     &Gameplay::ShopWindow::ShopPopupLayouts::InAppPurchasePopup>},
    {"InAppPromoPopupView",
     &Make<Gameplay::Shop::UI::InAppPromoPopupView, &Gameplay::ShopWindow::ShopPopupLayouts::PromoPopup>},
    {"InAppPromoExchangePopupView", &Make<Gameplay::Shop::UI::InAppPromoExchangePopupView,
                                          &Gameplay::ShopWindow::ShopPopupLayouts::PromoExchangePopup>},
    {"ProductCardVipPopupView", &Make<Gameplay::Shop::UI::ProductCardVipPopupView,
                                      &Gameplay::ShopWindow::ShopPopupLayouts::ProductCardVipPopup>},
    {"UseAmuletPopupView",
     &Make<Gameplay::Shop::UI::UseAmuletPopupView, &Gameplay::ShopWindow::ShopPopupLayouts::UseAmuletPopup>},
    // The booster's and the phrase book's product popups.
    {"BoosterOpenPopupView", &Make<Gameplay::Shop::UI::InAppPurchasePopupView,
                                   &Gameplay::ShopWindow::ShopPopupLayouts::InAppPurchasePopup>},
    {"PhrasesBookOpenPopupView", &Make<Gameplay::Shop::UI::InAppPurchasePopupView,
                                       &Gameplay::ShopWindow::ShopPopupLayouts::InAppPurchasePopup>},
    // The shop window with its groups, categories and cards.
    {Gameplay::ShopWindow::InAppShopPopupViewModel::ViewId,
     &Make<Gameplay::ShopWindow::InAppShopPopupView, &Gameplay::ShopWindow::ShopWindowLayouts::Window>},
    // The own profile's inventory tab: the shop window on the inventory.
    {"RivuruvInventoryPopupView", &Make<Gameplay::ShopWindow::InAppShopPopupView,
                                        &Gameplay::ShopWindow::ShopWindowLayouts::InventoryWindow>},
    // The rate-us prompt's stars, the settings popup and its account questions.
    {"RateUsPopupView",
     &Make<Gameplay::Lobby::RateUs::RateUsPopupView, &Gameplay::Lobby::RateUs::RateUsLayouts::RateUsPopup>},
    {"SettingsWindow", &Make<Gameplay::Lobby::Settings::SettingsPopupWindow,
                             &Gameplay::Lobby::Settings::SettingsLayouts::SettingsWindow>},
    {"LogoutDialogPopupView", &Make<Popups::DialogPopupView, CarriedDialogLayout<LogoutDialogTerms>>},
    {"DeleteAccountDialogPopupView",
     &Make<Popups::DialogPopupView, CarriedDialogLayout<DeleteAccountDialogTerms>>},
};

// Objects that are not screens: the pooled floating numbers and the battle's scene object.
const Prefab PooledPrefabs[] = {
    {"BattleView", &BattleLayouts::MakeBattleView},
    // The interact panel's buttons: a plain one and the one of a priced interaction.
    {Gameplay::Location::UI::InteractButton::GenericPrefabId, &MakeInteractButton},
    {Gameplay::Location::UI::InteractButton::PricePrefabId, &MakeInteractButton},
    {"VFX_DamageText", &MakeDamageText},
    {"VFX_DamageText_Heal", &MakeDamageText},
    {"VFX_DamageText_BreakShield", &MakeDamageText},
    {"VFX_DamageText_RestoreShield", &MakeDamageText},
    // The fighters' stat plates and the ring under each fighter model.
    {"PlayerStatsDrawer", &BattleHudLayouts::MakeStatsDrawer},
    {"EnemyStatsDrawer", &BattleHudLayouts::MakeStatsDrawer},
    {"BattleCharacterRing", &BattleHudLayouts::MakeRing},
    {"Intro", &MakeIntro},
    // The audio middleware's event set-up.
    {Core::Media::AudioManager::AudioManagerAssetId, &Core::Media::MakeAudioEventSetup},
    // The shop's card templates, by the reward visuals' prefab ids.
    {Gameplay::ShopWindow::ShopWindowLayouts::ProductCardId,
     &Gameplay::ShopWindow::ShopWindowLayouts::MakeCard},
    {Gameplay::ShopWindow::ShopWindowLayouts::PriceProgressionCardId,
     &Gameplay::ShopWindow::ShopWindowLayouts::MakeCard},
    {Gameplay::ShopWindow::ShopWindowLayouts::BoosterCardId,
     &Gameplay::ShopWindow::ShopWindowLayouts::MakeCard},
    {Gameplay::ShopWindow::ShopWindowLayouts::PhrasesBookCardId,
     &Gameplay::ShopWindow::ShopWindowLayouts::MakeCard},
    {Gameplay::ShopWindow::ShopWindowLayouts::LootboxCardId,
     &Gameplay::ShopWindow::ShopWindowLayouts::MakeCard},
    {Gameplay::ShopWindow::ShopWindowLayouts::AdsCardId, &Gameplay::ShopWindow::ShopWindowLayouts::MakeCard},
    {Gameplay::ShopWindow::ShopWindowLayouts::AmuletCardId,
     &Gameplay::ShopWindow::ShopWindowLayouts::MakeCard},
    // The flying mini-game's scene objects.
    {"FlappyBatGameContainer", &Gameplay::ArcadeGames::FlappyBat::FlappyBatPrefabs::Make},
    {"FlappyBatCharacter", &Gameplay::ArcadeGames::FlappyBat::FlappyBatPrefabs::Make},
    {"FlappyBatParalaxBackground", &Gameplay::ArcadeGames::FlappyBat::FlappyBatPrefabs::Make},
    {"FlappyBatPillarTop", &Gameplay::ArcadeGames::FlappyBat::FlappyBatPrefabs::Make},
    {"FlappyBatPillarBottom_1", &Gameplay::ArcadeGames::FlappyBat::FlappyBatPrefabs::Make},
    {"FlappyBatPillarBottom_2", &Gameplay::ArcadeGames::FlappyBat::FlappyBatPrefabs::Make},
    {"FlappyBatRewardBloodDrop", &Gameplay::ArcadeGames::FlappyBat::FlappyBatPrefabs::Make},
    // The coffin models of the lootbox cards.
    {"coffin_common_purchase", &Gameplay::Shop::Lootboxes::LootboxLayouts::MakeCoffinModel},
    {"coffin_common_reward", &Gameplay::Shop::Lootboxes::LootboxLayouts::MakeCoffinModel},
};

}  // namespace

void ViewPrefabs::Register() {
    // Nothing is built in this loop. It stores a builder per id, and the objects are made later,
    // when the addressables call that builder with a parent.
    for (const Prefab& prefab : Prefabs) {
        // The row is captured by value, so the builder carries its own copy of the id pointer and
        // the function pointer and does not depend on the loop variable.
        Engine::Addressables::AddressableAssets::RegisterPrefab(
            prefab.id, [prefab](Transform* parent) { return prefab.make(prefab.id, parent); });
    }
    // The second table is registered in the same way but kept apart, because its objects are not
    // views: they have no group or sort order, and Ids leaves them out.
    for (const Prefab& prefab : PooledPrefabs) {
        // These functions are called directly and not through Make, so each is responsible for the
        // order in which its object is built and activated.
        Engine::Addressables::AddressableAssets::RegisterPrefab(
            prefab.id, [prefab](Transform* parent) { return prefab.make(prefab.id, parent); });
    }
    // The clan entities' character models, their battle models and the character preview rig: world files.
    Gameplay::Location::World::CharacterModelFiles::Register();
}

// Gives the ids of the screen table in table order. Pooled objects and character models are
// registered too but are not in this list, so it is not a full list of what can be requested. In
// builds with RV_DEVELOPER_COMMANDS it also holds the developer popups.
std::vector<std::string> ViewPrefabs::Ids() {
    // The ids are copied into strings of a new vector, so the caller may sort or change the result
    // without touching the table.
    std::vector<std::string> ids;
    for (const Prefab& prefab : Prefabs) ids.emplace_back(prefab.id);
    return ids;
}

}  // namespace UI::uGUIManager
