/*
 * Builds the option sheet for one step chain and runs it modally, answering whether it was
 * accepted.
 */
#include "members/mat/ui/step_pages.h"

#include "widgets/dialogs/option_sheet.h"

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

const QString kSheetCaption = u"단차라인"_s;

} // namespace

bool ShowStepDialog(MatStep& chain, const XRegionArray& regions, QWidget* parent)
{
    // The pages keep references to this view, so it is declared ahead of the sheet and outlives
    // it.
    const StepChainView view{regions, chain.GetLevels(regions)};
    COptionMainDlg sheet(kSheetCaption, parent);
    sheet.AddPage(u"1"_s, u"구조물"_s);
    auto* haunch = new CQoIntPLNSub0Dlg(chain, view);
    sheet.AddPage(u"11"_s, u"부재속성"_s, haunch);
    sheet.AddPage(u"2"_s, u"철근배근"_s);
    auto* bars = new CQoIntPLNSub1Dlg(chain, view, *haunch);
    sheet.AddPage(u"21"_s, u"단차배근"_s, bars);
    sheet.AddPage(u"21"_s, u"단차벽"_s, new CQoIntPLNSub2Dlg(chain, view, *haunch, *bars));
    return sheet.exec() == QDialog::Accepted;
}

} // namespace kestrane
