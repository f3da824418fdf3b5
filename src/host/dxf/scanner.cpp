#include "host/dxf/scanner.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "host/dxf/group_codes.h"
#include "platform/strings.h"

namespace drafter::dxf {
namespace {

using kestrane::operator""_s;

/// Higher handles are taken for damage, so that new ones can never run out.
constexpr std::uint64_t kHighestHandle = std::uint64_t{1} << 62;

#if defined(__SSE2__)
constexpr std::ptrdiff_t kVectorBytes = sizeof(__m128i);
#endif

/// The first line feed from `begin` on, or null. Most lines of a drawing are shorter than a vector, whose
/// one comparison finds their end without a call.
[[gnu::always_inline]] inline const char* FindLineFeed(const char* begin, const char* end)
{
#if defined(__SSE2__)
    if (end - begin >= kVectorBytes) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(begin));
        if (const int feeds = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))))
            return begin + std::countr_zero(static_cast<unsigned>(feeds));
        begin += kVectorBytes;
    }
#endif
    return static_cast<const char*>(std::memchr(begin, '\n', end - begin));
}

class GroupCursor {
public:
    /// A text that is not `complete` may cut a group short, and its cursor then waits for more.
    GroupCursor(std::string_view text, int line, bool complete = true)
        : at_(text.data()), end_(text.data() + text.size()), line_(line), complete_(complete)
    {
    }

    /// False at the end of the text, or at a line that is no group code; or where the group runs past
    /// the end of a text that is not complete, which `Starved` then tells, the cursor staying before it.
    [[gnu::always_inline]] bool Next(GroupText& group)
    {
        starved_ = false;
        if (ShortGroup(group))
            return true;
        const char* const start = at_;
        const int startLine = line_;
        if (at_ == end_)
            return Starve(start, startLine);
        int code = 0;
        if (!PlainCode(code)) {
            std::string_view line;
            if (!TakeLine(line))
                return Starve(start, startLine);
            const std::optional<int> parsed = CodeOf(Trimmed(line));
            // Whether a wrong code is the last line is known once the text after it is.
            if (!parsed)
                return at_ == end_ ? Starve(start, startLine) : false;
            code = *parsed;
        }
        std::string_view value;
        if (at_ == end_ || !TakeLine(value))
            return Starve(start, startLine);
        group = {code, value, line_};
        return true;
    }

    std::optional<GroupText> Next()
    {
        GroupText group;
        return Next(group) ? std::optional(group) : std::nullopt;
    }

    const char* Position() const { return at_; }
    int Line() const { return line_; }
    bool AtEnd() const { return at_ == end_; }
    bool Starved() const { return starved_; }

private:
    bool Starve(const char* start, int line)
    {
        if (!complete_) {
            starved_ = true;
            at_ = start;
            line_ = line;
        }
        return false;
    }

    static std::optional<int> CodeOf(std::string_view digits)
    {
        int code = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
        if (error != std::errc() || end != digits.data() + digits.size() || code < 0 || code > kHighestCode)
            return std::nullopt;
        return code;
    }

    /// Takes a group whose two lines end within the next vector, its code of a few digits after spaces, as
    /// nearly every group is; else leaves it for the general path, which reads it the same.
    [[gnu::always_inline]] bool ShortGroup(GroupText& group)
    {
#if defined(__SSE2__)
        constexpr int kMostDigits = 4;
        if (end_ - at_ < kVectorBytes)
            return false;
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at_));
        const auto feeds =
            static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))));
        const unsigned later = feeds & (feeds - 1);
        if (later == 0)
            return false;
        const int codeEnd = std::countr_zero(feeds);
        const int valueEnd = std::countr_zero(later);
        int code = 0;
        if (codeEnd == kAlignedDigits) {
            if (!AlignedCode(code))
                return false;
        } else {
            int at = 0;
            while (at < codeEnd && at_[at] == ' ')
                ++at;
            if (at == codeEnd || codeEnd - at > kMostDigits)
                return false;
            for (; at < codeEnd; ++at) {
                const unsigned digit = static_cast<unsigned char>(at_[at]) - unsigned{'0'};
                if (digit > 9)
                    return false;
                code = code * 10 + static_cast<int>(digit);
            }
        }
        if (code > kHighestCode)
            return false;
        const char* const value = at_ + codeEnd + 1;
        const char* last = at_ + valueEnd;
        while (last != value && last[-1] == '\r')
            --last;
        line_ += 2;
        group = {code, {value, static_cast<std::size_t>(last - value)}, line_};
        at_ += valueEnd + 1;
        return true;
