#include "Utils/AccountUtils.h"

#include "Utils/Detail/Text.h"

namespace Utils {

bool AccountUtils::IsAccountTemporary(std::string_view accountId)
{
    return accountId.empty() || accountId.starts_with("tmp_");
}

std::string AccountUtils::ToCorrectProgressId(std::string_view progressId)
{
    return Detail::RemoveAll(progressId, "bot_");
}

} // namespace Utils
