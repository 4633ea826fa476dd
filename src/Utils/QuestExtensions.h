#pragma once

// Visibility tests of location quests. They read IsVisible(), MissionCategory() and MandatoryCategory() of
// any quest type (the quest interface of the dialogs and quests subsystem), whose category enumerations
// have the members Quest (missions are not quests) and Main / Secondary.

#include <concepts>
#include <stdexcept>
#include <type_traits>

namespace Utils::Extensions {

template <class Q>
concept LocationQuestLike = requires(const Q& q) {
    { q.IsVisible() } -> std::convertible_to<bool>;
    std::remove_cvref_t<decltype(q.MissionCategory())>::Quest;
    std::remove_cvref_t<decltype(q.MandatoryCategory())>::Main;
    std::remove_cvref_t<decltype(q.MandatoryCategory())>::Secondary;
};

class QuestExtensions {
public:
    template <LocationQuestLike Q>
    static bool IsVisibleQuest(const Q& locationQuest) {
        using Mission = std::remove_cvref_t<decltype(locationQuest.MissionCategory())>;
        return locationQuest.IsVisible() && locationQuest.MissionCategory() == Mission::Quest;
    }

    template <LocationQuestLike Q>
    static bool IsVisibleMainQuest(const Q& locationQuest) {
        using Mandatory = std::remove_cvref_t<decltype(locationQuest.MandatoryCategory())>;
        return IsVisibleQuest(locationQuest) && locationQuest.MandatoryCategory() == Mandatory::Main;
    }

    template <LocationQuestLike Q>
    static bool IsVisibleSideQuest(const Q& locationQuest) {
        using Mandatory = std::remove_cvref_t<decltype(locationQuest.MandatoryCategory())>;
        return IsVisibleQuest(locationQuest) && locationQuest.MandatoryCategory() == Mandatory::Secondary;
    }

    // Through a pointer or shared pointer: std::invalid_argument for a missing quest.
    template <class P>
    requires requires(const P& p) {
        { *p } -> LocationQuestLike;
    }
    static bool IsVisibleQuest(const P& locationQuest) { return IsVisibleQuest(Deref(locationQuest)); }
    template <class P>
    requires requires(const P& p) {
        { *p } -> LocationQuestLike;
    }
    static bool IsVisibleMainQuest(const P& locationQuest) {
        return IsVisibleMainQuest(Deref(locationQuest));
    }
    template <class P>
    requires requires(const P& p) {
        { *p } -> LocationQuestLike;
    }
    static bool IsVisibleSideQuest(const P& locationQuest) {
        return IsVisibleSideQuest(Deref(locationQuest));
    }

private:
    template <class P>
    static const auto& Deref(const P& p) {
        if (p == nullptr) throw std::invalid_argument("QuestExtensions: the location quest is missing");
        return *p;
    }
};

}  // namespace Utils::Extensions
