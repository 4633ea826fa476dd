#pragma once

#include <memory>
#include <vector>

#include "Gameplay/Mail/IMailService.h"

namespace Gameplay::Mail::UI {

// Both comparers take a missing message as smaller than any message and a message as equal to itself;
// Compare gives a negative number, 0 or a positive number.
class MailMessageDateComparer {
public:
    // Newer mail first.
    int Compare(const MailMessagePtr& x, const MailMessagePtr& y) const;
};

class MailMessageUnreadComparer {
public:
    // Unread mail first.
    int Compare(const MailMessagePtr& x, const MailMessagePtr& y) const;
};

// Sorts a list of mail in place.
class IMailMessageSorter {
public:
    virtual ~IMailMessageSorter() = default;
    virtual void Sort(std::vector<MailMessagePtr>& messages) const = 0;
};

// Newest first; the order of mail created at the same time is not fixed.
class DateMessageSorter final : public IMailMessageSorter {
public:
    void Sort(std::vector<MailMessagePtr>& messages) const override;

private:
    MailMessageDateComparer _dateComparer;
};

// Unread mail before read mail, each group newest first.
class UnreadMessageSorter final : public IMailMessageSorter {
public:
    void Sort(std::vector<MailMessagePtr>& messages) const override;

private:
    MailMessageDateComparer _dateComparer;
    MailMessageUnreadComparer _unreadComparer;
};

}  // namespace Gameplay::Mail::UI
