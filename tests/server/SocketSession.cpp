// The game socket of the double: pings, authorisation, scripted calls and the answer faults; and the
// plain echo socket that benchmarks compare against.

#include <lz4.h>

#include <stdexcept>

#include "Network/GameShared/Frames.h"
#include "server/LoopbackServerImpl.h"

namespace TestServer {
namespace {

// Highest byte first, as MessagePack stores numbers: 0x01020304 goes out as 01 02 03 04.
void PutBigEndian32(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A bin or ext length: `code8` then one byte, `code8` + 1 then two, or `code8` + 2 then four.
void PutLength(Bytes& out, std::size_t size, std::uint8_t code8) {
    // The smallest form that fits is used. With code8 0xc4, a size of 300 is written as c5 01 2c.
    if (size <= 0xff) {
        out.push_back(code8);
        out.push_back(static_cast<std::uint8_t>(size));
    } else if (size <= 0xffff) {
        out.push_back(static_cast<std::uint8_t>(code8 + 1));
        out.push_back(static_cast<std::uint8_t>(size >> 8));
        out.push_back(static_cast<std::uint8_t>(size));
    } else {
        out.push_back(static_cast<std::uint8_t>(code8 + 2));
        PutBigEndian32(out, static_cast<std::uint32_t>(size));
    }
}

void PutArrayHeader(Bytes& out, std::size_t count) {
    if (count < 16) {
        // MessagePack keeps a count below 16 in the low four bits of the code byte, so 3 gives
        // 0x93; larger counts need a separate code and two or four bytes.
        out.push_back(static_cast<std::uint8_t>(0x90 | count));
    } else if (count <= 0xffff) {
        out.push_back(0xdc);
        out.push_back(static_cast<std::uint8_t>(count >> 8));
        out.push_back(static_cast<std::uint8_t>(count));
    } else {
        out.push_back(0xdd);
        PutBigEndian32(out, static_cast<std::uint32_t>(count));
    }
}

// The chunked form: [ext 98 (n lengths as int 32), bin chunk 1, ..., bin chunk n].
Bytes EncodeChunks(const Bytes& plain, std::size_t chunkSize) {
    // With a size of 0 the loop below would never move on.
    if (chunkSize == 0) throw std::invalid_argument("chunk size 0");
    std::vector<std::pair<std::size_t, std::size_t>> chunks;  // offset, length
    // The last chunk takes what is left: 10 bytes in chunks of 4 give (0, 4), (4, 4) and (8, 2).
    for (std::size_t at = 0; at < plain.size(); at += chunkSize)
        chunks.emplace_back(at, std::min(chunkSize, plain.size() - at));
    // An empty body still becomes one chunk of length 0, so the array has at least one length and
    // one bin.
    if (chunks.empty()) chunks.emplace_back(0, 0);
    Bytes out;
    // One element more than there are chunks, for the ext that carries their lengths.
    PutArrayHeader(out, chunks.size() + 1);
    // ext 8/16/32 (never a fixext size: the data is 5 bytes per chunk), type 98
    PutLength(out, chunks.size() * 5, 0xc7);
    out.push_back(98);
    for (const auto& chunk : chunks) {
        // 0xd2 marks an int 32. It is used even for small values, so each length takes exactly 5
        // bytes and the ext size written above is right: three chunks make 15.
        out.push_back(0xd2);
        PutBigEndian32(out, static_cast<std::uint32_t>(chunk.second));
    }
    for (const auto& [offset, length] : chunks) {
        // LZ4_compressBound is the largest size the result can have, so data that does not
        // compress still fits.
        std::vector<char> block(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(length))) + 1);
        const int written =
            LZ4_compress_default(reinterpret_cast<const char*>(plain.data() + offset), block.data(),
                                 static_cast<int>(length), static_cast<int>(block.size()));
        if (written <= 0) throw std::runtime_error("LZ4 compression failed");
        // The bin holds the compressed size, while the ext holds the plain one, which a reader
        // needs to size its output.
        PutLength(out, static_cast<std::size_t>(written), 0xc4);
        out.insert(out.end(), block.begin(), block.begin() + written);
    }
    return out;
}

}  // namespace

// Encodes a body that is already serialized; chunkSize matters for Lz4Chunks alone.
Bytes EncodeBody(const Bytes& plain, BodyForm form, std::size_t chunkSize) {
    switch (form) {
        case BodyForm::Plain:
            return plain;
        case BodyForm::Lz4Block: {
            Bytes out;
            Wire::Detail::AppendCompressed(out, plain);
            return out;
        }
        case BodyForm::Lz4Chunks:
            return EncodeChunks(plain, chunkSize);
    }
    // Reached for a value without a case above: the body goes out unchanged.
    return plain;
}

