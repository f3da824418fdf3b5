/*
 * Runs the dialog around one record, elevation_: the pick in CAD fills it, UpdateControls copies
 * it into the controls and ReadControls copies them back. The openings take a shorter path:
 * adding, deleting and editing change elevation_.openings itself, and the grid and the preview are
 * then refreshed from that list. Grid row 0 is the header, so the opening at index i stands in row
 * i + 1, a rule that the handlers share. Work that needs CAD's command context is asked for with
 * RunInCad and carried out in RunOwnStep.
 */
#include "shop/wall/ui/wall_elevation_dialog.h"

#include "base/messages.h"
#include "base/number_format.h"
#include "base/number_parse.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "cadlink/edit_requests.h"
#include "core/app_core.h"
#include "core/preview_services.h"
#include "members/wall/ui/wall_opening_dialog.h"
#include "members/wall/ui/wall_option_pictures.h"
#include "platform/program_language.h"
#include "records/link_modes.h"
#include "schedule/wall_type.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/drawing/sheets.h"
#include "shop/wall/ui/wall_elevation_pictures.h"
#include "widgets/canvas/preview.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/forms/number_fields.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

const QString kTitle = u"벽체 입면 배근도"_s;
const QSize kPlanPictureSize(200, 90);
const QSize kSectionPictureSize(110, 150);
const QSize kPreviewSize(420, 260);
const QSize kMenuSymbolSize(20, 20);
constexpr int kGridHeight = 130;
const QString kSizeText = u"%1 x %2"_s;
const QStringList kNumberSizes = {u"0.5"_s, u"0.75"_s, u"1"_s, u"1.25"_s, u"1.5"_s, u"2"_s};
constexpr int kNumberSizeDecimals = -1;

// The values are column positions in the order in which InitControls creates the columns, so a
// column moved there must move here too.
enum GridColumn { kNumberColumn = 0, kDistanceColumn, kBaseColumn, kSizeColumn };

/// Edits whose empty text, shown for a value that differs, keeps the value as it was, as does a number
/// that the field refuses, which OK then tells.
void ReadInt(const QLineEdit* edit, int& value)
{
    if (!edit->text().trimmed().isEmpty() && HoldsAllowedNumber(edit))
        value = ParseInt(edit->text());
}

// Leaves the list with this one entry, so the value looks like the other lists but cannot be
// changed to another.
void ShowOnly(QComboBox* list, const QString& text)
{
    list->clear();
    list->addItem(text);
    list->setCurrentIndex(0);
}

} // namespace

