#include "Core/Data/GlobalConfig/GlobalConfig.h"

namespace Core::Data::GlobalConfig {

GlobalConfig::GlobalConfig() {
    _fakeDialogsViewOptionsClientConfig.BlockSkipAnimationTime = 0.5f;
    _fakeDialogsViewOptionsClientConfig.CharsPerSecond = 45.0f;
    _fakeDialogsViewOptionsClientConfig.PauseAfterPunctuation = 0.15f;
    _fakeDialogsViewOptionsClientConfig.AnswersDelayBeforeShow = 0.5f;
    _fakeDialogsViewOptionsClientConfig.AnswersFadeInDuration = 0.5f;
}

}  // namespace Core::Data::GlobalConfig
