/*
 * Fills a plain-text send intent and hands it to the system chooser; exceptions end in the error
 * log, so the caller gets no sign of success or failure.
 */
#include "Utils/NativeUtils.h"

#include <exception>

#include "Engine/Debug.h"
#include "Engine/NativeShare.h"

namespace Utils {

void NativeUtils::Share(const std::string& header, const std::string& text) {
    try {
        Engine::ShareIntent intent;
        intent.action = std::string(Engine::ShareIntent::ActionSend);
        intent.type = "text/plain";
        intent.extraText = text;
        Engine::NativeShare::StartChooser(intent, header);
    } catch (const std::exception& exception) {
        Engine::Debug::LogError(std::string("NativeUtils share catch exception: ") + exception.what());
    } catch (...) {
        // Reached by thrown values not derived from std::exception, which have no message to log.
        Engine::Debug::LogError("NativeUtils share catch exception: unknown exception");
    }
}

}  // namespace Utils
