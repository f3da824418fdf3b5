/*
 * Hands out the groups of a drawing record by code as typed values, and marks what it takes so
 * that the rest can be written back later. Opening a record links groups of equal code into chains
 * and finds where its head and body end. `Subclass` and `InSequenceFrom` narrow the view, a range
 * of group indexes, from which the fields are read through `Take`. `Leftovers` looks at the whole
 * record whatever the view, so it has to come after the reads. Decoded names and short texts
 * outlive the record and serve the ones that follow.
 */
#include "host/dxf/record_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace drafter::dxf {
namespace {

// Larger than any index, so that comparisons and `std::min` treat a missing code as lying past the
// record.
constexpr std::uint32_t kNoGroup = UINT32_MAX;

bool IsBracket(const GroupText& group, std::string_view text)
{
    return group.code == kBracket && group.value == text;
}

/// A real read where an integer is wanted, rounded as a tag rounds it, without making one.
std::int64_t Rounded(double real)
{
    // Just below 2^63, past which `llround` has no result to give. Infinity and NaN fail the
    // comparison too and give 0; halves go away from zero, so -2.5 gives -3.
    constexpr double kLargest = 9e18;
    return std::abs(real) < kLargest ? std::llround(real) : 0;
}

/// Up to nine digits after an optional minus, as integers are written, which a real holds exactly and
/// rounds to themselves; nothing for another text.
std::optional<int> PlainInteger(std::string_view text)
{
    constexpr std::size_t kMostDigits = 9;
    const bool negative = text.starts_with('-');
    text.remove_prefix(negative);
    // At most 999999999, so the sum below cannot overflow. A lone minus is empty by now and is
    // refused.
    if (text.empty() || text.size() > kMostDigits)
        return std::nullopt;
    int value = 0;
    for (const char c : text) {
        const unsigned digit = static_cast<unsigned char>(c) - unsigned{'0'};
        if (digit > 9)
            return std::nullopt;
        value = value * 10 + static_cast<int>(digit);
    }
    return negative ? -value : value;
}

/// Layers, linetypes, styles and blocks.
bool IsName(int code)
{
    return code == kName || (code >= 6 && code <= 8) || code == kSubclass || code == kXApplication;
}

} // namespace

RecordReader::RecordReader(TextCodec codec, int version, std::vector<Problem>& warnings)
    : codec_(std::move(codec)), version_(version), warnings_(warnings)
{
    firstOfCode_.fill(kNoGroup);
}

// Resets only the codes of the last record instead of the whole table. It finds them in `groups_`,
// so it must run before the groups are replaced.
void RecordReader::ForgetCodes()
{
    for (const GroupText& group : groups_)
        firstOfCode_[group.code] = kNoGroup;
}

void RecordReader::Open(const RecordText& record)
{
    ForgetCodes();
    SplitGroups(record, groups_);
    Begin(record.line);
}

const RecordText& RecordReader::Open(RecordSource& source)
{
    ForgetCodes();
    const RecordText& record = source.Next(groups_);
    Begin(record.line);
    return record;
}

void RecordReader::Begin(int line)
{
    line_ = line;
    // Only ever grown, that a longer record than any before costs the only filling.
    if (nextOfCode_.size() < groups_.size())
        nextOfCode_.resize(groups_.size());
    // Runs backwards so that the chains go forwards: with code 40 at 2 and 5, 5 is entered first,
    // then 2 takes its place and links to it. Codes index the table unchecked and must lie from 0
    // to `kHighestCode`.
    for (std::size_t i = groups_.size(); i-- > 0;) {
        std::uint32_t& first = firstOfCode_[groups_[i].code];
        nextOfCode_[i] = first;
        first = static_cast<std::uint32_t>(i);
    }
    // The body ends where extended data or an embedded object begins; the head, at the first subclass.
    std::uint32_t bodyEnd = std::min<std::uint32_t>(firstOfCode_[kXApplication], groups_.size());
    for (std::uint32_t i = firstOfCode_[kEmbeddedObject]; i < bodyEnd; i = nextOfCode_[i]) {
        if (groups_[i].value == "Embedded Object")
            bodyEnd = i;
    }
    bodyEnd_ = last_ = bodyEnd;
    // Without a subclass, the whole body counts as head; `Leftovers` knows an unmarked record by
    // the two ends being equal.
    headEnd_ = std::min(firstOfCode_[kSubclass], bodyEnd);
    first_ = 0;
    inSequence_ = false;
}

