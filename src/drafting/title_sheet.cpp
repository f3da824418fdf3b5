/*
 * Draws a title sheet from a template drawing and fills in its texts. DrawTitleSheet collects the
 * values from the current building and settings, PlaceAndDraw finds the template and the insertion
 * point, and DrawTitle reads the entities, lets FillTexts replace the placeholders, draws the list
 * and groups the result. Texts with a page number, title or serial are tagged with a code in their
 * extended data, by which RenumberSheetTexts later finds the numbers to rewrite. The settings are
 * stored as a tagged archive with a fixed order of fields.
 */
#include "drafting/title_sheet.h"

#include "base/missing_file.h"
#include "base/names.h"
#include "base/number_format.h"
#include "base/program_caption.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/group_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/text_requests.h"
#include "cadlink/window_requests.h"
#include "drafting/support_drawing.h"
#include "rebar/bar_context.h"
#include "records/archive.h"
#include "records/ent_forms.h"
#include "records/ent_list.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"

#include <QFileInfo>

#include <cmath>

namespace kestrane {

using namespace Qt::StringLiterals;

namespace {

const QString kSheetLayer = u"0"_s;
constexpr int kA3Sheet = 3;
constexpr double kBlockScaleBase = 100;
constexpr double kLineSpacing = 1.45;
constexpr int kSmallestScale = 2;
constexpr int kPointsOfPlacedText = 4;

QString FormatScaleText(int scale)
{
    // A scale of 100 reads "1 / 100"; 1 and anything below it read "NONE".
    return scale < kSmallestScale ? u"NONE"_s : u"1 / %1"_s.arg(scale);
}

QStringList SplitLines(const QString& text)
{
    // A backslash separates the lines. Blanks are taken off the start of each line but not off its
    // end, and an empty text still gives one empty line.
    QStringList lines = text.split(u'\\');
    for (QString& line : lines) {
        qsizetype blanks = 0;
        while (blanks < line.size() && line[blanks].isSpace())
            ++blanks;
        line.remove(0, blanks);
    }
    return lines;
}

double GetTextLineHeight(const UcEnt& ent)
{
    if (ent.points.size() < kPointsOfPlacedText)
        return ent.extents.Height();
    // The distance between two neighbouring corners is the height of a turned text as well, where
    // the extents would be too large.
    return std::hypot(ent.points[2].x - ent.points[1].x, ent.points[2].y - ent.points[1].y);
}

/// The first line replaces the text; each further one is a copy of the line above, lower by its height.
void WriteLines(UcEntList& ents, int index, const QStringList& lines)
{
    std::optional<TextInfo> first = ReadText(ents[index]);
    if (!first)
        return;
    first->text = lines.value(0);
    SetText(ents[index], *first);
    // For a height of 100 the further lines lie 145, 290 and so on below the first. The entity's
    // own measure is used when the text has no height.
    const double step = kLineSpacing * (first->height > 0 ? first->height : GetTextLineHeight(ents[index]));
    const int layer = ents[index].layer;
    const int color = ents[index].color;
    for (int i = 1; i < lines.size(); ++i) {
        TextInfo line = *first;
        line.text = lines[i];
        line.point.y -= step * i;
        UcEnt* copy = ents.NewEnt(EntKind::Text, color);
        SetText(*copy, line);
        copy->layer = layer;
    }
}

} // namespace

namespace {

constexpr QStringView kSettingsTag = u"DRAW_SHEET2";
constexpr int kSerialVersion = 1;
// Has to stay kSettingsTag followed by the number of the version written, because ReadSettings
// takes the version from what follows the prefix.
const QString kWrittenTag = u"DRAW_SHEET21"_s;

} // namespace

bool TitleSheetDrawing::ReadSettings(const QString& path)
{
    ArchiveReader in = ArchiveReader::FromFile(path);
    const QString tag = in.ReadString();
    if (!in.IsOk() || !tag.startsWith(kSettingsTag))
        return false;
    // The rest of the tag is the version; an empty rest is the first.
    const int version = QStringView(tag).mid(kSettingsTag.size()).toInt();
    // Read into a copy, so that a file that breaks off leaves this object as it was.
    TitleSheetDrawing read = *this;
    // The order must match WriteSettings field by field. Version 0 ends before the serial, which
    // then becomes 1.
    in.Read(read.title, read.projectName, read.number, read.sheet, read.scale, read.kind, read.fck);
    read.serial = version >= kSerialVersion ? in.ReadInt() : 1;
    if (!in.IsOk())
        return false;
    *this = std::move(read);
    return true;
}

bool TitleSheetDrawing::WriteSettings(const QString& path) const
{
    ArchiveWriter out;
    out.Write(kWrittenTag, title, projectName, number, sheet, scale, kind, fck, serial);
    return out.SaveToFile(path);
}

int GetTitleCode(const UcEnt& ent)
{
    // 0 stands for no code, so it cannot serve as a code itself.
    return ent.GetXDataInt(kTitleApplication, kTitleCodeKey).value_or(0);
}

void SetTitleCode(UcEnt& ent, int code)
{
    ent.SetXDataInt(kTitleApplication, kTitleCodeKey, code);
}

QString FormatSerial3(int serial)
{
    // 7 becomes "007", and 1234 stays as it is.
    QString text = FormatInt(serial);
    if (text.size() < 3)
        text.prepend(QString(3 - text.size(), u'0'));
    return text;
}

void TitleSheetDrawing::FillMemberTypes()
{
    // The list is filled once and then kept, so `columnMode` has to be set before the first call.
    if (!memberTypes.empty())
        return;
    using namespace sheet_kind;
    auto name = [](int kind) { return GetMemberKindName(static_cast<MemberKind>(kind)); };
    if (columnMode) {
        memberTypes.push_back({kColumn, name(kColumn), name(kColumn) + u" (Column)"_s});
        return;
    }
    memberTypes = {
        {kFooting, name(kFooting), name(kFooting)},
        {kWall, name(kWall), name(kWall)},
        {kBasementWall, name(kWall) + u"(R)"_s, name(kWall) + u" (지하외벽)"_s},
        {kColumn, name(kColumn), name(kColumn)},
        {kGirder, name(kGirder), name(kGirder)},
        {kSlab, name(kSlab), name(kSlab)},
        {kDeckSlab, name(kSlab) + u"(D)"_s, u"데크 "_s + name(kSlab)},
    };
}

QString TitleSheetDrawing::GetMemberTypeName(int memberKind) const
{
    for (const SheetMemberType& type : memberTypes)
        if (type.kind == memberKind)
            return type.name;
    return {};
}

double TitleSheetDrawing::GetBlockScale() const
{
    // A scale of 100 gives a factor of 1, or 0.5 on an A3 sheet.
    const double factor = scale / kBlockScaleBase;
    return sheet == kA3Sheet ? factor / 2 : factor;
}

void TitleSheetDrawing::FillTexts(UcEntList& ents, const StdSettingsDB& settings,
                                  std::vector<int>& markers) const
{
    const TitleSheetTexts tables(settings, kind, fck, englishHeadings);
    // Counted before the loop, because WriteLines appends entities. Those extra lines are not
    // searched for placeholders, and they come after the markers, whose indices stay valid.
    const int count = ents.GetCount();
    for (int i = 0; i < count; ++i) {
        UcEnt& ent = ents[i];
        // Whatever lies off layer 0 counts as a marker. It is not skipped: a text among the
        // markers still has its placeholder filled in.
        if (ents.GetEntLayer(ent) != kSheetLayer)
            markers.push_back(i);
        std::optional<TextInfo> info = ent.kind == EntKind::Text ? ReadText(ent) : std::nullopt;
        if (!info)
            continue;
        const QString placeholder = info->text;
        std::optional<QString> text;
        int code = 0;
        if (placeholder == u"$1") {
            WriteLines(ents, i, SplitLines(projectName));
            continue;
        }
        if (placeholder == u"$2") {
            WriteLines(ents, i, SplitLines(title));
            continue;
        }
        // A positive `shownScale` replaces the real scale in the text only. The page is split over
        // two texts: 27 gives "2" and "7", and 7 gives "0" and "7".
        if (placeholder == u"$3")
            text = FormatScaleText(shownScale > 0 ? shownScale : scale);
        else if (placeholder == u"$4")
            text = FormatInt(number / 10), code = title_code::kPageTens;
        else if (placeholder == u"$5")
            text = FormatInt(number % 10), code = title_code::kPageUnits;
        else if (placeholder == u"$6")
            text = title, code = title_code::kTitle;
        else if (placeholder == u"001")
            text = FormatSerial3(serial), code = title_code::kSerial;
        else if (placeholder == u"@1")
            text = GetMemberTypeName(kind);
        else if (placeholder == u"@2")
            text = u"%1 MPa"_s.arg(fck);
        else
            text = tables.GetTableCell(placeholder);
        // A text that is no known placeholder and no table cell stays as the template has it.
        if (!text)
            continue;
        // These texts have a single line, so the line separators are dropped instead of split at.
        info->text = text->remove(u'\\');
        SetText(ents[i], *info);
        if (code != 0)
            SetTitleCode(ents[i], code);
    }
}

bool TitleSheetDrawing::PlaceAndDraw(UcCadLink& link, const StdSettingsDB& settings, int anchor,
                                     std::optional<UcPoint> point, bool place)
{
    const QString path = templatePath.isEmpty() ? GetSupportDrawingPath(kTitleSheetTemplate) : templatePath;
    if (!CheckSheetTemplate(link, path))
        return false;
    // `place` asks for a position even when a point is given. The box is dragged at the scale used
    // for drawing, and a drag without a result ends here with nothing drawn.
    if (!point || place) {
        const std::optional<BoxPlacement> placed =
            DragBlockBoxFixed(link, path, QFileInfo(path).completeBaseName(), anchor, GetBlockScale());
        if (!placed)
            return false;
        point = placed->point;
    }
    return DrawTitle(link, settings, path, *point);
}

bool TitleSheetDrawing::DrawTitle(UcCadLink& link, const StdSettingsDB& settings, const QString& path,
                                  const UcPoint& point)
{
    // Without the marker the group would take in whatever the drawing held before the sheet.
    const std::optional<UcEntId> before = GetLastEnt(link);
    if (!before)
        return false;
    marker = *before;
    std::optional<UcEntList> ents = ReadBlockEntsPlaced(link, path, QFileInfo(path).completeBaseName(),
                                                        {point, 0, GetBlockScale()}, ReadForm::Maker);
    if (!ents || ents->IsEmpty())
        return false;
    // FillTexts looks up the name of the member type in this list, so it has to be filled first.
    FillMemberTypes();
    std::vector<int> markers;
    FillTexts(*ents, settings, markers);
    if (!DrawEntList(link, *ents))
        return false;
    // The markers are indices into the list that was drawn, and are matched to the drawn entities
    // by position. When these cannot be read the list is empty, and the size checks below pass
    // over every marker.
    const EntIdList drawn = GetEntsAfter(link, marker).value_or(EntIdList());
    firstMarker = secondMarker = UcEntId();
    // In column mode the markers are erased before the group is made, so they do not become part
    // of it. Otherwise the first two are kept by handle.
    if (columnMode) {
        EntIdList erased;
        for (const int index : markers)
            if (index < static_cast<int>(drawn.size()))
                erased.push_back(drawn[index]);
        EraseEnts(link, erased);
    } else if (markers.size() >= 2 && markers[1] < static_cast<int>(drawn.size())) {
        firstMarker = drawn[markers[0]];
        secondMarker = drawn[markers[1]];
    }
    const std::optional<UcEntId> group =
        layerZeroInGroup ? MakeGroupAfter(link, marker) : MakeGroupAfterExcept(link, marker, kSheetLayer);
    // A failed grouping leaves no handle but does not undo the sheet, which counts as drawn.
    groupHandle = group.value_or(UcEntId());
    return true;
}

bool RenumberSheetTexts(UcCadLink& link, UcEntId group, int page, int serial)
{
    // A negative page or serial means leave that number alone. With neither to change, or no
    // group, there is nothing to do, and that is a success.
    if ((page < 0 && serial < 0) || group.IsNone())
        return true;
    // Only the texts that carry a title code, not every text of the sheet's frame.
    const std::optional<UcEntList> texts =
        ReadGroupEnts(link, group, {.application = kTitleApplication, .onlyWithXData = true}, {EntKind::Text});
    if (!texts)
        return false;
    // Handles and values are paired by index, so a text that gets no value must skip the handle
    // too.
    EntIdList ids;
    QStringList values;
    for (const UcEnt& ent : *texts) {
        const int code = GetTitleCode(ent);
        if (code == title_code::kPageTens && page >= 0)
            values << FormatInt(page / 10);
        else if (code == title_code::kPageUnits && page >= 0)
            values << FormatInt(page % 10);
        else if (code == title_code::kSerial && serial >= 0)
            values << FormatSerial3(serial);
        else
            continue;
        ids.push_back(ent.handle);
    }
    // A sheet without matching texts is no failure.
    return ids.empty() || SetTexts(link, ids, values);
}

bool CheckSheetTemplate(UcCadLink& link, const QString& path)
{
    if (QFileInfo::exists(path))
        return true;
    CadMessageBox(link,
                  {.text = FileNotFoundText(path), .icon = MessageIcon::Warning, .caption = kProgramCaption});
    return false;
}

bool CheckTitleSheetTemplate(UcCadLink& link)
{
    return CheckSheetTemplate(link, GetSupportDrawingPath(kTitleSheetTemplate));
}

bool DrawTitleSheet(UcCadLink& link, std::optional<UcPoint> point, int anchor, int sheet, double scale,
                    int kind)
{
    const BuildingView* building = GetCurrentBuildingView();
    const StdSettingsDB* settings = GetCurrentSettings();
    if (!building || !settings)
        return false;
    TitleSheetDrawing drawing;
    // kSheetFromEnvironment leaves the choice of the sheet to the drawing environment.
    drawing.sheet =
        sheet == kSheetFromEnvironment ? static_cast<int>(GetDrawingEnvironment().GetTitleSheet()) : sheet;
    // Rounded rather than cut, so that 99.9999 becomes 100.
    drawing.scale = static_cast<int>(std::lround(scale));
    drawing.kind = kind;
    drawing.columnMode = kind == sheet_kind::kColumn;
    drawing.englishHeadings = BarContext::Current().GetStandard() != BarStandard::KS;
    // The concrete strength is that of the current floor for this kind of member.
    drawing.fck = settings->GetFck(building->GetCurrentFloorNo(), static_cast<MemberKind>(kind));
    drawing.FillMemberTypes();
    // Without a point the user is asked for one; with a point the sheet is drawn there at once.
    return drawing.PlaceAndDraw(link, *settings, anchor, point, !point);
}

} // namespace kestrane
