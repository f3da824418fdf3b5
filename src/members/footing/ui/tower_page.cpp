/*
 * Builds a one-page form that edits a tower footing directly, without a working copy. The
 * constructor fills the fields from the footing, and typing in them only marks the page as
 * modified. Check judges the texts and changes nothing in the footing; Store then writes them and
 * reports no failure, so Check has to pass first. Whether the thickness takes part is decided
 * once, at construction, and both methods read that decision from the field's enabled state.
 */
#include "members/footing/ui/tower_page.h"

#include "base/messages.h"
#include "base/number_rule.h"
#include "base/program_caption.h"
#include "members/footing/qo_tow.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/message_boxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

/// Read by integer parsing, as the footing's height is kept.
constexpr NumberRule kThicknessRule = Whole(number_rules::kThickness);
constexpr QSize kPictureSize{180, 160};
const QColor kConcrete{0xD8, 0xD8, 0xD8};
const QColor kMast{0x40, 0x60, 0x90};

/// The footing block in the mat with the crane's mast standing on it.
QPixmap DrawTowerPicture(QSize size)
{
    QPixmap picture(size);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    const QRectF mat(w * 0.05, h * 0.62, w * 0.9, h * 0.14);
    const QRectF block(w * 0.3, h * 0.62, w * 0.4, h * 0.3);
    painter.setPen(Qt::darkGray);
    painter.setBrush(kConcrete);
    painter.drawRect(mat);
    painter.drawRect(block);
    painter.setPen(QPen(kMast, 2));
    const double left = w * 0.44;
    const double right = w * 0.56;
    painter.drawLine(QPointF(left, h * 0.62), QPointF(left, h * 0.08));
    painter.drawLine(QPointF(right, h * 0.62), QPointF(right, h * 0.08));
    // With h = 160 the braces start at y = 99.2, 84.8, 70.4, 56, 41.6 and 27.2; the sixth ends at
    // 12.8, the top of the mast.
    for (double y = h * 0.62; y > h * 0.1; y -= h * 0.09)
        painter.drawLine(QPointF(left, y), QPointF(right, y - h * 0.09));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(0, h * 0.92, w, h * 0.08), Qt::AlignCenter, u"타워기초"_s);
    return picture;
}

} // namespace

CRbTOWSub0Dlg::CRbTOWSub0Dlg(QoTOW& tower, QWidget* parent)
    : OptionPage(parent), tower_(tower), mark_(MakeEdit("mark")), thickness_(MakeEdit("thickness")),
      picture_(MakePicture("picture", DrawTowerPicture(kPictureSize)))
{
    auto* thicknessLabel = new QLabel(u"기초두께 :"_s);
    thicknessLabel->setObjectName(u"thicknessLabel"_s);
    setLayout(Row({Column({Group(u"구조물"_s, Form({{u"부호 :"_s, mark_}, {thicknessLabel, thickness_}})),
                           Stretch()}),
                   picture_}));
    // The thickness is the mat's affair: carried, and shown only to mend a footing stored without one.
    const bool mend = tower_.GetHeight() <= 0;
    for (QWidget* carried : std::initializer_list<QWidget*>{thicknessLabel, thickness_}) {
        carried->setVisible(mend);
        carried->setEnabled(mend);
    }
    MarkNumberField(thickness_, kThicknessRule);
    mark_->setText(tower_.GetName());
    SetCtrlNumber(thickness_, tower_.GetHeight());
    // textEdited is emitted for the user's typing, not for setText, so filling the mark above
    // leaves the page unmodified.
    connect(mark_, &QLineEdit::textEdited, this, [this] { SetModified(); });
    connect(thickness_, &QLineEdit::textEdited, this, [this] { SetModified(); });
}

bool CRbTOWSub0Dlg::Check()
{
    // A blank mark is refused only while the footing has no name; otherwise it passes and Store
    // keeps the old name.
    if (mark_->text().trimmed().isEmpty() && tower_.GetName().isEmpty()) {
        ShowWarning(this, kProgramCaption, GetMessageText(Message::SetMemberName));
        SelectCtrlText(mark_);
        return false;
    }
    // A disabled thickness passes unread, since the user could not reach the field to correct it.
    return !thickness_->isEnabled() || CheckNumberField(thickness_, kThicknessRule);
}

bool CRbTOWSub0Dlg::Store()
{
    if (const QString mark = mark_->text().trimmed(); !mark.isEmpty())
        tower_.SetName(mark);
    // A footing that came with a height above 0 keeps it: the field is disabled then and its text
    // is ignored.
    if (thickness_->isEnabled())
        if (const std::optional<double> thickness = ReadNumber(thickness_->text(), kThicknessRule))
            tower_.SetHeight(static_cast<int>(*thickness));
    return true;
}

void AddTowerPages(COptionMainDlg& sheet, QoTOW& tower)
{
    sheet.AddPage(u"1"_s, u"구조물"_s);
    sheet.AddPage(u"11"_s, u"부재속성"_s, new CRbTOWSub0Dlg(tower));
}

} // namespace kestrane
