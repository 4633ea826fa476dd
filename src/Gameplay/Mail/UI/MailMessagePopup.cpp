/*
 * Draws a single mail, either as a list row or inside the message popup, and keeps it current
 * while it is shown. MailMessageDrawer turns the mail's format and parameters into text and
 * follows its read flag. Its button clicks go to callbacks set by the owner. The popup view reuses
 * that drawer for the text and adds the reward part, which follows the mail's RewardTaken value.
 * Drawing sets the starting state and the subscriptions carry later changes, so the two have to
 * agree on which mails have a reward.
 */
#include "Gameplay/Mail/UI/MailMessagePopup.h"

#include <utility>

#include "Core/App.h"
#include "Core/Data/GlobalConfig/GlobalConfig.h"
#include "Engine/UI/Localize.h"
#include "Gameplay/Mail/MailModuleConfig.h"

namespace Gameplay::Mail::UI {

namespace {

void SetAll(const std::vector<Engine::Ref<Engine::GameObject>>& objects, bool active) {
    // References whose object is gone are skipped, as they are throughout the drawers here.
    for (const auto& object : objects)
        if (auto* live = object.Get()) live->SetActive(active);
}

}  // namespace

// ---- MailMessageDrawer ----

void MailMessageDrawer::Init(Callback onOpen, Callback onDelete) {
    // The callbacks are looked up at click time, so Init may be called before or after Bind and
    // may replace them while the buttons are hooked.
    _onOpenButtonClicked = std::move(onOpen);
    _onDeleteButtonClicked = std::move(onDelete);
}

void MailMessageDrawer::OnReadChanged(bool isRead) {
    SetAll(unreadStateObjects, !isRead);
    SetAll(readStateObjects, isRead);
}

// Keeps one argument for each parameter, in the same order. For example, the string "Ann", the int
// 3 and a null entry give "Ann", 3 and an empty text.
std::vector<Engine::FormatArg> MailMessageDrawer::GetParameters(
    const Wire::List<std::shared_ptr<GameShared::Mail::Data::TextParameter>>& parameters) {
    std::vector<Engine::FormatArg> arguments;
    for (const auto& parameter : parameters) {
        // dynamic_cast gives null for a null parameter as well, so such an entry falls through to
        // the empty argument. Leaving it out would shift the later arguments to lower placeholder
        // numbers.
        if (auto* text = dynamic_cast<const GameShared::Mail::Data::StringTextParameter*>(parameter.get()))
            arguments.push_back(Engine::FormatArg::Owned(text->Value.Str()));
        else if (auto* number =
                     dynamic_cast<const GameShared::Mail::Data::IntTextParameter*>(parameter.get()))
            arguments.push_back(Engine::MakeFormatArg(number->Value));
        else
            arguments.push_back(Engine::FormatArg::Owned(std::string()));
    }
    return arguments;
}

std::string MailMessageDrawer::GetTranslationText(
    const std::string& format,
    const Wire::List<std::shared_ptr<GameShared::Mail::Data::TextParameter>>& parameters) {
    // A term without a translation is used as the format itself. "Won {0} coins" with the int 5
    // then becomes "Won 5 coins".
    const std::string translated = Engine::Localize::Translate(format).value_or(format);
    const auto arguments = GetParameters(parameters);
    return Engine::FormatList(translated, arguments.data(), arguments.size());
}

void MailMessageDrawer::Draw(const std::shared_ptr<::Gameplay::Mail::MailMessage>& message) {
    if (!message) return;
    OnReadChanged(message->IsRead.Value());
    const auto title = GetTranslationText(message->Title().Format.Str(), message->Title().Parameters);
    const auto body = GetTranslationText(message->Body().Format.Str(), message->Body().Parameters);
    for (const auto& text : titles)
        if (auto* live = text.Get()) live->SetText(title);
    for (const auto& text : bodies)
        if (auto* live = text.Get()) live->SetText(body);
    // The global configuration, the mail's configuration in it and the category may each be
    // absent. The icon is then bound to null, and the texts are drawn all the same.
    auto global = Core::App::GlobalConfig();
    const auto config = global ? global->GetConfigOfType<MailModuleConfig>() : nullptr;
    const auto category = config ? config->FindCategory(message->Category()) : nullptr;
    for (const auto& drawer : categoryIconDrawers)
        if (auto* live = drawer.Get()) live->Bind(category ? category->Icon : nullptr);
    if (auto* text = debugText.Get()) text->GetGameObject()->SetActive(false);
}

void MailMessageDrawer::Subscribe(const std::shared_ptr<::Gameplay::Mail::MailMessage>& message) {
    // The buttons are hooked even for a null mail; Clicked then finds no target and does nothing.
    // Unsubscribe has to remove these same two members from the same button lists.
    for (const auto& button : openButtons)
        if (auto* live = button.Get()) live->OnClick().AddListener(_open);
    for (const auto& button : deleteButtons)
        if (auto* live = button.Get()) live->OnClick().AddListener(_delete);
    if (message)
        _readChanged =
            message->IsRead.OnValueChanged.Subscribe([this](const bool& isRead) { OnReadChanged(isRead); });
}

void MailMessageDrawer::Unsubscribe(const std::shared_ptr<::Gameplay::Mail::MailMessage>&) {
    for (const auto& button : openButtons)
        if (auto* live = button.Get()) live->OnClick().RemoveListener(_open);
    for (const auto& button : deleteButtons)
        if (auto* live = button.Get()) live->OnClick().RemoveListener(_delete);
    _readChanged.Unsubscribe();
}

void MailMessageDrawer::Clicked(const Callback& callback) {
    // A copy: the callback may bind this drawer to another mail.
    const auto message = Target();
    // Copied as well, because callback refers to a member that Init may replace while it is
    // running.
    const auto run = callback;
    if (run && message) run(message);
}

// ---- MailMessagePopupView ----

void MailMessagePopupView::SetRewardVisibility(bool buttonVisible, bool groupVisible) {
    if (auto* button = getRewardButton.Get()) button->GetGameObject()->SetActive(buttonVisible);
    if (auto* group = rewardsGroup.Get()) group->SetActive(groupVisible);
}

void MailMessagePopupView::Draw(const std::shared_ptr<MailMessagePopupViewModel>& model) {
    if (!model) return;
    const auto& message = model->MailMessage();
    if (auto* drawer = mailMessageDrawer.Get()) {
        // The drawer stores this callback, so it holds the model weakly: a click after the model
        // is gone does nothing, and the drawer does not keep the model alive.
        std::weak_ptr<MailMessagePopupViewModel> weak = model;
        drawer->Init(nullptr, [weak](const auto&) {
            if (auto live = weak.lock()) live->ProcessClickDeleteMessageButton();
        });
        drawer->Bind(message);
    }
    // A mail without a reward object never shows the group. Its button is shown only for the token
    // reward, which opens a page instead of being taken.
    if (!message->Reward()) {
        SetRewardVisibility(message->IsZylReward(), false);
        return;
    }
    if (auto* view = rewardsView.Get()) view->ShowRewards(*message->Reward());
    OnRewardTakenChanged(message->RewardTaken.Value());
}

void MailMessagePopupView::OnRewardTakenChanged(bool taken) {
    // Button and group go together here: an untaken reward shows both, a taken one hides both.
    SetRewardVisibility(!taken, !taken);
}

void MailMessagePopupView::Subscribe(const std::shared_ptr<MailMessagePopupViewModel>& model) {
    BasePopupView::Subscribe(model);
    if (!model) return;
    std::weak_ptr<MailMessagePopupViewModel> weak = model;
    SubscribeButton(getRewardButton.Get(), [weak] {
        if (auto live = weak.lock()) live->ProcessClickGetRewardButton();
    });
    // The same condition as in Draw. For a mail without a reward object, a change of RewardTaken
    // would otherwise overwrite the visibility set there and could show an empty group or hide the
    // token reward's button.
    if (model->MailMessage()->Reward())
        _rewardTaken = model->MailMessage()->RewardTaken.OnValueChanged.Subscribe(
            [this](const bool& taken) { OnRewardTakenChanged(taken); });
}

void MailMessagePopupView::Unsubscribe(const std::shared_ptr<MailMessagePopupViewModel>& model) {
    _rewardTaken.Unsubscribe();
    BasePopupView::Unsubscribe(model);
}

}  // namespace Gameplay::Mail::UI
