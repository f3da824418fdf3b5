/*
 * Lists the level steps of the selected girder spans in a grid, one row per step, and lets the
 * user change, add and remove them. ReloadGrid builds rows_ from the girder's level profiles and
 * fills the grid from it; a selected grid row leads through rows_ back to the girder's own data by
 * GetPoint or GetJunction. Edits go straight into the girder, then the preview is redrawn and the
 * host is told. Deleting, resetting and setting a span's level also recompute the steps at the
 * supports before the grid is rebuilt. New steps come from a dialog, which may first have the user
 * pick a line in the CAD.
 */
#include "members/girder/ui/girder_steps_page.h"

#include "base/messages.h"
#include "base/number_format.h"
#include "base/number_parse.h"
#include "base/program_caption.h"
#include "cadlink/cad_link.h"
#include "core/app_core.h"
#include "core/core_windows.h"
#include "members/girder/bar_size_table.h"
#include "members/girder/girder_bars.h"
#include "members/girder/girder_levels.h"
#include "members/girder/pour_lines.h"
#include "members/girder/rb_girder.h"
#include "members/girder/ui/girder_detail_page.h"
#include "members/girder/ui/girder_page_pictures.h"
#include "members/girder/ui/girder_step_dialog.h"
#include "widgets/application_services.h"
#include "widgets/dialogs/choice_dialogs.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/grid/grid.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"
#include "widgets/windows/step_aside.h"

#include <QKeyEvent>
#include <QTimer>