// The controls get no values here: InitControls fills the lists and creates the grid's columns,
// and UpdateControls shows the picked wall.
CShopWallElevDlg::CShopWallElevDlg(UcCadLink& link, QWidget* parent)
    : WallShopDialog(kTitle, kDialogId, link, parent), floor_(MakeList("floor")), fck_(MakeList("fck")),
      storey_(MakeEdit("storey")), memberName_(MakeEdit("memberName")),
      planPicture_(MakePicture("planPicture")), sectionPicture_(MakePicture("sectionPicture")),
      faceCover2_(MakeEdit("faceCover2", 4)), faceCover1_(MakeEdit("faceCover1", 4)),
      endCover_(MakeEdit("endCover", 4)), endCoverCopy_(MakeEdit("endCoverCopy", 4)),
      topZone_(MakeEdit("topZone", 5)), topCover_(MakeEdit("topCover", 4)),
      bottomCover_(MakeEdit("bottomCover", 4)), preview_(Make<KtDrawRect>("preview")),
      previewMenu_(Make<QToolButton>("previewMenu")), grid_(Make<KtGridCtrl>("openings")),
      add_(MakeButton("add", LabelText("&Add"))), delete_(MakeButton("delete", LabelText("&Delete"))),
      set_(MakeButton("set", LabelText("&Set"))), scale_(MakeList("scale")),
      numberSize_(Editable(MakeList("numberSize"))),
      crossingBars_(MakeCheck("crossingBars", u"교차 보강근 배근"_s)),
      verticalBars_(MakeCheck("verticalBars", u"수직근 배근"_s)),
      horizontalBars_(MakeCheck("horizontalBars", u"수평근 배근"_s))
{
    BuildLayout();
    // endCoverCopy_ is left out because it is read-only and merely follows endCover_.
    for (QLineEdit* field : {faceCover1_, faceCover2_, bottomCover_, topCover_, endCover_, topZone_}) {
        MarkNumberField(field, Whole(number_rules::kNotNegative));
        RefuseWhenLeft(field);
    }
    // The numbers' size is a factor of the text height.
    MarkNumberField(numberSize_, number_rules::kScale);
    RefuseWhenLeft(numberSize_);
    connect(add_, &QPushButton::clicked, this, &CShopWallElevDlg::OnAdd);
    connect(delete_, &QPushButton::clicked, this, &CShopWallElevDlg::OnDelete);
    connect(set_, &QPushButton::clicked, this, &CShopWallElevDlg::OnSet);
    connect(previewMenu_, &QToolButton::clicked, this, &CShopWallElevDlg::OnPreviewMenu);
    // The end cover stands at both ends of the plan picture but is typed at the right one; the
    // left edit follows each change of the text. UpdateControls sets both itself while ready_ is
    // false.
    connect(endCover_, &QLineEdit::textChanged, this, [this](const QString& text) {
        if (ready_)
            endCoverCopy_->setText(text);
    });
    // A number that the field refuses is told as the field is left, and neither read nor drawn.
    for (QLineEdit* edit : {bottomCover_, topCover_})
        connect(edit, &QLineEdit::editingFinished, this, [this, edit] {
            if (HoldsAllowedNumber(edit))
                ReadControls(nullptr);
        });
    // Unlike the two covers above, a new top zone is also drawn in the preview at once.
    connect(topZone_, &QLineEdit::editingFinished, this, [this] {
        if (!HoldsAllowedNumber(topZone_))
            return;
        ReadControls(nullptr);
        UpdatePreview();
    });
    // The preview is drawn with the selected rows, so a new selection needs a new drawing.
    connect(grid_, &GridView::SelectionChanged, this, [this](int, int) { UpdatePreview(); });
    // A double click on row 0, the header, edits nothing.
    connect(grid_, &GridView::CellDoubleClicked, this, [this](int row, int) {
        if (row > 0)
            OnSet();
    });
    // A click reported with a negative row lies on no row at all and clears the selection.
    connect(grid_, &GridView::CellClicked, this, [this](int row, int) {
        if (row < 0) {
            grid_->SelectRow(kAllRows, false);
            UpdatePreview();
        }
    });
}

CShopWallElevDlg::~CShopWallElevDlg()
{
    // Closing hides the window, which ends the typing in the field that has the keyboard after the
    // elevation is gone: nothing may read the fields or draw the preview by then.
    for (QObject* control : std::initializer_list<QObject*>{bottomCover_, topCover_, topZone_, grid_})
        control->disconnect(this);
    // What was drawn in the CAD drawing does not go away with the window, so it is erased from the
    // marker on, if one was set.
    if (elevation_.temporaryMarker)
        ErasePreview(*elevation_.temporaryMarker);
}

