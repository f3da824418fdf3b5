/*
 * Holds one girder or lintel type and works out the counts, spacings, titles and texts that its
 * schedule shows. The kind decides how many of the three positions are in use, while the arrays
 * keep values for the others too. Readers treat those differently: GetBarCount answers 0,
 * GetStirrupSpacing falls back to the first position, and GetTotalCount adds up what is stored.
 * Steel grades are worked out with the settings passed in. Write and Read go through the same
 * fields in one fixed order, with a version number in front.
 */
#include "schedule/girder_type.h"

#include "base/floor_code.h"
#include "base/number_parse.h"
#include "platform/strings.h"
#include "rebar/bar_storage.h"
#include "records/typed_reader.h"
#include "settings/std_settings_db.h"

namespace kestrane {
namespace {

// Write puts this first in a record and Read goes by it. A new field belongs behind the last one,
// with a higher version and a version test of its own in Read, or older records would be read out
// of step.
constexpr int kRecordVersion = 3;
constexpr int kFirstVersionWithInsets = 2;
constexpr int kFirstVersionWithNrc = 3;
/// Older files keep other data in the zone of a width-fixing bar.
constexpr int kLargestStoredZone = 100;
// As the first character of outerEndMarks it turns the list round; IsOuterEndMark takes it off
// before splitting the rest.
constexpr QChar kAllExcept = u'~';

// What Reset fills in. outerBars goes into the outermost row of each face, so a girder starts with
// 4 bars at the top and 4 at the bottom.
struct UsualSection {
    int width;
    int depth;
    int mainDiameter;
    int outerBars;
};
constexpr UsualSection kUsualGirder{500, 700, 22, 4};
constexpr UsualSection kUsualLintel{200, 500, 13, 2};
constexpr int kUsualThinDiameter = 13;
constexpr int kUsualStirrupSpacing = 200;

/// By the number of slots, from three on, and then by the number of bars.
constexpr int kFewestTabledSlots = 3;
// Indexed by the slots less three and the bars less one, leftmost slot first: [2][1] is 01010, two
// bars in five slots. Entries past a row's own slot count are empty, so a count above the slots
// must be turned away before the lookup.
constexpr std::string_view kNrcPatterns[][10] = {
    {"010", "101", "111"},
    {"0010", "0110", "1011", "1111"},
    {"00100", "01010", "01110", "11011", "11111"},
    {"000100", "010010", "010110", "011110", "011111", "111111"},
    {"0001000", "0100010", "0101010", "0101110", "0111110", "0111111", "1111111"},
    {"00001000", "01000010", "01001010", "01011010", "01101110", "01111110", "01111111", "11111111"},
    {"000010000", "010000010", "010010010", "010101010", "010111010", "010111110", "011111110", "011111111",
     "111111111"},
    {"0000010000", "0100000010", "0100010010", "0101001010", "0101011010", "0110110110", "0110111110",
     "0111111110", "0111111111", "1111111111"}};

// Keeps an index inside the arrays of three: -1 becomes 0 and 5 becomes 2.
int ClampPosition(int position)
{
    return std::clamp(position, 0, kGirderPositionCount - 1);
}

bool IsRow(int row)
{
    return row >= 0 && row < kGirderRowCount;
}

// Takes the bar table's nearest diameter to the one asked for and leaves the grade open.
UcBarSize UngradedBar(int diameter)
{
    return {kGradeAuto, GetBarTable().GetNearestDiameter(diameter)};
}

// The bar is a copy, so nothing that the grade check does to it reaches the type.
QString FormatGraded(const StdSettingsDB& settings, UcBarSize bar)
{
    settings.CheckBarGrade(bar, MemberKind::Girder, kAllFloors, false);
    return settings.FormatBarName(bar);
}

// The pointers lead into the type itself, so that callers change its sizes in place; they must not
// outlive it.
std::vector<UcBarSize*> SelectBars(MbGirderType& type, GirderBars which)
{
    if (which == GirderBars::Stirrups)
        return {&type.stirrupBar};
    if (which == GirderBars::MainAndSide)
        return {&type.mainBar, &type.sideBar};
    return {&type.mainBar, &type.sideBar, &type.stirrupBar};
}

} // namespace

MbGirderType::MbGirderType()
{
    Reset({}, 1);
}

// Without newKind the present kind stays, so a lintel is reset to the usual lintel.
void MbGirderType::Reset(const QString& newMark, int floor, std::optional<int> newKind)
{
    mark = newMark.trimmed();
    floors.SetSingle(floor);
    kind = newKind.value_or(kind);
    // The kind must be settled by now, since IsLintel reads it.
    const UsualSection& usual = IsLintel() ? kUsualLintel : kUsualGirder;
    SetSize(usual.width, usual.depth, 0);
    mainBar = UngradedBar(usual.mainDiameter);
    stirrupBar = sideBar = UngradedBar(kUsualThinDiameter);
    barCounts = {};
    // Position 0 alone gets bars. In a kind with more sections the others hold 0 until they are
    // set or AdjustCountsForArrangement fills them.
    barCounts[kTopRow1][0] = barCounts[kBottomRow1][0] = usual.outerBars;
    rowInset = {};
    stirrupSpacing.fill(kUsualStirrupSpacing);
    stirrupExtraCover = nrcSlots = sideBarCount = sideBarSpacing = 0;
}

// The comparison comes before the assignment. A new depth2 alone is stored but answers false.
bool MbGirderType::SetSize(int newWidth, int newDepth, int newDepth2)
{
    const bool changed = width != newWidth || depth != newDepth;
    width = newWidth;
    depth = newDepth;
    depth2 = newDepth2;
    return changed;
}

// Gives 500X700 for an even depth and 500x700~600 for one that varies.
QString MbGirderType::GetSizeText() const
{
    return depth2 == 0 ? u"%1X%2"_s.arg(width).arg(depth) : u"%1x%2~%3"_s.arg(width).arg(depth).arg(depth2);
}

// The remainder takes off the precast offset, so 13 gives ThreeSections just as 3 does.
GirderArrangement MbGirderType::GetBarArrangement(bool raw) const
{
    return IsLintel() && !raw ? GirderArrangement::Full
                              : static_cast<GirderArrangement>(kind % kPrecastOffset);
}

int MbGirderType::GetPositionCount() const
{
    // A kind of 0 or 10 names no arrangement; the clamp still gives it one position.
    return std::clamp(static_cast<int>(GetBarArrangement()), 1, kGirderPositionCount);
}

void MbGirderType::SetKind(GirderArrangement arrangement, bool precast)
{
    kind = static_cast<int>(arrangement) + (precast ? kPrecastOffset : 0);
}

void MbGirderType::AdjustCountsForArrangement(GirderArrangement before, GirderArrangement after)
{
    if (after > GirderArrangement::ThreeSections)
        return;
    // Going upward lets a copied section serve as the source of the next: from Full to
    // ThreeSections, position 1 copies 0 and position 2 then copies 1. From EndsAndCentre the
    // outer end copies the centre.
    for (int position = std::max(static_cast<int>(before), 1); position < static_cast<int>(after);
         ++position) {
        // A count in the first top row marks a section that was filled in before, and it is kept.
        if (barCounts[kTopRow1][position] != 0)
            continue;
        for (PerPosition& row : barCounts)
            row[position] = row[position - 1];
    }
}

void MbGirderType::DropFirstSection()
{
    if (scannedTotals)
        scannedTotals = {{(*scannedTotals)[1], (*scannedTotals)[2], {}}};
    // Items for the whole span keep their zone, as they belong to no single section.
    for (SectionBarItem& item : bars) {
        if (item.zone > kWholeZone)
            --item.zone;
    }
}

// The last position is left with 0 bars. The kind and the stirrup spacings stay as they are.
void MbGirderType::ShiftPositionsDown()
{
    for (PerPosition& row : barCounts)
        row = {row[1], row[2], 0};
    DropFirstSection();
}

bool MbGirderType::SwapEnds()
{
    // Compares the whole kind, so a precast girder of three sections, 13, is refused as well.
    if (kind != static_cast<int>(GirderArrangement::ThreeSections))
        return false;
    for (PerPosition& row : barCounts)
        std::swap(row.front(), row.back());
    for (SectionBarItem& item : bars) {
        // The else matters: a second plain test would send an item just moved to the end zone
        // straight back.
        if (item.zone == kGirderStartZone)
            item.zone = kGirderEndZone;
        else if (item.zone == kGirderEndZone)
            item.zone = kGirderStartZone;
    }
    return true;
}

// Also stores a count for a position that is not in use; GetBarCount shows it once the kind has
// that many sections.
void MbGirderType::SetBarCount(int position, int row, int count)
{
    if (IsRow(row))
        barCounts[row][ClampPosition(position)] = count;
}

int MbGirderType::GetBarCount(int position, int row) const
{
    return IsRow(row) && position < GetPositionCount() ? barCounts[row][ClampPosition(position)] : 0;
}

int MbGirderType::GetRowMaxCount(std::optional<int> row) const
{
    int most = 0;
    for (int each = 0; each < kGirderRowCount; ++each) {
        // Without a row, value_or answers the loop's own row, so every row passes; otherwise just
        // the one asked for does.
        if (row.value_or(each) == each)
            most = std::max({most, GetBarCount(0, each), GetBarCount(1, each), GetBarCount(2, each)});
    }
    return most;
}

// An outer end reads position 2, an inner one position 0. With 4, 2 and 6 bars and the left end
// outer, the result is 6, 2, 4. A position not in use falls back to the first, so a full section
// gives the same count three times.
MbGirderType::PerPosition MbGirderType::GetRowCounts(int row, bool leftOuter, bool rightOuter) const
{
    if (!IsRow(row) || (IsPrecast() && row >= kBottomRow3))
        return {};
    const auto at = [&](int position) {
        return barCounts[row][position < GetPositionCount() ? position : 0];
    };
    return {at(leftOuter ? 2 : 0), at(1), at(rightOuter ? 2 : 0)};
}

int MbGirderType::GetTotalCount(int position, GirderFace face) const
{
    int total = 0;
    for (int row = 0; row < kGirderRowCount; ++row) {
        // Rows are numbered from the top down, so those before kBottomRow3 belong to the top face.
        if (face == GirderFace::Both || face == (row < kBottomRow3 ? GirderFace::Top : GirderFace::Bottom))
            total += barCounts[row][ClampPosition(position)];
    }
    return total;
}

// The counts follow the row order from the top down: "4,2,0,0,0,4" means 4 and 2 bars in the top
// rows and 4 in the lowest. The number of parts is checked before the first count is stored.
bool MbGirderType::SetCountsFromText(int position, QStringView text)
{
    const QList<QStringView> parts = text.split(u',');
    if (parts.size() != kGirderRowCount)
        return false;
    for (int row = 0; row < kGirderRowCount; ++row)
        SetBarCount(position, row, ParseInt(parts[row]));
    return true;
}

void MbGirderType::SetRowInset(int row, int inset)
{
    if (IsRow(row))
        rowInset[row] = inset;
}

int MbGirderType::GetRowInset(int row) const
{
    return IsRow(row) ? rowInset[row] : 0;
}

UcArrayTemplate<int> MbGirderType::GetNrcPattern(int count) const
{
    UcArrayTemplate<int> pattern;
    if (count > nrcSlots)
        return pattern;
    // The table covers 3 to 10 slots. A count of 0 must stay out, since it would index before the
    // first entry.
    const bool tabled = count >= 1 && nrcSlots >= kFewestTabledSlots &&
                        nrcSlots - kFewestTabledSlots < std::ssize(kNrcPatterns);
    for (int slot = 0; slot < nrcSlots; ++slot) {
        // Outside the table a full count takes every slot, while a smaller one leaves slot 0 free
        // and fills from slot 1: 3 bars in 12 slots take slots 1 to 3.
        pattern.Add(tabled ? kNrcPatterns[nrcSlots - kFewestTabledSlots][count - 1][slot] == '1'
                           : count == nrcSlots || (slot >= 1 && slot <= count));
    }
    return pattern;
}

// One bar on each side face makes two per level.
MbGirderType::PerPosition MbGirderType::GetSideBarCounts() const
{
    return sideBarCount != 0 ? PerPosition{2, 2, 2} : PerPosition{};
}

void MbGirderType::SetStirrupSpacing(int position, int spacing)
{
    stirrupSpacing[ClampPosition(position)] = spacing;
}

int MbGirderType::GetStirrupSpacing(int position, bool raw) const
{
    position = ClampPosition(position);
    return stirrupSpacing[raw || position < GetPositionCount() ? position : 0];
}

QString MbGirderType::GetSectionTitle(const StdSettingsDB& settings, int section) const
{
    section = ClampPosition(section);
    if (GetPositionCount() == 1)
        return u"전단면"_s;
    if (GetPositionCount() == kGirderPositionCount && settings.IsOn(GirderOption::GirderLeftRightEnds))
        return std::array{u"좌단부"_s, u"중앙부"_s, u"우단부"_s}[section];
    // Zones are numbered one above the positions, so section 1 gets the title of zone 2.
    return GetZoneTitle(section + 1);
}

QString MbGirderType::GetZoneTitle(int zone) const
{
    if (zone == kWholeZone || GetPositionCount() == 1)
        return u"보전체"_s;
    if (GetPositionCount() == 2)
        return zone == kGirderStartZone ? u"양단부"_s : u"중앙부"_s;
    // The fourth title stands for both ends together. A zone outside the list gives an empty text.
    return QStringList{u"내단부"_s, u"중앙부"_s, u"외단부"_s, u"내외단"_s}.value(zone - 1);
}

QString MbGirderType::GetMainBarText(const StdSettingsDB& settings, int position, GirderFace face) const
{
    return u"%1 - %2"_s.arg(GetTotalCount(position, face)).arg(FormatGraded(settings, mainBar));
}

// Reads the spacing raw, so a position not in use shows its own stored value, not that of the
// first.
QString MbGirderType::GetStirrupText(const StdSettingsDB& settings, int position) const
{
    return FormatGraded(settings, stirrupBar) + u" @%1"_s.arg(GetStirrupSpacing(position, true));
}

void MbGirderType::SetSteelGrades(int grade, GirderBars which)
{
    for (UcBarSize* bar : SelectBars(*this, which))
        bar->grade = grade;
}

// Passes on sizes set to kGradeAuto too, which RefreshSteelGrade leaves alone.
void MbGirderType::ResetSteelGrades(const StdSettingsDB& settings, GirderBars which)
{
    for (UcBarSize* bar : SelectBars(*this, which))
        settings.AssignSteelGrade(*bar, MemberKind::Girder, kAllFloors);
}

void MbGirderType::RefreshSteelGrade(const StdSettingsDB& settings, UcBarSize MbGirderType::*bar)
{
    if ((this->*bar).grade != kGradeAuto)
        settings.AssignSteelGrade(this->*bar, MemberKind::Girder, kAllFloors);
}

bool MbGirderType::AreGradesAllowed(const StdSettingsDB& settings) const
{
    return std::ranges::all_of(std::array{mainBar, stirrupBar, sideBar}, [&](const UcBarSize& bar) {
        return settings.IsGradeAllowed(bar, MemberKind::Girder, kAllFloors);
    });
}

// The side bar's diameter counts even when the type has no side bars.
bool MbGirderType::AreDiametersStandard() const
{
    return std::ranges::all_of(std::array{mainBar, stirrupBar, sideBar}, [](const UcBarSize& bar) {
        return GetBarTable().FindRow(bar.diameter) != nullptr;
    });
}

// With "G1,G2" G1 is an outer end mark and G3 is not; with "~G1,G2" it is the other way round. An
// empty list matches no neighbour, a lone '~' matches each.
bool MbGirderType::IsOuterEndMark(QStringView neighbour) const
{
    const bool inverted = outerEndMarks.startsWith(kAllExcept);
    const QStringList listed = outerEndMarks.mid(inverted ? 1 : 0).split(u',', Qt::SkipEmptyParts);
    return listed.contains(neighbour, Qt::CaseInsensitive) != inverted;
}

void MbGirderType::SetOuterEndMarksFromText(const QString& text)
{
    QStringList marks;
    for (const QString& part : text.split(u',')) {
        // Trimming comes first, as a leading space would make the first word empty. "g1 500x700,
        // G2" becomes "G1,G2".
        if (const QString word = part.trimmed().section(u' ', 0, 0); !word.isEmpty())
            marks.append(word.toUpper());
    }
    outerEndMarks = marks.join(u',');
}

void MbGirderType::SetScannedTotal(int position, GirderFace face, int count)
{
    // The first call sets the other totals to 0, not to kNotScanned. A position that could not be
    // read must be given kNotScanned, or HasScannedChange compares its 0 with the rows.
    if (!scannedTotals)
        scannedTotals = decltype(scannedTotals)::value_type{};
    (*scannedTotals)[ClampPosition(position)][face != GirderFace::Top] = count;
}

int MbGirderType::GetScannedTotal(int position, GirderFace face) const
{
    return scannedTotals ? (*scannedTotals)[ClampPosition(position)][face != GirderFace::Top] : 0;
}

bool MbGirderType::HasScannedChange(GirderFace face) const
{
    if (face == GirderFace::Both)
        return HasScannedChange(GirderFace::Top) || HasScannedChange(GirderFace::Bottom);
    // Without scanned totals the loop never runs and nothing counts as changed.
    for (int position = 0; scannedTotals && position < GetPositionCount(); ++position) {
        const int scanned = GetScannedTotal(position, face);
        if (scanned != kNotScanned && scanned != GetTotalCount(position, face))
            return true;
    }
    return false;
}

void MbGirderType::Write(UcTypedBuffer& out) const
{
    out.Write(kRecordVersion, GetKeyText(), kind, width, depth, depth2);
    WriteBarSize(out, mainBar);
    // All six rows of one position come before the next position, although the array is laid out
    // by row. Read loops the same way.
    for (int position = 0; position < kGirderPositionCount; ++position) {
        for (const PerPosition& row : barCounts)
            out.WriteInt(row[position]);
    }
    WriteBarSize(out, stirrupBar);
    out.Write(stirrupSpacing[0], stirrupSpacing[1], stirrupSpacing[2]);
    WriteBarSize(out, sideBar);
    out.Write(sideBarCount, sideBarSpacing);
    bars.Write(out);
    out.WriteString(outerEndMarks);
    for (const int inset : rowInset)
        out.WriteInt(inset);
    out.Write(stirrupExtraCover, nrcSlots);
}

// Fields that an older record lacks keep the values they had, so read into a newly made type to
// get zeros there.
bool MbGirderType::Read(TypedReader& in)
{
    const int version = in.ReadInt();
    SetKeyText(in.ReadString());
    in.Read(kind, width, depth, depth2);
    mainBar = ReadBarSize(in);
    for (int position = 0; position < kGirderPositionCount; ++position) {
        for (PerPosition& row : barCounts)
            row[position] = in.ReadInt();
    }
    stirrupBar = ReadBarSize(in);
    in.Read(stirrupSpacing[0], stirrupSpacing[1], stirrupSpacing[2]);
    sideBar = ReadBarSize(in);
    in.Read(sideBarCount, sideBarSpacing);
    bars.Read(in);
    outerEndMarks = in.ReadString();
    if (version >= kFirstVersionWithInsets) {
        for (int& inset : rowInset)
            inset = in.ReadInt();
        stirrupExtraCover = in.ReadInt();
    }
    if (version >= kFirstVersionWithNrc)
        nrcSlots = in.ReadInt();
    for (SectionBarItem& item : bars) {
        if (item.letter == bar_letter::kWidthBar && item.zone > kLargestStoredZone)
            item.zone = kWholeZone;
    }
    // Success is known only here, after the members were assigned; on false they may hold part of
    // a record.
    return in.IsOk();
}

} // namespace kestrane