namespace kestrane {

namespace {

using namespace Qt::StringLiterals;

// The values are the grid's column numbers, so their order has to follow the headings given to
// CreateGrid: TL is the bar length, EL the extension, SD/SL the run. FillRow writes its texts in
// this same order.
enum StepColumn : int { kNoColumn, kPlaceColumn, kPositionColumn, kHeightColumn, kBarColumn, kExtensionColumn,
                        kRunColumn };
// Codes of the add menu's entries; kTypeStation also goes to RunStepDialog as its action.
constexpr int kPickLine = 1;
constexpr int kTypeStation = 2;
/// Steps at the span's very start are not taken away.
constexpr int kFirstDeletablePosition = 1;
const QSize kPictureSize{220, 120};
const QSize kZBarPictureSize{150, 60};
const QString kLevelCaption = u"보 레벨 :"_s;
const QString kDepthCaption = u"보춤변경"_s;

QString NumberText(double value)
{
    return FormatDouble(value);
}

/// Lenient, as typed into a box or a cell: thousands separators dropped, anything else read as 0.
int ReadTruncated(const QString& text)
{
    // The separators go first and the fraction is cut off towards zero, so "1,250.9" gives 1250
    // and "-12.7" gives -12.
    QString plain = text;
    plain.remove(u',');
    return static_cast<int>(ParseDouble(plain.trimmed()));
}

// Picks the name of the picture from the face, the direction of the step and, for an inner step of
// the bottom face, whether it has a run. Heights below 1 count as falling, so a junction or top
// step of height 0 takes the D picture.
QString StepPictureCode(GirderFace face, bool junction, int height, int run)
{
    const bool top = face == GirderFace::Top;
    if (junction)
        return (top ? u"STC_T"_s : u"STC_B"_s) + (height < 1 ? u"D"_s : u"U"_s);
    if (top)
        return height < 1 ? u"STP_TD"_s : u"STP_TU"_s;
    // At the bottom a run of 0 is a straight step and any other run a haunch: height 50 with run 0
    // gives STP_BU, with run 300 STP_BUS. A height of 0 ends in STP_BDS whatever the run.
    if (height >= 1)
        return run == 0 ? u"STP_BU"_s : u"STP_BUS"_s;
    return height < 0 && run == 0 ? u"STP_BD"_s : u"STP_BDS"_s;
}

} // namespace

CRbGirderSub16Dlg::CRbGirderSub16Dlg(CRbGirderSub1Dlg& host)
    : host_(host), grid_(Make<KtGridCtrl>("steps")), level_(MakeEdit("spanLevel", 6)),
      changeLevel_(MakeButton("changeLevel", u"변경"_s)), changeDepth_(MakeButton("changeDepth", kDepthCaption)),
      add_(MakeButton("addStep", u"추가"_s)), delete_(MakeButton("deleteSteps", u"삭제"_s)),
      reset_(MakeButton("resetSteps", u"보전체 초기화"_s)), position_(MakeEdit("stepPosition", 6)),
      height_(MakeEdit("stepHeight", 6)), extensionLabel_(MakeLabel("stepExtensionLabel", u"EL :"_s)),
      extension_(MakeEdit("stepExtension", 6)), barLength_(MakeEdit("stepBarLength", 6)),
      run_(MakeEdit("stepRun", 6)), picture_(MakePicture("stepPicture")), stepCover_(MakeEdit("stepCover", 5))
{
    // Column 0 holds the row number. The headings stand in the order of StepColumn, which
    // OnCellEdited relies on to tell the fields apart.
    grid_->CreateGrid({{u"No"_s, 30}, {u"위치"_s, 90}, {u"지점거리"_s, 85}, {u"단차높이"_s, 85}, {u"TL"_s, 85},
                       {u"EL"_s, 85}, {u"SD/SL"_s, 85}});
    grid_->SetEditable(true);
    grid_->ShowGridScrollBar(Qt::Horizontal, false);
    // The level, position and height boxes only display. The level changes through
    // ChangeSpanLevel, while position and height are edited in the grid's cells.
    level_->setReadOnly(true);
    position_->setReadOnly(true);
    height_->setReadOnly(true);
    picture_->setFixedSize(kPictureSize);

    setLayout(Row({Grow(Column({Grow(grid_), Row({add_, delete_, reset_, Stretch()})})),
                   Column({Row({kLevelCaption, level_, changeLevel_, changeDepth_}),
                           Group(u"상세정보"_s, Column({picture_,
                                                        Form({{u"지점거리 PL :"_s, position_},
                                                              {u"단차높이 SH :"_s, height_},
                                                              {extensionLabel_, extension_},
                                                              {u"TL :"_s, barLength_},
                                                              {u"SL :"_s, run_}})})),
                           Group(u"Z형상 철근"_s,
                                 Row({MakePicture("zBarPicture", DrawZBarPicture(kZBarPictureSize)),
                                      Form({{u"추가 피복두께 :"_s, stepCover_}})})),
                           Stretch()})}));

    connect(grid_, &GridView::SelectionChanged, this, &CRbGirderSub16Dlg::OnSelectionChanged);
    connect(grid_, &GridView::CellEdited, this, &CRbGirderSub16Dlg::OnCellEdited);
    connect(grid_, &GridView::DeletePressed, this, &CRbGirderSub16Dlg::DeleteSteps);
    // editingFinished comes from the user's typing or leaving a box, not from setText, so
    // ShowValues can refill the boxes without starting another edit.
    for (QLineEdit* edit : {position_, extension_, barLength_, run_, stepCover_})
        connect(edit, &QLineEdit::editingFinished, this, &CRbGirderSub16Dlg::OnValueEdited);
    connect(changeLevel_, &QPushButton::clicked, this, &CRbGirderSub16Dlg::ChangeSpanLevel);
    connect(changeDepth_, &QPushButton::clicked, this, &CRbGirderSub16Dlg::ChangeSpanDepth);
    connect(delete_, &QPushButton::clicked, this, &CRbGirderSub16Dlg::DeleteSteps);
    connect(reset_, &QPushButton::clicked, this, &CRbGirderSub16Dlg::ResetSteps);
    connect(add_, &QPushButton::clicked, this, &CRbGirderSub16Dlg::ShowAddMenu);
    // The filter lets eventFilter see Enter in the level box, which as a read-only box takes no
    // typed text.
    level_->installEventFilter(this);
}

bool CRbGirderSub16Dlg::eventFilter(QObject* watched, QEvent* event)
{
    // Enter in the level box also changes the level; the page moves on as for every Enter.
    if (watched == level_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // The zero timer puts the input box off until this key event has been dealt with; opened
        // here, its modal loop would run inside the event filter.
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            QTimer::singleShot(0, this, &CRbGirderSub16Dlg::ChangeSpanLevel);
    }
    return GirderTabPage::eventFilter(watched, event);
}

int CRbGirderSub16Dlg::GetFck() const
{
    return host_.GetGirder()->GetFck();
}

void CRbGirderSub16Dlg::LoadPage()
{
    // The methods that fill the page dereference the girder without testing it, so this check has
    // to come before them.
    if (!host_.GetGirder())
        return;
    ReloadGrid();
    UpdateButtons();
}

void CRbGirderSub16Dlg::ApplyPage()
{
    if (host_.GetGirder())
        ReadValues();
}

// Returns the level point itself, inside the span's profile, so writing through it changes the
// girder. It is null for a junction row, for a span that no longer exists and for an index past
// the profile's end. The pointer should not be kept across calls that add or remove points.
RbGirderLevelPoint* CRbGirderSub16Dlg::GetPoint(const StepRow& step) const
{
    RbGirderSpan* span = host_.GetGirder()->spans.GetSpan(step.span);
    if (!span || !step.point)
        return nullptr;
    RbGirderLevelPointArray& levels = span->GetFace(step.face).levels;
    return levels.IsValidIndex(*step.point) ? &levels[*step.point] : nullptr;
}

// The counterpart of GetPoint for the step at the support after the span. For a row whose span
// exists just one of the two can give a pointer, so callers try GetPoint first and then this.
RbGirderJunctionStep* CRbGirderSub16Dlg::GetJunction(const StepRow& step) const
{
    RbGirderSpan* span = host_.GetGirder()->spans.GetSpan(step.span);
    return span && step.IsJunction() ? &span->GetFace(step.face).step : nullptr;
}

// Writes one step into grid row `row`, counted from 1, and reads it fresh from the girder. Callers
// use it alone when values changed but the set of steps did not, as after an edit in the boxes.
void CRbGirderSub16Dlg::FillRow(int row, const StepRow& step)
{
    const RbGirderSpan& span = host_.GetGirder()->spans[step.span];
    const bool top = step.face == GirderFace::Top;
    QStringList texts{QString::number(row)};
    // kNoStepBar marks a bar length that is not set, and the grid shows it as an empty cell.
    auto optional = [](int value) { return value == kNoStepBar ? QString() : NumberText(value); };
    if (const RbGirderLevelPoint* point = GetPoint(step)) {
        texts << (top ? u"상부면 단차"_s : u"하부면 단차"_s) << NumberText(point->position)
              << NumberText(point->levelChange) << optional(point->barLength) << optional(point->extension)
              << NumberText(point->run);
    } else if (const RbGirderJunctionStep* junction = GetJunction(step)) {
        // A junction has no position of its own, so its distance is the length of the span before
        // it. Hook, extension and development length take the columns that inner steps use for bar
        // length, extension and run.
        texts << (top ? u"연결부 상면"_s : u"연결부 하면"_s) << NumberText(span.GetLength())
              << NumberText(junction->levelChange) << optional(junction->hookLength)
              << optional(junction->extension) << NumberText(junction->developmentLength);
    }
    for (int col = 0; col < texts.size(); ++col)
        grid_->PutText(row, col, texts[col]);
    // The row number and the place are worked out from the row, so the user may not type over
    // them.
    grid_->SetRangeReadOnly(row, kNoColumn, row, kPlaceColumn);
}

// Rebuilds rows_ and the grid together. The two must stay in step, since every lookup takes grid
// row n to be rows_[n - 1]. Call it after anything that adds, removes or reorders steps, because
// rows_ holds indices into the profiles that would otherwise point at other steps.
void CRbGirderSub16Dlg::ReloadGrid()
{
    grid_->DeleteNonFixedRows();
    rows_.clear();
    const RbGirder& girder = *host_.GetGirder();
    std::vector<int> spans;
    // While the girder's size table is collapsed no span is listed, so the grid stays empty and
    // the step boxes blank.
    if (!girder.IsBarSizeTableCollapsed()) {
        for (const RbGirderSpan* span : host_.GetSelectedSpans())
            spans.push_back(girder.spans.IndexOf(span));
    }
    for (const GirderFace face : {GirderFace::Top, GirderFace::Bottom}) {
        for (const int span : spans) {
            const RbGirderLevelPointArray& levels = girder.spans[span].GetFace(face).levels;
            // The first and last points are the ends of the profile and not steps. Of 4 points,
            // those at 1 and 2 get a row; a profile of 2 points gets none.
            for (int i = 1; i + 1 < levels.GetCount(); ++i)
                rows_.push_back({span, face, i});
        }
    }
    // Junctions follow after all inner steps, ordered by span, whereas the inner steps list every
    // top face before the first bottom face.
    for (const int span : spans) {
        for (const GirderFace face : {GirderFace::Top, GirderFace::Bottom}) {
            if (girder.spans[span].GetFace(face).step.Exists())
                rows_.push_back({span, face, std::nullopt});
        }
    }
    // One row more than there are steps, as row 0 is the heading.
    grid_->SetRowCount(static_cast<int>(rows_.size()) + 1);
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i)
        FillRow(i + 1, rows_[i]);
    if (!rows_.empty())
        grid_->SelectRow(1);
    grid_->viewport()->update();
    // Called directly so that the boxes, picture, buttons and preview also follow when the grid
    // ends up empty and no row gets selected.
    OnSelectionChanged();
}