Bytes BuildAnswerFrame(std::int32_t callNumber, const Answer& answer, const Bytes* body) {
    using namespace GameShared;
    // The faults have an order: a garbage frame wins over an error, and an error over a garbage
    // body, so an answer with several of them set shows only the first.
    if (answer.GarbageFrame) return {0xc1, 0xc1, 0xc1, 0xc1};
    if (answer.ErrorCode) {
        const RpcException error = answer.ErrorMessage ? RpcException(*answer.ErrorCode, *answer.ErrorMessage)
                                                       : RpcException(*answer.ErrorCode);
        return Frames::WriteErrorAnswer(callNumber, error);
    }
    Bytes frame;
    // The response header with the call number comes first and the body follows directly, with no
    // length or separator between them.
    Wire::SerializeTo(frame, RpcResponse(callNumber));
    if (answer.GarbageBody) {
        frame.insert(frame.end(), {0xc1, 0xc1});  // 0xc1 is no MessagePack value
        return frame;
    }
    // 0x90 is an empty MessagePack array, a record without fields; it stands in when the answer
    // has no body.
    static const Bytes emptyRecord{0x90};
    const Bytes encoded = EncodeBody(body ? *body : emptyRecord, answer.Form, answer.ChunkSize);
    frame.insert(frame.end(), encoded.begin(), encoded.end());
    return frame;
}

// ---- one connection -----------------------------------------------------------------------------

SocketSession::SocketSession(TlsStream&& stream, LoopbackServer::Impl* server, bool echo, int link)
    : _ws(std::move(stream)), _server(server), _echo(echo), _link(link) {}

void SocketSession::Run(http::request<http::string_body> request) {
    // Ten seconds for the handshake, then no idle timeout and no keep-alive pings from Beast, so a
    // quiet link stays open and the pings counted are the client's own.
    _ws.set_option(
        websocket::stream_base::timeout{std::chrono::seconds(10), websocket::stream_base::none(), false});
    _ws.binary(true);
    // The handler holds a shared pointer to the session, as the other handlers here do; without it
    // the session could be destroyed while the operation is pending.
    _ws.async_accept(request, [self = shared_from_this()](beast::error_code ec) {
        if (ec) return;
        self->Open = true;
        self->DoRead();
    });
}

void SocketSession::DoRead() {
    _ws.async_read(_buffer, [self = shared_from_this()](beast::error_code ec, std::size_t bytes) {
        self->OnRead(ec, bytes);
    });
}

void SocketSession::OnRead(beast::error_code ec, std::size_t) {
    // A close by the peer arrives here as an error too. No further read is started, so the session
    // lives on only while something else still holds it.
    if (ec) {
        Open = false;
        Authorized = false;
        return;
    }
    const auto data = _buffer.cdata();
    const auto* begin = static_cast<const std::uint8_t*>(data.data());
    // Copied out because consume gives up the bytes that the view points to. The whole buffer has
    // to be emptied, or the next message would be appended behind this one.
    Bytes frame(begin, begin + data.size());
    _buffer.consume(_buffer.size());
    if (_echo)
        Send(std::move(frame));
    else
        _server->HandleFrame(shared_from_this(), std::move(frame));
    DoRead();
}

void SocketSession::Send(Bytes frame) {
    if (!Open) return;
    // Beast allows one write at a time on a stream. Only the frame that finds the queue empty
    // starts one; the others wait for DoWrite's handler to reach them, which also keeps their
    // order.
    _queue.push_back(std::move(frame));
    if (_queue.size() == 1) DoWrite();
}

void SocketSession::SendLater(Bytes frame, std::chrono::milliseconds delay) {
    // The timer is captured by its own handler, because destroying it would cancel the wait. Send
    // looks at Open when the time is up, so a frame for a link closed meanwhile is dropped.
    auto timer = std::make_shared<net::steady_timer>(_ws.get_executor(), delay);
    timer->async_wait(
        [self = shared_from_this(), timer, frame = std::move(frame)](beast::error_code ec) mutable {
            if (!ec) self->Send(std::move(frame));
        });
}

void SocketSession::DoWrite() {
    // The buffer only points into the front frame, so that frame may leave the queue no earlier
    // than in the handler.
    _ws.async_write(net::buffer(_queue.front()),
                    [self = shared_from_this()](beast::error_code ec, std::size_t) {
                        if (ec) {
                            self->_queue.clear();
                            return;
                        }
                        self->_queue.pop_front();
                        if (!self->_queue.empty()) self->DoWrite();
                    });
}

void SocketSession::Drop() {
    // Cleared first, so a frame sent afterwards is ignored. The socket is then closed without a
    // WebSocket close frame or a TLS shutdown, which the client sees as a lost connection.
    Open = false;
    Authorized = false;
    // Errors are collected and ignored, since the peer may have closed the socket already.
    beast::error_code ec;
    beast::get_lowest_layer(_ws).socket().shutdown(tcp::socket::shutdown_both, ec);
    beast::get_lowest_layer(_ws).socket().close(ec);
}

// ---- what a game-socket frame gets ------------------------------------------------------------

