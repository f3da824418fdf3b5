/*
 * Collects tables of bar quantities from the open drawing by a numbered format and has them
 * written beside it. ExportTakeoff takes the format from its caller or the site files, selects the
 * entity kinds listed for it and passes them to a table reader, or for format 0 sends title and
 * solid pairs to the main program and looks for the file that it writes. ExportDrawingTagData
 * builds the same pairs from a drawing loaded off disk and keeps them as a file of their own. A
 * save also clears the earlier output first and ends with warnings about changed schedules and
 * layers that don't plot.
 */
#include "plugin/takeoff/takeoff_export.h"

#include "base/text_file.h"
#include "host/dxf/drawing_file.h"
#include "host/editor/document.h"
#include "platform/program_language.h"
#include "platform/prompts.h"
#include "plugin/cad/blocks.h"
#include "plugin/cad/editor/command_line.h"
#include "plugin/cad/entity_geometry.h"
#include "plugin/cad/entity_reader.h"
#include "plugin/cad/entity_text.h"
#include "plugin/cad/ext_data.h"
#include "plugin/cad/groups.h"
#include "plugin/cad/id_filters.h"
#include "plugin/cad/symbols.h"
#include "plugin/command_window.h"
#include "plugin/input/selections.h"
#include "plugin/module/program_watch.h"
#include "plugin/takeoff/schedule_tables.h"
#include "plugin/takeoff/tag_reactor.h"
#include "records/exchange_folder.h"
#include "records/link_args.h"
#include "records/takeoff_table.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>

