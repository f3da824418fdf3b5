// The tables of a title block: steel grades and diameters, anchorage and lap lengths, hook lengths.
#include "drafting/title_sheet.h"

#include "base/number_format.h"
#include "rebar/bar_context.h"
#include "rebar/bar_table.h"
#include "rebar/steel_grade.h"
#include "settings/std_settings_db.h"

#include <algorithm>
#include <set>

namespace kestrane {

using namespace Qt::StringLiterals;

namespace {

constexpr int kKindModulus = 100;
constexpr int kHeaderGrades = 4;
constexpr int kHeaderRows = 4;
constexpr int kMaxListedDiameters = 100;
constexpr int kFirstHeading = 901;
constexpr int kLastHeading = 906;
constexpr int kTieHookRight = 90;
constexpr int kTieHookSeismic = 135;
/// "#12" names a diameter, "#312" the third column of its row.
constexpr qsizetype kDiameterPlaceholder = 3;
constexpr qsizetype kColumnPlaceholder = 4;

bool AppliesTo(const SteelTableRow& row, int kind)
{
    return kind == sheet_kind::kAll || row.kind == MemberKind::Any || static_cast<int>(row.kind) == kind;
}

/// Runs of diameters next to each other in the standard list as "a~b", single ones alone.
QString FormatDiameterRuns(const std::vector<int>& diameters, const std::vector<int>& standard)
{
    QStringList runs;
    std::size_t i = 0;
    auto position = [&](int d) {
        const auto it = std::ranges::find(standard, d);
        return it == standard.end() ? -2 : static_cast<int>(it - standard.begin());
    };
    while (i < diameters.size()) {
        std::size_t j = i;
        while (j + 1 < diameters.size() && position(diameters[j + 1]) == position(diameters[j]) + 1 &&
               position(diameters[j]) >= 0)
            ++j;
        runs << (j > i ? QStringLiteral("%1~%2").arg(diameters[i]).arg(diameters[j]) : FormatInt(diameters[i]));
        i = j + 1;
    }
    return runs.join(u',');
}

int GetHeaderMPa(int grade)
{
    const int mpa = GradeToMPa(grade);
    return mpa % 5 == 1 ? mpa - 1 : mpa;
}

} // namespace

TitleSheetTexts::TitleSheetTexts(const StdSettingsDB& settings, int kind, int fck, bool englishHeadings)
    : settings_(settings), sheetKind_(kind), kind_(kind % kKindModulus), fck_(fck), english_(englishHeadings)
{
    std::set<int> grades;
    std::set<int> diameters;
    for (const SteelTableRow& row : settings.steelTable)
        if (AppliesTo(row, kind_)) {
            grades.insert(row.grade);
            diameters.insert(row.diameter);
        }
    grades_.assign(grades.begin(), grades.end());
    diameters_.assign(diameters.begin(), diameters.end());
    const std::vector<int> standard = GetBarTable().GetDiameters();
    for (int column = 0; column < std::min<int>(kHeaderGrades, static_cast<int>(grades_.size())); ++column) {
        const int grade = grades_[column];
        std::vector<int> ofGrade;
        for (const SteelTableRow& row : settings.steelTable)
            if (row.grade == grade && AppliesTo(row, kind_) && std::ranges::find(ofGrade, row.diameter) == ofGrade.end() &&
                static_cast<int>(ofGrade.size()) < kMaxListedDiameters)
                ofGrade.push_back(row.diameter);
        std::ranges::sort(ofGrade);
        header_[0][column] = QStringLiteral("fy=%1 Mpa").arg(GetHeaderMPa(grade));
        header_[1][column] = FormatSteelGrade(grade);
        header_[2][column] = FormatDiameterRuns(ofGrade, standard);
    }
}

QString TitleSheetTexts::GetHeaderCell(int row, int column) const
{
    if (row < 0 || row >= kHeaderRows || column < 0 || column >= kHeaderGrades)
        return {};
    return header_[row][column];
}

std::optional<QString> TitleSheetTexts::GetTableCell(const QString& placeholder) const
{
    if (placeholder.size() < 2)
        return std::nullopt;
    const QChar lead = placeholder[0];
    bool ok = false;
    const int number = placeholder.mid(1).toInt(&ok);
    if (!ok)
        return std::nullopt;
    if (lead == u'!') {
        if (placeholder.size() != 3)
            return std::nullopt;
        return GetHeaderCell(placeholder[1].digitValue(), placeholder[2].digitValue() - 1);
    }
    if (lead != u'#' && lead != u'%')
        return std::nullopt;
    if (lead == u'#' && number >= kFirstHeading)
        return number <= kLastHeading ? GetLapHeading(number) : placeholder;
    const int row = placeholder.right(2).toInt();
    const int column = placeholder.size() == kColumnPlaceholder ? placeholder[1].digitValue() : 0;
    if (placeholder.size() == kDiameterPlaceholder) {
        if (row < 1 || row > static_cast<int>(diameters_.size()))
            return QString();
        return FormatInt(diameters_[row - 1]);
    }
    if (placeholder.size() != kColumnPlaceholder)
        return std::nullopt;
    return lead == u'#' ? GetLapCell(column, row) : GetHookCell(column, row);
}

QString TitleSheetTexts::GetLapHeading(int number) const
{
    const bool wall = kind_ == sheet_kind::kWall;
    const bool deck = kind_ == sheet_kind::kDeckSlab;
    switch (number) {
    case 901: return wall ? (english_ ? u"Horizontal"_s : u"수평근"_s) : (english_ ? u"Embedded Len."_s : u"정착길이"_s);
    case 904: return wall ? (english_ ? u"Vertical"_s : u"수직근"_s) : (english_ ? u"Lap Length"_s : u"이음길이"_s);
    case 902:
    case 905:
        if (wall)
            return english_ ? u"Ebd."_s : u"정착길이"_s;
        if (english_)
            return u"Normal"_s;
        if (number == 902)
            return deck ? u"압축정착"_s : u"일반정착"_s;
        return deck ? u"압축이음"_s : u"일반이음"_s;
    default:
        if (wall)
            return english_ ? u"Lap"_s : u"이음길이"_s;
        if (english_)
            return u"Upper"_s;
        if (number == 903)
            return deck ? u"인장정착"_s : u"상부정착"_s;
        return deck ? u"인장이음"_s : u"상부이음"_s;
    }
}

const SteelTableRow* TitleSheetTexts::FindDiameterRow(int row) const
{
    if (row < 1 || row > static_cast<int>(diameters_.size()))
        return nullptr;
    const int diameter = diameters_[row - 1];
    for (const SteelTableRow& candidate : settings_.steelTable)
        if (candidate.diameter == diameter && AppliesTo(candidate, kind_))
            return &candidate;
    return nullptr;
}

QString TitleSheetTexts::FormatLength(int length) const
{
    return length == 0 ? u"-"_s : FormatDouble(length);
}

QString TitleSheetTexts::GetLapCell(int column, int row) const
{
    const SteelTableRow* found = FindDiameterRow(row);
    if (!found)
        return {};
    if (column == 1)
        return FormatSteelGrade(found->grade);
    UcBarSize bar = found->GetBarSize();
    const auto kind = static_cast<MemberKind>(kind_);
    const LapPosition position = column >= 4 ? LapPosition::WallVertical : LapPosition::General;
    if (kind_ == sheet_kind::kWall) {
        // A basement wall has the lengths of top bars.
        const bool basement = sheetKind_ == sheet_kind::kBasementWall;
        switch (column) {
        case 2:
        case 4:
            return FormatLength(basement ? settings_.GetTopDevLength(kind, position, bar, fck_)
                                         : settings_.GetDevLength(kind, position, bar, fck_));
        case 3:
        case 5:
            return FormatLength(basement ? settings_.GetTopLapLength(kind, position, bar, fck_)
                                         : settings_.GetLapLength(kind, position, bar, fck_));
        default: return {};
        }
    }
    if (kind_ == sheet_kind::kColumn) {
        switch (column) {
        case 2: return FormatLength(settings_.GetBarDevLength(kind, bar, fck_));
        case 4: return FormatLength(settings_.GetBarLapLength(kind, bar, fck_));
        default: return {};
        }
    }
    switch (column) {
    case 2: return FormatLength(settings_.GetBarDevLength(kind, bar, fck_));
    case 3: return FormatLength(settings_.GetBarTopDevLength(kind, bar, fck_));
    case 4: return FormatLength(settings_.GetBarLapLength(kind, bar, fck_));
    case 5: return FormatLength(settings_.GetBarTopLapLength(kind, bar, fck_));
    default: return {};
    }
}

QString TitleSheetTexts::GetHookCell(int column, int row) const
{
    if (row < 1 || row > static_cast<int>(diameters_.size()))
        return {};
    const int diameter = diameters_[row - 1];
    switch (column) {
    case 1: return FormatLength(settings_.GetMainBarHookLength(diameter));
    case 2: return u"-"_s;
    case 3: return FormatLength(settings_.GetTieHookLength(diameter, kTieHookRight));
    case 4: return FormatLength(settings_.GetTieHookLength(diameter, kTieHookSeismic));
    default: return {};
    }
}

} // namespace kestrane
