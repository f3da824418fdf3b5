/// The sheets of isolated and strip footings: their properties with the pages of their rebar objects, and
/// the scan of isolated footings with its options. The mat that holds the footings opens them.
#pragma once

#include "base/member_kind.h"
#include "members/footing/iso_scan.h"

class QWidget;

namespace kestrane {

class MatSite;
class QoOPN;
class QoPIT;
class RbOPN;
class RbPIT;
class QoLNF;
class RbISO;
class RbLNF;

class COptionMainDlg;

/// The pages of the sheet "독립기초" and "줄기초" below.
void AddIsoFootingPages(COptionMainDlg& sheet, QoISO& footing, RbISO* rebar, const MatSite* mat);
void AddLnfFootingPages(COptionMainDlg& sheet, QoLNF& footing, RbLNF* rebar, const MatSite* mat);

/// The pages of a pit's dialog "피트": the member page and, with a rebar object, the opening bars of the mat
/// round it alone while a member editor is open, else the four pages of its own reinforcement.
void AddPitPages(COptionMainDlg& sheet, QoPIT& pit, RbPIT* rebar, bool memberEditorOpen);
/// The pages of an opening's dialog "내부홀": the mark and, with a rebar object, its bars.
void AddOpeningPages(COptionMainDlg& sheet, QoOPN& opening, RbOPN* rebar, MemberKind parentKind);

/// "독립기초": the member page and, with a rebar object, its pages; the shear page when the footing's type
/// has shear bars. `mat` is the site of the mat that holds the footing, or null. Whether OK closed it.
bool EditIsoFooting(QWidget* parent, QoISO& footing, RbISO* rebar, const MatSite* mat);
/// "줄기초", as for isolated footings without the shear page.
bool EditLnfFooting(QWidget* parent, QoLNF& footing, RbLNF* rebar, const MatSite* mat);
/// "자동스캔": the template footing and the scan options; OK recognises the footings of the user's selection
/// in the host, which are answered. Empty without a building or when cancelled.
QoISOList ShowIsoScanSheet(QWidget* parent, QoISO& templateFooting);

/// The form of the footing recognition options on the scan page.
void RegisterFootingEditor();

} // namespace kestrane
