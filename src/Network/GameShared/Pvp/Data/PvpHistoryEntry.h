/*
 * Holds the two sides of a finished fight behind getters and setters, and maps the private fields
 * to numbered wire keys. The setters store what they are given without checks, and no setter
 * touches another field. The layout after the class reads the fields directly through the friend
 * declaration, not through the getters.
 */
#pragma once
// One finished fight. The loser's fields are spelt "Looser" on the wire side too.

#include <cstdint>
#include <string>
#include <utility>

#include "Network/GameShared/Wire/WireRecord.h"

namespace GameShared::Pvp::Data {

class PvpHistoryEntry {
public:
    std::int64_t WinnerRivuruvId() const { return _winnerRivuruvId; }
    void SetWinnerRivuruvId(std::int64_t v) { _winnerRivuruvId = v; }
    bool WinnerBot() const { return _winnerBot; }
    void SetWinnerBot(bool v) { _winnerBot = v; }
    // Handed out by reference: a caller that needs the text after the entry is gone or the name is
    // set again must copy it.
    const std::string& WinnerName() const { return _winnerName; }
    // Taken by value and moved in, so a temporary string costs no copy.
    void SetWinnerName(std::string v) { _winnerName = std::move(v); }
    const std::string& WinnerAvatar() const { return _winnerAvatar; }
    void SetWinnerAvatar(std::string v) { _winnerAvatar = std::move(v); }
    std::int64_t LooserRivuruvId() const { return _looserRivuruvId; }
    void SetLooserRivuruvId(std::int64_t v) { _looserRivuruvId = v; }
    bool LooserBot() const { return _looserBot; }
    void SetLooserBot(bool v) { _looserBot = v; }
    const std::string& LooserName() const { return _looserName; }
    void SetLooserName(std::string v) { _looserName = std::move(v); }
    const std::string& LooserAvatar() const { return _looserAvatar; }
    void SetLooserAvatar(std::string v) { _looserAvatar = std::move(v); }
    // When the fight ended.
    DateTime Time() const { return _time; }
    void SetTime(DateTime v) { _time = v; }

private:
    // The key layout names the private fields.
    friend constexpr auto WireLayoutOf(::Wire::TypeTag<PvpHistoryEntry>);

    std::int64_t _winnerRivuruvId{};
    bool _winnerBot{};
    Wire::Text _winnerName;
    Wire::Text _winnerAvatar;
    std::int64_t _looserRivuruvId{};
    bool _looserBot{};
    Wire::Text _looserName;
    Wire::Text _looserAvatar;
    DateTime _time{};
};
// The friend function belongs to this namespace, so the layout has to stay inside it to reach the
// private fields. A field left out of this list is not part of the layout.
WIRE_RECORD(PvpHistoryEntry, (0, _winnerRivuruvId), (1, _winnerBot), (2, _winnerName), (3, _winnerAvatar),
            (4, _looserRivuruvId), (5, _looserBot), (6, _looserName), (7, _looserAvatar), (8, _time));

}  // namespace GameShared::Pvp::Data
