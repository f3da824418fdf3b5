/// The outside converter that brings a drawing into the version and format that the host reads.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace kestrane {

/// What the host opens: its reader takes DXF only.
inline constexpr char16_t kConvertedSuffix[] = u"_conv.dxf";
/// The numbered names tried when the plain converted name is taken, before giving up.
inline constexpr int kMaxConvertedNumber = 999;
/// The first host version whose drawings the later of the two converter formats holds.
inline constexpr int kLaterFormatVersion = 19;

/// "ACAD2010" below version 19 of the host, "ACAD2013" from it on.
QString ConverterOutputVersion(int cadVersion);

/// The path beside `chosen` with its last extension, of any case, replaced by "_conv.dxf" (appended
/// when it has none), or by "_conv1.dxf" up to "_conv999.dxf" while `exists` holds; nothing when all are
/// taken. The path keeps its case.
std::optional<QString> ConvertedFileName(const QString& chosen, const std::function<bool(const QString&)>& exists);

/// The converter's arguments after its program: input folder, output folder, version, output type,
/// no recursion, audit, and the input filter.
QStringList ConverterArguments(const QString& inputFolder, const QString& outputFolder, int cadVersion);

} // namespace kestrane
