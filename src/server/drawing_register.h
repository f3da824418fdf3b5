/// The register's writes on the project server: a drawing registered under a floor of a building with the
/// quantities of its sheet file, a drawing moved to another work state with a row of its log, and a
/// registered drawing brought into the building's local folder to be opened. Times are seconds since 1970.
#pragma once

#include "base/message_id.h"
#include "base/time_text.h"
#include "server/dwg_item.h"
#include "server/site_server_data.h"

#include <functional>
#include <optional>
#include <variant>

namespace kestrane {

class SiteRow;
class SiteServerData;

/// Where a drawing is registered: the building's key, the floor and the member part (a 1-based position in
/// `GetMemberPartTable`).
struct DrawingPlace {
    QString buildingKey;
    int floor = 0;
    int structPosition = 0;
};

/// CLASS_5 of a floor: its code character, or the number written out where no character holds it.
QString FloorClassText(int floor);

class DrawingRegister {
public:
    using Clock = std::function<UnixTime()>;

    /// Without a clock the computer's time stamps the changes.
    explicit DrawingRegister(SiteServerData& data, Clock clock = {});

    /// Whether the user may write the register: a worker, not a guest or a subcontractor, on the server.
    bool CanWrite() const;

    /// The site's drawing of that file name on the floor of the building, which a registration there would
    /// replace; nothing when there is none or the server did not answer. Another floor's drawing of the same
    /// name is another drawing.
    std::optional<DwgItem> FindRegistered(const SiteRow& site, const DrawingPlace& place,
                                          const QString& fileName) const;
    /// The name of the worker who last registered the drawing or changed its state; empty when the log
    /// names none that the site data knows.
    QString GetLastWorkerName(const DwgItem& item) const;

    /// Registers the drawing at `drawingPath`: packed into the floor's folder of the site's store, its
    /// sheet file (the drawing's path with ".rbs") read into the row's size totals and bar rows, in the
    /// request state, registered now. With `replacing`, that row takes the drawing in place of its own, with
    /// its quantities; `progress` is told how much of the archive was packed and went up, and may stop
    /// either. The row as stored, or the message that says why not.
    std::variant<DwgItem, Message> Register(const SiteRow& site, const QString& drawingPath,
                                            const DrawingPlace& place, const DwgItem* replacing = nullptr,
                                            const SiteServerData::UploadProgress& progress = {});

    /// Moves the drawing to `state`: WTIME now, CDATE when it becomes ordered and FDATE when delivered, and
    /// a log row of the user with his addresses. The item changes only when the server took the row.
    std::optional<Message> SetState(DwgItem& item, int state);

    /// Downloads the drawing's archive into the local folder of its floor and unpacks it there; the
    /// drawing's local path, or the message that says why not.
    std::variant<QString, Message> FetchDrawing(const SiteRow& site, const DwgItem& item);

    /// The store's path of a drawing's archive, relative to the site: in a folder of its floor (CLASS_5)
    /// below the building's.
    QString GetArchivePath(const SiteRow& site, const QString& buildingKey, const QString& floorClass,
                           const QString& fileName) const;

private:
    UnixTime Now() const;
    std::optional<Message> WriteLog(const DwgItem& item, int state, UnixTime time) const;
    bool WriteQuantities(const DwgItem& item) const;

    SiteServerData& data_;
    Clock clock_;
};

} // namespace kestrane