std::optional<CRbGirderSub16Dlg::StepRow> CRbGirderSub16Dlg::GetSelectedStep() const
{
    const std::vector<int> selected = grid_->GetSelectedRows();
    // The boxes can show just one step, so no selection, several rows or the heading row all count
    // as nothing selected.
    if (selected.size() != 1 || selected.front() < 1 || selected.front() > static_cast<int>(rows_.size()))
        return std::nullopt;
    return rows_[selected.front() - 1];
}

std::vector<GirderPreviewStep> CRbGirderSub16Dlg::GetSelectedSteps() const
{
    std::vector<GirderPreviewStep> steps;
    for (const int row : grid_->GetSelectedRows()) {
        if (row < 1 || row > static_cast<int>(rows_.size()))
            continue;
        const StepRow& step = rows_[row - 1];
        GirderPreviewStep shown{.span = step.span, .bottom = step.face == GirderFace::Bottom};
        if (const RbGirderLevelPoint* point = GetPoint(step)) {
            shown.distance = point->position;
            shown.length = point->run;
        } else {
            // A junction has no distance along the span; the marker tells the preview to place it
            // at the support.
            shown.distance = GirderPreviewStep::kStepAtSupport;
        }
        steps.push_back(shown);
    }
    return steps;
}

void CRbGirderSub16Dlg::ShowValues()
{
    const RbGirder& girder = *host_.GetGirder();
    const std::vector<RbGirderSpan*> spans = host_.GetSelectedSpans();
    const std::vector<int>& selectedRows = host_.GetSelectedRows();
    const bool oneSpan = spans.size() == 1;
    // The level shows only when a single list row below the heading stands for a single span;
    // otherwise the box is blank.
    level_->setText(selectedRows.size() == 1 && selectedRows.front() > 0 && oneSpan
                        ? QString::number(spans.front()->levelStart)
                        : QString());
    const std::optional<StepRow> step =
        oneSpan && !girder.IsBarSizeTableCollapsed() ? GetSelectedStep() : std::nullopt;
    // Cleared first, so that nothing of the step shown before remains when no step, or a step of
    // the other kind, is selected.
    for (QLineEdit* edit : {position_, extension_, height_, barLength_, run_})
        edit->clear();
    if (step) {
        const RbGirderSpan& span = girder.spans[step->span];
        if (const RbGirderLevelPoint* point = GetPoint(*step)) {
            position_->setText(NumberText(point->position));
            height_->setText(NumberText(point->levelChange));
            // The extension box serves two measures. For an inner step it is the extension itself,
            // and for a junction the label changes to CF and the box holds what is left of the
            // support.
            extensionLabel_->setText(u"EL :"_s);
            extension_->setText(NumberText(point->extension));
            barLength_->setText(NumberText(point->barLength));
            run_->setText(NumberText(point->run));
            run_->setReadOnly(true);
        } else if (const RbGirderJunctionStep* junction = GetJunction(*step)) {
            position_->setText(NumberText(span.GetLength()));
            extensionLabel_->setText(u"CF :"_s);
            // With a right support of 500 and an extension of 440 the box shows 60. ReadValues
            // turns it round the same way, 500 - 60 = 440, so both places must change together.
            extension_->setText(NumberText(span.GetLengths().rightSupport - junction->extension));
            barLength_->setText(NumberText(junction->hookLength));
            run_->setText(NumberText(junction->developmentLength));
            run_->setReadOnly(false);
        }
    }
    for (QLineEdit* edit : {extension_, barLength_, run_})
        edit->setEnabled(step.has_value());
    // The extra cover applies to Z-shaped bars, so without any the box is blank and read-only.
    const bool adjusted = girder.hasZShapeBars != 0;
    stepCover_->setText(adjusted ? QString::number(girder.zExtraCover) : QString());
    stepCover_->setReadOnly(!adjusted);
}