void LoopbackServer::Impl::HandleFrame(const std::shared_ptr<SocketSession>& session, Bytes frame) {
    using namespace GameShared;
    // A unique_lock, because the branches release it before they send or run a scripted handler.
    std::unique_lock lock(Mutex);
    // A stalled server swallows the frame: no answer, and no count of it either.
    if (Stalled) return;
    try {
        switch (Frames::ReadMessageId(frame)) {
            case MessageId::Ping: {
                // Counted before the decision to answer, so ignored pings are in both counts. With
                // PingsToIgnore at 2 the next two get nothing, and from the third on AnswerPings
                // decides.
                ++PingCount;
                ++session->Pings;
                bool answer = AnswerPings;
                if (PingsToIgnore > 0) {
                    --PingsToIgnore;
                    answer = false;
                }
                lock.unlock();
                if (answer) session->Send(frame);
                return;
            }
            case MessageId::Authorize: {
                const auto authorize = Wire::Deserialize<AuthorizeWebsocket>(frame);
                const bool accepted =
                    !RefuseToken && authorize.Cookie && ValidAccess.count(*authorize.Cookie) == 1;
                // Refused attempts are recorded as well, together with the number of pings that
                // came before on this link.
                Auths.push_back(
                    {authorize.Cookie, authorize.DeviceName, accepted, session->Link(), session->Pings});
                session->Authorized = accepted;
                if (accepted) {
                    const auto account = TokenAccounts.find(*authorize.Cookie);
                    // A valid token with no account of its own belongs to WalletAddress.
                    // AccountKey gives the key under which the progress is then looked up.
                    session->Account =
                        AccountKey(account != TokenAccounts.end() ? account->second : WalletAddress);
                }
                lock.unlock();
                session->Send(Wire::Serialize(WebsocketAuthorizeResult(accepted)));
                return;
            }
            case MessageId::RpcRequest: {
                // Receives the length of the request header; the bytes after it are the command's
                // own record, which RequestOf decodes later.
                std::size_t used = 0;
                const auto request = Wire::Deserialize<RpcRequest>(frame, &used);
                CallInfo call{request.CommandName, request.CallNumber, request.UseCompression,
                              Bytes(frame.begin() + static_cast<std::ptrdiff_t>(used), frame.end()),
                              session->Link()};
                // Logged before authorisation is checked, so calls on an unauthorised link appear
                // in the log too.
                CallLog.push_back(call);
                Answer answer;
                if (!session->Authorized) {
                    answer.ErrorCode = RpcErrorCode::NotAuthorized;
                } else if (auto handler = Handlers.find(request.CommandName); handler != Handlers.end()) {
                    // The handler is copied and run without the lock, so it may itself call server
                    // methods that take the mutex, and the table may change meanwhile.
                    CallHandler run = handler->second;
                    lock.unlock();
                    answer = run(call);
                } else if (auto builtIn = BuiltInCall(session->Account, call)) {
                    answer = std::move(*builtIn);
                    // Applies to built-in answers only; a scripted handler sets Delay in its own
                    // Answer.
                    if (auto late = BuiltInDelays.find(request.CommandName); late != BuiltInDelays.end())
                        answer.Delay = late->second;
                } else {
                    answer.ErrorCode = RpcErrorCode::UnhandledException;
                    answer.ErrorMessage = "loopback server has no handler for " + request.CommandName;
                }
                std::vector<std::pair<std::shared_ptr<SocketSession>, Bytes>> roomPushes;
                // Not true after a scripted handler, which ran unlocked; pushes to the room are
                // collected only on the other paths.
                if (lock.owns_lock()) {
                    roomPushes = TakeRoomPushesLocked();
                    lock.unlock();
                }
                // Decided before a frame is built, so neither a dropped link nor a withheld answer
                // lets a stray number, second body or push through.
                if (answer.DropLink) return session->Drop();
                if (answer.NoAnswer) return;
                std::vector<Bytes> frames;
                // The same answer goes out first under a number that is not the caller's, then
                // under the right one, so the client has to match by number and not by order.
                if (answer.StrayNumberFirst)
                    frames.push_back(BuildAnswerFrame(*answer.StrayNumberFirst, answer,
                                                      answer.Body ? &*answer.Body : nullptr));
                frames.push_back(
                    BuildAnswerFrame(call.CallNumber, answer, answer.Body ? &*answer.Body : nullptr));
                if (answer.SecondBody)
                    frames.push_back(BuildAnswerFrame(call.CallNumber, answer, &*answer.SecondBody));
                for (auto& push : answer.PushesAfter) frames.push_back(std::move(push));
                for (auto& out : frames) {
                    // Each frame of the answer gets the same delay, pushes included.
                    if (answer.Delay.count() > 0)
                        session->SendLater(std::move(out), answer.Delay);
                    else
                        session->Send(std::move(out));
                }
                // The room's pushes follow the answer, on the caller's link as on the others.
                for (auto& [to, push] : roomPushes) to->Send(std::move(push));
                return;
            }
            default:
                ++BadFrames;
                return;
        }
    } catch (const std::exception&) {
        // The exception may come after the lock was released, for instance from a scripted
        // handler, and BadFrames may be changed only under it. The client gets no answer in this
        // case.
        if (!lock.owns_lock()) lock.lock();
        ++BadFrames;
    }
}

}  // namespace TestServer
