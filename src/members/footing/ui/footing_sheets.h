/// The pages of the sheets of isolated and strip footings, pits and openings: their properties with the pages
/// of their rebar objects; and the form of the footing recognition options. The mat that holds the members
/// opens the sheets.
#pragma once

#include "base/member_kind.h"

class QWidget;

namespace kestrane {

class MatSite;
class QoISO;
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

/// "자동스캔": the template of the footings to be recognised, on its member page, and the building's
/// recognition options. Whether OK closed it.
bool ShowIsoScanSheet(QoISO& templateFooting, QWidget* parent = nullptr);

/// The form of the footing recognition options on the scan page.
void RegisterFootingEditor();

} // namespace kestrane
