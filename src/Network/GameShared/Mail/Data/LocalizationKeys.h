/*
 * Gives each server-written text a named key and records, in one table, how many values that text
 * needs. A key becomes the Format of a TextWithParameters, and its entry in Seats tells how many
 * Parameters belong beside it. Everything here is a compile-time constant, so there is no state to
 * set up and no order of calls.
 */
#pragma once
// Localization keys of the texts the server writes into mails and device notifications. Lair texts
// live under "lair/", all others under "server/".

#include <array>
#include <string_view>

namespace GameShared::Mail::Data {

struct LocalizationKeys {
    // The views point at string literals, which live as long as the program. TextWithParameters
    // takes a std::string, and a string_view does not convert to one implicitly, so write
    // std::string(TransferPushTitle).
    static constexpr std::string_view TransferPushTitle = "server/nft_transfer_push_title";
    static constexpr std::string_view TransferPushBody = "server/nft_transfer_push_body";
    static constexpr std::string_view IncomingUnionTitle = "server/union_income_push_title";
    static constexpr std::string_view IncomingUnionBody = "server/union_income_push_body";
    // Unlike the other titles, this one takes a parameter, so a title cannot be assumed to need
    // none.
    static constexpr std::string_view UnionBloodIncomeTitle = "server/union_blood_income_push_title";
    static constexpr std::string_view UnionBloodIncomeBody = "server/union_blood_income_push_body";
    static constexpr std::string_view UnionAcceptedTitle = "server/union_accepted_push_title";
    static constexpr std::string_view UnionAcceptedBody = "server/union_accepted_push_body";
    static constexpr std::string_view UnionDeclinedTitle = "server/union_declined_push_title";
    static constexpr std::string_view UnionDeclinedBody = "server/union_declined_push_body";
    static constexpr std::string_view UnionBrokenTitle = "server/union_broken_push_title";
    static constexpr std::string_view UnionBrokenBody = "server/union_broken_push_body";
    static constexpr std::string_view Level3CompletedTitle = "server/level_3_completed_push_title";
    static constexpr std::string_view Level3CompletedBody = "server/level_3_completed_push_body";
    static constexpr std::string_view ReferralJoinTitle = "server/referral_join_push_title";
    static constexpr std::string_view ReferralJoinBody = "server/referral_join_push_body";
    static constexpr std::string_view LairRewardTitle = "lair/lair_reward_mail_title";
    static constexpr std::string_view LairRewardBody = "lair/lair_reward_mail_body";
    static constexpr std::string_view ZylRepeatablePushTitle = "server/zyl_repeatable_push_title";
    static constexpr std::string_view ZylRepeatablePushBody = "server/zyl_repeatable_push_body";
    // The mail and push texts of this reward are not interchangeable: the push body takes one
    // parameter, the mail body none.
    static constexpr std::string_view ZylRepeatableMailTitle = "server/zyl_repeatable_mail_title";
    static constexpr std::string_view ZylRepeatableMailBody = "server/zyl_repeatable_mail_body";
    static constexpr std::string_view LairRaidTitle = "lair/lair_raid_mail_title";
    // The three raid bodies share LairRaidTitle, and each takes one parameter.
    static constexpr std::string_view LairRaidBody1 = "lair/lair_raid_mail_body_1";
    static constexpr std::string_view LairRaidBody2 = "lair/lair_raid_mail_body_2";
    static constexpr std::string_view LairRaidBody3 = "lair/lair_raid_mail_body_3";
    static constexpr std::string_view SiteShopBuyPushTitle = "server/site_shop_buy_push_title";
    static constexpr std::string_view SiteShopBuyPushBody = "server/site_shop_buy_push_body";
    // This title has no matching body key here, so code that pairs titles with bodies must allow
    // for it.
    static constexpr std::string_view RatingMailTitle = "server/rating_reward_title";
    static constexpr std::string_view PowerConversionMailTitle = "server/power_conversion_mail_title";
    static constexpr std::string_view PowerConversionMailBody = "server/power_conversion_mail_body";

    // How many parameters each text takes; the server fills exactly that many.
    struct Seat {
        std::string_view Key;
        int Count;
    };
    // Holds one entry for each key above, in the same order. A new key needs its own entry and a
    // larger size: with 31 kept, a 32nd entry does not compile, while a size of 32 with 31 entries
    // compiles and leaves a last entry with an empty Key and Count 0.
    static constexpr std::array<Seat, 31> Seats{{
        {TransferPushTitle, 0},       {TransferPushBody, 1},      {IncomingUnionTitle, 0},
        {IncomingUnionBody, 1},       {UnionBloodIncomeTitle, 1}, {UnionBloodIncomeBody, 1},
        {UnionAcceptedTitle, 0},      {UnionAcceptedBody, 1},     {UnionDeclinedTitle, 0},
        {UnionDeclinedBody, 1},       {UnionBrokenTitle, 0},      {UnionBrokenBody, 1},
        {Level3CompletedTitle, 0},    {Level3CompletedBody, 0},   {ReferralJoinTitle, 0},
        {ReferralJoinBody, 0},        {LairRewardTitle, 0},       {LairRewardBody, 0},
        {ZylRepeatablePushTitle, 0},  {ZylRepeatablePushBody, 1}, {ZylRepeatableMailTitle, 0},
        {ZylRepeatableMailBody, 0},   {LairRaidTitle, 0},         {LairRaidBody1, 1},
        {LairRaidBody2, 1},           {LairRaidBody3, 1},         {SiteShopBuyPushTitle, 0},
        {SiteShopBuyPushBody, 0},     {RatingMailTitle, 0},       {PowerConversionMailTitle, 0},
        {PowerConversionMailBody, 0},
    }};
};

}  // namespace GameShared::Mail::Data
