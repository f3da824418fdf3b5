#include "settings/member_scan_options.h"

#include "platform/strings.h"
#include "records/typed_reader.h"

#include <QStringTokenizer>

namespace kestrane {
namespace {

constexpr int kRecordVersion = 1;

/// Whether `name` holds one of the comma-separated keywords, each without its leading spaces. A scan asks
/// this of every text of a plan, so the keywords are read in place rather than split into a list.
bool HoldsKeyword(const QString& name, const QString& keywords)
{
    if (keywords.isEmpty())
        return true;
    for (QStringView keyword : qTokenize(keywords, u',')) {
        while (!keyword.isEmpty() && keyword.front().isSpace())
            keyword = keyword.sliced(1);
        if (name.contains(keyword, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

/// Hands the fields to `transfer` in their stored order.
template <class Options, class Transfer>
void TransferFields(Options& options, Transfer transfer)
{
    transfer(options.markColor, options.angleTolerance, options.pointTolerance);
    if (options.form == MemberScanOptions::Form::Girder)
        transfer(options.searchRange, options.nameKeywords, options.beamKeywords);
    else
        transfer(options.nameKeywords, options.searchRange);
    transfer(options.minSize, options.maxSize);
    if (options.form == MemberScanOptions::Form::Outline)
        transfer(options.maxAspect);
}

} // namespace

MemberScanOptions MemberScanOptions::ForFootings()
{
    return {.form = Form::Outline, .markColor = 7, .nameKeywords = u"F"_s, .minSize = 1000, .maxSize = 9000};
}

MemberScanOptions MemberScanOptions::ForColumns()
{
    return {.form = Form::Outline, .markColor = 2, .nameKeywords = u"C"_s, .minSize = 300, .maxSize = 3000};
}

MemberScanOptions MemberScanOptions::ForGirders()
{
    return {.form = Form::Girder,
            .markColor = 4,
            .nameKeywords = u"G"_s,
            .beamKeywords = u"B"_s,
            .searchRange = 2000,
            .minSize = 200,
            .maxSize = 1500};
}

MemberScanOptions MemberScanOptions::ForWalls()
{
    return {.markColor = 2, .nameKeywords = u"W"_s};
}

MemberScanOptions MemberScanOptions::ForSlabs()
{
    return {.markColor = 3, .nameKeywords = u"S"_s};
}

bool MemberScanOptions::MatchName(const QString& name) const
{
    return HoldsKeyword(name, nameKeywords);
}

bool MemberScanOptions::MatchBeamName(const QString& name) const
{
    return HoldsKeyword(name, beamKeywords);
}

void MemberScanOptions::Write(UcTypedBuffer& out) const
{
    out.WriteInt(kRecordVersion);
    TransferFields(*this, [&out](const auto&... fields) { out.Write(fields...); });
}

bool MemberScanOptions::Read(TypedReader& in)
{
    in.ReadInt(); // The version; there has been only one.
    TransferFields(*this, [&in](auto&... fields) { in.Read(fields...); });
    return in.IsOk();
}

} // namespace kestrane
