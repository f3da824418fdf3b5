/// The letters that a building writes before a bar's diameter, by steel grade.
#pragma once

#include "base/array.h"

#include <QString>

namespace kestrane {

class TypedReader;
class UcTypedBuffer;
struct UcBarSize;

struct GradeLetterRow {
    int grade = 0;
    QString letter;

    bool operator==(const GradeLetterRow&) const = default;
    void Write(UcTypedBuffer& out) const;
    void Read(TypedReader& in);
};

class GradeLetterTable : public UcArrayTemplate<GradeLetterRow> {
public:
    // As the letter of an S grade these choose a style: the plain grade's name with S or 'S behind.
    static constexpr QStringView kSuffixStyle = u"*";
    static constexpr QStringView kQuotedSuffixStyle = u"'";

    /// The built-in letters for a grade without a row.
    QString GetLetter(int grade) const;
    void SetLetter(int grade, const QString& letter);
    QString FormatBarName(const UcBarSize& bar) const;

    void Write(UcTypedBuffer& out) const;
    bool Read(TypedReader& in);
};

} // namespace kestrane