void CShopWallElevDlg::BuildLayout()
{
    // These three edits only show values, and ReadControls does not read them back.
    storey_->setReadOnly(true);
    memberName_->setReadOnly(true);
    endCoverCopy_->setReadOnly(true);
    planPicture_->setFixedSize(kPlanPictureSize);
    sectionPicture_->setFixedSize(kSectionPictureSize);
    preview_->setMinimumSize(kPreviewSize);
    grid_->setMinimumHeight(kGridHeight);
    previewMenu_->setIconSize(kMenuSymbolSize);
    previewMenu_->setToolTip(u"미리보기 메뉴"_s);

    QWidget* member = Group(u"부재정보"_s, Form({{u"층 : "_s, floor_, u"Fck :"_s, fck_, u"(MPa)"_s},
                                                {u"  층고 :"_s, storey_, u"부재명 : "_s, memberName_}}));
    // The edits stand around the pictures where their covers apply: face cover 2 above the plan,
    // face cover 1 below it between the two end covers, the top cover at the head of the section
    // and the bottom cover at its foot.
    QWidget* covers = Group(
        u"피복설정"_s,
        Row({Column({Row({Stretch(), faceCover2_, Stretch()}), planPicture_,
                     Row({endCoverCopy_, Stretch(), faceCover1_, Stretch(), endCover_})}),
             Row({sectionPicture_, Column({topCover_, Stretch(), bottomCover_})}),
             Column({Form({{u"슬라브(보춤) :"_s, topZone_}}), Stretch()})}));
    QWidget* bars = Group(u"배근설정"_s, Column({Form({{u"축척 :"_s, scale_}, {u"번호크기 :"_s, numberSize_}}),
                                                 crossingBars_, verticalBars_, horizontalBars_}));
    SetContent(Column({member, covers,
                       Row({Grow(Column({Row({Stretch(), previewMenu_}), Grow(preview_)})),
                            Column({grid_, Row({add_, delete_, set_}), bars})})}));
}

// The pick fills elevation_ before the dialog is shown, so a failed link check or a pick without
// result leaves the dialog closed.
bool CShopWallElevDlg::RunCommandMenu(int)
{
    UcCadLink& link = GetLink();
    if (!link.CheckLink() || !elevation_.PickTagGroup(link))
        return false;
    ShowOverCad();
    return true;
}

void CShopWallElevDlg::InitControls()
{
    grid_->CreateGrid(
        {{u"No"_s, 32}, {LabelText("Dist."), 60}, {LabelText("Base"), 60}, {u"개구부 Size"_s, 80}});
    grid_->StretchColumnToFit();
    previewMenu_->setIcon(QIcon(DrawPreviewMenuSymbol(kMenuSymbolSize)));
    planPicture_->setPixmap(DrawWallCoverPlanPicture(kPlanPictureSize));
    sectionPicture_->setPixmap(DrawWallCoverSectionPicture(kSectionPictureSize));
    // Both lists are cleared before they are filled, so a second call does not offer the entries
    // twice.
    scale_->clear();
    scale_->addItems(GetDrawingEnvironment().FillScaleCombo());
    numberSize_->clear();
    numberSize_->addItems(kNumberSizes);
}

void CShopWallElevDlg::UpdateControls()
{
    ready_ = false;
    const VyWallPiece* wall = elevation_.wall;
    ShowOnly(floor_, QString::number(elevation_.floor));
    ShowOnly(fck_, QString::number(elevation_.fck));
    storey_->setText(QString::number(elevation_.storeyHeight));
    memberName_->setText(wall && wall->memberType ? wall->memberType->mark : QString());
    // Without a wall the five edits keep the text they had; the end cover and the bar options
    // belong to elevation_ and are shown in any case.
    if (wall) {
        faceCover1_->setText(QString::number(wall->faceCover1));
        faceCover2_->setText(QString::number(wall->faceCover2));
        bottomCover_->setText(QString::number(wall->bottomCover));
        topCover_->setText(QString::number(wall->topCover));
        topZone_->setText(QString::number(wall->topZone));
    }
    endCover_->setText(QString::number(elevation_.endCover));
    endCoverCopy_->setText(QString::number(elevation_.endCover));
    crossingBars_->setChecked(elevation_.crossingBars);
    verticalBars_->setChecked(elevation_.verticalBars);
    horizontalBars_->setChecked(elevation_.horizontalBars);
    // The record may hold a scale or a number size that its list does not offer. It is appended
    // first, since setCurrentText on a list that cannot be edited does nothing for an unknown
    // text, and ReadControls would then read another scale back. A number size of 0.8, for
    // example, is not in kNumberSizes and becomes a seventh entry.
    const QString scale = GetDrawingEnvironment().FormatSheetScale(PaperSize::TitleSheet, elevation_.scale);
    if (scale_->findText(scale) < 0)
        scale_->addItem(scale);
    scale_->setCurrentText(scale);
    const QString size = FormatDecimal(elevation_.numberSize, kNumberSizeDecimals);
    if (numberSize_->findText(size) < 0)
        numberSize_->addItem(size);
    numberSize_->setCurrentText(size);
    ready_ = true;
    FillOpeningGrid(true);
    // Selecting the last row may already have drawn the preview, but an empty list selects no row,
    // so it is drawn here in any case.
    UpdatePreview();
    SetEditState(WallEditState::Ready);
}

