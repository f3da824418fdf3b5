#include "host/dxf/scanner.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include "host/dxf/group_codes.h"
#include "platform/strings.h"

namespace drafter::dxf {
namespace {

using kestrane::operator""_s;

/// Higher handles are taken for damage, so that new ones can never run out.
constexpr std::uint64_t kHighestHandle = std::uint64_t{1} << 62;

class GroupCursor {
public:
    GroupCursor(std::string_view text, int line) : rest_(text), line_(line) {}

    /// Nothing at the end of the text, or at a line that is no group code.
    std::optional<GroupText> Next()
    {
        if (rest_.empty())
            return std::nullopt;
        std::optional<int> code = PlainCode();
        if (!code)
            code = CodeOf(Trimmed(TakeLine()));
        if (!code || rest_.empty())
            return std::nullopt;
        const std::string_view value = TakeLine();
        return GroupText{*code, value, line_};
    }

    const char* Position() const { return rest_.data(); }
    int Line() const { return line_; }
    bool AtEnd() const { return rest_.empty(); }

private:
    static std::optional<int> CodeOf(std::string_view digits)
    {
        int code = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
        if (error != std::errc() || end != digits.data() + digits.size() || code < 0 || code > kHighestCode)
            return std::nullopt;
        return code;
    }

    /// Takes the line of the code where it is only digits between blanks, as nearly every line is, without
    /// searching for its end first; else leaves it for `CodeOf`.
    std::optional<int> PlainCode()
    {
        constexpr int kMostDigits = 6;
        const char* at = rest_.data();
        const char* const end = at + rest_.size();
        const auto skip = [&](auto... bytes) {
            while (at != end && ((*at == bytes) || ...))
                ++at;
        };
        skip(' ', '\t');
        const char* const digits = at;
        int code = 0;
        for (; at != end && at - digits < kMostDigits && *at >= '0' && *at <= '9'; ++at)
            code = code * 10 + (*at - '0');
        if (at == digits || code > kHighestCode)
            return std::nullopt;
        skip(' ', '\t');
        skip('\r');
        if (at == end || *at != '\n')
            return std::nullopt;
        ++line_;
        rest_.remove_prefix(at + 1 - rest_.data());
        return code;
    }

    std::string_view TakeLine()
    {
        ++line_;
        const char* const begin = rest_.data();
        const char* const end = begin + rest_.size();
        const auto* newline = static_cast<const char*>(std::memchr(begin, '\n', rest_.size()));
        const char* last = newline ? newline : end;
        rest_ = newline ? std::string_view(newline + 1, end) : std::string_view(end, end);
        while (last != begin && last[-1] == '\r')
            --last;
        return {begin, last};
    }

    std::string_view rest_;
    int line_;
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

/// Sorts whole records into their sections.
class SectionCollector {
public:
    explicit SectionCollector(ScannedFile& file) : file_(file) {}

    /// False for a record that has no place.
    bool Add(const RecordText& record)
    {
        if (record.type == "SECTION") {
            const auto name = GroupCursor(record.body, 0).Next();
            file_.sections.push_back({name ? Trimmed(name->value) : std::string_view(), {}});
            open_ = true;
            mending_ = false;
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
        } else {
            file_.sections.back().records.push_back(record);
        }
        return true;
    }

private:
    /// Some writers end the header after its first variables and write the others after the end;
    /// they are taken as the header's.
    bool KeepStrayVariables(const RecordText& record)
    {
        SectionText& section = file_.sections.back();
        if (section.name != "HEADER" || !HoldsVariables(record))
            return false;
        section.records.push_back(record);
        if (!file_.mended)
            file_.mended = Problem{record.line, u"HEADER 섹션이 일찍 끝나, 그 뒤에 적힌 헤더 변수를 "
                                                u"헤더로 읽어 고쳤습니다."_s};
        return true;
    }

    ScannedFile& file_;
    bool open_ = false;
    /// After a header whose end was followed by variables.
    bool mending_ = false;
};

} // namespace

const SectionText* ScannedFile::Find(std::string_view name) const
{
    const auto found = std::ranges::find(sections, name, &SectionText::name);
    return found == sections.end() ? nullptr : &*found;
}

ScannedFile Scan(std::string_view content, ProgressShare& progress)
{
    ScannedFile file;
    SectionCollector collector(file);
    GroupCursor cursor(content, 0);
    std::optional<RecordText> record;
    const char* bodyStart = nullptr;
    const char* counted = cursor.Position();
    for (const char* start = cursor.Position(); const auto group = cursor.Next(); start = cursor.Position()) {
        if (group->code == kHandle || group->code == kDimStyleHandle)
            file.highestHandle = std::max(file.highestHandle, ToHandle(group->value));
        if (group->code != kType)
            continue;
        progress.Step(cursor.Position() - counted);
        counted = cursor.Position();
        if (record) {
            record->body = {bodyStart, start};
            if (!collector.Add(*record)) {
                file.problem = {record->line, u"섹션 밖에 자료가 있습니다."_s};
                return file;
            }
        }
        record = RecordText{Trimmed(group->value), {}, group->line};
        bodyStart = cursor.Position();
        if (record->type.starts_with("EOF"))
            return file;
    }
    file.problem = {cursor.Line(),
                    cursor.AtEnd() ? u"파일이 중간에 끊어졌습니다."_s : u"그룹 코드가 올바르지 않습니다."_s};
    return file;
}

void SplitGroups(const RecordText& record, std::vector<GroupText>& groups)
{
    groups.clear();
    GroupCursor cursor(record.body, record.line);
    while (const auto group = cursor.Next()) {
        if (group->code != kComment)
            groups.push_back(*group);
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
    text = Trimmed(text);
    if (text.starts_with('+'))
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

Handle ToHandle(std::string_view text)
{
    text = Trimmed(text);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return error == std::errc() && end == text.data() + text.size() && value <= kHighestHandle ? Handle{value}
                                                                                               : Handle::Null;
}

} // namespace drafter::dxf
