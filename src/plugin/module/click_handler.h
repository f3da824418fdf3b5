/// What the plug-in does when the user changes the pick-first selection, double-clicks or right-clicks
/// one of the main program's entities: it finds them, reads their records and tells the main program.
#pragma once

#include "geometry/point.h"
#include "plugin/cad/ids.h"

#include <optional>

namespace kestrane {

class UcEntList;
class XCommandWnd;

/// Narrows the key filter to the tags of polylines.
inline const QString kClickKeyFilter = QStringLiteral("#DIZ_3d");

class ClickHandler {
public:
    explicit ClickHandler(XCommandWnd& window) : window_(window) {}

    bool DoubleClickEditingOn() const;
    bool RightClickMenuOn() const;

    /// The host's pick-first selection changed.
    void OnSelectionChanged();
    /// `delayed` is the second look, 200 ms later.
    void OnPickFirstChanged(bool delayed);
    void OnDoubleClick(const UcPoint& point);
    void OnRightClick(const UcPoint& point);

    /// The main program's block references, solids, hatches and polylines in the kept selection, by kind.
    ObjectIds CandidateList() const;
    /// Keeps those under the point that carry our data, or belong with such.
    ObjectIds NarrowToPoint(ObjectIds ids, const UcPoint& point) const;

private:
    void AdjustClickSettings();
    std::optional<UcEntList> ReadRecords(IdSpan ids) const;
    void NoticeSelection();
    bool CarriesOurData(ObjectId id) const;
    bool Contains(ObjectId id, const UcPoint& point, double aperture) const;
    bool GroupContains(ObjectId group, const UcPoint& point, double aperture) const;

    XCommandWnd& window_;
};

} // namespace kestrane
