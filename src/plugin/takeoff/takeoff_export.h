/// Turns the bar schedules of a drawing into its take-off file, the drawing's path followed by ".rbf",
/// from which the main program takes the drawing's quantities; and the tag data of a drawing file.
#pragma once

#include "plugin/cad/ids.h"
#include "records/takeoff_table.h"

#include <QString>

#include <optional>

namespace kestrane {

class XCommandWnd;

/// How the export was started: at a save, by the host command, or by a request of the main program.
enum class TakeoffMode { Save, User, Request };

/// The take-off format that the site gives; -1 asks the site.
inline constexpr int kFormatFromSite = -1;
inline const QString kTagDataSuffix = QStringLiteral(".rbx");
/// The main program writes the take-off of format 0 when it gets this, with the pairs file in key 1.
inline constexpr int kWriteTagTakeoff = 96;

struct SiteTakeoffInfo {
    int format = kFormatFromSite;
    QString companyCode = QStringLiteral("Tvo");
};

/// Every "Kestrane.info" above the drawing counts, and the one nearest the root wins.
SiteTakeoffInfo FindSiteTakeoffInfo(const QString& drawingPath);

class TakeoffExport {
public:
    explicit TakeoffExport(XCommandWnd& window) : window_(window) {}

    void ExportTakeoff(TakeoffMode mode, int format);
    /// The tag schedules of a drawing file that is not open, next to it as ".rbx". False when none was
    /// written.
    bool ExportDrawingTagData(const QString& drawingPath);

private:
    bool ExportTagSchedules(const QString& output, int& unfixed, IdSpan solids);
    bool ChooseTakeoffDrawing(QString& output) const;
    void WarnOfUnfixed(int unfixed) const;
    void CheckPrintableTagBlocks() const;
    QString Application() const;

    XCommandWnd& window_;
};

/// Whether the title of a schedule is only the badge that the main program draws on it.
bool IsScheduleBadge(const QString& text);

} // namespace kestrane
