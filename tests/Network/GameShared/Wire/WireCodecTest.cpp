/*
 * Pins the MessagePack encoding of records byte for byte, in both directions. Small record types
 * are declared with key numbers, and the tests compare their serialized bytes with hex text, read
 * hand-written hex back, and match the exact messages of decoding errors. Together they fix the
 * rules for gaps, nil, integer width, unions, timestamps and untyped values, along with the limits
 * on nesting and memory. Several tests cut one member out of the output at fixed offsets, so the
 * order and default values of the test records are part of the expectations.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>

#include "Network/GameShared/HexBytes.h"
#include "Network/GameShared/Wire/WireCodec.h"

using namespace WireTest;
using Wire::WireDecodeException;

namespace WireCodecTestTypes {

// Key 1 is left out on purpose of the record below: the gap takes a slot in the array all the
// same, so the header counts three elements for two members.
struct Gapped {
    std::int32_t First{};
    std::optional<std::string> Third;
};
WIRE_RECORD(Gapped, (0, First), (2, Third));

struct Empty {};
WIRE_RECORD(Empty);

struct Six {
    std::int32_t K0{}, K1{}, K2{}, K3{}, K4{}, K5{};
};
WIRE_RECORD(Six, (0, K0), (1, K1), (2, K2), (3, K3), (4, K4), (5, K5));

enum class Small : std::uint8_t { A = 1, B = 2 };
enum class Wide : std::int32_t { Neg = -2 };

// The integer test slices I64 out by position, which relies on the other members being zero and
// keeping this order. A member added here shifts those offsets and the full byte string of the
// round-trip test.
struct Numbers {
    bool Flag{};
    std::uint8_t U8{};
    std::uint16_t U16{};
    std::int32_t I32{};
    std::uint32_t U32{};
    std::int64_t I64{};
    char16_t Letter{};
    float F{};
    double D{};
    Small S{};
    Wide W{};
};
WIRE_RECORD(Numbers, (0, Flag), (1, U8), (2, U16), (3, I32), (4, U32), (5, I64), (6, Letter), (7, F), (8, D),
            (9, S), (10, W));

struct Inner {
    std::int32_t Value{};
    // Needed to compare whole vectors of Inner in the long output test.
    friend bool operator==(const Inner&, const Inner&) = default;
};
WIRE_RECORD(Inner, (0, Value));

// The string, vector and map here are plain standard types with no nil state: nil reads as empty,
// and an empty string is written as A0. Nullables below has the members that keep the two apart.
struct Holder {
    Inner ByValue;
    std::optional<Inner> Optional;
    std::shared_ptr<Inner> Reference;
    std::vector<Inner> List;
    std::map<std::string, std::int32_t> Counts;
    std::string Text;
};
WIRE_RECORD(Holder, (0, ByValue), (1, Optional), (2, Reference), (3, List), (4, Counts), (5, Text));

// Defaults have known widths that the tests use as offsets: Id takes 18 bytes, At 6, and For,
// Block and Any one each.
struct Special {
    Wire::Guid Id;
    Wire::DateTime At{};
    Wire::TimeSpan For{};
    Wire::ByteBlock Block;
    Wire::Value Any;
};
WIRE_RECORD(Special, (0, Id), (1, At), (2, For), (3, Block), (4, Any));

struct AnyHolder {
    Wire::Value Any;
};
WIRE_RECORD(AnyHolder, (0, Any));

// The virtual destructor makes the type polymorphic, which the dynamic_cast checks on the shapes
// read back need. Name belongs to the base, yet each case lists it under its own key 0.
struct Shape {
    virtual ~Shape() = default;
    std::string Name;
};
struct Circle : Shape {
    float Radius{};
};
WIRE_RECORD(Circle, (0, Name), (1, Radius));
struct Square : Shape {
    std::int32_t Side{};
};
WIRE_RECORD(Square, (0, Name), (1, Side));
struct Triangle : Shape {};  // not a case of the union
WIRE_UNION(Shape, (0, Circle), (1, Square));

struct Drawing {
    std::vector<std::shared_ptr<Shape>> Shapes;
};
WIRE_RECORD(Drawing, (0, Shapes));

// Refers to itself through a pointer, so a chain of one-element arrays gives any depth of nesting
// wanted.
struct Nest {
    std::shared_ptr<Nest> Child;
};
WIRE_RECORD(Nest, (0, Child));

// A large element that counts how many were made, to see what a list header alone can cost.
struct Bulky {
    // Counts default constructions only, as copies and moves do not run Bulky(). The count is
    // shared by the whole program, so a test sets it to 0 before each measurement.
    inline static int Made = 0;
    std::array<std::uint8_t, 4096> Payload{};
    std::int32_t Value{};
    Bulky() { ++Made; }
};
// Payload has no key and never reaches the wire. An element can thus cost one input byte, such as
// 90, and over 4096 bytes in memory.
WIRE_RECORD(Bulky, (1, Value));

// Every member kind with a nil state of its own.
struct Nullables {
    Wire::Text Name;
    Wire::List<std::int32_t> Numbers;
    Wire::Map<std::string, std::int32_t> Counts;
    Wire::ByteBlock Block;
};
WIRE_RECORD(Nullables, (0, Name), (1, Numbers), (2, Counts), (3, Block));

}  // namespace WireCodecTestTypes

using namespace WireCodecTestTypes;

namespace {

// T appears only in the return type, so callers have to name it: Read<Gapped>("...").
template <class T>
T Read(std::string_view hex) {
    return Wire::Deserialize<T>(Hex(hex));
}

template <class T>
std::string Written(const T& value) {
    return ToHex(Wire::Serialize(value));
}

// Catches WireDecodeException alone; any other exception type escapes and fails the test. A read
// that succeeds gives a marker text, so it cannot pass for an expected message.
std::string DecodeError(const std::function<void()>& read) {
    try {
        read();
    } catch (const WireDecodeException& e) {
        return e.what();
    }
    return "<no error>";
}

// Ticks are 100 ns each and count from 1970, so 10,000,000 is one second after it and negative
// values lie before it.
Wire::DateTime FromTicks(std::int64_t ticks) {
    return Wire::DateTime{Wire::TimeSpan{ticks}};
}

}  // namespace

TEST(WireRecordTest, WritesGapsAsNilAndArrayOfHighestKeyPlusOne) {
    EXPECT_EQ(Written(Gapped{5, "ab"}), "93 05 C0 A2 61 62");
    EXPECT_EQ(Written(Empty{}), "90");
    // Zero members are written out, not dropped: with just K5 set, the five zeros before it still
    // hold their places.
    Six six{};
    six.K5 = 1;
    EXPECT_EQ(Written(six), "96 00 00 00 00 00 01");
}

TEST(WireRecordTest, ReadsShorterAndLongerArrays) {
    // A short array ends the read early and the members past its end keep their defaults; here
    // Third is absent because key 2 was never sent.
    const auto gapped = Read<Gapped>("92 05 C0");
    EXPECT_EQ(gapped.First, 5);
    EXPECT_FALSE(gapped.Third.has_value());

    EXPECT_NO_THROW(Read<Empty>("93 01 02 03"));

    const auto six = Read<Six>("92 07 08");
    EXPECT_EQ(six.K0, 7);
    EXPECT_EQ(six.K1, 8);
    EXPECT_EQ(six.K2 + six.K3 + six.K4 + six.K5, 0);

    // Extra elements of any shape are skipped, gaps too.
    const auto longer = Read<Gapped>("95 01 93 01 02 03 A1 78 82 01 02 03 04 C3");
    EXPECT_EQ(longer.First, 1);
    EXPECT_EQ(longer.Third, "x");
}

TEST(WireRecordTest, IntegersUseShortestFormAndAcceptAnyFittingForm) {
    struct Case {
        std::int64_t value;
        const char* hex;
    };
    // The sign picks the family: positive values use the unsigned forms and negative ones the
    // signed forms, even though the member is signed. So 200 is CC C8, and -33, just past the
    // one-byte range that ends at -32, is D0 DF.
    const Case cases[] = {{0, "00"},
                          {127, "7F"},
                          {128, "CC 80"},
                          {200, "CC C8"},
                          {255, "CC FF"},
                          {256, "CD 01 00"},
                          {70000, "CE 00 01 11 70"},
                          {-1, "FF"},
                          {-32, "E0"},
                          {-33, "D0 DF"},
                          {-129, "D1 FF 7F"},
                          {-40000, "D2 FF FF 63 C0"},
                          {5'000'000'000, "CF 00 00 00 01 2A 05 F2 00"},
                          {-5'000'000'000, "D3 FF FF FF FE D5 FA 0E 00"}};
    for (const auto& c : cases) {
        Numbers n{};
        n.I64 = c.value;
        const auto bytes = Wire::Serialize(n);
        // Six bytes come before I64: the header 9B and one each for Flag, U8, U16, I32 and U32.
        // Seventeen follow: Letter 1, F 5, D 9, S 1 and W 1.
        const std::vector<std::uint8_t> element(bytes.begin() + 6, bytes.end() - 17);
        EXPECT_EQ(ToHex(element), c.hex) << c.value;
        EXPECT_EQ(Wire::Deserialize<Numbers>(bytes).I64, c.value);
    }
    // Non-shortest forms read fine when the value fits.
    EXPECT_EQ(Read<Inner>("91 D2 00 00 00 05").Value, 5);
    // An unsigned 64-bit form is accepted by a signed 32-bit member, since the value decides and
    // not the form.
    EXPECT_EQ(Read<Inner>("91 CF 00 00 00 00 00 00 00 09").Value, 9);
}

// Extreme values force the wide forms, while floats keep their full width: 1.0f still takes five
// bytes. Letter travels as the integer E9, and the enums as their numbers, so Wide::Neg is FE.
TEST(WireRecordTest, EveryNumberKindRoundTripsWithItsForm) {
    Numbers n{};
    n.Flag = true;
    n.U8 = 250;
    n.U16 = 65535;
    n.I32 = std::numeric_limits<std::int32_t>::min();
    n.U32 = 4'000'000'000u;
    n.I64 = std::numeric_limits<std::int64_t>::max();
    n.Letter = u'\u00e9';
    n.F = 1.0f;
    n.D = -0.5;
    n.S = Small::B;
    n.W = Wide::Neg;
    EXPECT_EQ(
        Written(n),
        "9B C3 CC FA CD FF FF D2 80 00 00 00 CE EE 6B 28 00 CF 7F FF FF FF FF FF FF FF CC E9 CA 3F 80 00 00 "
        "CB BF E0 00 00 00 00 00 00 02 FE");
    const auto back = Wire::Deserialize<Numbers>(Wire::Serialize(n));
    EXPECT_EQ(back.U32, n.U32);
    EXPECT_EQ(back.I32, n.I32);
    EXPECT_EQ(back.Letter, n.Letter);
    EXPECT_EQ(back.F, 1.0f);
    EXPECT_EQ(back.W, Wide::Neg);
}

TEST(WireRecordTest, FloatsAcceptAnyNumberAndEnumsKeepUnknownValues) {
    // F gets the integer 02 and D a four-byte float, CA 40 20 00 00, which is 2.5. S gets 7, which
    // no enumerator of Small has, and keeps it instead of failing.
    const auto n = Read<Numbers>("9A C2 00 00 00 00 00 00 02 CA 40 20 00 00 07");
    EXPECT_EQ(n.F, 2.0f);
    EXPECT_EQ(n.D, 2.5);
    EXPECT_EQ(static_cast<int>(n.S), 7);
    EXPECT_EQ(Read<Numbers>("98 C2 00 00 00 00 00 00 FB").F, -5.0f);
}

TEST(WireRecordTest, ValueAndReferenceMembersFollowTheirNilRules) {
    Holder h;
    h.ByValue.Value = 1;
    h.Reference = std::make_shared<Inner>(Inner{3});
    h.List = {Inner{4}};
    h.Counts = {{"a", 1}};
    // The unset Optional is C0 while the empty Text is A0. A set Optional or Reference has no
    // wrapper: Reference is just the record 91 03.
    EXPECT_EQ(Written(h), "96 91 01 C0 91 03 91 91 04 81 A1 61 01 A0");

    const auto absent = Read<Holder>("96 91 01 C0 C0 C0 C0 C0");
    EXPECT_FALSE(absent.Optional);
    EXPECT_EQ(absent.Reference, nullptr);
    EXPECT_TRUE(absent.List.empty());
    EXPECT_TRUE(absent.Counts.empty());
    EXPECT_EQ(absent.Text, "");

    const auto present = Read<Holder>("93 91 01 91 02 91 03");
    ASSERT_TRUE(present.Optional);
    EXPECT_EQ(present.Optional->Value, 2);
    ASSERT_NE(present.Reference, nullptr);
    EXPECT_EQ(present.Reference->Value, 3);
}

TEST(WireRecordTest, DecodingErrorsNameTheProblemAndWhere) {
    struct Case {
        const char* name;
        std::function<void()> read;
        const char* message;
    };
    // The location runs from the innermost record outwards, as in "Inner[0] < Holder[3]", and
    // names member keys but not the index within a list. Structural faults, such as cut or
    // malformed data, carry no location. Huge lengths must be refused from the header, before
    // anything is sized by them.
    const Case cases[] = {
        {"nil value record", [] { Read<Holder>("91 C0"); },
         "typecode is null, struct not supported (at Holder[0])"},
        {"nil value record at top", [] { Read<Inner>("C0"); }, "typecode is null, struct not supported"},
        {"nil number", [] { Read<Inner>("91 C0"); }, "expected integer, got nil (at Inner[0])"},
        {"string for number", [] { Read<Inner>("91 A1 61"); }, "expected integer, got str (at Inner[0])"},
        {"too big for uint8", [] { Read<Numbers>("92 C2 CD 01 00"); },
         "value 256 does not fit the integer member (at Numbers[1])"},
        {"negative for unsigned", [] { Read<Numbers>("95 C2 00 00 00 FF"); },
         "value -1 does not fit the unsigned integer member (at Numbers[4])"},
        {"int for bool", [] { Read<Numbers>("91 01"); },
         "expected boolean, got positive integer (at Numbers[0])"},
        {"map for record", [] { Read<Inner>("80"); }, "expected array, got map"},
        {"nested", [] { Read<Holder>("94 91 01 C0 C0 92 91 01 91 A0"); },
         "expected integer, got str (at Inner[0] < Holder[3])"},
        {"truncated", [] { Read<Gapped>("93 05 C0 A2 61"); }, "unexpected end of data"},
        {"empty input", [] { Read<Gapped>(""); }, "unexpected end of data"},
        {"reserved byte", [] { Read<Gapped>("C1"); }, "malformed MessagePack data"},
        {"absurd array length", [] { Read<Gapped>("DD FF FF FF FF 00"); },
         "array or map length exceeds the input"},
        {"absurd map length", [] { Read<Holder>("95 91 01 C0 C0 C0 DF 7F FF FF FF"); },
         "array or map length exceeds the input"},
        {"absurd str length", [] { Read<Gapped>("93 05 C0 DB FF FF FF FF 61"); }, "unexpected end of data"},
        {"duplicate key", [] { Read<Holder>("95 91 01 C0 C0 C0 82 A1 61 01 A1 61 02"); },
         "duplicate key in map (at Holder[4])"},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeError(c.read), c.message) << c.name;
}

// Each element costs one input byte at least, but an element in memory may be kilobytes: a list
// must not make its elements before their bytes have been read, nor take more memory than its
// input allows.
TEST(WireRecordTest, ListOfLargeRecordsIsNotAllocatedAheadOfItsElements) {
    // Builds a list header with a four-byte length followed by that many nils, so the input is
    // count + 5 bytes. That is why the budget below is worked out for 60005.
    auto nils = [](std::uint32_t count) {
        std::vector<std::uint8_t> bytes = {
            0xDD, static_cast<std::uint8_t>(count >> 24), static_cast<std::uint8_t>(count >> 16),
            static_cast<std::uint8_t>(count >> 8), static_cast<std::uint8_t>(count)};
        bytes.insert(bytes.end(), count, 0xC0);  // nil: not a valid value record
        return bytes;
    };
    // ~245 MB of Bulky for 60 KB of input: refused before any is made.
    Bulky::Made = 0;
    EXPECT_EQ(DecodeError([&] { Wire::Deserialize<std::vector<Bulky>>(nils(60000)); }),
              "decoding value needs more memory than its budget of " +
                  std::to_string(Wire::MemoryBudget(60005)) + " bytes");
    EXPECT_EQ(Bulky::Made, 0);
    // Within the budget, the first element's error ends the read.
    Bulky::Made = 0;
    // 500 elements take about 2 MB and pass the budget check, so the read gets as far as the first
    // nil and stops there.
    EXPECT_EQ(DecodeError([&] { Wire::Deserialize<std::vector<Bulky>>(nils(500)); }),
              "typecode is null, struct not supported");
    // The bound does not grow with the 500 announced: a list resized up front would have made them
    // all.
    EXPECT_LE(Bulky::Made, 2);

    // Valid elements still all arrive, in order.
    const auto list = Wire::Deserialize<std::vector<Bulky>>(Hex("93 92 C0 01 90 92 C0 FF"));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Value, 1);
    EXPECT_EQ(list[1].Value, 0);
    EXPECT_EQ(list[2].Value, -1);
}

TEST(WireRecordTest, NestingBeyondFiveHundredLevelsFails) {
    // Each 0x91 is an array of one element, thus one Nest, and the final nil ends the chain. The
    // limit is inclusive: 500 levels read, 501 throw.
    auto nested = [](int levels) {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(levels), 0x91);
        bytes.push_back(0xC0);
        return bytes;
    };
    EXPECT_NO_THROW(Wire::Deserialize<Nest>(nested(500)));
    EXPECT_THROW(Wire::Deserialize<Nest>(nested(501)), WireDecodeException);
}

TEST(WireRecordTest, ReportsBytesTakenSoTheNextValueCanBeRead) {
    const auto bytes = Hex("93 05 C0 A2 61 62 91 07");
    std::size_t used = 0;
    EXPECT_EQ(Wire::Deserialize<Gapped>(bytes, &used).First, 5);
    // Gapped takes six bytes, 93 05 C0 A2 61 62, so offset 6 is where the header 91 of the next
    // record stands.
    EXPECT_EQ(used, 6u);
    EXPECT_EQ(Wire::DeserializeAt<Inner>(bytes, used).Value, 7);

    std::vector<std::uint8_t> buffer = {0xAA};
    // SerializeTo appends and leaves what the buffer already holds, here AA, in place.
    Wire::SerializeTo(buffer, Inner{1});
    EXPECT_EQ(ToHex(buffer), "AA 91 01");
}

TEST(WireSpecialFormTest, GuidIsSixteenByteBinInMemoryOrder) {
    Special s;
    s.Id = Wire::Guid::Parse("00112233-4455-6677-8899-aabbccddeeff");
    const auto bytes = Wire::Serialize(s);
    // Skips the record's header, then takes the two bytes C4 10 and the sixteen of the Guid. The
    // first three groups have their bytes reversed, 00112233 becoming 33 22 11 00, while the last
    // eight bytes follow the text.
    EXPECT_EQ(ToHex({bytes.begin() + 1, bytes.begin() + 19}),
              "C4 10 33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF");
    EXPECT_EQ(Wire::Deserialize<Special>(bytes).Id.ToString(), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(DecodeError([] { Read<Special>("91 C4 0F 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E"); }),
              "Invalid Guid Size. (at Special[0])");
    // The first text ends in a character that is not a hex digit, and the second lacks two of its
    // hyphens.
    EXPECT_FALSE(Wire::Guid::TryParse("00112233-4455-6677-8899-aabbccddeefg"));
    EXPECT_FALSE(Wire::Guid::TryParse("0011223344556677-8899-aabbccddeeff"));
}

TEST(WireSpecialFormTest, DateTimeTakesTheSmallestTimestampForm) {
    struct Case {
        const char* name;
        std::int64_t ticks;
        const char* hex;
    };
    // Whole seconds that fit 32 bits take four bytes. Otherwise eight bytes hold the nanoseconds
    // above 34 bits of seconds: one tick is 100 ns, and 100 shifted by 34 puts 0x190 in the upper
    // word. Negative seconds need the twelve-byte form, with the nanoseconds first and then signed
    // 64-bit seconds.
    const Case cases[] = {
        {"whole seconds", 5 * 10'000'000LL, "D6 FF 00 00 00 05"},
        {"sub-second", 5 * 10'000'000LL + 1, "D7 FF 00 00 01 90 00 00 00 05"},
        {"beyond 32 bits", (1LL << 32) * 10'000'000LL, "D7 FF 00 00 00 01 00 00 00 00"},
        {"before 1970", -10'000'000LL, "C7 0C FF 00 00 00 00 FF FF FF FF FF FF FF FF"},
        {"year 1", Wire::Ticks(Wire::DateTimeMinValue), "C7 0C FF 00 00 00 00 FF FF FF F1 88 6E 09 00"},
    };
    for (const auto& c : cases) {
        Special s;
        s.At = FromTicks(c.ticks);
        const auto bytes = Wire::Serialize(s);
        // Starts past the header and the 18 bytes of Id.
        const std::vector<std::uint8_t> element(bytes.begin() + 19,
                                                bytes.end() - 3);  // then For 00, Block C0, Any C0
        EXPECT_EQ(ToHex(element), c.hex) << c.name;
        EXPECT_EQ(Wire::Ticks(Wire::Deserialize<Special>(bytes).At), c.ticks) << c.name;
    }
    // A timestamp extension with two bytes of data matches none of the sizes above and must be
    // refused.
    EXPECT_THROW(Read<Special>("92 C4 10 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 D5 FF 00 00"),
                 WireDecodeException);
}

TEST(WireSpecialFormTest, TimeSpanIsTicksAndByteBlockIsBin) {
    Special s;
    s.For = std::chrono::seconds(1);
    s.Block.Bytes = {1, 2};
    const auto bytes = Wire::Serialize(s);
    // Offset 25 is the header, 18 bytes of Id and 6 of the default At. One second is 10,000,000
    // ticks, hence CE 00 98 96 80; the last C0 is the nil Any.
    EXPECT_EQ(ToHex({bytes.begin() + 25, bytes.end()}), "CE 00 98 96 80 C4 02 01 02 C0");
    const auto back = Wire::Deserialize<Special>(bytes);
    EXPECT_EQ(back.For, std::chrono::seconds(1));
    EXPECT_EQ(back.Block.Bytes, (std::vector<std::uint8_t>{1, 2}));
}

TEST(WireUnionTest, WritesFiveByteKeyAndReadsAnyKeyForm) {
    Drawing d;
    auto square = std::make_shared<Square>();
    square->Name = "s";
    square->Side = 2;
    auto circle = std::make_shared<Circle>();
    circle->Name = "c";
    // A null pointer and a Triangle, which has no case key, both come out as nil, so the list
    // keeps its four places. The case keys use the D2 form even where one byte would do.
    d.Shapes = {square, circle, nullptr, std::make_shared<Triangle>()};
    EXPECT_EQ(Written(d),
              "91 94 92 D2 00 00 00 01 92 A1 73 02 92 D2 00 00 00 00 92 A1 63 CA 00 00 00 00 C0 C0");

    // The keys are in one-byte form here. The element with key 7 must have its payload 93 01 02 03
    // skipped in full, or the nil after it would be misread. The Radius of the circle is sent as
    // the integer 05.
    const auto back = Read<Drawing>("91 94 92 01 92 A1 73 02 92 00 92 A1 63 05 92 07 93 01 02 03 C0");
    ASSERT_EQ(back.Shapes.size(), 4u);
    auto* s = dynamic_cast<Square*>(back.Shapes[0].get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Name, "s");
    EXPECT_EQ(s->Side, 2);
    auto* c = dynamic_cast<Circle*>(back.Shapes[1].get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Radius, 5.0f);
    EXPECT_EQ(back.Shapes[2], nullptr);  // unknown case key
    EXPECT_EQ(back.Shapes[3], nullptr);

    EXPECT_EQ(DecodeError([] { Read<Drawing>("91 91 93 01 90 00"); }),
              "Invalid Shape union data: expected an array of 2 elements (at Drawing[0])");
}

TEST(WireUntypedValueTest, ReadsBackWithTheTypeItsEncodingNames) {
    // Puts the header of a one-member record before the element, so each line below needs just the
    // encoding of the value itself.
    auto any = [](std::string_view element) {
        return Read<AnyHolder>(std::string("91 ") + std::string(element)).Any;
    };
    // The type comes from the encoding alone: 07 gives a uint8, whatever type the writer had.
    EXPECT_TRUE(any("07").Is<std::uint8_t>());
    EXPECT_EQ(any("07").As<std::uint8_t>(), 7);
    EXPECT_EQ(any("CD 01 2C").As<std::uint16_t>(), 300);
    EXPECT_EQ(any("FB").As<std::int8_t>(), -5);
    EXPECT_EQ(any("D1 FF 00").As<std::int16_t>(), -256);
    EXPECT_EQ(any("CE 00 01 00 00").As<std::uint32_t>(), 65536u);
    EXPECT_EQ(any("CA 3F 80 00 00").As<float>(), 1.0f);
    EXPECT_EQ(any("CB 3F F0 00 00 00 00 00 00").As<double>(), 1.0);
    EXPECT_EQ(any("A2 68 69").As<std::string>(), "hi");
    EXPECT_TRUE(any("C0").IsNil());
    EXPECT_EQ(Wire::Ticks(any("D6 FF 00 00 00 01").As<Wire::DateTime>()), 10'000'000);
    const auto list = any("92 01 A1 78");
    ASSERT_TRUE(list.Is<Wire::ValueArray>());
    EXPECT_EQ(list.As<Wire::ValueArray>()[1].As<std::string>(), "x");
    const auto map = any("81 A1 6B C3");
    ASSERT_TRUE(map.Is<Wire::ValueMap>());
    // Map entries are reached by position, not by key: [0] is the first pair.
    EXPECT_EQ(map.As<Wire::ValueMap>()[0].Item.As<bool>(), true);
    EXPECT_EQ(DecodeError([&] { any("D4 05 00"); }),
              "Extension type code 0x05 is not supported by the ValueCodec. (at AnyHolder[0])");
}

TEST(WireUntypedValueTest, WritesTheFormOfItsOwnType) {
    struct Case {
        Wire::Value value;
        const char* hex;
    };
    const Case cases[] = {
        {Wire::Value(std::uint8_t{7}), "07"},
        {Wire::Value(std::int32_t{300}), "CD 01 2C"},
        {Wire::Value(std::int64_t{-5}), "FB"},
        {Wire::Value(1.5f), "CA 3F C0 00 00"},
        {Wire::Value(true), "C3"},
        {Wire::Value("ab"), "A2 61 62"},
        {Wire::Value(), "C0"},
        {Wire::Value(Wire::ValueArray{Wire::Value(std::uint8_t{1}), Wire::Value()}), "92 01 C0"},
        {Wire::Value(Wire::ValueMap{{Wire::Value("k"), Wire::Value(false)}}), "81 A1 6B C2"}};
    for (const auto& c : cases) {
        const auto bytes = Wire::Serialize(AnyHolder{c.value});
        EXPECT_EQ(ToHex({bytes.begin() + 1, bytes.end()}), c.hex);
        // Compared as numbers because the type may change on the way: an int32 of 300 is written
        // as CD 01 2C and comes back as a uint16.
        EXPECT_EQ(Wire::Deserialize<AnyHolder>(bytes).Any.ToDouble(), c.value.ToDouble());
    }
}

TEST(WireNullableTest, NilEmptyAndFilledStayApartBothWays) {
    // Empty hides the record type of that name inside this test.
    enum State { Nil, Empty, Filled };
    struct Case {
        const char* name;
        Nullables record;
        const char* hex;
        State state;
    };
    Nullables emptyAll;
    emptyAll.Name = "";
    emptyAll.Numbers = Wire::List<std::int32_t>::Empty();
    emptyAll.Counts = Wire::Map<std::string, std::int32_t>::Empty();
    // The block's nil state lives in its Bytes member, so SetEmpty() is called there and turns C0
    // into C4 00.
    emptyAll.Block.Bytes.SetEmpty();
    Nullables filled;
    filled.Name = "ab";
    filled.Numbers = {1, -1};
    filled.Counts = {{"k", 2}};
    filled.Block.Bytes = {7};
    const Case cases[] = {
        {"never set", Nullables{}, "94 C0 C0 C0 C0", Nil},
        {"set empty", emptyAll, "94 A0 90 80 C4 00", Empty},
        {"filled", filled, "94 A2 61 62 92 01 FF 81 A1 6B 02 C4 01 07", Filled},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Written(c.record), c.hex) << c.name;
        const auto back = Read<Nullables>(c.hex);
        EXPECT_EQ(back.Name.IsNil(), c.state == Nil) << c.name;
        EXPECT_EQ(back.Numbers.IsNil(), c.state == Nil) << c.name;
        EXPECT_EQ(back.Counts.IsNil(), c.state == Nil) << c.name;
        EXPECT_EQ(back.Block.Bytes.IsNil(), c.state == Nil) << c.name;
        EXPECT_EQ(back.Name.empty(), c.state != Filled) << c.name;
        EXPECT_EQ(back.Numbers.empty(), c.state != Filled) << c.name;
        EXPECT_EQ(back.Counts.empty(), c.state != Filled) << c.name;
        EXPECT_EQ(back.Block.Bytes.empty(), c.state != Filled) << c.name;
        // Writing the value read back must give the same bytes, so a nil that quietly became empty
        // would show up here as well.
        EXPECT_EQ(Written(back), c.hex) << c.name;
    }
    // Texts still refuse other types, and a nil list element of a value record is still an error.
    EXPECT_EQ(DecodeError([] { Read<Nullables>("91 01"); }),
              "expected str, got positive integer (at Nullables[0])");
    // The first C0 is a valid nil text; the second stands inside the list as an integer, where nil
    // is not allowed.
    EXPECT_EQ(DecodeError([] { Read<Nullables>("92 C0 91 C0"); }),
              "expected integer, got nil (at Nullables[1])");
}

// The writer gathers small writes in blocks: output across and beyond a block stays in order.
TEST(WireRecordTest, LongOutputKeepsEveryByteInOrder) {
    Gapped longText{5, std::string(3000, 'x')};
    // DA 0B B8 is a string header with a two-byte length, 0x0BB8 being 3000.
    std::vector<std::uint8_t> expected = Hex("93 05 C0 DA 0B B8");
    expected.insert(expected.end(), 3000, 'x');
    EXPECT_EQ(Wire::Serialize(longText), expected);

    std::vector<Inner> many;
    std::vector<std::uint8_t> manyBytes = Hex("DC 07 D0");
    for (int i = 0; i < 2000; ++i) {
        // Values stay below 100 and so take one byte each, making every Inner exactly two bytes. A
        // lost or swapped byte breaks the repeating pattern.
        many.push_back(Inner{i % 100});
        manyBytes.insert(manyBytes.end(), {0x91, static_cast<std::uint8_t>(i % 100)});
    }
    EXPECT_EQ(Wire::Serialize(many), manyBytes);
    std::vector<std::uint8_t> appended = {0xAA};
    // Starting from a buffer that is not empty shifts the output by one byte, which must change
    // neither its content nor its order.
    Wire::SerializeTo(appended, many);
    EXPECT_EQ(appended.size(), manyBytes.size() + 1);
    EXPECT_TRUE(std::equal(manyBytes.begin(), manyBytes.end(), appended.begin() + 1));
    EXPECT_EQ(Wire::Deserialize<std::vector<Inner>>(manyBytes), many);
}
