/*
 * MakeRich fills one record with fixed values, and SampleFrames writes it as a call, as answers
 * and as a chunked answer put together by hand with Chunked and Lz4Block. ReadEveryWay goes the
 * other way: it hands one byte block to a series of decoders and swallows only the two expected
 * exception families. The input need not be one of the sample frames, since a decoding error
 * counts as a normal result.
 */
#pragma once
// A record with every member kind, valid frames built from it, and one routine that runs every
// frame reader over a byte block. Shared by the mutation test and the frame-reader fuzz target.

#include <lz4.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Network/GameShared/EmptyRequest.h"
#include "Network/GameShared/Frames.h"

namespace WireSample {

struct Leaf {
    Wire::Text Name;
    float Weight{};
};
WIRE_RECORD(Leaf, (0, Name), (1, Weight));

// The virtual destructor makes the type polymorphic, so an Option pointer keeps the dynamic type
// that tells the union's two cases apart.
struct Option {
    virtual ~Option() = default;
    std::string Name;
};
struct ColorOption : Option {
    std::uint32_t Rgba{};
};
// The inherited Name is listed again with the record's own members, and SizeOption does the same.
WIRE_RECORD(ColorOption, (0, Name), (1, Rgba));
struct SizeOption : Option {
    double Size{};
};
WIRE_RECORD(SizeOption, (0, Name), (1, Size));
// The number is the case tag: 0 stands for ColorOption and 1 for SizeOption. Changing a tag here
// changes the sample bytes.
WIRE_UNION(Option, (0, ColorOption), (1, SizeOption));

// No enumerator is 0, so a default Rich holds a Kind that matches neither name until it is set.
enum class Kind : std::uint8_t { First = 1, Second = 2 };

struct Rich {
    std::int32_t Id{};
    Wire::Text Title;
    Wire::List<Leaf> Leaves;
    std::shared_ptr<Leaf> Reference;
    Wire::Guid Owner;
    Wire::DateTime At{};
    Wire::TimeSpan For{};
    std::vector<std::shared_ptr<Option>> Options;
    Wire::Map<Wire::Text, std::uint32_t> Counts;
    Wire::Value Any;
    std::optional<double> Score;
    char16_t Letter{};
    std::uint16_t Small{};
    std::int64_t Big{};
    bool Flag{};
    // The type is qualified because the member has the same name as the enum.
    WireSample::Kind Kind{};
    Wire::List<Wire::Text> Tags;
    std::optional<Leaf> Maybe;
    Wire::ByteBlock Blob;
    std::map<std::string, std::int32_t> Plain;
};
// Keys 4 and 18 are left out on purpose of coverage: the record has gaps in its numbering, which
// writer and reader must both handle. A new member should take a key above 21 if these gaps are to
// stay.
WIRE_RECORD(Rich, (0, Id), (1, Title), (2, Leaves), (3, Reference), (5, Owner), (6, At), (7, For),
            (8, Options), (9, Counts), (10, Any), (11, Score), (12, Letter), (13, Small), (14, Big),
            (15, Flag), (16, Kind), (17, Tags), (19, Maybe), (20, Blob), (21, Plain));

// The values are constant, so repeated calls build equal content. They favour edge cases: a null
// list entry, negative numbers, and integers too large for the next smaller or signed type.
inline Rich MakeRich() {
    Rich r;
    r.Id = 4242;
    r.Title = "The long night of the crypt";
    for (int i = 0; i < 6; ++i)
        r.Leaves.push_back(Leaf{"leaf_" + std::to_string(i), 0.25f * static_cast<float>(i)});
    r.Reference = std::make_shared<Leaf>(Leaf{"ref", -1.5f});
    r.Owner = Wire::Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    r.At = Wire::DateTime{Wire::TimeSpan{17'000'000'000'000'000LL + 1234}};
    r.For = std::chrono::minutes(90);
    auto color = std::make_shared<ColorOption>();
    color->Name = "skin";
    color->Rgba = 0xff8800ffu;
    auto size = std::make_shared<SizeOption>();
    size->Name = "height";
    size->Size = 1.82;
    // The list mixes both union cases with a null pointer, so one frame covers all three.
    r.Options = {color, size, nullptr};
    r.Counts = {{"currency_blooddrop", 1500}, {"currency_aid_kit", 3}};
    // An untyped array holding an integer, a text and a floating-point number.
    r.Any = Wire::Value(Wire::ValueArray{Wire::Value(std::uint8_t{7}), Wire::Value("x"), Wire::Value(2.5)});
    r.Score = 99.5;
    r.Letter = u'Z';
    // Above 32767, so it would not survive being read as a signed 16-bit number.
    r.Small = 65000;
    // Below the 32-bit range, so it needs the full 64-bit form.
    r.Big = -9'000'000'000LL;
    r.Flag = true;
    r.Kind = Kind::Second;
    r.Tags = {"a", "bb", "ccc"};
    r.Maybe = Leaf{"maybe", 3.0f};
    r.Blob.Bytes = {0xde, 0xad};
    r.Plain = {{"x", -1}};
    return r;
}

// The buffer has LZ4's worst-case size, so even input that doesn't compress fits. The result is
// then cut to the n bytes actually written. The block doesn't carry its plain length, which is why
// Chunked stores the lengths separately.
inline std::vector<std::uint8_t> Lz4Block(const std::vector<std::uint8_t>& plain) {
    std::vector<char> block(static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(plain.size()))));
    const int n = LZ4_compress_default(reinterpret_cast<const char*>(plain.data()), block.data(),
                                       static_cast<int>(plain.size()), static_cast<int>(block.size()));
    return {block.begin(), block.begin() + n};
}

// The chunked compressed form: [ext 98 with each chunk's plain length as int 32, one bin per LZ4 block].
inline std::vector<std::uint8_t> Chunked(const std::vector<std::vector<std::uint8_t>>& chunks) {
    std::vector<std::uint8_t> lengths;
    for (const auto& c : chunks)
        lengths.insert(
            lengths.end(),
            {0xD2, static_cast<std::uint8_t>(c.size() >> 24), static_cast<std::uint8_t>(c.size() >> 16),
             static_cast<std::uint8_t>(c.size() >> 8), static_cast<std::uint8_t>(c.size())});
    std::vector<std::uint8_t> out;
    Wire::ByteSink sink(out);
    Wire::Packer p(sink);
    // One element for the lengths plus one per chunk, so two chunks make an array of three.
    p.pack_array(static_cast<std::uint32_t>(chunks.size() + 1));
    // The header carries the body's size in bytes, which is 10 for two chunks.
    p.pack_ext(lengths.size(), Wire::Lz4ChunkedExtensionType);
    p.pack_ext_body(reinterpret_cast<const char*>(lengths.data()),
                    static_cast<std::uint32_t>(lengths.size()));
    for (const auto& c : chunks) {
        const auto block = Lz4Block(c);
        p.pack_bin(static_cast<std::uint32_t>(block.size()));
        p.pack_bin_body(reinterpret_cast<const char*>(block.data()),
                        static_cast<std::uint32_t>(block.size()));
    }
    return out;
}

// Valid frames of every kind the reader meets.
inline std::vector<std::vector<std::uint8_t>> SampleFrames() {
    using namespace GameShared;
    const Rich rich = MakeRich();
    std::vector<std::vector<std::uint8_t>> frames;
    frames.push_back(Frames::WritePing());
    frames.push_back(Frames::WriteAuthorize(AuthorizeWebsocket(std::string("token"), "device")));
    frames.push_back(Wire::Serialize(WebsocketAuthorizeResult(true)));
    frames.push_back(Frames::WriteCall("GetServerTimeCommand", 7, EmptyRequest{}));
    frames.push_back(Frames::WriteCall("SetRoomTransformCommand", 123456, rich));
    frames.push_back(Frames::WriteAnswer(9, rich, false));
    frames.push_back(Frames::WriteAnswer(10, rich, true));
    {
        const auto plain = Wire::Serialize(rich);
        // The cut falls at the middle byte whatever value lies there, so a value may straddle two
        // chunks. A plain size of 101 splits into 50 and 51.
        const auto half = plain.begin() + static_cast<long>(plain.size() / 2);
        // The response header is serialized alone and the chunked body is appended straight after
        // it, so the frame is two values back to back.
        auto frame = Wire::Serialize(RpcResponse(11));
        const auto body = Chunked({{plain.begin(), half}, {half, plain.end()}});
        frame.insert(frame.end(), body.begin(), body.end());
        frames.push_back(std::move(frame));
    }
    frames.push_back(
        Frames::WriteErrorAnswer(12, RpcException(RpcErrorCode::NotEnoughResources, "not enough blood")));
    return frames;
}

// Runs every reader; returns normally, or lets through anything that is neither a decoding error nor
// a server error (which the caller treats as a fault).
inline void ReadEveryWay(std::span<const std::uint8_t> frame) {
    using namespace GameShared;
    // Each read gets its own guard, so a decoding failure in one doesn't keep the later ones from
    // running.
    auto guarded = [](auto&& read) {
        try {
            read();
        } catch (const Wire::WireDecodeException&) {
        } catch (const ExceptionWithCode&) {
        }
    };
    // Results are thrown away throughout, because only the way a read ends matters here.
    guarded([&] { (void)Frames::ReadMessageId(frame); });
    guarded([&] { (void)Frames::ReadAnswer<Rich>(frame, true); });
    guarded([&] { (void)Frames::ReadAnswer<Rich>(frame, false); });
    guarded([&] { (void)Frames::ReadAnswer<EmptyRequest>(frame, true); });
    // The header read reports through used where the body starts. If the header fails to decode,
    // the exception leaves the lambda and the body is not attempted.
    guarded([&] {
        std::size_t used = 0;
        (void)Wire::Deserialize<RpcRequest>(frame, &used);
        (void)Wire::DeserializeAt<Rich>(frame, used, nullptr, Wire::CompressedOptions);
    });
    guarded([&] { (void)Wire::Deserialize<AuthorizeWebsocket>(frame); });
    guarded([&] { (void)Wire::Deserialize<Wire::Value>(frame, Wire::CompressedOptions); });
}

}  // namespace WireSample
