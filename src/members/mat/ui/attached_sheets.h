/// The property sheets of the members attached to a mat: an isolated or strip footing, an inner hole, a pit
/// or a tower-crane footing, each with the pages of its rebar object when it is given one; and the sheet
/// that sets up the automatic recognition of isolated footings. Each sheet of a member remembers, for the
/// run of the program, the page that the user ended on.
#pragma once

#include <QPoint>

class QWidget;

namespace kestrane {

class MatSite;
class QoFSlab;
class QoISO;
class QoLNF;
class QoOPN;
class QoPIT;
class QoTOW;
class RbISO;
class RbLNF;
class RbOPN;
class RbPIT;

/// Where a sheet opens: beside `window` with the offset from its top-right corner, or, without a window,
/// over the host in the sheet's own place.
struct SheetAnchor {
    QWidget* window = nullptr;
    QPoint offset;
};

/// The sheets answer whether OK closed them on a member that is named. An isolated footing may stay
/// unnamed unless it had a name before.
bool ShowIsoFootingDialog(const QoFSlab& mat, QoISO& footing, RbISO* rebar, const MatSite* site,
                          SheetAnchor anchor);
bool ShowStripFootingDialog(const QoFSlab& mat, QoLNF& footing, RbLNF* rebar, const MatSite* site,
                            SheetAnchor anchor);
bool ShowOpeningDialog(const QoFSlab& mat, QoOPN& opening, RbOPN* rebar, SheetAnchor anchor);
bool ShowPitDialog(const QoFSlab& mat, QoPIT& pit, RbPIT* rebar, SheetAnchor anchor);
bool ShowTowerDialog(const QoFSlab& mat, QoTOW& tower, SheetAnchor anchor);

/// "자동스캔": the template of the footings to be recognised in the mat, settled on the current floor at
/// the mat's top with its Fck, and the recognition options. Whether OK closed it.
bool ShowIsoAutoScanDialog(const QoFSlab& mat, QoISO& templateFooting);

} // namespace kestrane