// Stores the boxes in the selected step. It needs one span and one step, the same condition under
// which ShowValues fills the boxes; without it blank boxes would be read as 0 and overwrite real
// lengths.
void CRbGirderSub16Dlg::ReadValues()
{
    RbGirder& girder = *host_.GetGirder();
    const std::optional<StepRow> step = GetSelectedStep();
    if (host_.GetSelectedSpans().size() != 1 || !step)
        return;
    if (RbGirderLevelPoint* point = GetPoint(*step)) {
        point->extension = ReadTruncated(extension_->text());
        point->barLength = ReadTruncated(barLength_->text());
        point->run = ReadTruncated(run_->text());
    } else if (RbGirderJunctionStep* junction = GetJunction(*step)) {
        junction->developmentLength = ReadTruncated(run_->text());
        junction->extension = girder.spans[step->span].GetLengths().rightSupport - ReadTruncated(extension_->text());
        junction->hookLength = ReadTruncated(barLength_->text());
    }
    // An empty box, as while no bar was bent to a Z, leaves the cover as it is.
    if (!stepCover_->text().trimmed().isEmpty())
        girder.zExtraCover = ReadTruncated(stepCover_->text());
}

void CRbGirderSub16Dlg::ShowPicture()
{
    // The old picture goes first, so the place stays empty when no single step is selected.
    picture_->setPixmap(QPixmap());
    const std::optional<StepRow> step = GetSelectedStep();
    if (!step)
        return;
    if (const RbGirderLevelPoint* point = GetPoint(*step))
        picture_->setPixmap(DrawStepPicture(StepPictureCode(step->face, false, point->levelChange, point->run),
                                            kPictureSize));
    else if (const RbGirderJunctionStep* junction = GetJunction(*step))
        picture_->setPixmap(DrawStepPicture(StepPictureCode(step->face, true, junction->levelChange, 0),
                                            kPictureSize));
}

