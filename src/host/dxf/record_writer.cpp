/*
 * Writes records as lines of codes and values, and puts groups kept from reading back at their old
 * places. `Begin` sorts the kept tags into subclasses and runs and writes the head; `Subclass`
 * brings the runs of the subclass it enters into play. Groups start in `StartGroup`, which first
 * writes the run anchored at their code. `End` writes what found no place, then the extended data,
 * and leaves the writer ready for another record.
 */
#include "host/dxf/record_writer.h"

#include <QStringList>

#include <algorithm>
#include <array>
#include <charconv>

#include "host/database/shapes.h"
#include "host/dxf/real_text.h"

namespace drafter::dxf {
namespace {

constexpr qsizetype kLettersInLine = 250;
constexpr qsizetype kBytesInLine = 127;

/// A group code's line, right-aligned in three places as other programs write it.
struct CodeLine {
    /// Padded, that it is copied in one piece.
    char text[8];
    std::uint8_t size;
};
// Code 5 becomes two spaces, `5` and a line feed, with size 4; a code from 1000 up takes five
// bytes.
constexpr auto kCodeLines = [] {
    std::array<CodeLine, kHighestCode + 1> lines{};
    for (int code = 0; code <= kHighestCode; ++code) {
        CodeLine& line = lines[code];
        char* at = line.text;
        for (int place = code < 1000 ? 100 : 1000; place > 0; place /= 10)
            *at++ = code >= place || place == 1 ? static_cast<char>('0' + code / place % 10) : ' ';
        *at++ = '\n';
        line.size = static_cast<std::uint8_t>(at - line.text);
    }
    return lines;
}();

constexpr char kHexDigits[] = "0123456789ABCDEF";
constexpr int kMostHexDigits = 16;
constexpr int kMostIntegerLength = 24;

// 600 letters give pieces of 250, 250 and 100; if the 250th is a caret, the first has 249. An
// empty text gives one empty piece, so that `LongText` still writes its group.
QStringList Pieces(const QString& text)
{
    QStringList pieces;
    for (qsizetype start = 0; pieces.isEmpty() || start < text.size(); start += pieces.back().size()) {
        QString piece = text.mid(start, kLettersInLine);
        // Neither a surrogate pair nor a caret code may be torn apart.
        if (start + piece.size() < text.size() && (piece.back().isHighSurrogate() || piece.back() == u'^'))
            piece.chop(1);
        pieces << piece;
    }
    return pieces;
}

} // namespace

// Runs point into `kept` without copying, which works because the tags of a run lie side by side.
// A subclass, the anchor 40 and two more tags make one run of two, due before the next 40.
void RecordWriter::Begin(const RecordHead& head, const Tags& kept)
{
    for (const Tag& tag : kept) {
        if (tag.code == kSubclass)
            kept_.push_back({tag.Text(), {}});
        else if (tag.code == kAnchor && !kept_.empty())
            kept_.back().runs.push_back({static_cast<int>(tag.Integer()), {}});
        else if (Run* run = kept_.empty() || kept_.back().runs.empty() ? nullptr : &kept_.back().runs.back())
            run->tags = {run->tags.empty() ? &tag : run->tags.data(), &tag + 1};
    }
    Put(head.handleCode, head.handle);
    if (!head.reactors.empty()) {
        Put(kBracket, kReactorsBracket);
        for (const Handle reactor : head.reactors)
            Put(kOwner, reactor);
        Put(kBracket, kClosingBracket);
    }
    if (head.extension != Handle::Null) {
        Put(kBracket, kExtensionBracket);
        Put(kHardOwned, head.extension);
        Put(kBracket, kClosingBracket);
    }
    // The head's kept groups all go here, after the handle and the brackets and before the owner,
    // whatever their anchors.
    EnterKept({});
    FlushRuns();
    Put(kOwner, head.owner);
}

void RecordWriter::End(const Tags& xdata)
{
    FlushKept();
    Put(xdata);
}

void RecordWriter::End(const PackedTags& xdata)
{
    FlushKept();
    xdata.ForEach([this](const Tag& tag) { Put(tag); });
}

void RecordWriter::FlushKept()
{
    FlushRuns();
    // Subclasses that were not entered follow in their old order, each with its marker; unmarked
    // groups have none to write.
    for (KeptSubclass& subclass : std::exchange(kept_, {})) {
        if (subclass.name != QLatin1Char(kUnmarked[0]))
            Put(kSubclass, subclass.name);
        runs_ = std::move(subclass.runs);
        FlushRuns();
    }
    adoptUnmarked_ = false;
}

// Takes only the first subclass of this name, so another with the same name waits for the next
// entry.
void RecordWriter::EnterKeptSubclass(std::string_view subclass)
{
    const auto found = std::ranges::find_if(kept_, [&](const KeptSubclass& kept) {
        return kept.name == QLatin1StringView(subclass.data(), std::ssize(subclass));
    });
    if (found == kept_.end())
        return;
    runs_.insert(runs_.end(), found->runs.begin(), found->runs.end());
    kept_.erase(found);
}

void RecordWriter::FlushKeptRuns()
{
    // Emptied before writing, since each `Put` comes back to `StartGroup`, which would search
    // these same runs.
    for (const Run& run : std::exchange(runs_, {})) {
        for (const Tag& tag : run.tags)
            Put(tag);
    }
}

void RecordWriter::Subclass(std::string_view name)
{
    // What remains of the previous subclass must go out before the new marker, and the new runs
    // may come into play only after it.
    FlushRuns();
    Put(kSubclass, name);
    EnterKept(name);
    if (std::exchange(adoptUnmarked_, false))
        EnterKept(kUnmarked);
}

void RecordWriter::StartGroup(int code)
{
    if (!runs_.empty())
        FlushRunBefore(code);
    if (code >= 0 && code <= kHighestCode) {
        const CodeLine& line = kCodeLines[code];
        // Copies all eight bytes but advances by `size` alone, so the next write covers the
        // padding.
        char* at = out_.Room(sizeof line.text);
        std::memcpy(at, line.text, sizeof line.text);
        out_.Advance(at + line.size);
        return;
    }
    char* at = out_.Room(kMostIntegerLength);
    out_.Advance(std::to_chars(at, at + kMostIntegerLength, code).ptr);
    out_.Append('\n');
}

void RecordWriter::FlushRunBefore(int code)
{
    // One run goes out for each group: of two runs anchored at 40, the second waits for the next
    // 40.
    const auto due = std::ranges::find(runs_, code, &Run::anchor);
    if (due == runs_.end())
        return;
    const Run run = *due;
    runs_.erase(due);
    // The other runs are set aside meanwhile, or a code in this run could match their anchors and
    // pull them into its middle.
    std::vector<Run> later = std::exchange(runs_, {run});
    FlushRuns();
    runs_ = std::move(later);
}

void RecordWriter::Put(int code, std::string_view ascii)
{
    StartGroup(code);
    char* at = out_.Room(ascii.size() + 1);
    std::memcpy(at, ascii.data(), ascii.size());
    at[ascii.size()] = '\n';
    out_.Advance(at + ascii.size() + 1);
}

void RecordWriter::Put(int code, const QString& text)
{
    StartGroup(code);
    codec_.Encode(text, out_);
    out_.Append('\n');
}

void RecordWriter::Put(int code, double value)
{
    if (TypeOf(code) == ValueType::Integer)
        return Put(code, Tag{code, value}.Integer());
    StartGroup(code);
    char* end = WriteReal(out_.Room(kMostRealLength + 1), value);
    *end++ = '\n';
    out_.Advance(end);
}

void RecordWriter::Put(int code, std::int64_t value)
{
    StartGroup(code);
    char* at = out_.Room(kMostIntegerLength + 1);
    char* end = std::to_chars(at, at + kMostIntegerLength, value).ptr;
    *end++ = '\n';
    out_.Advance(end);
}

void RecordWriter::Put(int code, Handle handle)
{
    StartGroup(code);
    char digits[kMostHexDigits];
    char* first = std::end(digits);
    // Fills the buffer from its end: 0x2F gives F, then 2. The first condition makes a null handle
    // come out as `0`.
    for (auto rest = static_cast<std::uint64_t>(handle); first == std::end(digits) || rest != 0; rest >>= 4)
        *--first = kHexDigits[rest & 0xF];
    char* at = out_.Room(kMostHexDigits + 1);
    at = std::copy(first, std::end(digits), at);
    *at++ = '\n';
    out_.Advance(at);
}

void RecordWriter::Put(const Tag& tag)
{
    std::visit(
        Overloaded{[&](const auto& value) { Put(tag.code, value); },
                   [&](const QByteArray& bytes) { Put(tag.code, bytes.toHex().toUpper().toStdString()); },
                   [&](UcPoint point) { Field(tag.code, point); }},
        tag.value);
}

void RecordWriter::Put(const Tags& tags)
{
    for (const Tag& tag : tags)
        Put(tag);
}

void RecordWriter::PutBytes(int code, QByteArrayView bytes)
{
    // 300 bytes go in lines of 127, 127 and 46; an empty view writes nothing.
    for (qsizetype start = 0; start < bytes.size(); start += kBytesInLine)
        Put({code, bytes.sliced(start, std::min(kBytesInLine, bytes.size() - start)).toByteArray()});
}

// `RecordReader::ReadValues` joins such pieces again. A text of 251 letters becomes an opening
// bracket, pieces of 250 and 1, and a closing bracket.
void RecordWriter::PutRecordValues(const Tags& tags)
{
    for (const Tag& tag : tags) {
        const auto* bytes = std::get_if<QByteArray>(&tag.value);
        if (bytes ? bytes->size() <= kBytesInLine : tag.Text().size() <= kLettersInLine) {
            Put(tag);
            continue;
        }
        Put(kBracket, kJoinedBracket);
        if (bytes) {
            PutBytes(tag.code, *bytes);
        } else {
            for (const QString& piece : Pieces(tag.Text()))
                Put(tag.code, piece);
        }
        Put(kBracket, kClosingBracket);
    }
}

void RecordWriter::Angle(int code, double& radians)
{
    // An angle that was read as 30 is written as 30, not as 29.999999999999996.
    const double degrees = radians / std::numbers::pi * 180;
    // 29.999999999999996 lies about 4e-15 from 30 and becomes 30, whereas 12.3456789012 lies 2e-10
    // from its rounding and keeps its digits.
    const double rounded = std::round(degrees * 1e9) / 1e9;
    Put(code, std::abs(rounded - degrees) < 1e-12 ? rounded : degrees);
}

// Looks only at the runs still waiting in the current subclass, so it must follow `Subclass`. A
// kept normal among them will be written anyway, and another here would double it.
void RecordWriter::RequireNormal()
{
    static constexpr int kNormal = 210;
    if (std::ranges::none_of(
            runs_, [](const Run& run) { return std::ranges::count(run.tags, kNormal, &Tag::code) > 0; }))
        Put({kNormal, UcPoint(0, 0, 1)});
}

// Only the last piece carries `code`, which matches the order in which `RecordReader::LongText`
// joins them.
void RecordWriter::LongText(int code, int leadCode, QString& value)
{
    const QStringList pieces = Pieces(value);
    for (qsizetype i = 0; i < pieces.size(); ++i)
        Put(i + 1 < pieces.size() ? leadCode : code, pieces[i]);
}

void RecordWriter::Repeated(int code, std::vector<double>& values)
{
    for (const double value : values)
        Put(code, value);
}

} // namespace drafter::dxf
