/*
 * Checks that a typed buffer gives back what was written to it, and that damaged bytes end in a
 * failed parse or a failed read. Most buffer tests start from `Sample`, whose items
 * `ReadsAsSample` must read in the order in which they were written. Truncated and bit-flipped
 * copies of its block then go through parsing, and through the static readers that look at the
 * first item in place. The remaining tests cover closed outlines, files on disk and the key and
 * value pairs read into `UcLinkArgs`.
 */
#include "base/last_result.h"
#include "platform/safe_file.h"
#include "platform/strings.h"
#include "records/link_args.h"
#include "records/typed_reader.h"
#include "support/prompts/scripted_prompts.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace kestrane {
namespace {

const UcArrayTemplate<int> kInts{1, -2, 3};
const UcArrayTemplate<double> kReals{0.5, 2.0};
// Left open, with the first point not repeated at the end; the outline test relies on that.
const UcArrayTemplate<UcPoint> kTriangle{{0, 0}, {9, 0}, {0, 9}};

UcTypedBuffer Sample()
{
    UcTypedBuffer out;
    // The handle needs more than 32 bits, so a reader that cut it to four bytes would be noticed.
    out.Write(7, 1.5, u"기둥", QString(), UcPoint(1, 2, 3), UcEntId(0x1234567890));
    // Nothing in the block is checked here for the form of an array, so the reader must ask for
    // the same forms in the same order.
    for (const ArrayForm form : {ArrayForm::OneItem, ArrayForm::AsItems}) {
        out.WriteIntArray(kInts, form);
        out.WriteDoubleArray(kReals, form);
        out.WritePointArray(kTriangle, form);
        out.WriteIntArray({}, form);
    }
    return out;
}

/// Reads all of `Sample`, and says whether everything came back.
bool ReadsAsSample(const UcTypedBuffer& buffer)
{
    TypedReader in(buffer);
    int number = 0;
    double real = 0;
    QString name, empty;
    UcPoint point;
    UcEntId id;
    in.Read(number, real, name, empty, point, id);
    bool same = number == 7 && real == 1.5 && name == u"기둥" && empty.isEmpty() &&
                point == UcPoint(1, 2, 3) && id.handle == 0x1234567890;
    for (const ArrayForm form : {ArrayForm::OneItem, ArrayForm::AsItems}) {
        // `&=` does not short-circuit: every read runs even after a mismatch, so the reader moves
        // on through the items.
        same &= in.ReadIntArray(form) == kInts;
        same &= in.ReadDoubleArray(form) == kReals;
        same &= in.ReadPointArray(form) == kTriangle;
        same &= in.ReadIntArray(form).IsEmpty();
    }
    return same && in.IsOk() && in.GetItemsLeft() == 0;
}

TEST(TypedBuffer, BlockHasTheStoredForm)
{
    UcTypedBuffer buffer;
    buffer.Write(258, u"A");
    // An item count of 2, then for each item a type byte, a byte length and the data, numbers
    // little-endian: 258 is 02 01 00 00. The string "A" takes 4 bytes, its UTF-16 unit and a
    // terminating zero. That makes 4 + 2 x (1 + 4 + 4) = 22 bytes.
    EXPECT_EQ(buffer.Serialize(), QByteArray::fromHex("02000000 01 04000000 02010000 04 04000000 41000000"));
    EXPECT_EQ(buffer.GetBlockSize(), 22);
    // A four-byte handle is widened without its sign, so ffffffff becomes 0xFFFFFFFF.
    ASSERT_TRUE(buffer.Parse(QByteArray::fromHex("01000000 02 04000000 ffffffff")));
    EXPECT_EQ(buffer.GetHandle(0), UcEntId(0xFFFFFFFF));
    // A count of -1 parses as an empty buffer, and the item of the parse before is gone.
    EXPECT_TRUE(buffer.Parse(QByteArray::fromHex("ffffffff")));
    EXPECT_EQ(buffer.GetItemCount(), 0);
}

TEST(TypedBuffer, ItemsAppendedFromTheBufferItselfComeTwiceInTheStoredForm)
{
    UcTypedBuffer buffer = Sample();
    const QByteArray once = buffer.Serialize();
    buffer.AppendItems(buffer);
    UcTypedBuffer twice = Sample();
    twice.AppendItems(Sample());
    EXPECT_EQ(buffer.Serialize(), twice.Serialize());
    EXPECT_EQ(buffer.GetItemCount(), 2 * Sample().GetItemCount());
    // The first four bytes hold the item count, which doubles, so only the items after it are
    // compared.
    EXPECT_EQ(buffer.Serialize().sliced(4, once.size() - 4), once.sliced(4));
}

TEST(TypedBuffer, EveryTruncationFails)
{
    const QByteArray block = Sample().Serialize();
    UcTypedBuffer buffer;
    // Starts at 0, so an empty block must fail as well.
    for (qsizetype size = 0; size < block.size(); ++size)
        EXPECT_FALSE(buffer.Parse(QByteArray(block.data(), size))) << size;
    EXPECT_FALSE(buffer.Parse(block, 8));
}

TEST(TypedBuffer, FlippedBitsNeverYieldMoreThanTheBlockHolds)
{
    const QByteArray block = Sample().Serialize();
    for (qsizetype bit = 0; bit < block.size() * 8; ++bit) {
        QByteArray damaged = block;
        // Shift binds tighter than XOR: bit 10 flips mask 1 << 2 in byte 1.
        damaged[bit / 8] = static_cast<char>(damaged[bit / 8] ^ 1 << bit % 8);
        UcTypedBuffer buffer;
        // The result is ignored because some flips still leave a valid block; either way, what the
        // buffer then holds must be readable.
        buffer.Parse(damaged);
        ReadsAsSample(buffer);
        ASSERT_LE(buffer.GetBlockSize(), block.size());
        // In this form the count takes an item of its own, so an array has fewer elements than the
        // buffer has items, wherever reading starts.
        for (int item = 0; item < buffer.GetItemCount(); ++item)
            ASSERT_LT(TypedReader(buffer, item).ReadIntArray(ArrayForm::AsItems).GetCount(),
                      buffer.GetItemCount());
    }
}

/// The first item as a parsed copy of the block gives it, which reading in place must match.
std::optional<std::pair<QString, int>> FirstValuesOfCopy(QByteArrayView block)
{
    UcTypedBuffer copy;
    if (!copy.Parse(block))
        return std::nullopt;
    // Only a failed parse gives nullopt. A first item without a string or number value yields a
    // null string or 0, and the in-place readers must keep the two cases apart.
    return std::pair(copy.GetString(0).value_or(QString()), copy.GetInt(0).value_or(0));
}

TEST(TypedBuffer, TheFirstItemReadInPlaceIsAsAParsedCopyGivesItForEveryDamage)
{
    std::vector<QByteArray> blocks{Sample().Serialize(), QByteArray::fromHex("00000000")};
    for (const QStringView text : {u"123_4:2:999", u"", u"a\0b"}) {
        UcTypedBuffer one;
        one.Write(text, 5);
        blocks.push_back(one.Serialize());
    }
    blocks.push_back(QByteArray::fromHex("010000000403000000610062")); // a string of an odd length
    // The ASSERT macros return from this lambda only, so the loops below go on after a failure.
    const auto check = [](const QByteArray& block) {
        const auto expected = FirstValuesOfCopy(block);
        const std::optional<QString> text = UcTypedBuffer::ReadFirstString(block);
        const std::optional<int> number = UcTypedBuffer::ReadFirstInt(block);
        ASSERT_EQ(text.has_value(), expected.has_value()) << block.toHex().toStdString();
        ASSERT_EQ(number.has_value(), expected.has_value());
        if (!expected)
            return;
        ASSERT_EQ(*text, expected->first);
        // Qt compares a null and an empty string as equal, so the difference needs a check of its
        // own.
        ASSERT_EQ(text->isNull(), expected->first.isNull());
        ASSERT_EQ(*number, expected->second);
    };
    for (const QByteArray& block : blocks) {
        for (qsizetype size = 0; size <= block.size(); ++size)
            check(block.left(size));
        for (qsizetype bit = 0; bit < block.size() * 8; ++bit) {
            QByteArray damaged = block;
            damaged[bit / 8] = static_cast<char>(damaged[bit / 8] ^ 1 << bit % 8);
            check(damaged);
        }
    }
    // Index 2 is the first text of the loop, after the sample and the block without items.
    EXPECT_EQ(UcTypedBuffer::ReadFirstString(blocks[2]), u"123_4:2:999"_s);
    EXPECT_EQ(UcTypedBuffer::ReadFirstInt(blocks[0]), 7);
}

TEST(TypedBuffer, ReadingFailsForGoodAtAWrongTypeOrAnImpossibleCount)
{
    UcTypedBuffer buffer;
    buffer.Write(2'000'000'000, 5);
    TypedReader wrongType(buffer);
    EXPECT_EQ(wrongType.ReadDouble(), 0);
    // The buffer holds only integers, yet after the failed read this gives 0 too.
    EXPECT_EQ(wrongType.ReadInt(), 0);
    EXPECT_FALSE(wrongType.IsOk());
    // The first item now serves as the count: 2,000,000,000 points with a single item left.
    TypedReader hugeCount(buffer);
    EXPECT_TRUE(hugeCount.ReadPointArray(ArrayForm::AsItems).IsEmpty());
    EXPECT_FALSE(hugeCount.IsOk());
}

TEST(TypedBuffer, ClosesOnlyOpenOutlines)
{
    UcTypedBuffer buffer;
    buffer.AddPointArrayItem(kTriangle, true);
    // Already closed by the call before, so it stays at 4 points; the two points of the next call
    // stay 2.
    buffer.AddPointArrayItem(*buffer.GetPointArray(0), true);
    buffer.AddPointArrayItem(std::span(kTriangle).first(2), true);
    EXPECT_EQ(buffer.GetPointArray(0)->GetLast(), kTriangle[0]);
    EXPECT_EQ(buffer.GetPointArray(1)->GetCount(), 4);
    EXPECT_EQ(buffer.GetPointArray(2)->GetCount(), 2);
}

TEST(TypedBuffer, FilesRoundTripAndOnlyADamagedOneIsReported)
{
    const ScriptedPrompts prompts;
    const QTemporaryDir folder;
    const QString path = folder.filePath(u"new/folder/Floor.dbf"_s);
    UcTypedBuffer buffer;
    EXPECT_FALSE(buffer.LoadFromFile(path));
    // Saving has to create `new/folder` first.
    ASSERT_TRUE(Sample().SaveToFile(path) && buffer.LoadFromFile(path));
    EXPECT_TRUE(buffer.Equals(Sample()));
    EXPECT_TRUE(ReadsAsSample(buffer));
    EXPECT_FALSE(buffer.SaveToFile(path + u"/below-a-file"_s));
    // Neither the missing file nor the failed save counts as damage.
    EXPECT_EQ(AppLastResult, 0);

    ASSERT_TRUE(WriteFileSafely(path, Sample().Serialize().chopped(1)));
    EXPECT_FALSE(buffer.LoadFromFile(path));
    EXPECT_EQ(AppLastResult, -999);
    EXPECT_EQ(prompts.Texts(), QStringList{u"File Read에 실패했습니다. (%1)"_s.arg(path)});
}

TEST(LinkArgs, AbsentKeysAreDefaultsUnknownOnesAreSkippedAndTheLaterPairWins)
{
    UcTypedBuffer answer;
    answer.AddKeyInt(LinkKey::Int15, 1);
    answer.AddKeyString(static_cast<LinkKey>(99), u"x");
    answer.AddKeyHandleList(LinkKey::Handles4, std::vector{UcEntId(5)});
    answer.AddKeyInt(LinkKey::Int15, 2);
    UcLinkArgs args;
    // Set beforehand to show that `ReadArgs` resets the field although no pair names it.
    args.result = 1;
    ASSERT_TRUE(answer.ReadArgs(args));
    EXPECT_EQ(args.result, 0);
    EXPECT_EQ(args.int15, 2);
    EXPECT_EQ(args.int14, -1);
    EXPECT_TRUE(args.handle3.IsNone());
    EXPECT_EQ(args.handles4.GetFirst(), UcEntId(5));
    // The index is that of the value, not the key: the third pair has its key at item 4 and its
    // value at 5.
    EXPECT_EQ(answer.FindKey(LinkKey::Handles4), 5);
    EXPECT_EQ(answer.FindKey(LinkKey::Text1), std::nullopt);
}

TEST(LinkArgs, AWrongValueFailsUnlessItLiesInThePayloadBehindThePairs)
{
    UcTypedBuffer payload, request, tail;
    payload.Write(3, 1.0);
    request.AddKeyInt(LinkKey::Int5, 8);
    request.AppendItems(payload);
    UcLinkArgs args;
    // The limit of 2 items ends the reading before the payload. Without it, the payload's 3 is
    // taken for a key and 1.0 for its value, which has the wrong type.
    EXPECT_TRUE(request.ReadArgs(args, 2));
    EXPECT_FALSE(request.ReadArgs(args));
    EXPECT_EQ(args.int5, 8);
    // Skips the first two items, the pair, and so copies just the payload.
    tail.AppendItems(request, 2);
    EXPECT_TRUE(tail.Equals(payload));
}

} // namespace
} // namespace kestrane
