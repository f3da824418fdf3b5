/*
 * Runs the form around one state, scan_: ShowScan writes it to the controls, and ReadScan brings
 * the layer texts, chosen marks and checks back. Handlers therefore read first and show
 * afterwards. FillMarks reloads the mark lists and drops their selections, so ShowScan has to
 * follow it. To pick a layer the dialog closes with its own result code, and PickLayerColor then
 * fills scan_ from the drawing. UpdateOk judges scan_, and Validate accepts only what leaves OK
 * enabled.
 */
#include "members/mat/ui/column_strip_dialog.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/edit_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/view_requests.h"
#include "members/mat/mat_area_types.h"
#include "members/mat/ui/area_type_dialog.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "platform/program_language.h"
#include "widgets/application_services.h"
#include "widgets/controls/color_button.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/pictures/bitmaps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;


QLineEdit* MakeLayerEdit(const char* name)
{
    QLineEdit* edit = MakeEdit(name, 12);
    edit->setReadOnly(true);
    return edit;
}

constexpr QSize kPictureSize{220, 110};

/// The strip's two edge lines along a row of columns inside the area's outline.
QPixmap DrawStripPicture()
{
    // In the 220 by 110 picture the dashed lines lie at y = 38.5 and 71.5, and the three 12-pixel
    // columns are centred on y = 55 at x = 55, 110 and 165.
    return DrawPicture(kPictureSize, Qt::white, [](QPainter& painter) {
        const double w = kPictureSize.width();
        const double h = kPictureSize.height();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
        painter.drawRect(QRectF(8, 8, w - 16, h - 16));
        painter.setPen(QPen(QColor(0xC0, 0x20, 0x20), 1.5, Qt::DashLine));
        for (const double y : {h * 0.35, h * 0.65})
            painter.drawLine(QPointF(8, y), QPointF(w - 8, y));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x50, 0x50, 0x50));
        for (const double x : {w * 0.25, w * 0.5, w * 0.75})
            painter.drawRect(QRectF(x - 6, h / 2 - 6, 12, 12));
    });
}

void SaveBuilding()
{
    if (BuildingObject* building = GetCurrentBuilding())
        building->SaveWithNotice();
}

} // namespace

