#include "utilities/version_conversion.h"

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

const QString kEarlierFormat = u"ACAD2010"_s;
const QString kLaterFormat = u"ACAD2013"_s;
const QString kOutputType = u"DXF"_s;
const QString kNoRecursion = u"0"_s;
constexpr int kAudit = 1;
const QString kInputFilter = u"*.DWG"_s;

/// The path without its last extension; a dot in a folder's name or a leading dot is no extension.
QString WithoutExtension(const QString& path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot <= slash + 1)
        return path;
    return path.left(dot);
}

} // namespace

QString ConverterOutputVersion(int cadVersion)
{
    return cadVersion < kLaterFormatVersion ? kEarlierFormat : kLaterFormat;
}

std::optional<QString> ConvertedFileName(const QString& chosen, const std::function<bool(const QString&)>& exists)
{
    const QString stem = WithoutExtension(chosen);
    const QString suffix = QString::fromUtf16(kConvertedSuffix);
    const qsizetype dot = suffix.lastIndexOf(u'.');
    const QString plain = stem + suffix;
    if (!exists(plain))
        return plain;
    for (int number = 1; number <= kMaxConvertedNumber; ++number) {
        const QString numbered = stem + suffix.left(dot) + QString::number(number) + suffix.mid(dot);
        if (!exists(numbered))
            return numbered;
    }
    return std::nullopt;
}

QStringList ConverterArguments(const QString& inputFolder, const QString& outputFolder, int cadVersion)
{
    return {inputFolder,  outputFolder, ConverterOutputVersion(cadVersion), kOutputType,
            kNoRecursion, QString::number(kAudit), kInputFilter};
}

} // namespace kestrane