#else
        return false;
#endif
    }

    /// The digits that most writers give a code, right-aligned after blanks; read without a branch for each,
    /// since codes of one, two and three digits follow each other in no order that can be foreseen.
    static constexpr int kAlignedDigits = 3;
    [[gnu::always_inline]] bool AlignedCode(int& code) const
    {
        const auto digit = [&](int at) { return static_cast<unsigned char>(at_[at]) - unsigned{'0'}; };
        const auto blank = [&](int at) { return at_[at] == ' '; };
        const unsigned hundreds = digit(0);
        const unsigned tens = digit(1);
        const unsigned ones = digit(2);
        const bool hundredsShown = hundreds <= 9;
        const bool tensShown = tens <= 9;
        code = static_cast<int>((hundredsShown ? hundreds * 100 : 0) + (tensShown ? tens * 10 : 0) + ones);
        return ones <= 9 && (tensShown ? hundredsShown || blank(0) : blank(1) && blank(0));
    }

    /// Takes the line of the code where it is only digits between blanks, as nearly every line is, without
    /// searching for its end first; else leaves it for `CodeOf`.
    [[gnu::always_inline]] bool PlainCode(int& code)
    {
        constexpr int kMostDigits = 6;
        const char* at = at_;
        const auto skipBlanks = [&] {
            while (at != end_ && (*at == ' ' || *at == '\t'))
                ++at;
        };
        skipBlanks();
        const char* const digits = at;
        code = 0;
        for (; at != end_ && at - digits < kMostDigits && static_cast<unsigned char>(*at - '0') < 10; ++at)
            code = code * 10 + (*at - '0');
        if (at == digits || code > kHighestCode)
            return false;
        skipBlanks();
        while (at != end_ && *at == '\r')
            ++at;
        if (at == end_ || *at != '\n')
            return false;
        ++line_;
        at_ = at + 1;
        return true;
    }

    /// False, taking nothing, where the line may go on past a text that is not complete.
    [[gnu::always_inline]] bool TakeLine(std::string_view& line)
    {
        const char* const begin = at_;
        const char* const newline = FindLineFeed(begin, end_);
        if (!newline && !complete_)
            return false;
        ++line_;
        const char* last = newline ? newline : end_;
        at_ = newline ? newline + 1 : end_;
        while (last != begin && last[-1] == '\r')
            --last;
        line = {begin, static_cast<std::size_t>(last - begin)};
        return true;
    }

    const char* at_;
    const char* end_;
    int line_;
    bool complete_;
    bool starved_ = false;
};

/// Whether the record's body begins with a header variable.
bool HoldsVariables(const RecordText& record)
{
    GroupCursor cursor(record.body, record.line);
    auto group = cursor.Next();
    while (group && group->code == kComment)
        group = cursor.Next();
    return group && group->code == kVariable;
}

/// The sections whose records are read again from the text, not kept.
bool IsReadAgain(std::string_view section)
{
    return section == "ENTITIES";
}

/// Whether a piece may begin with a record of this type: those that belong to the entity before them may not.
bool BeginsEntity(std::string_view type)
{
    return type != "VERTEX" && type != "SEQEND" && type != "ATTRIB";
}

/// Whether a record of the section begins one of the entities of a block: the records that mark where
/// a block begins and ends are none.
bool BeginsBlockEntity(std::string_view section, std::string_view type)
{
    return section == "BLOCKS" && type != "BLOCK" && type != "ENDBLK" && BeginsEntity(type);
}

