/*
 * Edits two floors in spin boxes and, when Validate runs on OK, writes them through the references
 * given to the constructor, so both ints must outlive the dialog.
 */
#include "barlist/ui/stage_range_dialog.h"

#include "base/floor_code.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"

#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr int kLowestFloor = -20;

QSpinBox* MakeFloorBox(const char* name, int value)
{
    auto* box = Make<QSpinBox>(name);
    // The range goes first: under QSpinBox's default of 0 to 99, a floor of -5 would be set as 0.
    box->setRange(kLowestFloor, kFoundationFloor);
    box->setValue(value);
    return box;
}

} // namespace

CSetStageRangeDlg::CSetStageRangeDlg(int& from, int& to, QWidget* parent)
    : FormDialog(u"층범위"_s, parent), fromValue_(from), toValue_(to), from_(MakeFloorBox("fromFloor", from)),
      to_(MakeFloorBox("toFloor", to))
{
    SetContent(Form({{u"시작층"_s, from_}, {u"끝층"_s, to_}}));
}

bool CSetStageRangeDlg::Validate()
{
    fromValue_ = from_->value();
    toValue_ = to_->value();
    return true;
}

} // namespace kestrane