// Junction rows have no point and drop out here: they follow from the levels of the spans and
// cannot be deleted by themselves.
std::vector<int> CRbGirderSub16Dlg::GetDeletableRows() const
{
    std::vector<int> deletable;
    for (const int row : grid_->GetSelectedRows()) {
        if (row < 1 || row > static_cast<int>(rows_.size()))
            continue;
        const RbGirderLevelPoint* point = GetPoint(rows_[row - 1]);
        if (point && point->position >= kFirstDeletablePosition)
            deletable.push_back(row);
    }
    return deletable;
}

void CRbGirderSub16Dlg::UpdateButtons()
{
    const RbGirder& girder = *host_.GetGirder();
    const bool multiEdit = girder.IsBarSizeTableCollapsed();
    const bool lonelyLintel = girder.spans.IsSingleLintel();
    add_->setEnabled(!lonelyLintel && !multiEdit);
    changeLevel_->setEnabled(!lonelyLintel && host_.GetSelectedRows().size() == 1);
    // A first point with a level change counts too, so a span that was only raised or lowered as a
    // whole can still be reset.
    const bool hasSteps = std::ranges::any_of(girder.spans, [](const RbGirderSpan& span) {
        return span.top.levels.HasSteps() || span.bottom.levels.HasSteps() ||
               (!span.top.levels.IsEmpty() && span.top.levels[0].levelChange != 0) ||
               (!span.bottom.levels.IsEmpty() && span.bottom.levels[0].levelChange != 0);
    });
    reset_->setEnabled(hasSteps && !multiEdit);
    const std::vector<RbGirderSpan*> spans = host_.GetSelectedSpans();
    // A face with 2 points has just its ends and no inner step. One such face is enough to offer
    // the depth change.
    changeDepth_->setEnabled(!multiEdit && spans.size() == 1 &&
                             (spans.front()->top.levels.GetCount() == 2 ||
                              spans.front()->bottom.levels.GetCount() == 2));
}

