/*
 * Reads the converter's output record by record and names the files passed to and from it. The key
 * on a record's first entity settles its kind, and the kind settles whether tag lists follow in
 * the file, so the parts must be read in that order.
 */
#include "utilities/converted_tags.h"

#include "base/text_file.h"
#include "records/exchange_lines.h"

#include <QFileInfo>

#include <array>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// The application under which the program's drawings carry their data.
const QString kApplication = u"Kestrane"_s;

struct KindKey {
    const char16_t* key;
    ConvertedKind kind;
};

constexpr std::array kKindKeys{
    KindKey{u"WallCross", ConvertedKind::WallCrossing},
    KindKey{u"WallVBar", ConvertedKind::WallVertical},
    KindKey{u"WallHBar", ConvertedKind::WallHorizontal},
    KindKey{u"ShopRect", ConvertedKind::AreaBox},
};

} // namespace

ConvertedKind GetConvertedKind(const UcEntList& ents)
{
    if (ents.IsEmpty())
        return ConvertedKind::Other;
    // Only the first entity is examined, and the first matching key in table order wins.
    for (const KindKey& key : kKindKeys)
        if (ents[0].HasXData(kApplication, QStringView(key.key)))
            return key.kind;
    return ConvertedKind::Other;
}

bool HasConvertedTags(ConvertedKind kind)
{
    return kind != ConvertedKind::Other;
}

bool ReadConvertedTagLists(UcTextFile& file, std::vector<UcEntList>& lists)
{
    lists.clear();
    return ReadExchangeCounted(file, [&] {
        UcEntList list;
        if (!list.ReadFile(file))
            return false;
        // Lists read before a failure remain in `lists`, so the result must be checked before they
        // are used.
        lists.push_back(std::move(list));
        return true;
    });
}

std::optional<ConvertedRecord> ReadConvertedRecord(UcTextFile& file)
{
    ConvertedRecord record;
    if (!ReadExchangeHandle(file, record.handle) || !record.ents.ReadFile(file) || record.ents.IsEmpty())
        return std::nullopt;
    record.kind = GetConvertedKind(record.ents);
    // Unreadable tags do not end the reading here: the record is still returned, with its flag
    // set.
    if (HasConvertedTags(record.kind))
        record.tagsUnreadable = !ReadConvertedTagLists(file, record.tags);
    return record;
}

QString GetConverterOutputPath(const QString& exchangePath)
{
    const QFileInfo exchange(exchangePath);
    // "/work/hall.txt" gives "/work/hallOut.txt"; only the last extension is dropped, so
    // "hall.a.txt" gives "hall.aOut.txt".
    return exchange.path() + u'/' + exchange.completeBaseName() + u"Out.txt"_s;
}

QString GetConverterArgument(const QString& exchangePath, const QString& outputPath)
{
    // For those files the argument is "hall;hallOut", without the folder.
    return QFileInfo(exchangePath).completeBaseName() + u';' + QFileInfo(outputPath).completeBaseName();
}

} // namespace kestrane
