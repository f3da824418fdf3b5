/*
 * Builds the scan sheet's tree from a heading without a page, the member page and the options
 * page, and names the member page as the sheet's CAD page when it recognises in the drawing.
 */
#include "dialogs/object-manager/member_scan_sheet.h"

#include "dialogs/object-manager/member_scan_options_page.h"

namespace kestrane {

using namespace Qt::StringLiterals;

namespace {

constexpr SheetNode kMembersNode{1, 0};
constexpr SheetNode kMemberNode{1, 1};
constexpr SheetNode kScanOptionsNode{1, 2};

} // namespace

MemberScanSheet::MemberScanSheet(const MemberScanPages& pages, QWidget* parent)
    : COptionMainDlg(u"자동스캔"_s, parent)
{
    AddPage(kMembersNode.Path(), u"구조물"_s);
    AddPage(kMemberNode.Path(), pages.memberCaption, pages.member);
    AddPage(kScanOptionsNode.Path(), u"스캔옵션"_s, pages.options);
    if (pages.recognisesInCad)
        cadPage = pages.member;
    enableCadAtStart = pages.cadAtStart;
}

} // namespace kestrane