/// Counts a record that stands in the text from `at` up to `end` into the span.
void Count(RecordSpan& span, const RecordText& record, std::int64_t at, std::int64_t end)
{
    if (span.count++ == 0) {
        span.offset = at;
        // The type's line follows that of its code.
        span.line = record.line - 2;
    }
    span.end = end;
}

/// Sorts whole records into their sections, keeping copies of those that are not read again.
class SectionCollector {
public:
    SectionCollector(ScannedFile& file, std::int64_t pieceBytes) : file_(file), pieceBytes_(pieceBytes) {}

    /// False for a record that has no place. The record stands in the text from `at` up to `end`.
    bool Add(const RecordText& record, std::int64_t at, std::int64_t end)
    {
        if (record.type == "SECTION") {
            const RecordText kept = Keep(record);
            const auto name = GroupCursor(kept.body, 0).Next();
            file_.sections.push_back({name ? Trimmed(name->value) : std::string_view(), {kept}});
            open_ = true;
            mending_ = false;
            return true;
        }
        if (!open_) {
            // The end of header variables that followed an early end of the header.
            if (!mending_ || record.type != "ENDSEC")
                return false;
            mending_ = KeepStrayVariables(record);
            return true;
        }
        if (record.type == "ENDSEC") {
            open_ = false;
            mending_ = KeepStrayVariables(record);
            return true;
        }
        SectionText& section = file_.sections.back();
        if (!IsReadAgain(section.name)) {
            section.entities += BeginsBlockEntity(section.name, record.type);
            section.blocks += section.name == "BLOCKS" && record.type == "BLOCK";
            section.records.push_back(Keep(record));
            return true;
        }
        std::vector<RecordSpan>& pieces = section.pieces;
        const bool beginsEntity = BeginsEntity(record.type);
        section.entities += beginsEntity;
        if (pieces.empty() || (at - pieces.back().offset >= pieceBytes_ && beginsEntity))
            pieces.emplace_back();
        Count(pieces.back(), record, at, end);
        Count(section.rest, record, at, end);
        return true;
    }

private:
    RecordText Keep(const RecordText& record)
    {
        const char* const begin = record.type.data();
        const std::string_view kept = file_.store.Keep(
            {begin, static_cast<std::size_t>(record.body.data() + record.body.size() - begin)});
        return {kept.substr(0, record.type.size()), kept.substr(record.body.data() - begin), record.line};
    }

    /// Some writers end the header after its first variables and write the others after the end;
    /// they are taken as the header's.
    bool KeepStrayVariables(const RecordText& record)
    {
        SectionText& section = file_.sections.back();
        if (section.name != "HEADER" || !HoldsVariables(record))
            return false;
        section.records.push_back(Keep(record));
        if (!file_.mended)
            file_.mended = Problem{record.line, u"HEADER 섹션이 일찍 끝나, 그 뒤에 적힌 헤더 변수를 "
                                                u"헤더로 읽어 고쳤습니다."_s};
        return true;
    }

    ScannedFile& file_;
    std::int64_t pieceBytes_;
    bool open_ = false;
    /// After a header whose end was followed by variables.
    bool mending_ = false;
};

/// A decimal of up to 15 digits, without exponent, as nearly every number of a drawing is: the quotient of
/// its digits and a power of ten, both held exactly, which rounds as the general parse does. Nothing for
/// another text.
std::optional<double> PlainDecimal(std::string_view text)
{
    constexpr std::ptrdiff_t kMostDigits = 15;
    static constexpr std::array<double, kMostDigits + 1> kPowersOfTen = [] {
        std::array<double, kMostDigits + 1> powers{1};
        for (std::size_t i = 1; i < powers.size(); ++i)
            powers[i] = powers[i - 1] * 10;
        return powers;
    }();
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative);
    // Longer texts hold more digits than are held exactly, so that the digits never overflow.
    if (std::ssize(text) > kMostDigits + 1)
        return std::nullopt;
    const char* at = text.data();
    const char* const end = at + text.size();
    std::uint64_t digits = 0;
    const auto readDigits = [&] {
        const char* const from = at;
        for (unsigned digit = 0; at != end && (digit = static_cast<unsigned char>(*at) - unsigned{'0'}) <= 9;
             ++at)
            digits = digits * 10 + digit;
        return at - from;
    };
    const std::ptrdiff_t whole = readDigits();
    if (whole == 0)
        return std::nullopt;
    std::ptrdiff_t decimals = 0;
    if (at != end && *at == '.') {
        ++at;
        if ((decimals = readDigits()) == 0)
            return std::nullopt;
    }
    if (at != end || whole + decimals > kMostDigits)
        return std::nullopt;
    const double value = static_cast<double>(digits) / kPowersOfTen[decimals];
    return negative ? -value : value;
}