void RecordReader::Warn(const QString& text)
{
    warnings_.push_back({line_, text});
}

// Searches the head only. If the name or a closing bracket after it is missing, nothing is marked,
// and the groups remain for `Leftovers`.
std::span<GroupText> RecordReader::TakeBracket(std::string_view name)
{
    // Most records have no brackets at all.
    if (firstOfCode_[kBracket] >= headEnd_)
        return {};
    const std::span head(groups_.data(), headEnd_);
    const auto open =
        std::ranges::find_if(head, [&](const GroupText& group) { return IsBracket(group, name); });
    const auto close = std::find_if(open, head.end(),
                                    [](const GroupText& group) { return IsBracket(group, kClosingBracket); });
    if (close == head.end())
        return {};
    std::for_each(open, close + 1, [](GroupText& group) { group.used = true; });
    return {open + 1, close};
}

// Reactors carry the owner's code, and only the brackets tell them apart, so the loop passes over
// bracketed groups. If a code occurs twice outside brackets, the last one counts.
Handle RecordReader::ReadHead(FileData& file, int handleCode)
{
    for (const GroupText& reactor : TakeBracket(kReactorsBracket))
        file.AddReactor(ToHandle(reactor.value));
    Handle owner = Handle::Null;
    bool inBracket = false;
    for (GroupText& group : std::span(groups_.data(), headEnd_)) {
        if (group.code == kBracket)
            inBracket = group.value != kClosingBracket;
        if (inBracket || (group.code != handleCode && group.code != kOwner))
            continue;
        (group.code == kOwner ? owner : file.handle) = ToHandle(group.value);
        group.used = true;
    }
    return owner;
}

Handle RecordReader::ReadExtension()
{
    const auto content = TakeBracket(kExtensionBracket);
    return content.empty() ? Handle::Null : ToHandle(content.front().value);
}

// Starts at the first application name behind the body; groups of an embedded object before it
// stay unread. The view leaves the body, so body fields must be read earlier or after another
// `Subclass`. Without extended data the result is empty.
Tags RecordReader::ReadXData()
{
    first_ =
        std::ranges::find(groups_.begin() + bodyEnd_, groups_.end(), int{kXApplication}, &GroupText::code) -
        groups_.begin();
    ViewToEnd();
    return ReadValues();
}

Tag RecordReader::Value(const GroupText& group)
{
    switch (TypeOf(group.code)) {
    case ValueType::Real:
        return {group.code, Real(group)};
    case ValueType::Binary:
        return {group.code,
                QByteArray::fromHex(QByteArray::fromRawData(group.value.data(), group.value.size()))};
    case ValueType::Text:
        return {group.code, Text(group)};
    case ValueType::Integer:
        break;
    }
    // The text must be used up for the integer to count: `12` is taken as it is, while `12.6`
    // stops at the point and is rounded to 13.
    const std::string_view digits = Trimmed(group.value);
    std::int64_t integer = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), integer);
    const bool whole = error == std::errc() && end == digits.data() + digits.size();
    return {group.code, whole ? integer : Rounded(Real(group))};
}

