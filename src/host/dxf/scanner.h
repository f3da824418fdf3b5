/// Cuts the text of a DXF file into groups, records and sections. The records of the entities are read
/// again from the text when they are wanted; those of the other sections are kept.
#pragma once

#include <QString>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "host/database/object_id.h"
#include "host/dxf/progress_share.h"
#include "host/dxf/text_pieces.h"

namespace drafter::dxf {

struct GroupText {
    int code = 0;
    std::string_view value;
    /// Of the value.
    int line = 0;
    bool used = false;
};

/// The text from one group 0 up to the next.
struct RecordText {
    std::string_view type;
    /// What follows the type.
    std::string_view body;
    /// Of the type.
    int line = 0;
};

/// Where the records of a section that are read again stand in the text.
struct RecordSpan {
    std::int64_t offset = 0;
    /// Of the line before the first record.
    int line = 0;
    std::int64_t count = 0;
    /// Where the group that follows the last record starts.
    std::int64_t end = 0;
};

struct SectionText {
    std::string_view name;
    /// The first is the SECTION record itself, whose body holds the header's variables; a header may
    /// have further records of variables that were written after its end. In a section of entities,
    /// the records after the first are in `rest`, and in `pieces` cut where an entity begins after each
    /// piece's share of the text, so that the pieces can be read apart.
    std::vector<RecordText> records;
    RecordSpan rest;
    std::vector<RecordSpan> pieces;
    /// Of the records in `rest`, or of the blocks' records, those that begin an entity.
    std::int64_t entities = 0;
    /// Of the blocks' records, those that begin a block's definition.
    std::int64_t blocks = 0;

    std::int64_t RecordCount() const { return std::ssize(records) + rest.count; }
};

/// Copies of the records that are kept, in blocks that never move.
class TextStore {
public:
    std::string_view Keep(std::string_view text);

private:
    std::vector<std::unique_ptr<char[]>> blocks_;
    std::size_t used_ = 0;
    std::size_t size_ = 0;
};

struct Problem {
    /// 0 when it concerns no one line.
    int line = 0;
    QString text;
};

struct ScannedFile {
    std::vector<SectionText> sections;
    Handle highestHandle = Handle::Null;
    /// Why the scan ended early; the record that it ended in is left out.
    std::optional<Problem> problem;
    /// What was put right in the file's structure, for the user to be told.
    std::optional<Problem> mended;
    TextStore store;

    const SectionText* Find(std::string_view name) const;
};

/// Each byte scanned is a step of `progress`. The text is read from the start; the records read again are
/// cut into pieces of at least `pieceBytes`, but for the last.
ScannedFile Scan(TextPieces& text, ProgressShare& progress, std::int64_t pieceBytes);

/// Records one after another.
class RecordSource {
public:
    virtual ~RecordSource() = default;

    virtual bool AtEnd() const = 0;
    virtual bool NextIs(std::string_view type) const = 0;
    /// The next record, with its groups, without comments, in place of those of `groups`; both stay in
    /// view until the next call.
    virtual const RecordText& Next(std::vector<GroupText>& groups) = 0;
};

/// Records that are kept.
class RecordList final : public RecordSource {
public:
    explicit RecordList(std::span<const RecordText> records) : rest_(records) {}

    bool AtEnd() const override { return rest_.empty(); }
    bool NextIs(std::string_view type) const override { return !rest_.empty() && rest_.front().type == type; }
    const RecordText& Next(std::vector<GroupText>& groups) override;

private:
    std::span<const RecordText> rest_;
};

/// The records of a span of the text, read again.
class RecordStream final : public RecordSource {
public:
    RecordStream(TextPieces& text, const RecordSpan& span);

    bool AtEnd() const override { return left_ == 0 || failed_; }
    bool NextIs(std::string_view type) const override { return !AtEnd() && nextType_ == type; }
    const RecordText& Next(std::vector<GroupText>& groups) override;
    /// Whether the text no longer holds the records that its scan found.
    bool Failed() const { return failed_; }

private:
    /// False when more of the text must be read first.
    bool ReadType();
    bool Split(std::vector<GroupText>& groups);
    /// Where a record ends before its next group: false when only more of the text is wanted.
    bool Fail(bool starved, std::vector<GroupText>& groups);
    const char* At(std::int64_t offset) const;

    TextPieces& text_;
    std::int64_t left_;
    std::int64_t end_;
    bool failed_ = false;
    /// Where the next record starts in the text, and the line before it.
    std::int64_t nextAt_ = 0;
    int nextLine_ = 0;
    std::string_view nextType_;
    RecordText record_;
};
/// Replaces `groups` by those of the record's body, without comments.
void SplitGroups(const RecordText& record, std::vector<GroupText>& groups);

std::string_view Trimmed(std::string_view text);
/// Nothing for a text that is no finite number.
std::optional<double> ToReal(std::string_view text);
Handle ToHandle(std::string_view text);
/// For the names of types, tables and sections.
inline QString FromAscii(std::string_view text)
{
    return QString::fromLatin1(text.data(), std::ssize(text));
}

} // namespace drafter::dxf
