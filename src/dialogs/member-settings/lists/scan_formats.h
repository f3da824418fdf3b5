/// The drawn schedule formats that the schedule scan reads, with their captions and pictures, and the
/// one list of them that a member list page fills before it opens the format gallery.
#pragma once

#include "base/member_kind.h"

#include <QPixmap>
#include <QString>

#include <vector>

namespace kestrane {

struct ScanFormatEntry {
    QString caption;
    QString value;
    int number = 0;
    QPixmap picture;
};

/// One for the whole program; it is empty except while a gallery is open.
class ScanFormatList {
public:
    void Add(ScanFormatEntry entry) { entries_.push_back(std::move(entry)); }
    /// Takes the last entry off, with its picture; false when there is none.
    bool PopBack();
    void Clear();
    int GetCount() const { return static_cast<int>(entries_.size()); }
    const ScanFormatEntry* At(int index) const;

    /// The format that the gallery shows, from 0.
    int current = 0;

private:
    std::vector<ScanFormatEntry> entries_;
};

ScanFormatList& GetScanFormatList();

/// The format that a page family chose last with OK; 0 at start. Lintels count with girders, and every
/// footing kind with isolated footings.
int& RememberedScanFormat(MemberKind kind);

/// The wall format, counted from 1, that reads the types from boxes drawn in one colour.
inline constexpr int kWallColourFormat = 4;
/// The wall format, counted from 1, that reads the types from a workbook.
inline constexpr int kWallWorkbookFormat = 5;
/// The CAD colour index of the boxes before the user chose one.
inline constexpr int kDefaultScanColour = 7;

/// The colour of the boxes that the scan read last, shared by the pages; negative when the user picked
/// the boxes on the screen one by one.
int& RememberedScanColour();
/// The format, counted from 1, of the kind's scan that reads by colour; 0 for none.
int ColourScanFormatOf(MemberKind kind);

/// How many drawn formats the scan of the kind reads.
int CountScanFormats(MemberKind kind);
/// "일람표 형식 01" and so on, as the kind's gallery names its formats.
QString ScanFormatCaption(MemberKind kind, int format);
/// A picture of the format as it is drawn: its headings, its cells and where the section pictures stand.
QPixmap DrawScanFormatPicture(MemberKind kind, int format, QSize size = {360, 220});
/// Empties the list and fills it with the kind's formats, or with only the first of them.
void FillScanFormatList(MemberKind kind, bool firstOnly = false);

} // namespace kestrane