// `pieces` must not be empty, since the first one gives the code and the type of the result.
Tag RecordReader::JoinedValue(std::span<const GroupText> pieces)
{
    QString text;
    QByteArray bytes;
    for (const GroupText& piece : pieces) {
        const Tag tag = Value(piece);
        text += tag.Text();
        if (const auto* part = std::get_if<QByteArray>(&tag.value))
            bytes += *part;
    }
    const int code = pieces.front().code;
    return TypeOf(code) == ValueType::Binary ? Tag{code, bytes} : Tag{code, text};
}

Tags RecordReader::ReadValues()
{
    Tags tags;
    // At most one value a group; points and joined values take fewer.
    tags.reserve(std::ranges::count(Groups(), false, &GroupText::used));
    for (std::span rest = Groups(); !rest.empty();) {
        const int code = rest[0].code;
        std::size_t count = 1;
        if (rest[0].used) {
            rest = rest.subspan(1);
            continue;
        }
        // An opening bracket, three pieces and a closing one put `close` at 4 and `count` at 5. If
        // no bracket follows, `close` is the end, and `min` keeps `count` within the view. A
        // bracket directly followed by another is read as a plain value.
        if (IsBracket(rest[0], kJoinedBracket) && rest.size() > 2 && rest[1].code != kBracket) {
            const auto close = std::ranges::find(rest.subspan(1), int{kBracket}, &GroupText::code);
            tags.push_back(JoinedValue({rest.begin() + 1, close}));
            count = std::min<std::size_t>(close - rest.begin() + 1, rest.size());
        } else if (StartsPoint(code) && rest.size() > 2 && rest[1].code == code + kYOffset &&
                   rest[2].code == code + kZOffset) {
            tags.push_back({code, UcPoint(Real(rest[0]), Real(rest[1]), Real(rest[2]))});
            count = 3;
        } else {
            tags.push_back(Value(rest[0]));
        }
        for (GroupText& group : rest.first(count))
            group.used = true;
        rest = rest.subspan(count);
    }
    // For example, 120 groups that make 40 points reserve 120 places, more than 40 + 10, so the
    // spare room is given up.
    if (tags.capacity() > tags.size() + tags.size() / 4)
        tags.shrink_to_fit();
    return tags;
}

// Turns each run of unread groups into an anchor, the code of the read group it stood before, and
// its texts, under the name of its subclass. In a marked record whose head has 48 unread between 5
// and 330, both read, this gives the empty name, the anchor 330, then 48. A run with no such group
// after it in its subclass, or in an unmarked record, gets `kAtEnd`.
Tags RecordReader::Leftovers()
{
    Tags tags;
    const auto unused = std::ranges::count(groups_, false, &GroupText::used);
    if (unused == 0)
        return tags;
    // The groups, with the name of their subclass and their anchor, as they nearly always stand: together.
    tags.reserve(unused + 2);
    // Brackets before the first subclass stay in the head, whose name is empty.
    const bool marked = headEnd_ < bodyEnd_;
    std::string_view subclass = marked ? std::string_view() : kUnmarked;
    bool named = false;
    for (std::size_t i = 0; i < groups_.size();) {
        if (groups_[i].used) {
            if (groups_[i].code == kSubclass) {
                subclass = groups_[i].value;
                named = false;
            }
            ++i;
            continue;
        }
        // A subclass that nobody entered keeps its marker, even with no groups in it.
        if (groups_[i].code == kSubclass) {
            tags.push_back({kSubclass, Text(groups_[i++])});
            named = true;
            continue;
        }
        if (!std::exchange(named, true))
            tags.push_back({kSubclass, Name(subclass).text});
        std::size_t end = i;
        while (end < groups_.size() && !groups_[end].used && groups_[end].code != kSubclass)
            ++end;
        const bool anchored = marked && end < bodyEnd_ && groups_[end].code != kSubclass;
        tags.push_back({kAnchor, std::int64_t{anchored ? groups_[end].code : kAtEnd}});
        for (; i < end; ++i)
            tags.push_back({groups_[i].code, Text(groups_[i])});
    }
    return tags;
}