void CRbGirderSub16Dlg::RedrawPreview()
{
    // The marked steps have to be in the preview's view before the host redraws it.
    host_.PreviewView().steps = GetSelectedSteps();
    host_.RedrawPreview();
}

void CRbGirderSub16Dlg::Notify()
{
    host_.NotifyOptionChanged();
}

void CRbGirderSub16Dlg::OnSelectionChanged()
{
    RedrawPreview();
    delete_->setEnabled(!GetDeletableRows().empty());
    ShowValues();
    ShowPicture();
    UpdateButtons();
}

void CRbGirderSub16Dlg::OnValueEdited()
{
    // The row number is kept as well as the step, because FillRow has to rewrite that same grid
    // row.
    const std::optional<int> row = GetSelectedStep() ? std::optional(grid_->GetSelectedRows().front()) : std::nullopt;
    if (!row)
        return;
    ReadValues();
    FillRow(*row, rows_[*row - 1]);
    RedrawPreview();
    // Puts back the numbers as they were stored, so "250.6" typed into the bar length turns into
    // 250.
    ShowValues();
    Notify();
}

void CRbGirderSub16Dlg::OnCellEdited(int row, int col)
{
    if (row < 1 || row > static_cast<int>(rows_.size()))
        return;
    // A copy and not a reference, since ReloadGrid below clears rows_ while this edit is still
    // running.
    const StepRow step = rows_[row - 1];
    RbGirderLevelPoint* point = GetPoint(step);
    if (!point)
        return;
    const int value = ReadTruncated(grid_->GetItemText(row, col));
    RbGirder& girder = *host_.GetGirder();
    switch (col) {
    case kPositionColumn:
        point->position = value;
        break;
    case kHeightColumn: {
        const int position = point->position;
        // RaiseLevels takes a difference, not a height: a step at 50 changed to 80 raises the
        // levels from its position on by 30. The position is read beforehand because RaiseLevels
        // works on the profile that `point` lies in.
        const int delta = value - point->levelChange;
        RaiseLevels(girder.spans, step.span, step.face, position, delta, true);
        // The whole span moves when its top face moves at its start.
        if (step.face == GirderFace::Top && position == 0) {
            // The bottom face moves by the same amount as the top, which keeps the depth, and the
            // grid is rebuilt because rows of the other face may have changed with it.
            RaiseLevels(girder.spans, step.span, GirderFace::Bottom, 0, delta, true);
            ReloadGrid();
        }
        UpdateButtons();
        break;
    }
    case kBarColumn:
        point->barLength = value;
        break;
    case kExtensionColumn:
        point->extension = value;
        break;
    case kRunColumn:
        point->run = value;
        break;
    default:
        return;
    }
    RedrawPreview();
    ShowValues();
    Notify();
}

