#include "drafting/title_sheet_cover.h"

#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/edit_requests.h"
#include "cadlink/group_requests.h"
#include "cadlink/read_requests.h"
#include "records/archive.h"
#include "records/ent_forms.h"
#include "records/ent_list.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/settings_context.h"

#include <QFileInfo>

#include <cstdint>

namespace kestrane {

using namespace Qt::StringLiterals;

namespace {

constexpr QStringView kSettingsTag = u"DRAW_SHEET1";
constexpr int kLowerLeft = 1;
constexpr double kCoverScale = 1.0;
constexpr int kTwoDigitRevisions = 10;

/// A 64-bit time in seconds, low half first, as the stored form has it.
void WriteTime(ArchiveWriter& out, const QDateTime& time)
{
    const auto seconds = static_cast<std::uint64_t>(time.toSecsSinceEpoch());
    out.WriteInt(static_cast<int>(static_cast<std::uint32_t>(seconds)));
    out.WriteInt(static_cast<int>(static_cast<std::uint32_t>(seconds >> 32)));
}

QDateTime ReadTime(ArchiveReader& in)
{
    const auto low = static_cast<std::uint32_t>(in.ReadInt());
    const auto high = static_cast<std::uint32_t>(in.ReadInt());
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>((std::uint64_t(high) << 32) | low));
}

} // namespace

QString FormatRevision(int revision)
{
    return revision < kTwoDigitRevisions ? u"Rev.0%1"_s.arg(revision) : u"Rev.%1"_s.arg(revision);
}

QString FormatCoverDate(const QDate& date)
{
    return date.toString(u"yyyy.MM.dd"_s);
}

bool CoverSheetDrawing::ReadSettings(const QString& path)
{
    ArchiveReader in = ArchiveReader::FromFile(path);
    if (!in.ReadHeader(kSettingsTag))
        return false;
    CoverSheetDrawing read = *this;
    in.Read(read.coverName, read.projectName, read.revision);
    read.date = ReadTime(in);
    if (!in.IsOk() || !read.date.isValid())
        return false;
    *this = std::move(read);
    return true;
}

bool CoverSheetDrawing::WriteSettings(const QString& path) const
{
    ArchiveWriter out;
    out.Write(kSettingsTag, coverName, projectName, revision);
    WriteTime(out, date);
    return out.SaveToFile(path);
}

void CoverSheetDrawing::FillTexts(UcEntList& ents) const
{
    const std::array<std::pair<QStringView, QString>, 4> values{{
        {u"$1", projectName},
        {u"$2", coverName},
        {u"$3", FormatRevision(revision)},
        {u"$4", FormatCoverDate(date.date())},
    }};
    for (UcEnt& ent : ents) {
        std::optional<TextInfo> info = ent.kind == EntKind::Text ? ReadText(ent) : std::nullopt;
        if (!info)
            continue;
        const auto found = std::ranges::find(values, QStringView(info->text), &std::pair<QStringView, QString>::first);
        if (found == values.end())
            continue;
        info->text = found->second;
        SetText(ent, *info);
    }
}

bool CoverSheetDrawing::PlaceAndDraw(UcCadLink& link, const QString& templatePath, bool group)
{
    const QString blockName = QFileInfo(templatePath).completeBaseName();
    const std::optional<BoxPlacement> placed = DragBlockBoxFixed(link, templatePath, blockName, kLowerLeft, kCoverScale);
    if (!placed)
        return false;
    marker = GetLastEnt(link).value_or(UcEntId());
    std::optional<UcEntList> ents =
        ReadBlockEntsPlaced(link, templatePath, blockName, {placed->point, 0, kCoverScale}, ReadForm::Maker);
    if (!ents || ents->IsEmpty())
        return false;
    FillTexts(*ents);
    if (!DrawEntList(link, *ents))
        return false;
    groupHandle = group ? MakeGroupAfter(link, marker).value_or(UcEntId()) : UcEntId();
    MoveToTitleLayer(link, marker);
    return true;
}

void MoveToTitleLayer(UcCadLink& link, UcEntId marker)
{
    const QString layer = GetDrawingEnvironment().GetEntLayerName(EntClass::Title, MemberKind::Any);
    ChangeEntProps(link, EntSet::After(marker), {.layerText = layer});
}

} // namespace kestrane