CRbMRowScanDlg::CRbMRowScanDlg(QWidget* parent)
    : FormDialog(u"주열대 영역 스캔"_s, parent), stripLayer_(MakeLayerEdit("stripLayer")),
      columnLayer_(MakeLayerEdit("columnLayer")), stripColor_(Make<CSetColorButton>("stripColor")),
      columnColor_(Make<CSetColorButton>("columnColor"))
{
    static constexpr std::array<const char*, 3> kNames{"stripsX", "stripsY", "crossings"};
    static const std::array<QString, 3> kTexts{u"X-주열대"_s, u"Y-주열대"_s, u"교차보강"_s};
    for (int r = 0; r < 3; ++r) {
        const QByteArray name(kNames[r]);
        rows_[r] = {MakeCheck(name.constData(), kTexts[r]), MakeList((name + "Mark").constData()),
                    MakeButton((name + "New").constData(), LabelText("New ...")),
                    MakeButton((name + "Edit").constData(), LabelText("Edit ..."))};
        // The signals clicked and activated report user actions only, so setChecked and
        // setCurrentIndex in ShowScan do not run these handlers again.
        connect(rows_[r].on, &QCheckBox::clicked, this, [this] {
            ReadScan();
            ShowScan();
        });
        connect(rows_[r].marks, &QComboBox::activated, this, [this, r](int index) {
            if (index != 0) {
                ReadScan();
                ShowScan();
                return;
            }
            // Entry 0 is "Add New.." and not a mark. The list goes back to the stored mark first,
            // so that cancelling the type dialog leaves the earlier choice in view.
            ShowScan();
            NewType(r);
        });
        connect(rows_[r].newType, &QPushButton::clicked, this, [this, r] { NewType(r); });
        connect(rows_[r].editType, &QPushButton::clicked, this, [this, r] { EditType(r); });
    }
    QPushButton* pickStrip = MakeButton("pickStripLayer", u"..."_s);
    QPushButton* pickColumn = MakeButton("pickColumnLayer", u"..."_s);
    connect(pickStrip, &QPushButton::clicked, this, [this] {
        // The checks and marks have to be in scan_ before the dialog closes, since the next
        // ShowScan overwrites the controls from it.
        ReadScan();
        done(kPickStripLayer);
    });
    connect(pickColumn, &QPushButton::clicked, this, [this] {
        ReadScan();
        done(kPickColumnLayer);
    });
    // A picked colour goes straight into scan_, which is why ReadScan reads no colours.
    connect(stripColor_, &CSetColorButton::ColorPicked, this, [this](int index) { scan_.stripColor = index; });
    connect(columnColor_, &CSetColorButton::ColorPicked, this, [this](int index) { scan_.columnColor = index; });
    auto typeRow = [this](int r) -> LayoutItems {
        return {rows_[r].on, Grow(rows_[r].marks), rows_[r].newType, rows_[r].editType};
    };
    SetContent(Column({MakePicture("picture", DrawStripPicture()),
                       Group(u"주열대 레이어"_s, Row({stripLayer_, pickStrip, u"색상 : "_s, stripColor_})),
                       Group(u"기둥부재 레이어/색상"_s, Row({columnLayer_, pickColumn, u"색상 : "_s, columnColor_})),
                       Group(u"배근영역 설정"_s, Column({Row(typeRow(0)), Row(typeRow(1)), Row(typeRow(2))}))}));
    FillMarks();
    ShowScan();
}

void CRbMRowScanDlg::OnInitDialog()
{
    if (!position_.isNull())
        move(position_);
}

bool& CRbMRowScanDlg::FlagOf(int row)
{
    return row == 0 ? scan_.makeStripsX : row == 1 ? scan_.makeStripsY : scan_.makeCrossings;
}

QString& CRbMRowScanDlg::MarkOf(int row)
{
    return row == 0 ? scan_.markX : row == 1 ? scan_.markY : scan_.markCrossing;
}

// Marks start at entry 1, hence the tests for an index above 0 in this class. Without a type list
// only entry 0 is offered.
void CRbMRowScanDlg::FillMarks()
{
    filling_ = true;
    QStringList marks{LabelText("Add New..")};
    if (const MbFootList* list = GetAreaTypeList(MemberKind::Mat))
        marks << list->GetFootMarks();
    for (const TypeRow& row : rows_) {
        row.marks->clear();
        row.marks->addItems(marks);
        row.marks->setCurrentIndex(-1);
    }
    filling_ = false;
}

void CRbMRowScanDlg::ShowScan()
{
    filling_ = true;
    stripLayer_->setText(scan_.stripLayer);
    columnLayer_->setText(scan_.columnLayer);
    stripColor_->SetColorIndex(scan_.stripColor);
    columnColor_->SetColorIndex(scan_.columnColor);
    for (int r = 0; r < 3; ++r) {
        const TypeRow& row = rows_[r];
        const bool on = FlagOf(r);
        row.on->setChecked(on);
        // An empty mark, or a lookup that gives no index above 0, leaves the list without a
        // choice, as entry 0 must not stand for a mark.
        const int index = MarkOf(r).isEmpty() ? -1 : FindComboString(row.marks, MarkOf(r));
        row.marks->setCurrentIndex(index > 0 ? index : -1);
        for (QWidget* control : std::initializer_list<QWidget*>{row.marks, row.newType, row.editType})
            control->setEnabled(on);
    }
    filling_ = false;
    UpdateOk();
}

