/*
 * Builds the child objects of the reward popups, the card and the row in code, and stores the new
 * components in the fields that the views later draw to and listen on. The popup functions fill a
 * view that already exists, while the card and row functions create the object, add its drawer and
 * return it. A parent is made before its children, because each child is created under its
 * parent's transform.
 */
#include "Gameplay/Wallet/UI/ZylRewardLayouts.h"

#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Items/View/RewardsView.h"
#include "Gameplay/Wallet/UI/ZylRewardDrawers.h"
#include "Gameplay/Wallet/UI/ZylRewardPopups.h"
#include "UI/uGUIManager/LayoutBuilders.h"
#include "Utils/ValueChangers/TextColorChanger.h"

namespace Gameplay::Wallet::UI {

namespace {

using ::UI::uGUIManager::LayoutBuilders::Button;
using ::UI::uGUIManager::LayoutBuilders::Child;
using ::UI::uGUIManager::LayoutBuilders::ChildWith;
using ::UI::uGUIManager::LayoutBuilders::LocalizedLabel;
using ::UI::uGUIManager::LayoutBuilders::TextField;
using ::UI::uGUIManager::LayoutBuilders::Under;

}  // namespace

void ZylRewardLayouts::WalletPopup(ZylRewardWalletPopupView& view) {
    view.paramsManagers = {LocalizedLabel(Under(view), "Amount")};
    auto* free = Child(Under(view), "FreeClaim");
    auto* paid = Child(Under(view), "PaidClaim");
    view.freeClaimButton = free;
    view.paidClaimButton = paid;
    // Both blocks have a continue button and both go into one list, so the view hooks the same
    // handler to each. Its Draw then shows the free or the paid block by the price.
    view.continueButtons = {Button(Under(free), "ContinueButton"), Button(Under(paid), "ContinueButton")};
    view.bloodPriceText = ChildWith<Engine::Text>(Under(paid), "Price");
    view.walletInputField = TextField(Under(view), "Wallet");
    // closeButtons is inherited from the base popup view, which is why the view class does not
    // declare it.
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void ZylRewardLayouts::MexcPopup(ZylRewardMexcPopupView& view) {
    view.visitExchangeButton = Button(Under(view), "VisitExchangeButton");
    view.tooltipButton = Button(Under(view), "TooltipButton");
    view.inputField = TextField(Under(view), "MexcId");
    view.pasteButton = Button(Under(view), "PasteButton");
    view.submitButton = Button(Under(view), "SubmitButton");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

// This popup has no submit button: the text goes back to its opener through the field's own submit
// event or when the popup closes.
void ZylRewardLayouts::MexcIdInputPopup(ZylRewardMexcIdInputPopupView& view) {
    view.inputField = TextField(Under(view), "MexcId");
    view.pasteButton = Button(Under(view), "PasteButton");
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void ZylRewardLayouts::MexcTutorialPopup(ZylRewardMexcTutorialPopupView& view) {
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

void ZylRewardLayouts::TokensVIPFAQPopup(TokensVIPFAQPopupView& view) {
    auto* levels = Child(Under(view), "Levels");
    // The order of the names matters, since ShowVipTokenLevels pairs texts and amounts by index:
    // Level0 gets "0", Level1 the gold amount, Level2 the platinum amount and Level3 "-".
    for (const char* name : {"Level0", "Level1", "Level2", "Level3"})
        view.levelsZYL.emplace_back(LocalizedLabel(Under(levels), name));
    view.closeButtons = {Button(Under(view), "CloseButton")};
}

Engine::GameObject* ZylRewardLayouts::RewardCard(Engine::Transform* parent) {
    auto* object = Child(parent, "WalletRewardCard");
    auto* card = object->AddComponent<WalletRewardCardView>();
    auto* background = Child(Under(object), "Background");
    auto* backgroundDrawer = background->AddComponent<::Core::UI::Drawers::SpriteDrawer>();
    // The image sits on the same object as the drawer and is the only one in its list.
    backgroundDrawer->images = {background->AddComponent<Engine::Image>()};
    card->_backgroundDrawer = backgroundDrawer;
    card->_icon = ChildWith<Engine::Image>(Under(object), "Icon");
    auto* title = LocalizedLabel(Under(object), "Title");
    card->_title = title;
    card->_description = LocalizedLabel(Under(object), "Description");
    card->claimStateObjects = {Child(Under(object), "ClaimState")};
    card->expiredStateObjects = {Child(Under(object), "ExpiredState")};
    card->inProgressStateObjects = {Child(Under(object), "InProgressState")};
    card->successStateObjects = {Child(Under(object), "SuccessState")};
    auto* expires = Child(Under(object), "ExpiresText");
    auto* expired = Child(Under(object), "ExpiredText");
    card->expiresTextObjects = {expires};
    card->expiredTextObjects = {expired};
    // There is a date label under each of the two texts, so both must be in the list for the date
    // to be filled in whichever text is shown.
    card->_expireDate = {LocalizedLabel(Under(expires), "Date"), LocalizedLabel(Under(expired), "Date")};
    card->_rewardsView = ChildWith<Items::View::RewardsView>(Under(object), "Rewards");
    // The button is a child of the claim state object and so shows and hides with it.
    // claimStateObjects must be filled before this line, as front() of an empty vector is
    // undefined.
    card->claimButton = Button(Under(card->claimStateObjects.front().Get()), "ClaimButton");
    // The colour changer goes on the title's own object, so the title label has to exist by now.
    auto* titleColor = title->GetGameObject()->AddComponent<Utils::ValueChangers::TextColorChanger>();
    titleColor->OnValidate();
    card->_colorChangers = {titleColor};
    return object;
}

Engine::GameObject* ZylRewardLayouts::RewardRow(Engine::Transform* parent) {
    auto* object = Child(parent, "RewardTransaction");
    auto* row = object->AddComponent<RewardTransactionView>();
    row->nameTexts = {LocalizedLabel(Under(object), "Name")};
    auto* zyl = Child(Under(object), "ZylReward");
    row->zylRewardObjects = {zyl};
    // The amount label is a child of the reward object, so hiding that object hides the amount
    // too; the blood reward below is built the same way.
    row->zylAmountTexts = {LocalizedLabel(Under(zyl), "Amount")};
    auto* blood = Child(Under(object), "BloodReward");
    row->bloodRewardObjects = {blood};
    row->bloodRewardTexts = {ChildWith<Engine::Text>(Under(blood), "Amount")};
    row->dateTexts = {ChildWith<Engine::Text>(Under(object), "Date")};
    auto* expiry = Child(Under(object), "Expiry");
    row->expireObjects = {expiry};
    row->localizationParams = {LocalizedLabel(Under(expiry), "Date")};
    using State = Services::Wallets::ZylTransactionState;
    // Makes one visual per state, each with a child object named after that state. ReadyToClaim
    // has to stay first, because the claim button below is placed through the first visual.
    for (const auto& [state, name] :
         {std::pair{State::ReadyToClaim, "ReadyToClaim"}, std::pair{State::InProgress, "InProgress"},
          std::pair{State::Success, "Success"}, std::pair{State::Expired, "Expired"}}) {
        ::Core::UI::Drawers::UIContentStateVisual<State> visual;
        visual._states = state;
        visual._stateObjects = {Child(Under(object), name)};
        row->stateVisuals.push_back(std::move(visual));
    }
    // front() is the ReadyToClaim visual here. With another state first, the claim button would
    // end up under that state's object.
    row->claimButton = Button(Under(row->stateVisuals.front()._stateObjects.front().Get()), "ClaimButton");
    return object;
}

}  // namespace Gameplay::Wallet::UI
