#pragma once

#include <string>

#include "Core/UserPrefs/UserPrefs.h"

namespace Gameplay::Saving {

// Where the local save's text is kept. Main thread.
class ISaveStore {
public:
    virtual ~ISaveStore() = default;
    // The stored text; empty when there is none.
    virtual std::string Read() = 0;
    // Replaces the stored text at once; a failure throws and leaves the last text written.
    virtual void Write(const std::string& text) = 0;
    // Keeps a text that cannot be read under another key and empties the save's own, so that play can
    // start afresh without losing it.
    virtual void SetAside(const std::string& text) = 0;
};

// The preferences store: the save under "_saveUserPref", a text set aside under
// "_saveUserPref_unreadable".
class PlayerPrefsSaveStore final : public ISaveStore {
public:
    static constexpr const char* UnreadableSaveKey = "_saveUserPref_unreadable";

    PlayerPrefsSaveStore();

    std::string Read() override { return _saveUserPref.Value(); }
    void Write(const std::string& text) override { _saveUserPref.SetValue(text); }
    void SetAside(const std::string& text) override;

private:
    Core::UserPrefs::UserPrefString _saveUserPref;
};

}  // namespace Gameplay::Saving
