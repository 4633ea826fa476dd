/*
 * Orders mail with three-way comparers, whose results the sorters turn into the strict less-than
 * that std::sort requires. Both comparers let ByPresence settle identical and null pointers first,
 * so the code after it can dereference both messages.
 */
#include "Gameplay/Mail/UI/MailSorters.h"

#include <algorithm>

namespace Gameplay::Mail::UI {

namespace {

// The shared start of both comparers: 0, -1 or 1 when the pair is decided by presence alone.
bool ByPresence(const MailMessagePtr& x, const MailMessagePtr& y, int& result) {
    if (x == y) {
        result = 0;
        return true;
    }
    if (!x || !y) {
        result = x ? 1 : -1;
        return true;
    }
    return false;
}

}  // namespace

int MailMessageDateComparer::Compare(const MailMessagePtr& x, const MailMessagePtr& y) const {
    int result = 0;
    if (ByPresence(x, y, result)) return result;
    // The sides are swapped to put newer mail first: x created at 20 and y at 10 give a = 10, b =
    // 20 and the result -1.
    const auto a = y->CreatedAt();
    const auto b = x->CreatedAt();
    return a < b ? -1 : (b < a ? 1 : 0);
}

int MailMessageUnreadComparer::Compare(const MailMessagePtr& x, const MailMessagePtr& y) const {
    int result = 0;
    if (ByPresence(x, y, result)) return result;
    // False counts as 0 and true as 1, so unread x against read y gives 0 - 1 = -1.
    return static_cast<int>(x->IsRead.Value()) - static_cast<int>(y->IsRead.Value());
}

void DateMessageSorter::Sort(std::vector<MailMessagePtr>& messages) const {
    std::sort(messages.begin(), messages.end(), [this](const MailMessagePtr& x, const MailMessagePtr& y) {
        return _dateComparer.Compare(x, y) < 0;
    });
}

void UnreadMessageSorter::Sort(std::vector<MailMessagePtr>& messages) const {
    std::sort(messages.begin(), messages.end(), [this](const MailMessagePtr& x, const MailMessagePtr& y) {
        const int unread = _unreadComparer.Compare(x, y);
        return unread != 0 ? unread < 0 : _dateComparer.Compare(x, y) < 0;
    });
}

}  // namespace Gameplay::Mail::UI