// The covers and the top zone go straight into the wall that elevation_ points to, the rest into
// elevation_ itself. The openings are not read here because their handlers change the list
// directly.
void CShopWallElevDlg::ReadControls(QWidget*)
{
    if (VyWallPiece* wall = elevation_.wall) {
        ReadInt(faceCover1_, wall->faceCover1);
        ReadInt(faceCover2_, wall->faceCover2);
        ReadInt(bottomCover_, wall->bottomCover);
        ReadInt(topCover_, wall->topCover);
        ReadInt(topZone_, wall->topZone);
    }
    ReadInt(endCover_, elevation_.endCover);
    elevation_.crossingBars = crossingBars_->isChecked();
    elevation_.verticalBars = verticalBars_->isChecked();
    elevation_.horizontalBars = horizontalBars_->isChecked();
    // A text that is no sheet scale leaves the scale as it was.
    if (const std::optional<SheetScale> scale = ParseSheetScaleText(scale_->currentText()))
        elevation_.scale = scale->scale;
    if (!numberSize_->currentText().trimmed().isEmpty() && HoldsAllowedNumber(numberSize_))
        elevation_.numberSize = ParseDouble(numberSize_->currentText());
}

// Shows one opening in its row. An opening from 1000 to 1900 along the wall and from 900 to 2100
// in height gives the distance 1000, the base 900 and a size of 900 by 1200.
void CShopWallElevDlg::SetOpeningRow(int row, const WallOpening& opening)
{
    if (row < 0)
        row = grid_->InsertRow();
    // The header takes row 0, so the first opening appended lands in row 1 and the row serves as
    // its number.
    const int number = row;
    grid_->PutText(row, kNumberColumn, QString::number(number));
    grid_->PutText(row, kDistanceColumn, FormatDouble(opening.left));
    grid_->PutText(row, kBaseColumn, FormatDouble(opening.bottom));
    grid_->PutText(row, kSizeColumn,
                   kSizeText.arg(FormatDouble(opening.GetWidth()), FormatDouble(opening.GetHeight())));
}

// Rebuilds the rows from the list instead of patching them, so the numbers run from 1 without gaps
// after a deletion.
void CShopWallElevDlg::FillOpeningGrid(bool selectLast)
{
    grid_->DeleteNonFixedRows();
    for (const WallOpening& opening : elevation_.openings)
        SetOpeningRow(-1, opening);
    // A row count of 1 is the header alone; there is nothing to select then.
    if (selectLast && grid_->GetRowCount() > 1)
        grid_->SelectRow(grid_->GetRowCount() - 1);
    grid_->viewport()->update();
}

// Draws from the record and not from the controls: a typed value shows only after ReadControls has
// run, as in the top zone's handler.
void CShopWallElevDlg::UpdatePreview()
{
    elevation_.DrawPreview(preview_->canvas, grid_->GetSelectedRows(), preview_->rect());
    preview_->update();
}

// The rows of all openings, counted from 1 as the grid counts them: three openings give 1, 2, 3.
std::vector<int> CShopWallElevDlg::AllRows() const
{
    std::vector<int> rows;
    for (int i = 1; i <= elevation_.openings.GetCount(); ++i)
        rows.push_back(i);
    return rows;
}

// The points can be picked only within a CAD command, so the click just asks for the step, and
// RunOwnStep then calls PickOpening.
void CShopWallElevDlg::OnAdd()
{
    RunInCad(kAddStep);
}

