#pragma once
// Start-up serializer set-up. The codec's settings (identifiers as 16-byte bin, every record by its
// key layout) are fixed when the program is built, so every read and write already uses them;
// Initialize only records that the set-up ran, once.

namespace GameShared {

class MessagePackInitializer {
public:
    static void Initialize();
    static bool IsInitialized();

private:
    static inline bool serializerRegistered = false;
};

}  // namespace GameShared
