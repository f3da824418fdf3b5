/// Cuts the text of a DXF file into groups, records and sections, without copying it.
#pragma once

#include <QString>
#include <optional>
#include <string_view>
#include <vector>

#include "host/database/object_id.h"
#include "host/dxf/progress_share.h"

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

struct SectionText {
    std::string_view name;
    /// The first is the SECTION record itself, whose body holds the header's variables; a header may
    /// have further records of variables that were written after its end.
    std::vector<RecordText> records;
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

    const SectionText* Find(std::string_view name) const;
};

/// Each byte scanned is a step of `progress`.
ScannedFile Scan(std::string_view content, ProgressShare& progress);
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
