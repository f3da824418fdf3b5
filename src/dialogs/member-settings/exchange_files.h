/// The small files in which one page of the building settings window exchanges its tables: one typed
/// buffer whose first item is the tag, such as "STDLEN_V1", then the page's own items.
#pragma once

#include <QString>

#include <optional>

namespace kestrane {

enum class ExchangeFileKind : int {
    OrderLengths,
    Rounding,
    Covers,
    Fck,
    Laps,
    SteelGrades,
    SteelSizes,
    ColumnStdBars,
    GirderStdBars,
    Lengths1,
    Lengths2,
    ColumnOptions,
    FootingOptions,
    GirderOptions,
    SlabOptions,
    WallOptions,
    OtherOptions,
};

struct ExchangeFileForm {
    QStringView extension; ///< With its dot.
    QStringView tag;       ///< As written, with the version.
};

const ExchangeFileForm& FormOf(ExchangeFileKind kind);
/// What an import compares: the tag up to its version number.
QString ExchangePrefix(ExchangeFileKind kind);
QString ExchangeFilter(ExchangeFileKind kind);
QString ExchangeDefaultName(ExchangeFileKind kind);
/// The version that the tag of a file names, when it is of that kind.
std::optional<int> ExchangeVersion(QStringView tag, ExchangeFileKind kind);

} // namespace kestrane
