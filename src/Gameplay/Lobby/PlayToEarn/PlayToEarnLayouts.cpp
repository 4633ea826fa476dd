/*
 * Assembles the object trees of the play-to-earn pages and popups and stores the resulting
 * components in the views' public references. Each method takes one view, makes its children by
 * name through the shared layout builders, and nests a button inside the container that is
 * switched on and off with it. Parents have to be made before their children, since the builders
 * take the parent as an argument. The views' own code later reads these references to draw and to
 * attach clicks.
 */
#include "Gameplay/Lobby/PlayToEarn/PlayToEarnLayouts.h"

#include "Core/App.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Text.h"
#include "Engine/UI/Toggle.h"
#include "Gameplay/Customization/CharacterUIViewer.h"
#include "Gameplay/Lobby/PlayToEarn/NftCharacterPopup.h"
#include "Gameplay/Lobby/PlayToEarn/PlayToEarnPopups.h"
#include "Gameplay/Lobby/StatsDrawers/StatsDrawersLayouts.h"
#include "Gameplay/Wallet/UI/ZylRewardLayouts.h"
#include "UI/uGUIManager/LayoutBuilders.h"
#include "UI/uGUIManager/TabLayouts.h"

namespace Gameplay::Lobby::PlayToEarn {

namespace {

using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::List;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::RectOf;
using ::UI::uGUIManager::LayoutBuilders::TabsOf;
using ::UI::uGUIManager::LayoutBuilders::Under;

}  // namespace

void PlayToEarnLayouts::PlayToEarnPopup(RivuruvPlayToEarnPopupView& view) {
    TabsOf(view, {std::pair{RivuruvPlayToEarnScreenType::Wallet, "WalletTab"},
                  std::pair{RivuruvPlayToEarnScreenType::Nft, "NftTab"},
                  std::pair{RivuruvPlayToEarnScreenType::Rewards, "RewardsTab"}});
}

void PlayToEarnLayouts::WalletPage(RivuruvWalletPopupView& view) {
    // The two containers stand for the linked and the unlinked wallet. Address, balance, copy, QR
    // and BNB belong to the first and the connect button to the second, while the FAQ and exchange
    // buttons sit directly under the view and so depend on neither.
    auto* connected = Child(Under(view), "Connected");
    auto* notConnected = Child(Under(view), "NotConnected");
    view._connectedContainer = connected;
    view._notConnectedContainer = notConnected;
    view._address = ChildWith<Engine::Text>(Under(connected), "Address");
    // The token balance, its exchange rate and its value.
    StatsDrawers::StatsDrawersLayouts::Balance(Under(connected), "Balance");
    view._buttonCopy = Button(Under(connected), "CopyButton");
    view._buttonQR = Button(Under(connected), "QRButton");
    view._buttonBNB = Button(Under(connected), "BNBButton");
    view._buttonWalletConnect = Button(Under(notConnected), "WalletConnectButton");
    view._buttonFAQ = Button(Under(view), "FAQButton");
    view._buttonMexc = Button(Under(view), "MexcButton");
    view._buttonGateIo = Button(Under(view), "GateIoButton");
}

void PlayToEarnLayouts::WalletFAQPopup(RivuruvWalletFAQPopupView& view) {
    auto* levels = Child(Under(view), "Levels");
    // The order of the names sets the order in levelsZYL: index 0 is Level0 and index 3 is Level3.
    // A new level has to be added at its place in this list.
    for (const char* name : {"Level0", "Level1", "Level2", "Level3"})
        view.levelsZYL.emplace_back(LocalizedLabel(Under(levels), name));
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void PlayToEarnLayouts::WalletQRPopup(RivuruvWalletQRPopupView& view) {
    view._walletQR = ChildWith<Engine::RawImage>(Under(view), "QRCode");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void PlayToEarnLayouts::NftPage(RivuruvNftPopupView& view) {
    view._characterUIViewer =
        Customization::AddCharacterViewer(Under(view), Core::App::PreviewManager(), 600.0f);
    auto* characterGuest = Child(Under(view), "CharacterGuest");
    auto* characterCreated = Child(Under(view), "CharacterCreated");
    auto* earnGuest = Child(Under(view), "NftEarnGuest");
    auto* earnCreated = Child(Under(view), "NftEarnCreated");
    // The view keeps its panels as lists, and each list gets one object here. The buttons below
    // are built inside these panels, so hiding a panel takes its button along.
    view._characterGuestPanels = {characterGuest};
    view._characterCreatedPanels = {characterCreated};
    view._nftEarnGuestPanels = {earnGuest};
    view._nftEarnCreatedPanels = {earnCreated};
    view._nftCharacterGuestButton = Button(Under(characterGuest), "Button");
    view._nftCharacterCreatedButton = Button(Under(characterCreated), "Button");
    view._nftEarnGuestButton = Button(Under(earnGuest), "Button");
    view._nftEarnCreatedButton = Button(Under(earnCreated), "Button");
}

void PlayToEarnLayouts::NftEarnCreatedPopup(RivuruvNftEarnCreatedPopupView& view) {
    view.nftEarnIdTexts = {LocalizedLabel(Under(view), "NftId")};
    view._elementButton = Button(Under(view), "ElementButton");
    // The button gets a container of its own, so the whole entry can be hidden without touching
    // the button's other settings.
    auto* bscScan = Child(Under(view), "BscScan");
    view._bscScanButtonContainer = bscScan;
    view._bscScanButton = Button(Under(bscScan), "Button");
    view._shareButton = Button(Under(view), "ShareButton");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void PlayToEarnLayouts::NftEarnGuestPopup(RivuruvNftEarnGuestPopupView& view) {
    view._readMoreButton = Button(Under(view), "ReadMoreButton");
    view._elementButton = Button(Under(view), "ElementButton");
    auto* bscScan = Child(Under(view), "BscScan");
    view._bscScanButtonContainer = bscScan;
    view._bscScanButton = Button(Under(bscScan), "Button");
    view._webButton = Button(Under(view), "WebButton");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void PlayToEarnLayouts::RewardsPage(RivuruvRewardsPopupView& view) {
    // Makes one filter state: a container and the button inside it, written straight into the
    // view's fields through the reference parameters. Each filter is built twice, as a normal and
    // an inactive container, so its look is changed by switching containers.
    const auto filter = [&](const char* name, Engine::Ref<Engine::GameObject>& container,
                            Engine::Ref<Engine::Button>& button) {
        auto* object = Child(Under(view), name);
        container = object;
        button = Button(Under(object), "Button");
    };
    filter("AllRewards", view._allRewardsButtonContainer, view._allRewardsButton);
    filter("AllRewardsInactive", view._allRewardsInactiveButtonContainer, view._allRewardsInactiveButton);
    filter("ClaimedRewards", view._claimedRewardsButtonContainer, view._claimedRewardsButton);
    filter("ClaimedRewardsInactive", view._claimedRewardsInactiveButtonContainer,
           view._claimedRewardsInactiveButton);
    // The nesting is scroll, viewport, cards. The scroll is told its viewport and content only
    // after both exist; the content is the collection's own container, so the rectangle that
    // scrolls is the one holding the cards.
    auto* scroll = ChildWith<Engine::ScrollRect>(Under(view), "Scroll");
    auto* viewport = Child(Under(*scroll), "Viewport");
    auto* cards = List<Wallet::UI::WalletRewardCardsCollection>(Under(viewport), "Cards",
                                                                &Wallet::UI::ZylRewardLayouts::RewardCard);
    scroll->SetViewport(RectOf(viewport));
    scroll->SetContent(cards->ContainerRect());
    view._scroll = scroll;
    view._rewardCardsCollection = cards;
}

void PlayToEarnLayouts::NftCharacterPopup(RivuruvNftCharacterPopupView& view) {
    view._characterUIViewer =
        Customization::AddCharacterViewer(Under(view), Core::App::PreviewManager(), 600.0f);
    auto* clan = ChildWith<Customization::UI::ClanDrawer>(Under(view), "Clan");
    clan->nameText = LocalizedLabel(Under(*clan), "Name");
    view._clanDrawer = clan;
    view._entityName = ChildWith<Engine::Text>(Under(view), "EntityName");
    view._power = ChildWith<Engine::Text>(Under(view), "Power");
    // Draw picks between these two terms by whether the NFT exists, so both have to be set before
    // the first draw.
    view._titleWithIdKey = "account/nft_character_title_with_id";
    view._titleWithoutIdKey = "account/nft_character_title";
    view._nftIdLocalize = LocalizedLabel(Under(view), "Title");
    // The title is also the first holder of the nft_id parameter, and the label in InfoBlock is
    // added as the second further down. Draw gives the id to every holder in this list, so another
    // label showing the id only needs to be added here.
    view._nftIdParamsManagers = {view._nftIdLocalize};
    // Makes a named block, stores it as the container UpdateBlockState switches, and returns it so
    // that the block's contents can be built inside it.
    const auto block = [&](const char* name, Engine::Ref<Engine::GameObject>& container) {
        auto* object = Child(Under(view), name);
        container = object;
        return object;
    };
    view._claimButton = Button(Under(block("Claim", view._claimButtonContainer)), "Button");
    view._inProgressButton = Button(Under(block("InProgress", view._inProgressButtonContainer)), "Button");
    auto* info = block("InfoBlock", view._infoBlockContainer);
    view._nftIdParamsManagers.emplace_back(LocalizedLabel(Under(info), "NftId"));
    auto* chains = block("ChainsBlock", view._chainsBlockContainer);
    view._elementButton = Button(Under(chains), "ElementButton");
    // This container lies inside ChainsBlock, so the explorer button needs two conditions: the
    // Done state shows the block, and a linked wallet shows the container. With a linked wallet
    // but the state Available, the block stays hidden and the button with it.
    auto* bscScan = Child(Under(chains), "BscScan");
    view._bscScanButtonContainer = bscScan;
    view._bscScanButton = Button(Under(bscScan), "Button");
    auto* top = block("TopButtons", view._topButtonsContainer);
    view._downloadButton = Button(Under(top), "DownloadButton");
    view._shareButton = Button(Under(top), "ShareButton");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void PlayToEarnLayouts::ClaimConfirmPopup(ClaimConfirmDialogPopupView& view) {
    // The label builder returns the Localize component, while the dialog's fields hold Text, so
    // the Text is fetched from the same game object. The three texts below are obtained in the
    // same way.
    view.headerText = LocalizedLabel(Under(view), "Header")->GetGameObject()->GetComponent<Engine::Text>();
    view.popupText = LocalizedLabel(Under(view), "Text")->GetGameObject()->GetComponent<Engine::Text>();
    view.confirmToggle = ChildWith<Engine::Toggle>(Under(view), "ConfirmToggle");
    view.claimPrice = ChildWith<Engine::Text>(Under(view), "ClaimPrice");
    // Has to be assigned before the next statement, which dereferences it as the parent of the
    // button's text. The same goes for noButton.
    view.yesButton = Button(Under(view), "YesButton");
    view.actionText =
        LocalizedLabel(Under(*view.yesButton), "YesText")->GetGameObject()->GetComponent<Engine::Text>();
    view.noButton = Button(Under(view), "NoButton");
    view.cancelButtonText =
        LocalizedLabel(Under(*view.noButton), "NoText")->GetGameObject()->GetComponent<Engine::Text>();
    // Built after the four texts are assigned, because it copies their current pointers and the
    // loop dereferences them without a check.
    const std::pair<Engine::Text*, const char*> terms[] = {
        {view.headerText.Get(), "account/claim_nft_title"},
        {view.popupText.Get(), "account/claim_nft_text"},
        {view.actionText.Get(), "account/claim_nft_yes"},
        {view.cancelButtonText.Get(), "account/claim_nft_no"}};
    // Goes back from each Text to the Localize on the same object, so the wording comes from a
    // translated term rather than a fixed string.
    for (const auto& [text, term] : terms)
        text->GetGameObject()->GetComponent<Engine::Localize>()->SetTerm(term);
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

}  // namespace Gameplay::Lobby::PlayToEarn
