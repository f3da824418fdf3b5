#include "admin/disk_text.h"

#include "base/number_parse.h"
#include "base/rounding.h"

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr double kHundredths = 100.0;

QString Gigabytes(int megabytes)
{
    return QString::number(static_cast<double>(megabytes) / kMegabytesPerGigabyte, 'f', 2);
}

} // namespace

QString FormatQuotaText(int megabytes)
{
    if (megabytes <= kLargestMegabyteText)
        return u"%1 MB"_s.arg(megabytes);
    return u"%1 GB"_s.arg(megabytes / kMegabytesPerGigabyte);
}

int ParseQuotaText(const QString& text)
{
    const qsizetype blank = text.indexOf(u' ');
    const int number = ParseInt(blank < 0 ? text : text.left(blank));
    const QString unit = blank < 0 ? QString() : text.mid(blank + 1).trimmed();
    return unit.startsWith(u'G') ? number * kMegabytesPerGigabyte : number;
}

QString FormatUsedText(int megabytes, double share)
{
    const QString percent = QString::number(share * 100.0, 'f', 1);
    if (megabytes <= kLargestMegabyteText)
        return u"%1 MB (%2%)"_s.arg(megabytes).arg(percent);
    return u"%1 GB (%2%)"_s.arg(Gigabytes(megabytes), percent);
}

QString FormatFreeText(int megabytes)
{
    if (megabytes <= kLargestMegabyteText)
        return u"%1 MB"_s.arg(megabytes);
    return u"%1 GB"_s.arg(Gigabytes(megabytes));
}

double GetUsedShare(int usedMegabytes, int quotaMegabytes)
{
    if (quotaMegabytes == 0)
        return usedMegabytes > 0 ? 1.0 : 0.0;
    if (quotaMegabytes < usedMegabytes)
        return 1.0;
    return static_cast<double>(usedMegabytes) / quotaMegabytes;
}

std::int64_t ParseUsageInput(const QString& text)
{
    const bool gigabytes = text.contains(u"GB"_s);
    QString number = text;
    number.remove(u"GB"_s).remove(u"MB"_s);
    double megabytes = ParseDouble(number.trimmed());
    if (gigabytes)
        megabytes *= kMegabytesPerGigabyte;
    return static_cast<std::int64_t>(TruncateNumber(megabytes * kHundredths));
}

} // namespace kestrane
