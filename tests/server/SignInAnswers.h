#pragma once

// What a sign-in of the client needs of the double beyond its built-in routes: a configuration root that
// the client can read (the player's start values set) and an answer to each call that the loading after
// the sign-in makes (the wallet's NFTs, the VIP status, the linked login methods, the internal id, the
// device settings).

#include <cstdint>
#include <vector>

namespace TestServer {

class LoopbackServer;

// A configuration root with the start health 77 of 120 and an asset configuration without bundles.
std::vector<std::uint8_t> SignInConfigRoot();
// Answers the calls of the loading after the sign-in (the internal id is "internal-loopback").
void AnswerSignInCalls(LoopbackServer& server);

}  // namespace TestServer