namespace kestrane {
namespace {

const QString kBadge = QStringLiteral("QTV");
const QString kTitleLayer = QStringLiteral("SHOPTEXT");
const QString kDuvoLayer = QStringLiteral("Duvo-집계표");
const QString kPrintBlockPrefix = QStringLiteral("Mbq_");
constexpr double kCompanyTolerance = 9.0;
constexpr double kDuvoTolerance = 1.0;
// Shares the constant that stands for a changed schedule's lines, so that the export recognises
// the same colour; separate numbers could drift apart and let changed schedules through.
constexpr int kUnfixedLineColor = kChangedScheduleLineColor;

// The kinds limit what gets selected for a format; an entity of another kind never reaches the
// table reader.
struct FormatInfo {
    int code;
    QStringView setName;
    std::vector<EntKind> kinds;
};

// A code without an entry, such as 1 or the unresolved -1, selects and writes nothing. A new
// format needs both an entry here and a case in ExportTakeoff.
const std::vector<FormatInfo>& Formats()
{
    static const std::vector<FormatInfo> formats = {
        {0, u"Jq", {EntKind::Solid}},  {2, u"Qn", {EntKind::Line}},
        {3, u"Wm", {EntKind::Insert}}, {4, u"Zt", {EntKind::Line, EntKind::Insert}},
        {5, u"Xv", {EntKind::Line}},
    };
    return formats;
}

bool IsKoreanSystem()
{
    return QLocale::system().language() == QLocale::Korean;
}

QString Say(const QString& korean, const QString& english)
{
    return IsKoreanSystem() ? korean : english;
}

void ReportWrite(Editor& editor, QStringView setName, bool written)
{
    PrintMessage(editor, written ? PromptText(">> Saved rbf(%1) File.").arg(setName)
                                 : u">> rbf(%1) 파일을 저장하지 못했습니다."_s.arg(setName));
}

/// The schedule's title and its tag solid; a changed schedule counts as unfixed and gives nothing.
bool AddSchedulePair(const Database& db, ObjectId group, ObjectId solid, EntityReader& reader, int* unfixed)
{
    // The walk ends at whichever comes first in the group: a line in the changed colour, which
    // rejects the schedule, or a text other than the badge, which is taken as its title.
    for (const ObjectId id : db.GroupEntities(group)) {
        const drafter::Entity* entity = db.Find(id);
        if (!entity)
            continue;
        const EntKind kind = GetEntKind(*entity);
        if (kind == EntKind::Line && GetEntColor(db, *entity) == kUnfixedLineColor) {
            if (unfixed)
                ++*unfixed;
            return false;
        }
        if (kind != EntKind::Text)
            continue;
        const std::optional<TextData> text = GetTextData(*entity);
        if (!text || IsScheduleBadge(text->text))
            continue;
        // The title goes in before the solid, and both or neither are added, so the list stays a
        // sequence of pairs.
        reader.AddEntity(id);
        reader.AddEntity(solid);
        return true;
    }
    return false;
}

/// The first group of each tag solid that carries our data, once.
std::vector<std::pair<ObjectId, ObjectId>>
ScheduleGroups(const Database& db, IdSpan solids, const QString& application, ObjectIds* loose = nullptr)
{
    std::vector<std::pair<ObjectId, ObjectId>> groups;
    for (const ObjectId solid : solids) {
        // A solid without extension data under this application name is ordinary drawing content,
        // not a tag, and isn't counted as loose either.
        if (!HasExtData(db, solid, application))
            continue;
        const ObjectId group = GetFirstGroup(db, solid);
        if (group == ObjectId::Null) {
            if (loose)
                loose->push_back(solid);
            continue;
        }
        // Several solids can share a group. The first one met stands for it, so a schedule is
        // neither exported nor counted as unfixed twice.
        if (std::ranges::none_of(groups, [group](const auto& known) { return known.first == group; }))
            groups.emplace_back(group, solid);
    }
    return groups;
}

} // namespace

// The whole text must match: "qtv" is a badge, while "QTV 1" counts as a title.
bool IsScheduleBadge(const QString& text)
{
    // The main program writes the badge in its own letter case.
    return text.compare(kBadge, Qt::CaseInsensitive) == 0;
}

SiteTakeoffInfo FindSiteTakeoffInfo(const QString& drawingPath)
{
    SiteTakeoffInfo info;
    QDir folder = QFileInfo(drawingPath).absoluteDir();
    // From the drawing's folder up to the root; a file nearer the root overrides.
    while (true) {
        UcTextFile file;
        if (file.OpenRead(folder.filePath(kSiteInfoFileName))) {
            // The format is replaced by each file that opens, the company code only by one that
            // isn't blank. For a drawing in /a/b the order is /a/b, /a, /, so a root file with a
            // format and no company keeps the company found lower down.
            info.format = file.ReadInt(';');
            if (const TextToken company = file.ReadToken(';'); !company.text.trimmed().isEmpty())
                info.companyCode = company.text.trimmed();
        }
        if (!folder.cdUp())
            break;
    }
    return info;
}

// The name under which the tags' extension data is looked up; the program's own name serves while
// the window has none.
QString TakeoffExport::Application() const
{
    return window_.state.nameText.isEmpty() ? kProgramName : window_.state.nameText;
}

void TakeoffExport::ExportTakeoff(TakeoffMode mode, int format)
{
    Editor& editor = window_.editor;
    const QString drawing = GetDrawingPath(editor);
    QString output = drawing + kTakeoffFileSuffix;
    // Done before anything can fail or turn out empty, so a save that finds no schedules doesn't
    // leave the quantities of an earlier one beside the drawing.
    if (mode == TakeoffMode::Save)
        QFile::remove(output);
    const SiteTakeoffInfo site = FindSiteTakeoffInfo(drawing);
    // Without a site file the format stays -1, which matches no entry below; the checks at the end
    // of a save still run.
    if (format == kFormatFromSite)
        format = site.format;
    int unfixed = 0;
    const auto found = std::ranges::find(Formats(), format, &FormatInfo::code);
    if (found != Formats().end()) {
        ObjectIds selection;
        if (mode == TakeoffMode::Save) {
            for (const EntKind kind : found->kinds)
                for (const ObjectId id : SelectAllOfKind(window_.input, kind))
                    selection.push_back(id);
        } else {
            selection = SelectOrPick(window_.input, found->kinds);
        }
        // Only a User export asks for a drawing, and a yes redirects the output captured by
        // reference. It is a lambda so that the dialog opens just when there is something to
        // write.
        const auto chosen = [&] { return mode != TakeoffMode::User || ChooseTakeoffDrawing(output); };
        const ScheduleTableReader reader(window_.input);
        TakeoffTableList tables;
        bool ready = false;
        switch (format) {
        case 0:
            // Here the question comes before the collecting, because the output path is part of
            // what the main program is sent.
            if (chosen()) {
                // The main program writes this file; without one nothing is written and nothing said.
                if (ExportTagSchedules(output, unfixed, selection))
                    ReportWrite(editor, found->setName, true);
            }
            break;
        case 2:
            ready = reader.CollectLayerTables(tables, site.companyCode, kTitleLayer, kCompanyTolerance,
                                              selection);
            break;
        case 3:
            ready = reader.CollectNxTables(tables, selection) > 0;
            break;
        case 4:
            // A reader that returns no value counts as no tables, the same as zero.
            ready = reader.CollectMarkerTables(tables, selection).value_or(0) > 0;
            break;
        case 5:
            ready = reader.CollectLayerTables(tables, kDuvoLayer, kDuvoLayer, kDuvoTolerance, selection);
            break;
        }
        // The order matters: with no tables, the user isn't asked for a file, and the file they
        // would pick isn't removed.
        if (ready && chosen())
            ReportWrite(editor, found->setName, WriteTakeoffTableFile(tables, output));
    }
    // User and Request exports end here, without message boxes about the state of the drawing.
    if (mode != TakeoffMode::Save)
        return;
    WarnOfUnfixed(unfixed);
    CheckPrintableTagBlocks();
}

// On cancel the output keeps its value and nothing is deleted. Otherwise picking plan.dxf yields
// plan.dxf plus the take-off suffix, and a file already there is removed at once, before the
// export runs.
bool TakeoffExport::ChooseTakeoffDrawing(QString& output) const
{
    const std::optional<QString> path =
        BrowseOpenFile(u".dxf"_s, {}, u"DXF Files(*.DXF)|*.DXF||"_s, window_.Frame().Window());
    if (!path)
        return false;
    output = *path + kTakeoffFileSuffix;
    QFile::remove(output);
    return true;
}

// Success is judged by the output file alone, since the main program does the writing. An empty
// name text means there is nobody to ask, so it returns before any pair is gathered or file
// touched.
bool TakeoffExport::ExportTagSchedules(const QString& output, int& unfixed, IdSpan solids)
{
    if (window_.state.nameText.isEmpty())
        return false;
    const Database& db = window_.editor.Doc().Db();
    UcEntList pairs;
    EntityReader reader(db, pairs, {.application = window_.state.nameText, .tagGroupFirst = true});
    // Changed schedules are left out of the pairs and only raise the count, which ExportTakeoff
    // reports after a save.
    for (const auto& [group, solid] :
         ScheduleGroups(db, FilterIdsByKind(db, solids, EntKind::Solid), Application()))
        AddSchedulePair(db, group, solid, reader, &unfixed);
    // The existence test at the end would take a leftover file for a fresh one.
    QFile::remove(output);
    UcTypedBuffer items;
    items.AddKeyString(LinkKey::Text1, pairs.WriteExchangeFile(kShareFileName));
    items.AddKeyString(LinkKey::Text2, output);
    window_.HandOver(items, kWriteTagTakeoff);
    // Lets pending events run for up to 10 ms before the file is looked for.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return QFileInfo::exists(output);
}

// Works on a database of its own, which must outlive the reader, and never touches the open
// document. Changed schedules are skipped without a count, hence the null.
bool TakeoffExport::ExportDrawingTagData(const QString& drawingPath)
{
    const drafter::LoadedDrawing loaded = drafter::LoadDrawing(drawingPath);
    if (!loaded.database)
        return false;
    const Database& db = *loaded.database;
    UcEntList pairs;
    EntityReader reader(db, pairs, {.application = Application(), .tagGroupFirst = true});
    ObjectIds loose;
    const ObjectIds solids = FilterIdsByKind(db, db.Entities(), EntKind::Solid);
    for (const auto& [group, solid] : ScheduleGroups(db, solids, Application(), &loose))
        AddSchedulePair(db, group, solid, reader, nullptr);
    for (const ObjectId solid : loose) {
        // A tag outside any group has no title to offer. The empty entry takes the title's place,
        // so that the solid still comes second in its pair.
        pairs.Add(UcEnt{});
        reader.AddEntity(solid);
    }
    // Leaves before the target is removed: a drawing without tags keeps the tag data file it may
    // already have.
    if (pairs.IsEmpty())
        return false;
    const QString target = drawingPath + kTagDataSuffix;
    const QString written = pairs.WriteExchangeFile(kShareFileName);
    // QFile::rename doesn't overwrite, so an existing target has to go first. The rename also
    // takes the exchange file away from its shared name.
    QFile::remove(target);
    return !written.isEmpty() && QFile::rename(written, target);
}

void TakeoffExport::WarnOfUnfixed(int unfixed) const
{
    if (unfixed <= 0)
        return;
    CurrentPrompts().ShowMessage({Say(u"주의!!  변경된 집계표 %1개를 제외 했습니다."_s.arg(unfixed),
                                      u"Caution!!.  There are unfixed BarList. (%1)"_s.arg(unfixed)),
                                  MessageIcon::Error});
}

// Looks at the block definitions, not their insertions, so a tag block is checked even when the
// drawing doesn't use it.
void TakeoffExport::CheckPrintableTagBlocks() const
{
    const Database& db = window_.editor.Doc().Db();
    int hidden = 0;
    for (const QString& block : ListBlockNames(db, false)) {
        if (!block.startsWith(kPrintBlockPrefix))
            continue;
        QStringList layers;
        // Each layer is noted once per block: ten entities on one layer that doesn't plot add 1 to
        // the count, not 10.
        for (const ObjectId id : db.Entities(block))
            if (const drafter::Entity* entity = db.Find(id);
                entity && !layers.contains(entity->properties.layer))
                layers.append(entity->properties.layer);
        // A layer missing from the layer table counts as not plotting. The test for it comes
        // first, so IsLayerPlottable is asked only about layers that exist.
        for (const QString& layer : layers)
            hidden += !db.Layers().Has(layer) || !IsLayerPlottable(db, layer);
    }
    if (hidden > 0)
        CurrentPrompts().ShowMessage(
            {Say(u"주의!! 프린터 출력이 OFF된 집계표 태그블럭이 %1개 있습니다."_s.arg(hidden),
                 u"Caution!!.  There are block where printer output is off. (%1)"_s.arg(hidden)),
             MessageIcon::Error});
}

} // namespace kestrane