void CRbMRowScanDlg::ReadScan()
{
    scan_.stripLayer = stripLayer_->text();
    scan_.columnLayer = columnLayer_->text();
    // Marks are read under the old flags, before the checks replace them. A row that was on and
    // has just been switched off still stores its mark and can show it again later. A row that was
    // off, or has no mark selected, keeps the one it had.
    for (int r = 0; r < 3; ++r) {
        if (FlagOf(r) && rows_[r].marks->currentIndex() > 0)
            MarkOf(r) = rows_[r].marks->currentText();
    }
    for (int r = 0; r < 3; ++r)
        FlagOf(r) = rows_[r].on->isChecked();
}

// OK needs both layers, at least one row that is on, and a mark for each such row. With X on and
// marked but Y on without a mark, OK is disabled; switching Y off enables it if both layers are
// set.
void CRbMRowScanDlg::UpdateOk()
{
    bool ready = !scan_.stripLayer.isEmpty() && !scan_.columnLayer.isEmpty();
    bool any = false;
    for (int r = 0; r < 3; ++r) {
        if (!FlagOf(r))
            continue;
        any = true;
        ready = ready && !MarkOf(r).isEmpty();
    }
    OkButton()->setEnabled(ready && any);
}

bool CRbMRowScanDlg::Validate()
{
    ReadScan();
    UpdateOk();
    return OkButton()->isEnabled();
}

void CRbMRowScanDlg::NewType(int row)
{
    MbFootList* list = GetAreaTypeList(MemberKind::Mat);
    CRbShopDbDlg dialog(MemberKind::Mat, nullptr, this);
    if (!list || dialog.exec() != QDialog::Accepted)
        return;
    MarkOf(row) = AddAreaTypeFrom(*list, dialog.Work(), MemberKind::Mat).mark;
    // The areas saved with the floor name the type: the building keeps it at once.
    SaveBuilding();
    // The new type is in the list only after FillMarks, so ShowScan cannot find the row's new mark
    // before that.
    FillMarks();
    ShowScan();
}

void CRbMRowScanDlg::EditType(int row)
{
    MbFootList* list = GetAreaTypeList(MemberKind::Mat);
    MbFootType* type = list ? list->FindMark(rows_[row].marks->currentText().trimmed()) : nullptr;
    if (!type || rows_[row].marks->currentIndex() <= 0)
        return;
    CRbShopDbDlg dialog(MemberKind::Mat, type, this);
    const int result = dialog.exec();
    if (result == QDialog::Accepted) {
        *type = dialog.Work();
    } else if (result == CRbShopDbDlg::kDeleted) {
        // Copied because type must not be read after DeleteAreaType. Several rows can name the
        // same type, so each of them loses the mark, and OK stays disabled while such a row is on.
        const QString mark = type->mark;
        DeleteAreaType(*list, type);
        for (int r = 0; r < 3; ++r) {
            if (MarkOf(r) == mark)
                MarkOf(r).clear();
        }
    } else {
        return;
    }
    SaveBuilding();
    FillMarks();
    ShowScan();
}

void CRbMRowScanDlg::PickLayerColor(int which)
{
    UcCadLink& link = GetCadLink();
    const UserSelection picked =
        PickEnt(link, GetPromptText(Message::SelectColorEntity), {EntKind::Line, EntKind::LwPolyline});
    if (!picked)
        return;
    const UcEnt& entity = picked.ents[0];
    HighlightEnts(link, entity.handle);
    const bool confirmed = WaitForEnter(link, {}, true);
    // Taken off before the answer is tested, so that a refusal does not leave the entity
    // highlighted.
    HighlightEnts(link, entity.handle, HighlightMode::Off);
    if (!confirmed)
        return;
    const QString layer = picked.ents.GetEntLayer(entity);
    if (which == kPickStripLayer) {
        scan_.stripLayer = layer;
        scan_.stripColor = entity.color;
    } else {
        scan_.columnLayer = layer;
        scan_.columnColor = entity.color;
    }
    // This also updates OK, as the layer may have been the last thing needed.
    ShowScan();
}

} // namespace kestrane
