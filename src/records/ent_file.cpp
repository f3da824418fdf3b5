/*
 * Writes records to line-based exchange files and reads them back, each reader taking the fields
 * in the order its writer put them and stopping at the first failure. A whole list is its block
 * definitions, its groups, then the counted records; a block definition holds such groups and
 * records of its own. `RecordLines` carries repeated lines from one record to the next while a
 * list is read. `EntListFileWriter` makes the same form piece by piece: `Take` writes records as
 * they come, and `Close` puts their count in front of them.
 */
#include "records/ent_file.h"

#include "base/number_format.h"
#include "base/text_file.h"
#include "records/exchange_folder.h"
#include "records/exchange_lines.h"
#include "platform/code_page.h"

#include <QStringList>

#include <charconv>
#include <string>

namespace kestrane {
namespace {

constexpr QChar kGroupSeparator = u',';
// The first and last numbers and three names.
constexpr int kGroupFields = 5;

void WriteXData(UcTextFile& file, const UcEntXData& item)
{
    WriteExchangeString(file, item.application);
    WriteExchangeString(file, item.key);
    // The length goes before the bytes, because the reader needs it to know how many to take.
    WriteExchangeInt(file, static_cast<int>(item.bytes.size()));
    WriteExchangeBytes(file, item.bytes);
}

/// A text line that a record mostly repeats from the record before: its layer, its extended data's
/// application and key. Such a line is taken apart once, and its text shared.
struct RepeatedLine {
    std::string stored;
    QString text;
    bool known = false;

