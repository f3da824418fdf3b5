#include "dialogs/member-settings/exchange_files.h"

#include "base/number_parse.h"
#include "platform/strings.h"

#include <array>

namespace kestrane {
namespace {

/// The tag's kind and the letter V; what follows is the version.
constexpr qsizetype kPrefixLength = 8;

constexpr std::array<ExchangeFileForm, 17> kForms = {{
    {u".stl", u"STDLEN_V1"},
    {u".std", u"STDRND_V1"},
    {u".stc", u"STDCOV_V2"},
    {u".stf", u"STDFCK_V1"},
    {u".stp", u"STDLAP_V1"},
    {u".ste", u"STDSTE_V1"},
    {u".stt", u"STDSTT_V1"},
    {u".sco", u"STDCOT_V1"},
    {u".sbm", u"STDBMT_V1"},
    {u".stn1", u"STDLN1_V1"},
    {u".stn2", u"STDLN2_V1"},
    {u".spc", u"SHPCOL_V1"},
    {u".spf", u"SHPMFT_V1"},
    {u".spg", u"SHPGRD_V1"},
    {u".sps", u"SHPSLB_V1"},
    {u".spw", u"SHPWAL_V1"},
    {u".spx", u"SHPETC_V1"},
}};

} // namespace

const ExchangeFileForm& FormOf(ExchangeFileKind kind)
{
    return kForms.at(static_cast<std::size_t>(kind));
}

QString ExchangePrefix(ExchangeFileKind kind)
{
    return FormOf(kind).tag.left(kPrefixLength).toString();
}

QString ExchangeFilter(ExchangeFileKind kind)
{
    const QString extension = FormOf(kind).extension.toString();
    return u"%1 DB Files(*%2)|*%2||"_s.arg(extension.mid(1).toUpper(), extension);
}

QString ExchangeDefaultName(ExchangeFileKind kind)
{
    return u"data"_s + FormOf(kind).extension.toString();
}

std::optional<int> ExchangeVersion(QStringView tag, ExchangeFileKind kind)
{
    if (tag.left(kPrefixLength) != ExchangePrefix(kind))
        return std::nullopt;
    return ParseInt(tag.mid(kPrefixLength));
}

} // namespace kestrane