// Marks nothing as read, unlike `ReadValues`, so `Leftovers` would return these groups too.
Tags RecordReader::Verbatim()
{
    Tags tags;
    for (const GroupText& group : Groups()) {
        if (!group.used)
            tags.push_back({group.code, Text(group)});
    }
    return tags;
}

std::span<GroupText> RecordReader::Groups()
{
    return {groups_.data() + first_, groups_.data() + last_};
}

// In sequence, only the very next group can match, and taking it moves the view on. Otherwise the
// code's chain leads to its first unread group in view, so repeated calls return equal codes in
// file order.
const GroupText* RecordReader::Take(int code)
{
    GroupText* found = nullptr;
    if (inSequence_) {
        found = CodeAhead(0) == code ? &groups_[first_++] : nullptr;
    } else if (code >= 0 && code <= kHighestCode) {
        for (std::uint32_t i = firstOfCode_[code]; i != kNoGroup && i < last_ && !found; i = nextOfCode_[i])
            found = i >= first_ && !groups_[i].used ? &groups_[i] : nullptr;
    }
    if (found)
        found->used = true;
    return found;
}

void RecordReader::Drop(int code)
{
    for (GroupText& group : Groups())
        group.used |= group.code == code;
}

// The warning carries the line of the group, not that of the record as in `Warn`.
double RecordReader::Real(const GroupText& group)
{
    const auto value = ToReal(group.value);
    if (!value)
        warnings_.push_back({group.line, u"숫자가 올바르지 않아 0으로 읽었습니다."_s});
    return value.value_or(0);
}

QString RecordReader::Text(const GroupText& group)
{
    if (IsName(group.code))
        return Name(group.value).text;
    // Short texts repeat, as flags, normals and marks do: the first few thousand are shared.
    constexpr std::size_t kShortText = 16;
    if (group.value.size() <= kShortText) {
        if (const SharedText* shared = SharedName(group.value))
            return shared->text;
        if (names_.size() < kMostShared)
            return Name(group.value).text;
    }
    return codec_.Decode(group.value);
}

RecordReader::SharedText& RecordReader::Name(std::string_view bytes)
{
    if (SharedText* shared = SharedName(bytes))
        return *shared;
    // Past the first few thousand, a new name is mostly that of a block made for one reference, as a tag's
    // or a dimension's is: shared, it would only fill a table that grows with the drawing.
    if (names_.size() >= kMostShared) {
        // Replacing the whole struct also clears the symbol of the previous name, which `Field`
        // would otherwise return for this one.
        unshared_ = {codec_.Decode(bytes)};
        return unshared_;
    }
    // The map's elements do not move when it grows, and none is erased, so references and the
    // pointers in `recentNames_` stay valid.
    return names_.emplace(bytes, SharedText{codec_.Decode(bytes)}).first->second;
}

// The name `0` gives 31 + 336 + 144 + 48 = 559, which is slot 47 of 256. Names that collide are
// told apart by the full comparison and found through the map.
RecordReader::SharedText* RecordReader::SharedName(std::string_view bytes)
{
    // The length and three of the letters tell most names of a drawing apart.
    const std::size_t slot =
        bytes.empty() ? 0
                      : (bytes.size() * 31 + static_cast<unsigned char>(bytes.front()) * 7 +
                         static_cast<unsigned char>(bytes[bytes.size() / 2]) * 3 +
                         static_cast<unsigned char>(bytes.back())) %
                            recentNames_.size();
    SharedNames::value_type*& recent = recentNames_[slot];
    if (recent && recent->first == bytes)
        return &recent->second;
    const auto found = names_.find(bytes);
    if (found == names_.end())
        return nullptr;
    recent = &*found;
    return &found->second;
}

