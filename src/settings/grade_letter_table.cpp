/*
 * Looks up a grade's letters in the rows, falling back to FormatGradePrefix, and builds a bar's
 * name from them and the diameter.
 */
#include "settings/grade_letter_table.h"

#include "platform/strings.h"
#include "rebar/bar_size.h"
#include "settings/stored_rows.h"

namespace kestrane {

void GradeLetterRow::Write(UcTypedBuffer& out) const
{
    out.Write(grade, letter);
}

void GradeLetterRow::Read(TypedReader& in)
{
    in.Read(grade, letter);
}

QString GradeLetterTable::GetLetter(int grade) const
{
    const auto row = std::ranges::find(*this, grade, &GradeLetterRow::grade);
    return row == end() ? FormatGradePrefix(grade, true) : row->letter;
}

void GradeLetterTable::SetLetter(int grade, const QString& letter)
{
    const auto row = std::ranges::find(*this, grade, &GradeLetterRow::grade);
    // A new grade gives the index one past the last row, where SetAtGrow appends.
    SetAtGrow(static_cast<int>(row - begin()), {grade, letter});
}

QString GradeLetterTable::FormatBarName(const UcBarSize& bar) const
{
    const QString letter = GetLetter(bar.grade);
    if (!IsSeismicGrade(bar.grade) || (letter != kSuffixStyle && letter != kQuotedSuffixStyle))
        return letter + bar.FormatDiameter();
    // The plain grade's letter comes from this table too, so a changed one shows here: with "HD"
    // and the diameter text "10" the styles give HD10S and HD10'S.
    return GetLetter(GetPlainGrade(bar.grade)) + bar.FormatDiameter() +
           (letter == kSuffixStyle ? u"S"_s : u"'S"_s);
}

void GradeLetterTable::Write(UcTypedBuffer& out) const
{
    WriteRows(out, *this);
}

bool GradeLetterTable::Read(TypedReader& in)
{
    return ReadRows(in, *this);
}

} // namespace kestrane
