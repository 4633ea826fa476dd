/*
 * Switches the icon between its two sprites by the mailbox's Inbox counter, which it observes only
 * while the component is enabled and has been given a service.
 */
#include "Gameplay/Mail/UI/MailAlarmMark.h"

#include <utility>

#include "Engine/GameObject.h"

namespace Gameplay::Mail::UI {

void MailAlarmMark::Init(std::shared_ptr<IMailService> mailService) {
    _mailService = std::move(mailService);
    if (GetGameObject()->ActiveInHierarchy())
        StartObserving();
    else
        StopObserving();
}

void MailAlarmMark::OnEnable() {
    StartObserving();
}

void MailAlarmMark::OnDisable() {
    StopObserving();
}

void MailAlarmMark::OnDestroy() {
    StopObserving();
}

void MailAlarmMark::StartObserving() {
    // Init and OnEnable both lead here, so an earlier observation is dropped first. Without a
    // service the mark then observes nothing and its sprite stays as it was.
    StopObserving();
    if (!_mailService) return;
    _unreadCount = _mailService->GetOrCreateUnreadCountByCategory(MailCategoryType::Inbox);
    Apply(_unreadCount->Value());
    _unreadChanged =
        _unreadCount->OnValueChanged.Subscribe([this](const std::int32_t& count) { Apply(count); });
}

void MailAlarmMark::StopObserving() {
    _unreadChanged.Unsubscribe();
    _unreadCount.reset();
}

void MailAlarmMark::Apply(std::int32_t unread) {
    if (auto* image = iconImage.Get()) image->SetSprite(unread > 0 ? spriteAlarm : spriteMain);
}

}  // namespace Gameplay::Mail::UI
