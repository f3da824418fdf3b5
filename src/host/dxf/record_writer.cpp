#include "host/dxf/record_writer.h"

#include <QStringList>

#include <algorithm>
#include <charconv>

#include "host/database/shapes.h"

namespace drafter::dxf {
namespace {

constexpr qsizetype kLettersInLine = 250;
constexpr qsizetype kBytesInLine = 127;

/// The digits of a number, without allocating.
class Digits {
public:
    template <class... Format>
    explicit Digits(auto value, Format... format)
        : end_(std::to_chars(buffer_, std::end(buffer_), value, format...).ptr)
    {
    }
    std::string_view View() const { return {buffer_, end_}; }

private:
    char buffer_[32];
    const char* end_;
};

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
    EnterKept({});
    FlushRuns();
    Put(kOwner, head.owner);
}

void RecordWriter::End(const Tags& xdata)
{
    FlushRuns();
    for (KeptSubclass& subclass : std::exchange(kept_, {})) {
        if (subclass.name != QLatin1Char(kUnmarked[0]))
            Put(kSubclass, subclass.name);
        runs_ = std::move(subclass.runs);
        FlushRuns();
    }
    adoptUnmarked_ = false;
    Put(xdata);
}

void RecordWriter::EnterKept(std::string_view subclass)
{
    const auto found = std::ranges::find_if(kept_, [&](const KeptSubclass& kept) {
        return kept.name == QLatin1StringView(subclass.data(), std::ssize(subclass));
    });
    if (found == kept_.end())
        return;
    runs_.insert(runs_.end(), found->runs.begin(), found->runs.end());
    kept_.erase(found);
}

void RecordWriter::FlushRuns()
{
    for (const Run& run : std::exchange(runs_, {})) {
        for (const Tag& tag : run.tags)
            Put(tag);
    }
}

void RecordWriter::Subclass(std::string_view name)
{
    FlushRuns();
    Put(kSubclass, name);
    EnterKept(name);
    if (std::exchange(adoptUnmarked_, false))
        EnterKept(kUnmarked);
}

void RecordWriter::StartGroup(int code)
{
    if (const auto due = std::ranges::find(runs_, code, &Run::anchor); due != runs_.end()) {
        const Run run = *due;
        runs_.erase(due);
        std::vector<Run> later = std::exchange(runs_, {run});
        FlushRuns();
        runs_ = std::move(later);
    }
    constexpr std::size_t kCodeWidth = 3;
    const Digits digits(code);
    out_.append(kCodeWidth - std::min(digits.View().size(), kCodeWidth), ' ').append(digits.View()) += '\n';
}

void RecordWriter::Put(int code, std::string_view ascii)
{
    StartGroup(code);
    out_.append(ascii) += '\n';
}

void RecordWriter::Put(int code, const QString& text)
{
    StartGroup(code);
    codec_.Encode(text, out_);
    out_ += '\n';
}

void RecordWriter::Put(int code, double value)
{
    if (TypeOf(code) == ValueType::Integer)
        Put(code, Tag{code, value}.Integer());
    else if (value == 0 || !std::isfinite(value))
        Put(code, "0.0");
    else if (std::abs(value) >= 1 && std::abs(value) < 1e15)
        Put(code, Digits(value, std::chars_format::fixed).View());
    else
        Put(code, Digits(value).View());
}

void RecordWriter::Put(int code, std::int64_t value)
{
    Put(code, Digits(value).View());
}

void RecordWriter::Put(int code, Handle handle)
{
    StartGroup(code);
    const Digits digits(static_cast<std::uint64_t>(handle), 16);
    for (const char digit : digits.View())
        out_ += digit >= 'a' ? static_cast<char>(digit - 'a' + 'A') : digit;
    out_ += '\n';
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
    for (qsizetype start = 0; start < bytes.size(); start += kBytesInLine)
        Put({code, bytes.sliced(start, std::min(kBytesInLine, bytes.size() - start)).toByteArray()});
}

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
    const double rounded = std::round(degrees * 1e9) / 1e9;
    Put(code, std::abs(rounded - degrees) < 1e-12 ? rounded : degrees);
}

void RecordWriter::RequireNormal()
{
    static constexpr int kNormal = 210;
    if (std::ranges::none_of(
            runs_, [](const Run& run) { return std::ranges::count(run.tags, kNormal, &Tag::code) > 0; }))
        Put({kNormal, UcPoint(0, 0, 1)});
}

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