    /// `changed` tells whether the line differed from the one before.
    bool Read(UcTextFile& file, bool& changed)
    {
        const TextBytesView line = file.ReadLineBytes();
        // A line that does not end in a line end, as in a file cut short, counts as a failure.
        if (line.end != TokenEnd::LineEnd)
            return false;
        // `stored` starts out empty, so without `known` an empty first line would pass as
        // unchanged and `ReadLayer` would never look up its layer.
        changed = !known || line.bytes != stored;
        if (changed) {
            stored = line.bytes;
            text = UnescapeExchangeText(
                FromCp949(QByteArrayView(line.bytes.data(), static_cast<qsizetype>(line.bytes.size()))));
            known = true;
        }
        return true;
    }
    bool Read(UcTextFile& file, QString& out)
    {
        bool changed = false;
        if (!Read(file, changed))
            return false;
        out = text;
        return true;
    }
};

/// What the records of one list repeat.
struct RecordLines {
    RepeatedLine layer;
    // Valid only for the list it was looked up in, so one `RecordLines` must not serve two lists.
    int layerIndex = 0;
    RepeatedLine application;
    RepeatedLine key;
};

bool ReadXData(UcTextFile& file, UcEntXData& item, RecordLines& lines)
{
    int length = 0;
    // Application and key each remember their own last line; with a shared memory the two would
    // alternate and hardly ever match.
    return lines.application.Read(file, item.application) && lines.key.Read(file, item.key) &&
           ReadExchangeInt(file, length) && ReadExchangeBytes(file, length, item.bytes);
}

bool ReadXDataList(UcTextFile& file, std::vector<UcEntXData>& xdata, RecordLines& lines)
{
    return ReadExchangeList(
        file, xdata, [&lines](UcTextFile& from, UcEntXData& item) { return ReadXData(from, item, lines); });
}

void WriteGroup(UcTextFile& file, const UcEntGroup& group)
{
    QStringList fields{FormatInt(group.first), FormatInt(group.last)};
    // The separator is escaped within a name, so that a comma there does not add a field.
    for (const QString& name : group.names)
        fields.append(EscapeExchangeText(name, kGroupSeparator));
    WriteExchangeLine(file, fields.join(kGroupSeparator));
}

bool ReadGroup(UcTextFile& file, UcEntGroup& group)
{
    QString line;
    if (!ReadExchangeLine(file, line))
        return false;
    const QStringList fields = line.split(kGroupSeparator);
    // This check comes before the fields are indexed, and it also fixes at three the number of
    // names copied below.
    if (fields.size() != kGroupFields)
        return false;
    bool hasFirst = false;
    bool hasLast = false;
    group.first = fields[0].toInt(&hasFirst);
    group.last = fields[1].toInt(&hasLast);
    // Names are unescaped only after the split, while a comma inside a name can still be told from
    // a separator.
    std::ranges::transform(fields.sliced(2), group.names.begin(), UnescapeExchangeText);
    return hasFirst && hasLast;
}

void WriteBlockDef(UcTextFile& file, const UcEntBlockDef& definition)
{
    WriteExchangePoint2D(file, definition.basePoint);
    WriteExchangeString(file, definition.name);
    // The block's records form a full section with groups of their own, so blocks are read and
    // written by the same code as the list itself.
    WriteEntListFile(file, definition.ents);
}

bool ReadBlockDef(UcTextFile& file, UcEntBlockDef& definition)
{
    return ReadExchangePoint2D(file, definition.basePoint) && ReadExchangeString(file, definition.name) &&
           ReadEntListFile(file, definition.ents);
}

/// A record whose layer name is given as stored, escaped once for all the records on that layer.
void WriteRecord(UcTextFile& file, const UcEnt& ent, const QString& storedLayer)
{
    // This order is the file format: a field added or moved here needs the same change in
    // `ReadRecord`.
    WriteExchangeHandle(file, ent.handle);
    WriteExchangeInt(file, static_cast<int>(ent.kind));
    WriteExchangeString(file, ent.text);
    WriteExchangeInt(file, ent.color);
    WriteExchangePoints3D(file, ent.points);
    WriteExchangeDoubles(file, ent.numbers);
    // The name comes already escaped and so is written as a plain line.
    WriteExchangeLine(file, storedLayer);
    WriteExchangeHandle(file, ent.firstRelated);
    WriteExchangeHandle(file, ent.secondRelated);
    WriteEntXDataList(file, ent.xdata);
    // Only block references have these two lists. The reader knows whether to expect them from the
    // kind, which therefore has to come earlier in the record.
    if (ent.kind == EntKind::Insert) {
        WriteExchangeStringList(file, ent.attributeTags);
        WriteExchangeStringList(file, ent.attributeValues);
    }
}

/// The records of a list mostly follow each other on one layer, which is then looked up once.
bool ReadLayer(UcTextFile& file, UcEntPtrArray& ents, RecordLines& lines, int& layer)
{
    bool changed = false;
    if (!lines.layer.Read(file, changed))
        return false;
    // An unchanged line keeps the index found for the record before.
    if (changed)
        lines.layerIndex = ents.GetLayerIndex(lines.layer.text);
    layer = lines.layerIndex;
    return true;
}

bool ReadRecord(UcTextFile& file, UcEntPtrArray& ents, RecordLines& lines)
{
    // Filled apart from the list, so a record that breaks off halfway is never added.
    UcEnt ent;
    int kind = 0;
    if (!(ReadExchangeHandle(file, ent.handle) && ReadExchangeInt(file, kind) &&
          ReadExchangeString(file, ent.text) && ReadExchangeInt(file, ent.color) &&
          ReadExchangePoints3D(file, ent.points) && ReadExchangeDoubles(file, ent.numbers) &&
          ReadLayer(file, ents, lines, ent.layer) && ReadExchangeHandle(file, ent.firstRelated) &&
          ReadExchangeHandle(file, ent.secondRelated) && ReadXDataList(file, ent.xdata, lines)))
        return false;
    ent.kind = EntKind{kind};
    if (ent.kind == EntKind::Insert && !(ReadExchangeStringList(file, ent.attributeTags) &&
                                         ReadExchangeStringList(file, ent.attributeValues)))
        return false;
    // The extents are not in the file and are worked out here. The kind must be set by then, as
    // `UpdateExtents` treats block references differently.
    ents.Add(std::move(ent)).UpdateExtents();
    return true;
}

} // namespace

void WriteEntRecord(UcTextFile& file, const UcEnt& ent, const QString& layerName)
{
    WriteRecord(file, ent, EscapeExchangeText(layerName));
}

bool ReadEntRecord(UcTextFile& file, UcEntPtrArray& ents)
{
    // Starts with nothing remembered, so a record read by itself always has its layer looked up.
    RecordLines lines;
    return ReadRecord(file, ents, lines);
}

void WriteEntXDataList(UcTextFile& file, const std::vector<UcEntXData>& xdata)
{
    WriteExchangeList(file, xdata, WriteXData);
}

bool ReadEntXDataList(UcTextFile& file, std::vector<UcEntXData>& xdata)
{
    RecordLines lines;
    return ReadXDataList(file, xdata, lines);
}

void WriteEntXDataFile(UcTextFile& file, std::span<UcEnt* const> ents)
{
    WriteExchangeList(file, ents, [](UcTextFile& to, const UcEnt* ent) {
        WriteExchangeHandle(to, ent->handle);
        WriteEntXDataList(to, ent->xdata);
    });
}

std::optional<UcEntPtrArray> ReadEntXDataFile(UcTextFile& file)
{
    UcEntPtrArray ents;
    const auto readOne = [&] {
        // The record is added first and filled in place; if any read fails, the whole list is
        // dropped.
        UcEnt& ent = ents.Add({});
        return ReadExchangeHandle(file, ent.handle) && ReadEntXDataList(file, ent.xdata);
    };
    return ReadExchangeCounted(file, readOne) ? std::optional(std::move(ents)) : std::nullopt;
}

void WriteEntListFile(UcTextFile& file, const UcEntPtrArray& ents)
{
    WriteExchangeList(file, ents.GetGroups(), WriteGroup);
    QStringList storedLayers;
    for (const QString& name : ents.GetLayerNames())
        storedLayers.append(EscapeExchangeText(name));
    const QString storedOutside = EscapeExchangeText(ents.GetLayerName(-1));
    WriteExchangeList(file, ents, [&](UcTextFile& to, const UcEnt& ent) {
        // An index outside the names, such as -1, or 3 with three layers, gets the name that the
        // list gives for -1.
        WriteRecord(to, ent, storedLayers.value(ent.layer, storedOutside));
    });
}

EntListFileWriter::~EntListFileWriter()
{
    // A successful `Close` empties `path_`, so a file whose path the caller has received is not
    // removed.
    if (!path_.isEmpty())
        RemoveExchangeFile(Close());
}

void EntListFileWriter::Take(UcEntPtrArray& list)
{
    if (list.IsEmpty())
        return;
    // `count_` is tested too, so the file is opened at most once: after a `Close`, or an opening
    // that gave no path, the count is above zero and no second file is started.
    if (path_.isEmpty() && count_ == 0) {
        path_ = OpenExchangeFile(file_, baseName_);
        // No blocks and no groups; the records' count goes before them once it is known.
        WriteExchangeInt(file_, 0);
        WriteExchangeInt(file_, 0);
        // Remembers the place right after the two zeros, where `Close` inserts the count.
        countAt_ = file_.WrittenSize();
        storedOutside_ = EscapeExchangeText(list.GetLayerName(-1));
    }
    for (const UcEnt& ent : list)
        WriteRecord(file_, ent, StoredLayer(list, ent.layer));
    // The count must be taken before the list is emptied.
    count_ += list.GetCount();
    list.RemoveAll();
}

const QString& EntListFileWriter::StoredLayer(const UcEntPtrArray& list, int layer)
{
    const QStringList& names = list.GetLayerNames();
    if (layer < 0 || layer >= names.size())
        return storedOutside_;
    // Names are escaped as far as needed: with one stored, layer 2 adds those at 1 and 2. A stored
    // name is not compared again, so every list given to `Take` must keep the same name at the
    // same index.
    while (storedLayers_.size() <= layer)
        storedLayers_.append(EscapeExchangeText(names[storedLayers_.size()]));
    return storedLayers_[layer];
}

QString EntListFileWriter::Close()
{
    if (count_ == 0 || path_.isEmpty())
        return {};
    NumberChars figures;
    // `to_chars` writes no terminating zero, so the text is bounded by `end`.
    const auto end = std::to_chars(figures.data(), figures.data() + figures.size(), count_).ptr;
    // The count has to go in while the file is still open. The path is given out only if both
    // steps succeed.
    const bool stored = file_.InsertAsciiLine(countAt_, {figures.data(), end}) && file_.Close();
    return stored ? std::exchange(path_, {}) : QString();
}

bool ReadEntListFile(UcTextFile& file, UcEntPtrArray& ents)
{
    std::vector<UcEntGroup> groups;
    UcEntPtrArray read;
    // Shared by all records of this section, as they all go into `read`.
    RecordLines lines;
    if (!ReadExchangeList(file, groups, ReadGroup) ||
        !ReadExchangeCounted(file, [&] { return ReadRecord(file, read, lines); }))
        return false;
    ents.RemoveAll();
    ents.TakeAll(read);
    ents.SetGroups(std::move(groups));
    return true;
}

void UcEntList::WriteFile(UcTextFile& file) const
{
    WriteExchangeList(file, blockDefs_, WriteBlockDef);
    WriteEntListFile(file, *this);
}

QString UcEntList::WriteExchangeFile(const QString& baseName) const
{
    return CreateExchangeFile(baseName, [this](UcTextFile& file) { WriteFile(file); });
}

bool UcEntList::ReadFile(UcTextFile& file)
{
    std::deque<UcEntBlockDef> definitions;
    // Records and groups are replaced only if the whole section reads, and the definitions only
    // after that, so a failure leaves the old list complete.
    if (!ReadExchangeList(file, definitions, ReadBlockDef) || !ReadEntListFile(file, *this))
        return false;
    blockDefs_ = std::move(definitions);
    return true;
}

bool LoadEntListFile(UcEntList& list, const QString& path)
{
    return LoadEntListFiles({&list, 1}, path);
}

bool LoadEntListFiles(std::span<UcEntList> lists, const QString& path)
{
    UcTextFile file;
    // The lists follow one another in the file. All are read here first, so a failure in the last
    // leaves even the first of the caller's lists unchanged.
    std::vector<UcEntList> read(lists.size());
    if (!file.OpenRead(path) ||
        !std::ranges::all_of(read, [&file](UcEntList& list) { return list.ReadFile(file); }))
        return false;
    for (std::size_t i = 0; i < lists.size(); ++i) {
        lists[i].Clear();
        lists[i].Append(read[i]);
    }
    return true;
}

QString WriteHandleListFile(const QString& baseName, std::span<const UcEntId> ids)
{
    return CreateExchangeFile(baseName, [ids](UcTextFile& file) { WriteExchangeHandleList(file, ids); });
}

std::optional<UcArrayTemplate<UcEntId>> LoadHandleListFile(const QString& path)
{
    UcTextFile file;
    UcArrayTemplate<UcEntId> ids;
    // A file that does not open and one that breaks off both give nothing, while a stored list
    // without handles gives an empty array.
    return file.OpenRead(path) && ReadExchangeHandleList(file, ids) ? std::optional(std::move(ids))
                                                                    : std::nullopt;
}

} // namespace kestrane