/// Hexadecimal digits without blanks, as handles are written, too few to pass the highest handle; nothing
/// for another text.
std::optional<std::uint64_t> PlainHandle(std::string_view text)
{
    constexpr std::size_t kMostDigits = 15;
    static_assert(kMostDigits * 4 < std::bit_width(kHighestHandle));
    if (text.empty() || text.size() > kMostDigits)
        return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        const unsigned decimal = static_cast<unsigned char>(c) - unsigned{'0'};
        // Letters of either case.
        const unsigned letter = (static_cast<unsigned char>(c) | 0x20u) - unsigned{'a'};
        if (decimal > 9 && letter > 5)
            return std::nullopt;
        value = value << 4 | (decimal <= 9 ? decimal : letter + 10);
    }
    return value;
}

/// A record whose end is not yet known, by offsets into the text, which move with the window.
struct OpenRecord {
    std::int64_t at = 0;
    std::int64_t type = 0;
    std::size_t typeSize = 0;
    std::int64_t body = 0;
    int line = 0;
};

} // namespace

std::string_view TextStore::Keep(std::string_view text)
{
    constexpr std::size_t kBlockBytes = std::size_t{1} << 16;
    if (size_ - used_ < text.size()) {
        size_ = std::max(kBlockBytes, text.size());
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size_));
        used_ = 0;
    }
    char* const at = blocks_.back().get() + used_;
    std::memcpy(at, text.data(), text.size());
    used_ += text.size();
    return {at, text.size()};
}

const SectionText* ScannedFile::Find(std::string_view name) const
{
    const auto found = std::ranges::find(sections, name, &SectionText::name);
    return found == sections.end() ? nullptr : &*found;
}

[[gnu::flatten]] ScannedFile Scan(TextPieces& text, ProgressShare& progress, std::int64_t pieceBytes)
{
    ScannedFile file;
    SectionCollector collector(file, pieceBytes);
    const auto at = [&](std::int64_t offset) {
        return text.Window().data() + (offset - text.OffsetOf(text.Window().data()));
    };
    GroupCursor cursor(text.Window(), 0, text.AtEnd());
    std::optional<OpenRecord> record;
    std::int64_t counted = 0;
    GroupText group;
    while (true) {
        const char* const start = cursor.Position();
        if (!cursor.Next(group)) {
            if (!cursor.Starved())
                break;
            // Reads on, keeping the record that is not yet whole.
            const std::int64_t resume = text.OffsetOf(start);
            text.More(record ? at(record->at) : start);
            cursor = GroupCursor({at(resume), text.Window().data() + text.Window().size()}, cursor.Line(),
                                 text.AtEnd());
            continue;
        }
        if (group.code == kHandle || group.code == kDimStyleHandle)
            file.highestHandle = std::max(file.highestHandle, ToHandle(group.value));
        if (group.code != kType)
            continue;
        const std::int64_t groupAt = text.OffsetOf(start);
        const std::int64_t after = text.OffsetOf(cursor.Position());
        progress.Step(after - counted);
        counted = after;
        if (record) {
            const RecordText done{
                {at(record->type), record->typeSize}, {at(record->body), start}, record->line};
            if (!collector.Add(done, record->at, groupAt)) {
                file.problem = {record->line, u"섹션 밖에 자료가 있습니다."_s};
                return file;
            }
        }
        const std::string_view type = Trimmed(group.value);
        record = OpenRecord{groupAt, text.OffsetOf(type.data()), type.size(), after, group.line};
        if (type.starts_with("EOF"))
            return file;
    }
    file.problem = {cursor.Line(),
                    cursor.AtEnd() ? u"파일이 중간에 끊어졌습니다."_s : u"그룹 코드가 올바르지 않습니다."_s};
    return file;
}

