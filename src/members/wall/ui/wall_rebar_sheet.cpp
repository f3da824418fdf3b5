#include "members/wall/ui/wall_rebar_sheet.h"

#include "members/wall/rb_wall.h"
#include "members/wall/ui/wall_detail_page.h"
#include "members/wall/ui/wall_property_page.h"
#include "widgets/dialogs/option_sheet.h"

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

constexpr int kSectionPage = 1;
constexpr int kDetailPage = 2;

QString PathOf(int page)
{
    return QString::number(kWallRebarFolder * 10 + page);
}

/// For as long as the program runs: the rebar page shown last and, on the detail page, its page type.
int lastRebarPage = kSectionPage;
WallPageType lastPageType = WallPageType::None;

} // namespace

void AddWallRebarPages(COptionMainDlg& sheet, RbWall& buffer)
{
    // A new sheet starts unchanged, whatever the last one left.
    WallRebarPage::SetWallOptionsModified(false);
    sheet.AddPage(QString::number(kWallRebarFolder), u"철근배근"_s);
    auto* section = new CRbWallSub1Dlg(&buffer);
    sheet.AddPage(PathOf(kSectionPage), u"단면설계"_s, section);
    const bool several = buffer.IsEditBuffer();
    if (!several) {
        auto* detail = new CRbWallSub2Dlg(nullptr);
        detail->SetCurrentPageType(lastPageType);
        detail->SetWall(&buffer);
        sheet.AddPage(PathOf(kDetailPage), u"상세설계"_s, detail);
    }
    sheet.startKey = PathOf(several ? kSectionPage : lastRebarPage);
    sheet.firstButtonText = u"부재정보 .."_s;
    // Only the rebar pages edit: the member page shows what the rebar object holds.
    sheet.editableGroup = kWallRebarFolder;
}

void RememberWallRebarPage(const COptionMainDlg& sheet)
{
    if (sheet.startKey == PathOf(kSectionPage) || sheet.startKey == PathOf(kDetailPage))
        lastRebarPage = sheet.startKey.back().digitValue();
    for (const auto& entry : sheet.Pages())
        if (const auto* detail = dynamic_cast<const CRbWallSub2Dlg*>(entry.page.data()))
            lastPageType = detail->GetCurrentPageType();
}

} // namespace kestrane
