#pragma once

// A mail as the list and the message popup draw it, and the message popup "MailMessagePopupView". Main
// thread.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/UI/Drawers/SpriteDrawer.h"
#include "Core/UI/Drawers/UIDrawer.h"
#include "Core/UI/ViewModel/BaseView.h"
#include "Engine/ActionEvent.h"
#include "Engine/Event.h"
#include "Engine/Format.h"
#include "Engine/GameObject.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Text.h"
#include "Gameplay/Items/View/RewardsView.h"
#include "Gameplay/Mail/MailMessage.h"
#include "Gameplay/Mail/UI/MailMessagePopupViewModel.h"

namespace Gameplay::Mail::UI {

// One mail: its read and unread looks, translated title and body, the icon of its category and the open
// and delete buttons.
class MailMessageDrawer : public Core::UI::Drawers::UIDrawer<::Gameplay::Mail::MailMessage> {
public:
    using Callback = std::function<void(const std::shared_ptr<::Gameplay::Mail::MailMessage>&)>;

    // Editor data.
    std::vector<Engine::Ref<Engine::GameObject>> unreadStateObjects;
    std::vector<Engine::Ref<Engine::GameObject>> readStateObjects;
    std::vector<Engine::Ref<Engine::Text>> titles;
    std::vector<Engine::Ref<Engine::Text>> bodies;
    std::vector<Engine::Ref<Core::UI::Drawers::SpriteDrawer>> categoryIconDrawers;
    std::vector<Engine::Ref<Engine::Button>> openButtons;
    std::vector<Engine::Ref<Engine::Button>> deleteButtons;
    Engine::Ref<Engine::Text> debugText;

    // An empty callback makes its buttons do nothing.
    void Init(Callback onOpen, Callback onDelete);
    void OnReadChanged(bool isRead);

    // The translation of format (the term itself when it has none), filled composite-style with the
    // parameters.
    static std::string GetTranslationText(
        const std::string& format,
        const Wire::List<std::shared_ptr<GameShared::Mail::Data::TextParameter>>& parameters);
    // A string parameter gives its text, an int its value, anything else an empty argument.
    static std::vector<Engine::FormatArg> GetParameters(
        const Wire::List<std::shared_ptr<GameShared::Mail::Data::TextParameter>>& parameters);

protected:
    void Draw(const std::shared_ptr<::Gameplay::Mail::MailMessage>& message) override;
    void Subscribe(const std::shared_ptr<::Gameplay::Mail::MailMessage>& message) override;
    void Unsubscribe(const std::shared_ptr<::Gameplay::Mail::MailMessage>& message) override;

private:
    void Clicked(const Callback& callback);

    Callback _onOpenButtonClicked;
    Callback _onDeleteButtonClicked;
    Engine::Action<> _open{[this] { Clicked(_onOpenButtonClicked); }};
    Engine::Action<> _delete{[this] { Clicked(_onDeleteButtonClicked); }};
    Engine::Subscription _readChanged;
};

class MailMessagePopupView final
    : public Core::UI::ViewModel::BasePopupView<MailMessagePopupView, MailMessagePopupViewModel> {
public:
    // Editor data.
    Engine::Ref<MailMessageDrawer> mailMessageDrawer;
    Engine::Ref<Engine::Button> getRewardButton;
    Engine::Ref<Engine::GameObject> rewardsGroup;
    Engine::Ref<Items::View::RewardsView> rewardsView;

    void SetRewardVisibility(bool buttonVisible, bool groupVisible);

protected:
    void Draw(const std::shared_ptr<MailMessagePopupViewModel>& model) override;
    void Subscribe(const std::shared_ptr<MailMessagePopupViewModel>& model) override;
    void Unsubscribe(const std::shared_ptr<MailMessagePopupViewModel>& model) override;

private:
    void OnRewardTakenChanged(bool taken);

    Engine::Subscription _rewardTaken;
};

}  // namespace Gameplay::Mail::UI
