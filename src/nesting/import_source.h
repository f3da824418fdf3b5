/// Bars on their way into a project: the lines of a bar list or worksheet, and which column holds what.
#pragma once

#include "nesting/project_data.h"

#include <array>
#include <optional>

namespace kestrane {

enum class WovField { Mark, Grade, Size, Length, Quantity, CutLength };

struct WovImportRow {
    QString mark;
    WovBarKey key;
    int length = 0;
    int machiningLength = 0;
    int quantity = 0;
};

struct WovColumnMap {
    static constexpr int kNoColumn = -1;
    static constexpr int kFieldCount = 6;

    std::array<int, kFieldCount> columns{kNoColumn, kNoColumn, kNoColumn, kNoColumn, kNoColumn, kNoColumn};

    int& operator[](WovField field) { return columns[static_cast<int>(field)]; }
    int operator[](WovField field) const { return columns[static_cast<int>(field)]; }

    /// Only the cut length may be missing.
    bool IsMapComplete() const;
    /// How many of the fields have a column.
    int CountNamed() const;
    void RecognizeHeader(int column, const QString& text);
    /// Nothing for a line that is no bar, such as a heading.
    std::optional<WovImportRow> ParseRow(const QStringList& fields) const;
};

struct WovImportSource {
    /// How many columns of a worksheet are read and shown.
    static constexpr int kColumnCount = 40;

    QString path;
    WovStandard standard = WovStandard::KS;
    WovColumnMap map;
    std::vector<QStringList> lines; ///< Split into their fields.
    /// What a text file's lines are split at; none for a worksheet, whose cells are its fields.
    QChar separator{};
    std::vector<WovImportRow> rows;

    /// Splits a text file's lines anew; a worksheet's stay as they are.
    void SplitLinesAt(QChar newSeparator);

    /// Fills `rows` from `lines`.
    void ParseRows(const WovColumnMap& columnMap);
    void AddRowsTo(WovDB& sheet) const;
};

/// A bar list as the main program writes it; its rows are not parsed yet.
std::optional<WovImportSource> ReadBarList(const QString& path);

/// The main program's exchange file: one parsed source for each of its sheets.
std::vector<WovImportSource> ReadExchange(const QString& path);

/// Whether all sources are of the project's kind of standard, or of one kind when the project is empty.
bool HaveProjectStandard(const WovProjectData& project, std::span<const WovImportSource> sources);

/// Makes each source a sheet and rebuilds. An empty project takes the first source's standard.
void AddSheets(WovProjectData& project, std::span<const WovImportSource> sources);

} // namespace kestrane
