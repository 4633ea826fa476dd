#pragma once

#include <memory>

#include "Engine/Component.h"
#include "Engine/Event.h"
#include "Engine/Ref.h"
#include "Engine/Sprite.h"
#include "Engine/UI/Image.h"
#include "Gameplay/Mail/IMailService.h"

namespace Gameplay::Mail::UI {

// The mark on the lobby's mail button: the alarm sprite while any mail is unread, else the main sprite.
// Main thread.
class MailAlarmMark : public Engine::Component {
public:
    // Editor data.
    Engine::Ref<Engine::Image> iconImage;
    std::shared_ptr<Engine::Sprite> spriteMain;
    std::shared_ptr<Engine::Sprite> spriteAlarm;

    // The mailbox whose Inbox counter it shows; observed at once when enabled.
    void Init(std::shared_ptr<IMailService> mailService);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void StartObserving();
    void StopObserving();
    void Apply(std::int32_t unread);

    std::shared_ptr<IMailService> _mailService;
    std::shared_ptr<UnreadCounter> _unreadCount;
    Engine::Subscription _unreadChanged;
};

}  // namespace Gameplay::Mail::UI