void CShopWallElevDlg::PickOpening()
{
    // The window makes room for the pick in the drawing and comes back below whether or not an
    // opening was entered.
    hide();
    // The list changed also when the user stopped at the sill or the height: the opening stays, so it shows.
    if (elevation_.PickOpening(GetLink())) {
        FillOpeningGrid(true);
        UpdatePreview();
    }
    show();
    GiveFocusToCad(GetLink());
}

void CShopWallElevDlg::OnDelete()
{
    std::vector<int> rows = grid_->GetSelectedRows();
    if (rows.empty() || !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    // The highest row goes first, so that a removal does not shift the rows still to come. For
    // rows 2 and 4, index 3 is removed and then index 1; in rising order the second removal would
    // hit the fifth opening instead of the fourth.
    std::ranges::sort(rows, std::greater<>());
    for (const int row : rows)
        elevation_.openings.RemoveAt(row - 1);
    FillOpeningGrid(false);
    UpdatePreview();
    RequestRefresh();
}

// Exactly one row must be selected; with none or several the click does nothing.
void CShopWallElevDlg::OnSet()
{
    const std::vector<int> rows = grid_->GetSelectedRows();
    if (rows.size() == 1)
        EditOpening(rows.front());
}

// `row` counts from 1, and the header row must not be passed. The opening is edited through a
// reference into the list, so the assignment after OK changes the record itself, while a cancelled
// dialog leaves it untouched.
void CShopWallElevDlg::EditOpening(int row)
{
    WallOpening& opening = elevation_.openings[row - 1];
    CRbWallOpenDlg dialog(this);
    dialog.pickDisabled = true;
    dialog.position = preview_->mapToGlobal(preview_->rect().topRight());
    dialog.values.pointDistance = opening.left;
    dialog.values.width = opening.GetWidth();
    dialog.values.sillHeight = opening.bottom;
    dialog.values.openingHeight = opening.GetHeight();
    dialog.values.isDoor = false;
    if (dialog.exec() != QDialog::Accepted)
        return;
    const WallOpeningInput& v = dialog.values;
    // A door stands on the floor, whatever sill value the dialog returns. Distance 1000, width
    // 900, sill 900 and height 1200 give the edges 1000, 1900, 900, 2100; as a door they give
    // 1000, 1900, 0, 1200.
    const int sill = v.isDoor ? 0 : v.sillHeight;
    opening = {v.pointDistance, v.pointDistance + v.width, sill, sill + v.openingHeight};
    SetOpeningRow(row, opening);
    UpdatePreview();
}

// Drawing the preview in CAD passes here twice. The click comes outside a CAD command and shows
// the menu, whose choice asks for kDrawPreviewStep; RunOwnStep then calls this again with
// inCadCommand set, and the preview is drawn.
void CShopWallElevDlg::OnPreviewMenu()
{
    if (GetLink().inCadCommand) {
        DrawPreviewInCad(*preview_);
        GiveFocusToCad(GetLink());
        return;
    }
    if (ShowPreviewMenu(*preview_) == PreviewMenuChoice::DrawInCad)
        RunInCad(kDrawPreviewStep);
}

void CShopWallElevDlg::RedrawPreview(bool final)
{
    UcCadLink& link = GetLink();
    if (final) {
        elevation_.Build(link);
        return;
    }
    // The earlier highlights are erased first, or they would pile up with each redraw. The erasing
    // is limited to kTemporaryLayer.
    if (elevation_.temporaryMarker)
        EraseEntsAfter(link, *elevation_.temporaryMarker, {.layers = kTemporaryLayer});
    // All openings are highlighted in the drawing, whatever is selected in the grid; the selection
    // counts for the dialog's own preview.
    elevation_.HighlightOpenings(link, AllRows());
}

void CShopWallElevDlg::RunOwnStep(int step, int, QWidget*)
{
    if (step == kAddStep)
        PickOpening();
    else if (step == kDrawPreviewStep)
        OnPreviewMenu();
}

CShopWallElevDlg* OpenWallElevation(UcCadLink& link, QWidget* parent)
{
    return WallShopDialog::Open<CShopWallElevDlg>(link, 0, parent);
}

} // namespace kestrane