// With markers at 3 and 9 and the body ending at 14, the first subclass gives the view 4 to 8 and
// the second 10 to 13. If the name is not found, the whole body stays in view, head included.
// Markers already read are passed over, so a repeated name enters the next such subclass.
void RecordReader::Subclass(std::string_view name)
{
    inSequence_ = false;
    first_ = 0;
    last_ = bodyEnd_;
    for (std::uint32_t i = firstOfCode_[kSubclass]; i != kNoGroup && i < bodyEnd_; i = nextOfCode_[i]) {
        if (i < headEnd_)
            continue;
        // A marker that was found makes `first_` at least 1, so 0 means still searching.
        if (first_ > 0) {
            last_ = i;
            return;
        }
        if (!groups_[i].used && Trimmed(groups_[i].value) == name) {
            groups_[i].used = true;
            first_ = i + 1;
        }
    }
}

// Groups passed over stay unread for `Leftovers`. If the code does not occur, the view becomes
// empty and `Take` returns null.
void RecordReader::InSequenceFrom(int code)
{
    while (first_ < last_ && groups_[first_].code != code)
        ++first_;
    inSequence_ = true;
}

// Counts up to the end of the view, including groups that do not follow each other directly.
int RecordReader::CountAhead(int code) const
{
    int count = 0;
    if (!inSequence_ || code < 0 || code > kHighestCode)
        return count;
    for (std::uint32_t i = firstOfCode_[code]; i != kNoGroup && i < last_; i = nextOfCode_[i])
        count += i >= first_;
    return count;
}

int RecordReader::CodeAhead(int distance) const
{
    return inSequence_ && first_ + distance < last_ ? groups_[first_ + distance].code : kAtEnd;
}

// As in the other overloads, a missing group leaves `value` untouched, so the caller's default
// stands.
void RecordReader::Field(int code, QString& value)
{
    if (const GroupText* group = Take(code))
        value = Text(*group);
}

[[gnu::flatten]] void RecordReader::Field(int code, double& value)
{
    if (const GroupText* group = Take(code))
        value = Real(*group);
}

[[gnu::flatten]] void RecordReader::Field(int code, int& value)
{
    if (const GroupText* group = Take(code)) {
        const auto plain = PlainInteger(group->value);
        value = plain ? *plain : static_cast<int>(Rounded(Real(*group)));
    }
}

void RecordReader::Field(int code, Handle& value)
{
    if (const GroupText* group = Take(code))
        value = ToHandle(group->value);
}

void RecordReader::Field(int code, SymbolName& name)
{
    const GroupText* group = Take(code);
    if (!group)
        return;
    if (!IsName(code)) {
        name = Text(*group);
        return;
    }
    SharedText& shared = Name(group->value);
    if (!shared.symbol)
        shared.symbol = SymbolName(shared.text);
    name = *shared.symbol;
}

[[gnu::flatten]] void RecordReader::Angle(int code, double& radians)
{
    if (const GroupText* group = Take(code))
        radians = ToRadians(Real(*group));
}

// Joins the lead pieces in view, then the final one, and decodes once. Unlike `Field`, it sets
// `value` even when neither code occurs.
void RecordReader::LongText(int code, int leadCode, QString& value)
{
    // A piece may end in the middle of a letter.
    std::string bytes;
    for (GroupText& group : Groups()) {
        if (group.code == leadCode && !std::exchange(group.used, true))
            bytes += group.value;
    }
    if (const GroupText* group = Take(code))
        bytes += group->value;
    value = codec_.Decode(bytes);
}

void RecordReader::Repeated(int code, std::vector<double>& values)
{
    for (GroupText& group : Groups()) {
        if (group.code == code && !std::exchange(group.used, true))
            values.push_back(Real(group));
    }
}

// Leaves the group unmarked, so `Take` can still return it; one that was already read is found
// too.
void RecordReader::Glance(int code, QString& value)
{
    const std::span view = Groups();
    if (const auto found = std::ranges::find(view, code, &GroupText::code); found != view.end())
        value = Text(*found);
}

} // namespace drafter::dxf
