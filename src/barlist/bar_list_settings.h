/// How a bending schedule is gathered, merged, numbered and drawn, and the file that keeps it per
/// building.
#pragma once

#include "base/member_kind.h"

#include <QString>

namespace kestrane {

enum class MergeMode : int { Separate = 0, Like = 1, LikeWithSameMark = 100 };
/// Bars of stock length get tables of their own.
enum class LongBarSplit : int { Off = 0, ByOrderLength = 1, ByWholeMetres = 2 };
enum class TagUpdate : int { Off = 0, Renumber = 1, RenumberAndColorArrows = 11 };

inline const QString kDefaultScheduleTitle = QStringLiteral("철근 집계표");

struct BarListSettings {
    int barStandard = 0;
    int startNumber = 1;
    int rowsPerPage = 30;
    /// Multiplies every item's quantity, length and weight in drawn tables and files.
    int setCount = 1;
    /// Whose drawing-environment colour the table lines take; -1 none.
    int colorMemberKind = 0;
    int scale = 100;
    MergeMode mergeMode = MergeMode::Like;
    bool perGradeTables = false;
    LongBarSplit longBarSplit = LongBarSplit::Off;
    bool memberNameColumn = false;
    /// The count column is titled "수량" in place of "개수".
    bool quantityHeader = false;
    bool shapeCodeColumn = true;
    TagUpdate tagUpdate = TagUpdate::RenumberAndColorArrows;
    /// A table read back showed "CODE": the member-name column is 1.75 times as wide.
    bool wideMemberColumn = false;
    bool couplerNote = true;
    bool hookRemoval = false;
    /// Rows run by member name, and bars of different members never merge.
    bool memberNameSorting = false;
    bool gradeWithSize = false;
    /// Sizes of S grades end in "S".
    bool seismicS = true;
    bool progressWindow = false;

    bool IsTagUpdateOn() const { return tagUpdate != TagUpdate::Off; }
};

/// The file barlist.cfg: title and settings. A missing file, another header or a damaged record
/// answers false; a half-read file keeps what it gave before the damage.
bool LoadBarListSettings(const QString& path, BarListSettings& settings, QString& title);
[[nodiscard]] bool SaveBarListSettings(const QString& path, const BarListSettings& settings,
                                       const QString& title);

} // namespace kestrane