const RecordText& RecordList::Next(std::vector<GroupText>& groups)
{
    const RecordText& record = rest_.front();
    rest_ = rest_.subspan(1);
    SplitGroups(record, groups);
    return record;
}

RecordStream::RecordStream(TextPieces& text, const RecordSpan& span)
    : text_(text), left_(span.count), end_(span.end), nextAt_(span.offset), nextLine_(span.line)
{
    if (left_ == 0)
        return;
    text_.Seek(nextAt_);
    while (!ReadType())
        text_.More(At(nextAt_));
}

const char* RecordStream::At(std::int64_t offset) const
{
    const std::string_view window = text_.Window();
    return window.data() + (offset - text_.OffsetOf(window.data()));
}

bool RecordStream::ReadType()
{
    const std::string_view window = text_.Window();
    GroupCursor cursor({At(nextAt_), window.data() + window.size()}, nextLine_, text_.AtEnd());
    const auto type = cursor.Next();
    if (!type && cursor.Starved())
        return false;
    failed_ = !type || type->code != kType;
    nextType_ = type ? Trimmed(type->value) : std::string_view();
    return true;
}

bool RecordStream::Fail(bool starved, std::vector<GroupText>& groups)
{
    if (starved)
        return false;
    failed_ = true;
    groups.clear();
    record_ = {};
    return true;
}

[[gnu::flatten]] bool RecordStream::Split(std::vector<GroupText>& groups)
{
    const std::string_view window = text_.Window();
    GroupCursor cursor({At(nextAt_), window.data() + window.size()}, nextLine_, text_.AtEnd());
    const auto type = cursor.Next();
    if (!type)
        return Fail(cursor.Starved(), groups);
    const char* const body = cursor.Position();
    groups.clear();
    GroupText group;
    for (const char* start = body;; start = cursor.Position()) {
        if (!cursor.Next(group))
            return Fail(cursor.Starved(), groups);
        if (group.code == kComment)
            continue;
        if (group.code != kType) {
            groups.push_back(group);
            continue;
        }
        record_ = {Trimmed(type->value), {body, start}, type->line};
        nextType_ = Trimmed(group.value);
        nextAt_ = text_.OffsetOf(start);
        nextLine_ = group.line - 2;
        return true;
    }
}

const RecordText& RecordStream::Next(std::vector<GroupText>& groups)
{
    while (!Split(groups))
        text_.More(At(nextAt_));
    // A file that changed since its scan holds other records, or ends elsewhere.
    failed_ |= --left_ == 0 && nextAt_ != end_;
    return record_;
}

[[gnu::flatten]] void SplitGroups(const RecordText& record, std::vector<GroupText>& groups)
{
    groups.clear();
    GroupCursor cursor(record.body, record.line);
    for (GroupText group; cursor.Next(group);) {
        if (group.code != kComment)
            groups.push_back(group);
    }
}

std::string_view Trimmed(std::string_view text)
{
    while (text.starts_with(' ') || text.starts_with('\t'))
        text.remove_prefix(1);
    while (text.ends_with(' ') || text.ends_with('\t'))
        text.remove_suffix(1);
    return text;
}

std::optional<double> ToReal(std::string_view text)
{
    const auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    // Numbers seldom stand between blanks.
    if (!text.empty() && (isBlank(text.front()) || isBlank(text.back())))
        text = Trimmed(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    if (const auto plain = PlainDecimal(text))
        return plain;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

Handle ToHandle(std::string_view text)
{
    if (const auto plain = PlainHandle(text))
        return Handle{*plain};
    text = Trimmed(text);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return error == std::errc() && end == text.data() + text.size() && value <= kHighestHandle ? Handle{value}
                                                                                               : Handle::Null;
}

} // namespace drafter::dxf