void CRbGirderSub16Dlg::DeleteSteps()
{
    const std::vector<int> rows = GetDeletableRows();
    if (rows.empty() || !AskYesNo(this, kProgramCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    RbGirder& girder = *host_.GetGirder();
    // Goes from the last row to the first. Within a face the rows follow the order of the points,
    // so removing a later point leaves the indices of the earlier ones valid; the other way round,
    // removing point 1 would shift points 2 and 3 under rows still waiting.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        const StepRow& step = rows_[*row - 1];
        if (const RbGirderLevelPoint* point = GetPoint(step))
            RemoveStep(girder.spans, step.span, step.face, point->position);
    }
    // Junction steps depend on the levels on both sides of a support, and ReloadGrid lists those
    // that exist, so they are worked out before it.
    ComputeJunctionSteps(girder.spans, GetFck());
    ReloadGrid();
    RedrawPreview();
    UpdateButtons();
    Notify();
}

void CRbGirderSub16Dlg::ChangeSpanLevel()
{
    const std::vector<RbGirderSpan*> spans = host_.GetSelectedSpans();
    if (spans.size() != 1)
        return;
    CSetDlg box(InputMode::Text, kLevelCaption, QString::number(spans.front()->levelStart), this);
    box.number = number_rules::kLevel;
    if (box.exec() != QDialog::Accepted)
        return;
    // The level box carries the new number over to ApplySpanLevel, which reads it from there.
    level_->setText(box.value.trimmed());
    ApplySpanLevel();
}

// Moves the whole span to the level in the box: both faces shift by one difference, so steps and
// depth within the span keep their shape. Depending on the answer the spans to the right move too.
void CRbGirderSub16Dlg::ApplySpanLevel()
{
    RbGirder& girder = *host_.GetGirder();
    const std::vector<RbGirderSpan*> spans = host_.GetSelectedSpans();
    if (spans.size() != 1)
        return;
    RbGirderSpan& span = *spans.front();
    const int level = ReadTruncated(level_->text());
    const int index = girder.spans.IndexOf(&span);
    int answer = CSetCheckDlg::kFirstAnswer;
    // Asks only for a span that has neighbours on both sides and whose left neighbour has another
    // level. In the other cases the first answer stands and the change covers this span alone.
    const bool ask = index > 0 && index < girder.spans.GetCount() - 1 && girder.spans[index - 1].levelStart != level;
    if (ask) {
        CSetCheckDlg question(u"레벨 적용범위"_s, this);
        question.message = u"레벨설정에 따른 적용범위를 선택하십시오."_s;
        question.firstText = u"현재 선택된 1개 부재만 레벨을 적용합니다."_s;
        question.secondText = u"우측으로 연속된 부재에 레벨을 모두 적용합니다."_s;
        question.fontSize = 15;
        question.alternatePicture = true;
        answer = question.exec();
        if (answer != CSetCheckDlg::kFirstAnswer && answer != CSetCheckDlg::kSecondAnswer) {
            // Nothing has been written to the girder yet, so giving up needs no more than putting
            // the old level back into the box.
            level_->setText(QString::number(span.levelStart));
            return;
        }
    }
    const bool onwards = answer == CSetCheckDlg::kSecondAnswer;
    span.levelStart = span.levelEnd = level;
    // A copy taken before the levels move. A face without points uses a default one in its place.
    const RbGirderLevelPoint first = span.top.levels.IsEmpty() ? RbGirderLevelPoint{} : span.top.levels[0];
    // With a first level change of 50 and 200 typed the difference is 150, and the bottom face
    // moves by the same 150.
    const int delta = static_cast<int>(ParseDouble(level_->text())) - first.levelChange;
    RaiseLevels(girder.spans, index, GirderFace::Top, first.position, delta, onwards);
    RaiseLevels(girder.spans, index, GirderFace::Bottom, 0, delta, onwards);
    ComputeJunctionSteps(girder.spans, GetFck());
    ReloadGrid();
    RedrawPreview();
    Notify();
}

void CRbGirderSub16Dlg::ChangeSpanDepth()
{
    const std::vector<RbGirderSpan*> spans = host_.GetSelectedSpans();
    if (spans.size() != 1)
        return;
    RbGirderSpan& span = *spans.front();
    if (span.top.levels.GetCount() != 2 && span.bottom.levels.GetCount() != 2) {
        ShowWarning(this, kProgramCaption, u"Can't be change."_s);
        return;
    }
    // The depth at the span's start, from its top level down to its bottom level. With GetDepth()
    // 600, top 0 and bottom -100 it is 600 + 0 + 100 = 700.
    const int depth = span.GetDepth() + span.top.levels[0].levelChange - span.bottom.levels[0].levelChange;
    CSetDlg box(InputMode::Text, kDepthCaption, QString::number(depth), this);
    if (box.exec() != QDialog::Accepted)
        return;
    // The top stays and the bottom takes the difference: from 600 to 700 gives -100, which lowers
    // both ends of the bottom face by 100. A smaller depth gives a positive change and raises
    // them.
    const int change = depth - ReadTruncated(box.value);
    span.bottom.levels[0].levelChange += change;
    span.bottom.levels.GetLast().levelChange += change;
    ComputeJunctionSteps(host_.GetGirder()->spans, GetFck());
    RedrawPreview();
    Notify();
}

void CRbGirderSub16Dlg::ResetSteps()
{
    if (!AskYesNo(this, kProgramCaption, GetMessageText(Message::ResetAllSteps)))
        return;
    RbGirder& girder = *host_.GetGirder();
    // Clears both faces over the whole girder, not just in the selected spans.
    ClearLevels(girder.spans, GirderFace::Both);
    ComputeJunctionSteps(girder.spans, GetFck());
    ReloadGrid();
    UpdateButtons();
    RedrawPreview();
    Notify();
}

void CRbGirderSub16Dlg::ShowAddMenu()
{
    if (host_.GetSelectedSpans().size() != 1)
        return;
    const bool underCad = IsUnderCadWindow(this);
    // The codes match the entries in order. The first is a heading with code 0, and outside the
    // CAD the pick entry has a negative code that neither branch below answers to.
    const int chosen = ShowPopupMenu(this,
                                     {u"=== 단차설정 ===="_s, GetMessageText(Message::SelectLineCaption),
                                      GetMessageText(Message::SupportDistanceCaption)},
                                     {0, underCad ? kPickLine : -kPickLine, kTypeStation});
    if (chosen == kPickLine)
        RunInCadContext(this, [this] { RunStepDialog(CRbGirderStepDlg::kPickStationResult, 0); });
    else if (chosen == kTypeStation)
        RunStepDialog(kTypeStation, 0);
}

int CRbGirderSub16Dlg::PickStepStation()
{
    const RbGirder& girder = *host_.GetGirder();
    // The base point is read once, so every retry of the pick measures from the same place.
    const UcPoint base = GetEditorBasePoint();
    for (;;) {
        const std::optional<int> station = PickLineCrossing(GetCadLink(), girder, std::nullopt, base);
        if (!station)
            return 0;
        // A crossing before the girder's start, or where GetPositionCode gives 0, is dropped and
        // the user picks again until a line fits or the pick is cancelled.
        if (*station >= 0 && GetPositionCode(girder.spans, *station) != 0)
            return *station;
    }
}

// Runs in up to two passes. With the pick action and station 0 it only picks, then calls itself
// again through a timer with the station found; with a station, or with the typing action, it
// opens the dialog. A cancelled pick ends it without a dialog.
void CRbGirderSub16Dlg::RunStepDialog(int action, int station)
{
    RbGirder& girder = *host_.GetGirder();
    const std::vector<int>& selected = host_.GetSelectedRows();
    CRbGirderStepDlg dialog(&girder, selected.empty() ? 0 : selected.front(), this);
    int span = dialog.SelectedSpan();
    if (action == CRbGirderStepDlg::kPickStationResult && station == 0) {
        {
            // The inner block ends `aside` as soon as the pick is over, before the next pass is
            // started.
            const StepAside aside(this);
            station = PickStepStation();
        }
        if (station > 0) {
            // The pick ran in the host's command; the dialog opens again outside it.
            pendingStation_ = station;
            QTimer::singleShot(0, this, [this] { RunStepDialog(CRbGirderStepDlg::kPickStationResult, pendingStation_); });
        }
        return;
    }
    if (action == CRbGirderStepDlg::kPickStationResult) {
        const int code = GetPositionCode(girder.spans, station);
        // Codes 1 to 100 name a span, counted from 1. For station 7200 with code 2 and a span
        // start of 6500, the dialog gets span index 1 and position 700. With another code it stays
        // on the span it opened with.
        if (code >= 1 && code <= 100) {
            span = code - 1;
            dialog.SelectSpan(span);
            dialog.SetPosition(static_cast<int>(std::lround(station - girder.spans.GetSpanStart(span))));
        }
    } else {
        dialog.StartWithStationEntry();
    }
    int result = 0;
    {
        const StepAside aside(this);
        result = dialog.exec();
    }
    if (result == CRbGirderStepDlg::kPickStationResult) {
        // The dialog itself can ask for a pick. That starts again from station 0, with a new
        // dialog after it.
        RunInCadContext(this, [this] { RunStepDialog(CRbGirderStepDlg::kPickStationResult, 0); });
        return;
    }
    if (result != QDialog::Accepted)
        return;
    // The dialog was given the girder itself, so nothing is copied back here; the page only
    // rebuilds what it shows. The list then moves to the dialog's span, which may differ from the
    // one selected before.
    ReloadGrid();
    UpdateButtons();
    host_.SelectSpanRow(dialog.SelectedSpan());
    RedrawPreview();
    ShowValues();
    Notify();
}

} // namespace kestrane
