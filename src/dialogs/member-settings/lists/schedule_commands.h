/// The steps of the list pages that reach the drawing: the schedule scan, which the scan wizard
/// provides, and the drawing of a list's schedule table, which the schedule tables provide. Each
/// provider installs its part when the program starts; a page offers a command only once it is there.
#pragma once

#include "base/member_kind.h"

#include <QString>

#include <functional>

class QWidget;

namespace kestrane {

class BuildingObject;
class ScheduleListPage;
class UcCadLink;

struct ScheduleScanRequest {
    MemberKind kind = MemberKind::Girder;
    /// The drawn format that the user chose.
    int format = 0;
    BuildingObject* building = nullptr;
    ScheduleListPage* page = nullptr;
    /// The option of the command that opened the page. Walls read from boxes take it for the colour of
    /// the boxes' lines: above 0 boxes found in a selection, below 0 boxes picked one by one.
    int option = 0;
};

struct ScheduleServices {
    /// In the host's command context. True when the wizard took over; it shows the page's window again.
    std::function<bool(const ScheduleScanRequest&)> startScan;
    /// In the host's command context: the user places the kind's table of the page's list. False when
    /// nothing was drawn.
    std::function<bool(UcCadLink&, MemberKind, const ScheduleListPage&)> drawTable;
};

/// Replaces what was installed; empty members take a command away.
void InstallScheduleServices(ScheduleServices services);
const ScheduleServices& GetScheduleServices();

/// Hides the page's window and starts the scan in the host's command context; the window comes back when
/// the wizard does not take over.
/// `option` goes to the scan as `ScheduleScanRequest::option`.
void StartScheduleScan(ScheduleListPage& page, MemberKind kind, int format, int option = 0);
/// Hides the page's window and opens the gallery of the kind's drawn formats at the family's last choice,
/// titled `entryCaption`. OK remembers the format and starts the scan there, unless `mayScan` says no,
/// Insert places the sample schedule; anything else shows the window again.
void ScanFromGallery(ScheduleListPage& page, MemberKind kind, const QString& entryCaption,
                     const std::function<bool()>& mayScan = {});
/// Hides the page's window and, in the host's command context, lets the user place the kind's sample
/// schedule; the window comes back afterwards.
void InsertSampleSchedule(ScheduleListPage& page, MemberKind kind);
/// In the host's command context: the user places the box of the kind's sample schedule drawing, which is
/// then inserted there at scale 1 and angle 0, and Enter ends the look. False when nothing was placed.
bool PlaceSampleSchedule(UcCadLink& link, MemberKind kind);
/// Tells the user of an empty list; else hides the window, lets the user place the table, waits for
/// Enter and shows the window again.
void DrawScheduleTable(ScheduleListPage& page, MemberKind kind);

} // namespace kestrane
