#include "settings/member_scan_options.h"

#include "base/text.h"
#include "platform/strings.h"
#include "records/typed_reader.h"

namespace kestrane {
namespace {

constexpr int kRecordVersion = 1;

bool HoldsKeyword(const QString& name, const QString& keywords)
{
    return keywords.isEmpty() ||
           std::ranges::any_of(SplitString(keywords, u',', true), [&name](const QString& keyword) {
               return name.contains(keyword, Qt::CaseInsensitive);
           });
}

/// Hands the fields to `transfer` in their stored order.
template <class Options, class Transfer>
void TransferFields(Options& options, Transfer transfer)
{
    transfer(options.color, options.angleTolerance, options.pointTolerance);
    if (options.form == MemberScanOptions::Form::Girder)
        transfer(options.range, options.keywords, options.beamKeywords);
    else
        transfer(options.keywords, options.range);
    transfer(options.minimum, options.maximum);
    if (options.form == MemberScanOptions::Form::Outline)
        transfer(options.longSideRatio);
}

} // namespace

MemberScanOptions MemberScanOptions::ForFootings()
{
    return {.form = Form::Outline, .color = 7, .keywords = u"F"_s, .minimum = 1000, .maximum = 9000};
}

MemberScanOptions MemberScanOptions::ForColumns()
{
    return {.form = Form::Outline, .color = 2, .keywords = u"C"_s, .minimum = 300, .maximum = 3000};
}

MemberScanOptions MemberScanOptions::ForGirders()
{
    return {.form = Form::Girder,
            .color = 4,
            .keywords = u"G"_s,
            .beamKeywords = u"B"_s,
            .range = 2000,
            .minimum = 200,
            .maximum = 1500};
}

MemberScanOptions MemberScanOptions::ForWalls()
{
    return {.color = 2, .keywords = u"W"_s};
}

MemberScanOptions MemberScanOptions::ForSlabs()
{
    return {.color = 3, .keywords = u"S"_s};
}

bool MemberScanOptions::MatchName(const QString& name) const
{
    return HoldsKeyword(name, keywords);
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
