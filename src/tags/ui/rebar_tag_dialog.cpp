/*
 * Lets the user edit the bar or group of bars behind a rebar tag, together with the tag's display
 * options. SetSingleBar or SetBarGroup loads the data first, then OnInitDialog fills the controls
 * from it. Edits go to editor.editBar, a working bar, and are carried from there to the single
 * tag's bar or to the selected bars of the group. shape_ has to match the edit bar's shape code,
 * because the dimension rows and the sketch are built from both. An embedded dialog previews
 * through ApplyEdits inside the CAD context; a modal one draws nothing and hands its bar back
 * through sourceBar on OK.
 */
#include "tags/ui/rebar_tag_dialog.h"

#include "base/messages.h"
#include "cadlink/cad_link.h"
#include "cadlink/drag_input.h"
#include "cadlink/draw_requests.h"
#include "cadlink/pick_requests.h"
#include "cadlink/read_requests.h"
#include "cadlink/window_requests.h"
#include "core/app_core.h"
#include "dialogs/pickers/shape_code_picker.h"
#include "drafting/shape_preview.h"
#include "geometry/point_list.h"
#include "platform/program_language.h"
#include "rebar/bar_context.h"
#include "rebar/bar_size.h"
#include "rebar/bar_table.h"
#include "rebar/shape_catalogue.h"
#include "rebar/steel_grade.h"
#include "settings/drawing/drawing_environment.h"
#include "settings/settings_context.h"
#include "settings/std_settings_db.h"
#include "tags/shape_matching.h"
#include "tags/shape_sketch.h"
#include "tags/tag_leaders.h"
#include "tags/tag_option_file.h"
#include "tags/ui/tag_scale_dialog.h"
#include "widgets/application_services.h"
#include "widgets/canvas/preview.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/controls.h"
#include "widgets/grid/property_grid.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/window_tools.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>

namespace kestrane {

namespace {

// These two pick the option file in OptionsPath, where a value other than kGroupOptions gives the
// single tag's file.
constexpr int kSingleOptions = 0;
constexpr int kGroupOptions = 1;
constexpr int kDefaultCountWarning = 1000;
/// How long an option box stays disabled after its preview, while the host catches up.
constexpr int kOptionSettleMs = 100;
/// The scale dialog opens up and to the left of the button that asks for it.
constexpr QPoint kScaleDialogFromButton(-19, -105);
const QColor kLockedColor(0xEE, 0xEE, 0xEE);
// Last entry of the places list; OnBarCellEdited compares the cell with this text and then asks
// for a number.
const QString kOtherPlaces = QStringLiteral("Other");
// Each choice must start with its one-digit value, since OnBarCellEdited reads back just the first
// character. ShowRowValues writes the bare digit, so "1" and "1=Show" mean the same.
const QString kUBarChoices[] = {u"0=Not"_qs, u"1=Show"_qs, u"2=Hide"_qs};
const QString kMirrorChoices[] = {u"0=No"_qs, u"1=Yes"_qs};
const QString kCaption = QStringLiteral("Kestrane");
const QString kWarningCaption = QStringLiteral("주의!");

/// Shapes whose two legs the grid shows in the order opposite to the bar's.
bool HasSwappedLegs(const XShapeCode& shape, const UcBarGeo& bar)
{
    // ShowRowValues swaps the two displayed values for these shapes and ApplyDimension swaps them
    // back on input. Both ask this function, so a code added here changes reading and writing
    // together.
    static const QStringList codes{u"C2001"_qs, u"C2002"_qs, u"C2003"_qs, u"C2004"_qs,
                                   u"C2005"_qs, u"C2105"_qs, u"C2101"_qs};
    return codes.contains(shape.GetCodeText()) && bar.segments.GetCount() == 2;
}

/// What each number row may hold; letters are refused in all of them.
constexpr NumberRule kLengthRowRule = MayBeEmpty(Whole(number_rules::kNotNegative)); ///< 0 keeps the length.
constexpr NumberRule kSpacingRowRule = MayBeEmpty(Whole(number_rules::kNotNegative)); ///< 0 for none.
constexpr NumberRule kCountRowRule = MayBeEmpty(number_rules::kCount); ///< Empty where the bars differ.
constexpr NumberRule kPieceCountRowRule = number_rules::kCount;
/// Legs, angles and radii as the shape takes them, some of them below 0; "S" is a fraction.
constexpr NumberRule kDimensionRowRule = Whole(number_rules::kLevel);
constexpr NumberRule kFractionRowRule = number_rules::kAnyNumber;

/// A row's text that its rule took; an empty one is 0.
int WholeOf(const QString& text)
{
    return static_cast<int>(ReadNumberText(text, true).value_or(0));
}

/// "S1", whose value has decimals.
bool IsFractionLabel(QString name)
{
    // A leading "&" is not part of the name, so "&S1" counts as "S1". A longer name such as "S12"
    // is refused.
    if (name.startsWith(u'&'))
        name = name.mid(1);
    return name.size() == 2 && name[0].toUpper() == u'S' && name[1].isDigit();
}

/// The keys of dimension rows: A = 200 .. O = 1600, A1 = 10200, R1 = 20200 and so on.
int DimensionKey(QString name)
{
    if (name.startsWith(u'&'))
        name = name.mid(1);
    name = name.toUpper();
    if (name.size() == 1 && name[0] >= u'A' && name[0] <= u'O')
        return (name[0].unicode() - 64) * 100 + 100;
    // The position of a letter here sets its key range: A1 gives 10200, H1 30200, S1 100 * (400 +
    // 1) + 100 = 40200 and N1 60200. BuildRows and ShowRowValues both find rows by these keys.
    static const QString letters = QStringLiteral("ARHSDN");
    if (name.size() == 2 && name[1].isDigit()) {
        const qsizetype family = letters.indexOf(name[0]);
        if (family >= 0)
            return 100 * ((family + 1) * 100 + name[1].digitValue()) + 100;
    }
    // 0 stands for a caption that is neither a leg letter nor a letter with a digit.
    return 0;
}

// Turns the one value that means "nothing to show" into an empty cell; the caller says which value
// that is.
QString BlankFor(int value, int blank)
{
    return value == blank ? QString() : QString::number(value);
}

QString VisibleText(const QString& text)
{
    return text.startsWith(kHiddenTextPrefix) ? text.mid(1) : text;
}

QString OptionsPath(int index)
{
    return Services().CfgFilePath(index == kGroupOptions ? kMultiTagOptionFile : kSingleTagOptionFile);
}

// The third state is offered only while the option is kTagOptionUnchanged. Once a click has
// settled it to 0 or 1, the next refresh makes the box a plain two-state one.
void SetTristate(QCheckBox* box, int value)
{
    box->setTristate(value == kTagOptionUnchanged);
    box->setCheckState(value == kTagOptionUnchanged ? Qt::PartiallyChecked
                                                    : value != 0 ? Qt::Checked : Qt::Unchecked);
}

// A partly checked box leaves the value as it was, so an option the user has not touched stays
// unchanged.
void ReadTristate(const QCheckBox* box, int& value)
{
    if (box->checkState() != Qt::PartiallyChecked)
        value = box->isChecked() ? 1 : 0;
}

// Compares the base shape from the catalogue rather than the code itself, so a code that the
// catalogue maps to one of these bases counts too.
bool IsUBarShape(int code)
{
    const int base = GetShapeCatalogue().GetBaseShapeCode(code);
    return base == 2301 || base == 2302 || base == 2308 || base == 2333 || base == 2334;
}

} // namespace

// Does nothing when there is no application core.
void CloseTagDialog()
{
    if (theCore)
        theCore->CloseModelessDialog(kTagDialogId, 0);
}

CSetRebarTagDlg::CSetRebarTagDlg(UcCadLink& link, QWidget* parent, bool embedded)
    : FormDialog(u"철근정보"_qs, parent), editor(link), embedded_(embedded)
{
    setObjectName(u"rebarTagDialog"_qs);
    // A new tag shows only its mark.
    editor.options.showDetailDim = 0;
    editor.options.showMemberName = 0;
    editor.options.showMark = 1;
    editor.options.showSpacing = 0;
    editor.options.shortTag = 0;
    editor.options.tagShape = 0;
    barGrid_ = Make<KtPropertyGridCtrl>("barGrid");
    barList_ = Make<KtGridCtrl>("barList");
    shapePreview_ = Make<KtDrawRect>("shapePreview");
    shapePreview_->setMinimumSize(180, 90);
    shapePreview_->setMaximumHeight(130);
    barGrid_->setMinimumHeight(240);
    shapeCode_ = MakeEdit("shapeCode", 6);
    shapeCode_->setReadOnly(true);
    changeShape_ = MakeButton("changeShape", u"변경 ..."_qs);
    pickPolyline_ = MakeButton("pickPolyline", u"폴리선 형상"_qs);
    drawSketch_ = MakeButton("drawSketch", u"형상 작도"_qs);
    scaleButton_ = MakeButton("scaleButton", u"축척"_qs);
    addBar_ = MakeButton("addBar", LabelText("Add"));
    deleteBars_ = MakeButton("deleteBars", LabelText("Delete"));
    moveUp_ = MakeButton("moveUp", u"▲"_qs);
    moveDown_ = MakeButton("moveDown", u"▼"_qs);
    showDetailDim_ = MakeCheck("showDetailDim", u"상세 DIM"_qs);
    showMemberName_ = MakeCheck("showMemberName", u"부재명"_qs);
    showMark_ = MakeCheck("showMark", u"부호"_qs);
    showSpacing_ = MakeCheck("showSpacing", u"배근간격"_qs);
    shortTag_ = MakeCheck("shortTag", u"단축태그"_qs);
    tagShape_ = MakeCheck("tagShape", u"태그형상"_qs);
    shapeAfterText_ = MakeCheck("shapeAfterText", QString());
    ztType_ = MakeCheck("ztType", u"Zt 타입"_qs);

    barList_->CreateGrid({{u"No"_qs, 25}, {u"부호"_qs, 90}});
    QWidget* listPanel = Panel(Column({Grow(barList_), Row({addBar_, deleteBars_, moveUp_, moveDown_})}));
    SetContent(Column({Row({Grow(Column({Row({shapePreview_, Column({shapeCode_, changeShape_, pickPolyline_, drawSketch_})}),
                                         Grow(barGrid_)})),
                            listPanel}),
                       MakeOptionBox()}));
    // InitContents finds the panel by this name and uses the result without a check, so the two
    // names must stay equal.
    listPanel->setObjectName(u"barListPanel"_qs);

    connect(barGrid_, &KtGridCtrl::CellEdited, this, [this](int row, int) { OnBarCellEdited(row); });
    connect(barGrid_, &KtGridCtrl::SelectionChanged, this, [this](int row, int) {
        // The spare row under the items holds nothing to select.
        if (row >= 0 && row == barGrid_->GetRowCount() - 1 && barGrid_->KeyOfRow(row) < 0) {
            barGrid_->clearSelection();
            barGrid_->SetFocusCell(-1, -1);
        }
    });
    connect(barList_, &KtGridCtrl::SelectionChanged, this, [this](int, int) { OnBarRowsSelected(); });
    connect(changeShape_, &QPushButton::clicked, this, &CSetRebarTagDlg::OnChangeShape);
    connect(pickPolyline_, &QPushButton::clicked, this, &CSetRebarTagDlg::OnPickPolyline);
    connect(drawSketch_, &QPushButton::clicked, this, &CSetRebarTagDlg::OnDrawSketch);
    connect(scaleButton_, &QPushButton::clicked, this, &CSetRebarTagDlg::OnScaleButton);
    connect(addBar_, &QPushButton::clicked, this, &CSetRebarTagDlg::OnAddBar);
    connect(deleteBars_, &QPushButton::clicked, this, &CSetRebarTagDlg::OnDeleteBars);
    connect(moveUp_, &QPushButton::clicked, this, [this] { MoveSelectedBar(-1); });
    connect(moveDown_, &QPushButton::clicked, this, [this] { MoveSelectedBar(1); });
    // clicked fires for the user's own clicks and not for setCheckState, so RefreshOptionControls
    // can set the boxes without coming back into OnOptionClicked.
    for (QCheckBox* box : {showDetailDim_, showMemberName_, showMark_, showSpacing_, shortTag_, tagShape_,
                           shapeAfterText_, ztType_})
        connect(box, &QCheckBox::clicked, this, &CSetRebarTagDlg::OnOptionClicked);
}

CSetRebarTagDlg::~CSetRebarTagDlg() = default;

QLayout* CSetRebarTagDlg::MakeOptionBox()
{
    return Row({Group(u"태그옵션"_qs, Row({showMemberName_, showMark_, showSpacing_, shortTag_, showDetailDim_,
                                           tagShape_, shapeAfterText_, ztType_})),
                scaleButton_});
}

// Edits a fitted copy of the bar and keeps the pointer in sourceBar for writing the result back,
// so the caller's bar must outlive the dialog. Its bar changes with the first preview of an
// embedded dialog, or on OK. Without a bar only the options are taken over.
void CSetRebarTagDlg::SetSingleBar(UcRebar* bar, const TagEditOptions* record)
{
    editor.options.groupMode = 0;
    if (bar) {
        sourceBar = bar;
        UcRebar copy = *bar;
        GetShapeCatalogue().FitShapeToBar(copy, 0, LegOrder::BuiltIn);
        editor.SetSingleBar(copy, record);
    } else if (record) {
        CopyOptions(*record);
    }
    editor.groupMode = false;
}

// Fits the group's bars to their shapes in place, so they must already be in the editor when this
// is called.
void CSetRebarTagDlg::SetBarGroup(const TagEditOptions* record)
{
    for (UcRebar& bar : GroupBars())
        GetShapeCatalogue().FitShapeToBar(bar, 0, LegOrder::BuiltIn);
    editor.SetBarGroup(record);
}

void CSetRebarTagDlg::CopyOptions(const TagEditOptions& record)
{
    editor.options = record;
}

// Writes to the file of the current mode, so editor.groupMode must be settled before the call.
bool CSetRebarTagDlg::SaveOptions() const
{
    return SaveTagOptions(OptionsPath(editor.groupMode ? kGroupOptions : kSingleOptions), editor.options);
}

bool CSetRebarTagDlg::LoadOptions(int index)
{
    return LoadTagOptions(OptionsPath(index), editor.options);
}

// True for a group whose set count and number of places belong to the tag as a whole instead of
// being counted from its bars. Such a group gets common count and places rows, and each bar has a
// piece count instead.
bool CSetRebarTagDlg::IsFixedPlacesGroup() const
{
    return editor.groupMode && !editor.multiTag.CountsFromBars();
}

namespace {

/// Where each kind of tag dialog last stood, while the program runs.
std::optional<QPoint> embeddedPosition;
std::optional<QPoint> modalPosition;

} // namespace

// The controls are filled before the dialog is moved. A remembered position outside the parent
// window's frame is forgotten, so the dialog does not open away from its window after that has
// moved.
void CSetRebarTagDlg::OnInitDialog()
{
    InitContents();
    std::optional<QPoint>& slot = embedded_ ? embeddedPosition : modalPosition;
    if (slot && parentWidget() && !WindowFrameAround(*parentWidget()).contains(*slot))
        slot.reset();
    if (slot)
        move(*slot);
}

// Runs on each hide, which includes the short ones while the user picks in the drawing, so the
// remembered position is the latest one.
void CSetRebarTagDlg::hideEvent(QHideEvent* event)
{
    (embedded_ ? embeddedPosition : modalPosition) = pos();
    FormDialog::hideEvent(event);
}

void CSetRebarTagDlg::InitContents()
{
    // The list of bars has a use only for a group; the two buttons that work in the drawing are
    // shown only when the dialog is embedded.
    findChild<QWidget*>(u"barListPanel"_qs)->setVisible(editor.groupMode);
    shapeAfterText_->setVisible(editor.groupMode || editor.allMulti);
    showDetailDim_->setVisible(!(editor.groupMode || editor.allMulti));
    pickPolyline_->setVisible(embedded_);
    drawSketch_->setVisible(embedded_);
    // The first bar of the group is the one to edit until a row is selected.
    if (editor.groupMode) {
        FillBarList();
        if (!GroupBars().IsEmpty())
            editor.editBar = GroupBars()[0];
    }
    SetEditBar(editor.editBar);
    FillBarGrid();
    RefreshOptionControls();
    // initialRow counts bars from 0, while row 0 of the list is its heading, so bar 2 is row 3.
    // The handler is called directly, so the grid is filled whether or not SelectRow sends a
    // signal.
    if (editor.groupMode && editor.options.initialRow >= 0 && editor.options.initialRow < GroupBars().GetCount()) {
        barList_->SelectRow(editor.options.initialRow + 1);
        OnBarRowsSelected();
    }
}

// Makes the bar the one being edited and rebuilds shape_ from its shape code. The code in the bar
// decides, so a caller that has changed shape_ must store its code in the bar first. The grid is
// not refilled here; callers follow with FillBarGrid.
void CSetRebarTagDlg::SetEditBar(const UcRebar& bar)
{
    // Callers also pass editor.editBar itself, which then needs no copy.
    if (&bar != &editor.editBar)
        editor.editBar = bar;
    // Starting from an empty shape keeps nothing of the previous one when the new bar has no shape
    // code.
    shape_ = XShapeCode();
    if (editor.editBar.shapeCode > 0) {
        shape_.SetCode(editor.editBar.shapeCode);
        GetShapeCatalogue().ReloadShape(shape_);
        shape_.PrepareWorkBar(editor.editBar);
    }
    shapeCode_->setText(editor.editBar.shapeCode > 0 ? shape_.GetCodeText() : QString());
    RedrawShapePreview();
}

// A bar without a shape leaves the canvas empty, since the old drawing is removed first.
void CSetRebarTagDlg::RedrawShapePreview()
{
    shapePreview_->canvas.RemoveAll();
    if (editor.editBar.shapeCode > 0)
        DrawPreview(shape_, shapePreview_->canvas, shapePreview_->rect(), &editor.editBar, ShapePreviewMode::Values,
                    11);
    shapePreview_->update();
}

// Lays out the rows for the current mode and shape without their values. A single bar has its
// mark, length, count and places among the common rows. A group has mark and length in a section
// for the selected bars, with either count and places or the piece count, depending on
// IsFixedPlacesGroup.
void CSetRebarTagDlg::BuildRows()
{
    using enum TagRow;
    const auto item = [this](const QString& caption, TagRow key) { barGrid_->AddItem(caption, static_cast<int>(key)); };
    const auto number = [this](const QString& caption, TagRow key, const NumberRule& rule) {
        barGrid_->AddNumberItem(caption, static_cast<int>(key), rule, std::nullopt, ComboStyle::ListOnly);
    };
    barGrid_->RemoveAllItems();
    barGrid_->AddGroup(u"철근정보"_qs);
    // The rows present depend on this and on the shape, so the grid has to be built again when
    // either changes.
    const bool single = !editor.groupMode;
    item(u"부재명"_qs, MemberName);
    if (single)
        item(u"부호"_qs, Mark);
    item(u"강종"_qs, Grade);
    item(u"규격"_qs, Size);
    if (single)
        number(u"계산길이"_qs, Length, kLengthRowRule);
    number(u"배근간격"_qs, Spacing, kSpacingRowRule);
    if (single || IsFixedPlacesGroup()) {
        number(u"수량"_qs, Count, kCountRowRule);
        item(u"개소"_qs, Places);
    }
    if (single) {
        barGrid_->AddGroup(u"길이정보"_qs);
    } else {
        barGrid_->AddGroup(u"개별정보"_qs);
        item(u"부호"_qs, Mark);
        if (IsFixedPlacesGroup()) {
            number(u"요소개수"_qs, PieceCount, kPieceCountRowRule);
        } else {
            number(u"수량"_qs, Count, kCountRowRule);
            item(u"개소"_qs, Places);
        }
        number(u"계산길이"_qs, Length, kLengthRowRule);
    }
    // The caption of a dimension row is the label itself, and ApplyDimension later reads it to
    // learn which leg, angle or radius was edited.
    if (editor.editBar.shapeCode > 0) {
        const LabelLists labels = shape_.GetLabelLists(editor.editBar, DerivedLabels::Marked, AngleSign::Degree);
        for (int i = 0; i < labels.names.size(); ++i)
            barGrid_->AddNumberItem(labels.names[i], DimensionKey(labels.names[i]),
                                    IsFractionLabel(labels.names[i]) ? kFractionRowRule : kDimensionRowRule,
                                    std::nullopt, ComboStyle::ListOnly);
    }
    // A shape gets at most one of these two rows, and the U-bar test comes first.
    if (IsUBarShape(editor.editBar.shapeCode))
        barGrid_->AddItem(u"UBAR"_qs, static_cast<int>(UBar), QStringList(std::begin(kUBarChoices), std::end(kUBarChoices)));
    else if (shape_.GetFamily() == ShapeFamily::Coupler)
        barGrid_->AddItem(u"커플러 타입"_qs, static_cast<int>(CouplerType),
                          QStringList{u"0=일반용"_qs, u"1=용접용"_qs, u"2=일반+용접"_qs});
    if (!single)
        barGrid_->AddItem(LabelText("MIRROR"), static_cast<int>(Mirror),
                          QStringList(std::begin(kMirrorChoices), std::end(kMirrorChoices)));
    barGrid_->BuildGrid(20, single ? 100 : 70, 100);
}

// A row that the current mode or shape does not have is skipped, so callers may set values without
// asking which rows exist.
void CSetRebarTagDlg::SetRowText(TagRow row, const QString& text)
{
    const int at = barGrid_->RowOfKey(static_cast<int>(row));
    if (at >= 0)
        barGrid_->PutText(at, KtPropertyGridCtrl::kValueColumn, text);
}

QString CSetRebarTagDlg::GetRowText(int row) const
{
    return barGrid_->GetItemText(row, KtPropertyGridCtrl::kValueColumn).trimmed();
}

// Writes the edit bar into the rows that exist. It also undoes a refused entry: the bar still
// holds the old value, and showing it again replaces what was typed.
void CSetRebarTagDlg::ShowRowValues()
{
    using enum TagRow;
    const UcRebar& bar = editor.editBar;
    const bool hasShape = bar.shapeCode != 0;
    SetRowText(MemberName, bar.memberName.startsWith(kHiddenTextPrefix) ? QString() : bar.memberName.trimmed());
    // Without a shape the mark and the length are left as BuildRows made them.
    if (hasShape)
        SetRowText(Mark, VisibleText(bar.mark));
    // In grade and diameter -1 means that no single value applies, and the cell is left blank.
    // OnBarCellEdited stores -1 again for a blank cell.
    SetRowText(Grade, bar.barSize.grade == -1 ? QString() : FormatSteelGrade(bar.barSize.grade));
    SetRowText(Size, bar.barSize.diameter == -1 ? QString() : FormatDiameter(bar.barSize.diameter));
    if (hasShape)
        SetRowText(Length, bar.GetSegment(1) < 1 ? QString() : QString::number(bar.GetLength()));
    // Neither 0 nor -1 counts as a spacing to show; other values appear without their sign, so
    // -200 reads 200.
    SetRowText(Spacing, bar.spacing == 0 || bar.spacing == -1 ? QString() : QString::number(std::abs(bar.spacing)));
    // For a group with fixed places these two numbers come from the tag; otherwise they come from
    // the bar.
    const int count = IsFixedPlacesGroup() ? editor.multiTag.GetSetCount() : bar.count;
    SetRowText(Count, BlankFor(count, kBarCountDiffers));
    const int places = IsFixedPlacesGroup() ? editor.multiTag.GetPlaces() : bar.GetMultiplier();
    SetRowText(Places, places == kBarValueDiffers ? QString() : QString::number(places));
    SetRowText(PieceCount, BlankFor(bar.count, kBarCountDiffers));
    const UBarState uBar = bar.head.GetUBarState();
    SetRowText(UBar, uBar == UBarState::Differs ? QString() : QString::number(static_cast<int>(uBar)));
    // Only the last digit of the mirror code says whether the bar is mirrored: 21 shows 1 and 20
    // shows 0.
    SetRowText(Mirror, QString::number(bar.mirrorCode % 10));
    const int coupler = bar.head.barKind == BarKind::WeldedCoupler ? 1
                        : bar.head.barKind == BarKind::PlainAndWeldedCoupler ? 2 : 0;
    SetRowText(CouplerType, QString::number(coupler));
    if (bar.shapeCode > 0) {
        LabelLists labels = shape_.GetLabelLists(bar, DerivedLabels::Marked, AngleSign::None);
        // The first two values change places to match the order shown for these shapes;
        // ApplyDimension makes the same exchange when a leg is edited.
        if (HasSwappedLegs(shape_, bar) && labels.values.size() >= 2)
            labels.values.swapItemsAt(0, 1);
        for (int i = 0; i < labels.names.size(); ++i) {
            const int at = barGrid_->RowOfKey(DimensionKey(labels.names[i]));
            if (at >= 0)
                barGrid_->PutText(at, KtPropertyGridCtrl::kValueColumn,
                                  labels.values[i] == u"-1" ? QString() : labels.values[i]);
        }
    }
}

// Sets which values can be edited and gives the list rows their choices. PushOptionsToGrid runs
// after it and has the last word on member name, mark and spacing.
void CSetRebarTagDlg::LockRows()
{
    using enum TagRow;
    const auto lock = [this](int key, bool locked) {
        const int at = barGrid_->RowOfKey(key);
        if (at >= 0)
            barGrid_->SetCellEditable(at, KtPropertyGridCtrl::kValueColumn, !locked, kLockedColor);
    };
    const TagEditOptions& options = editor.options;
    lock(static_cast<int>(Grade), options.lockGradeSize);
    lock(static_cast<int>(Size), options.lockGradeSize);
    lock(static_cast<int>(Count), options.lockCount);
    lock(static_cast<int>(PieceCount), options.lockCount);
    lock(static_cast<int>(Places), options.lockPlaces);
    if (editor.editBar.shapeCode != 0) {
        // With shape M0001 the user types the length and cannot set a spacing. With other shapes
        // the length follows from the dimensions, so its row is locked.
        const bool freeLength = shape_.IsCodeM0001();
        lock(static_cast<int>(Length), !freeLength);
        lock(static_cast<int>(Spacing), freeLength);
    }
    // The empty first entry lets the user clear the grade, which is stored as -1.
    barGrid_->SetCellCombo(barGrid_->RowOfKey(static_cast<int>(Grade)), KtPropertyGridCtrl::kValueColumn,
                           QStringList{QString()} + FillSteelGradeList(true, true));
    FillSizeList(false);
    if (options.memberNameChoice)
        barGrid_->SetCellCombo(barGrid_->RowOfKey(static_cast<int>(MemberName)), KtPropertyGridCtrl::kValueColumn,
                               {u"*None"_qs, editor.editBar.memberName}, ComboStyle::Editable);
    if (const int placesRow = barGrid_->RowOfKey(static_cast<int>(Places));
        placesRow >= 0 && GetDrawingEnvironment().GetBool(DrawingOption::BarWindowLocationCombo)) {
        // A number above 3 gets an entry of its own: with 5 places the list reads 1, 2, 3, 5,
        // Other.
        QStringList choices{u"1"_qs, u"2"_qs, u"3"_qs};
        const int places = editor.editBar.GetMultiplier();
        if (places > 3)
            choices.append(QString::number(places));
        choices.append(kOtherPlaces);
        barGrid_->SetCellCombo(placesRow, KtPropertyGridCtrl::kValueColumn, choices);
    }
}

// Offers wire or bar diameters according to the grade. After a change of grade it also replaces a
// diameter of the other family, because that one would not be in the new list.
void CSetRebarTagDlg::FillSizeList(bool gradeChanged)
{
    UcRebar& bar = editor.editBar;
    const bool wire = bar.barSize.grade == kGradeWire;
    QStringList sizes = wire ? UcBarLapDB::FillWireList() : GetBarTable().FillDiameterList();
    if (gradeChanged && bar.barSize.diameter != -1) {
        // These indexes count the list before the empty entry is put in front, so wire falls back
        // to the fourth size and a bar to the third.
        constexpr int kWireEntry = 3;
        constexpr int kBarEntry = 2;
        // A diameter below kLargestBarDiameter is taken for a bar and one above it for wire; an
        // equal one is left alone in both cases.
        if (wire && sizes.size() > kWireEntry && bar.barSize.diameter < kLargestBarDiameter)
            bar.barSize.diameter = ParseWireDiameter(sizes[kWireEntry]);
        else if (!wire && sizes.size() > kBarEntry && bar.barSize.diameter > kLargestBarDiameter)
            bar.barSize.diameter = ParseDiameterText(sizes[kBarEntry]);
        SetRowText(TagRow::Size, FormatDiameter(bar.barSize.diameter));
    }
    sizes.prepend(QString());
    barGrid_->SetCellCombo(barGrid_->RowOfKey(static_cast<int>(TagRow::Size)), KtPropertyGridCtrl::kValueColumn,
                           sizes);
}

// The four steps depend on this order: rows must exist before they get values or locks, and the
// display options may close rows that LockRows has opened.
void CSetRebarTagDlg::FillBarGrid()
{
    // While this is set OnBarCellEdited returns at once, so values written by the dialog are not
    // taken for edits by the user.
    filling_ = true;
    BuildRows();
    ShowRowValues();
    LockRows();
    PushOptionsToGrid();
    filling_ = false;
}

// A row whose text the tag does not show cannot be edited. The M0001 test is repeated here because
// this call comes after LockRows and would otherwise open the spacing row again.
void CSetRebarTagDlg::PushOptionsToGrid()
{
    const auto editable = [this](TagRow row, bool on) {
        const int at = barGrid_->RowOfKey(static_cast<int>(row));
        if (at >= 0)
            barGrid_->SetCellEditable(at, KtPropertyGridCtrl::kValueColumn, on, kLockedColor);
    };
    editable(TagRow::MemberName, editor.options.showMemberName != 0);
    editable(TagRow::Mark, editor.options.showMark != 0 && editor.options.memberNameChoice == 0);
    editable(TagRow::Spacing, editor.options.showSpacing != 0 && !shape_.IsCodeM0001());
}

// Brings the boxes and the scale button into line with the options. It changes no option, so it
// can be called after any of them has changed.
void CSetRebarTagDlg::RefreshOptionControls()
{
    const TagEditOptions& options = editor.options;
    SetTristate(showMemberName_, options.showMemberName);
    SetTristate(showMark_, options.showMark);
    SetTristate(showSpacing_, options.showSpacing);
    SetTristate(shortTag_, options.shortTag);
    SetTristate(showDetailDim_, options.showDetailDim);
    // Detail dimensions are not offered with the short tag or for a group.
    showDetailDim_->setEnabled(options.shortTag == 0 && options.groupMode == 0);
    SetTristate(tagShape_, options.tagShape);
    // tagShape is 0 without the shape, 1 with it, and 6 when it is to follow the text. One number
    // thus feeds two boxes: 6 ticks both, while 1 ticks the first and leaves the second open to a
    // click.
    shapeAfterText_->setChecked(options.tagShape == 6);
    shapeAfterText_->setEnabled(options.tagShape > 0);
    SetTristate(ztType_, options.ztType);
    // Several tags share a factor, while a single or new tag has its own scale. The factor's
    // decimals are cut off for the caption, and 0 shows as dots.
    const int value = editor.tagRecords.size() <= 1 ? editor.tagScale : static_cast<int>(editor.tagFactor);
    scaleButton_->setText(value == 0 ? u"축척 (...)"_qs : u"축척 (%1)"_qs.arg(value));
}

void CSetRebarTagDlg::ReadOptionChecks()
{
    TagEditOptions& options = editor.options;
    ReadTristate(showDetailDim_, options.showDetailDim);
    ReadTristate(showMemberName_, options.showMemberName);
    ReadTristate(showMark_, options.showMark);
    ReadTristate(showSpacing_, options.showSpacing);
    ReadTristate(shortTag_, options.shortTag);
    // Turns a 6 back into 1 for the moment; the next step restores it if the second box is still
    // ticked. With the shape box cleared the value is 0 and the second box has no effect.
    ReadTristate(tagShape_, options.tagShape);
    if (options.tagShape == 1 && shapeAfterText_->isChecked())
        options.tagShape = 6;
    ReadTristate(ztType_, options.ztType);
}

// Reads the boxes into the options, settles options that depend on each other, and writes the
// outcome back to the boxes before the preview.
void CSetRebarTagDlg::OnOptionClicked()
{
    auto* box = qobject_cast<QCheckBox*>(sender());
    ReadOptionChecks();
    // These options change the text of the tag, so its layout is made anew.
    if (box == shapeAfterText_ || box == showSpacing_ || box == showMark_ || box == showMemberName_)
        editor.layoutState = TagLayoutState::Renew;
    if (box == shortTag_) {
        editor.layoutState = TagLayoutState::Renew;
        // The short tag leaves no room for the member name, so choosing it switches the name off.
        // The refresh below then clears that box.
        if (editor.options.shortTag == 1)
            editor.options.showMemberName = 0;
    }
    RefreshOptionControls();
    PushOptionsToGrid();
    // Without the CAD context there is no preview to wait for, and RequestPreview returns at once
    // in a modal dialog.
    if (!embedded_ || !box)
        return RequestPreview();
    // The box takes no second click before the preview of the first has been drawn.
    box->setEnabled(false);
    RunInCadContext(this, [this, clicked = QPointer<QCheckBox>(box)] {
        ApplyEdits(false);
        PumpMessages(kOptionSettleMs);
        if (clicked)
            clicked->setEnabled(true);
        // Comes after the box is enabled again, because the options may rule it out: the detail
        // dimension box, for one, has to stay disabled under the short tag.
        RefreshOptionControls();
    });
}

// Returns true when the value may be used. A threshold of 0 or less turns the question off; with a
// threshold of 500, 499 passes and 500 asks.
bool CSetRebarTagDlg::ConfirmLargeCount(int value)
{
    const int threshold = GetDrawingEnvironment().GetInt(DrawingOption::BarCountWarning);
    const int limit = threshold > 0 ? threshold : 0;
    if (limit == 0 || value < limit)
        return true;
    return AskYesNo(this, kWarningCaption, FormatMessageText(Message::AskLargeCount, limit));
}

// Writes one dimension row into the edit bar. A single letter is a leg, so "C" sets segment 3; a
// letter with a digit is a numbered value of its kind, so "R2" sets the second R value.
void CSetRebarTagDlg::ApplyDimension(const QString& caption, const QString& text)
{
    UcRebar& bar = editor.editBar;
    const int value = WholeOf(text);
    QString name = caption.startsWith(u'&') ? caption.mid(1) : caption;
    if (name.size() == 1) {
        const int position = name[0].toUpper().unicode() - 64;
        // For the shapes with swapped legs row A writes segment 2 and row B segment 1, matching
        // the order in which ShowRowValues displays them.
        bar.SetSegment(HasSwappedLegs(shape_, bar) ? (position == 1 ? 2 : 1) : position, value);
    } else if (name.size() == 2 && name[1].isDigit()) {
        const int n = name[1].digitValue();
        switch (name[0].toUpper().unicode()) {
        case u'A': bar.SetAngle(n, value); break;
        case u'R': bar.SetRValue(n, value); break;
        case u'H': bar.SetHValue(n, value); break;
        case u'D': bar.SetDValue(n, value); break;
        case u'N': bar.SetNValue(n, value); break;
        // The fraction is stored as an integer scaled by kSValueScale, and digits beyond that
        // scale are cut off.
        case u'S': bar.SetSValue(n, static_cast<int>(text.toDouble() * kSValueScale)); break;
        default: break;
        }
    }
    // The work bar must follow the new dimension before the shape is drawn again, and the locked
    // length row is refreshed from the bar.
    shape_.PrepareWorkBar(bar);
    SetRowText(TagRow::Length, QString::number(bar.GetLength()));
}

// Takes one edited cell into the edit bar, then carries the bar to the single tag or to the
// selected bars and redraws. Member name and spacing are written to the whole group at once, while
// the other bar values reach only the selected bars. An entry that is refused returns early,
// before anything has been carried over.
void CSetRebarTagDlg::OnBarCellEdited(int row)
{
    if (filling_)
        return;
    using enum TagRow;
    UcRebar& bar = editor.editBar;
    const QString text = GetRowText(row);
    const int key = barGrid_->KeyOfRow(row);
    bool spread = true;
    switch (static_cast<TagRow>(key)) {
    case MemberName: {
        const bool wasEmpty = bar.memberName.trimmed().isEmpty();
        // An empty name is stored as a single blank, which is why the test above trims before
        // asking whether there was a name.
        bar.SetMemberName(text.isEmpty() ? u" "_qs : text);
        if (editor.groupMode)
            for (UcRebar& each : GroupBars())
                each.SetMemberName(bar.memberName);
        else if (wasEmpty && !text.isEmpty())
            editor.layoutState = TagLayoutState::Renew;
        break;
    }
    case Mark:
        bar.SetMark(text.isEmpty() ? u"-"_qs : text);
        break;
    case Grade:
        bar.barSize.grade = text.isEmpty() ? -1 : ParseSteelGrade(text);
        // The new grade may belong to the other family, so the size list is changed and the
        // diameter may be replaced with it.
        FillSizeList(true);
        spread = editor.groupMode;
        break;
    case Size:
        // Wire sizes have a notation of their own, so the grade decides how the text is read.
        bar.barSize.diameter = text.isEmpty() ? -1 : bar.barSize.IsWire() ? ParseWireDiameter(text) : text.toInt();
        spread = editor.groupMode;
        break;
    case Length:
        if (shape_.IsCodeM0001() && WholeOf(text) != 0)
            bar.SetSegment(1, WholeOf(text));
        break;
    case Spacing: {
        const int spacing = WholeOf(text);
        // Only the step from no spacing to some spacing renews the layout; changing 150 to 200
        // keeps it.
        if (!editor.groupMode && bar.spacing == 0 && spacing > 0)
            editor.layoutState = TagLayoutState::Renew;
        bar.spacing = spacing;
        if (editor.groupMode)
            for (UcRebar& each : GroupBars())
                each.spacing = spacing;
        break;
    }
    case Count: {
        const int count = text.isEmpty() ? kBarCountDiffers : WholeOf(text);
        // Nothing has been stored yet when the question is asked, so "no" only has to show the old
        // value again.
        if (!ConfirmLargeCount(count)) {
            ShowRowValues();
            return;
        }
        // In a group with fixed places the number belongs to the tag, not to the bar being edited.
        if (IsFixedPlacesGroup())
            editor.multiTag.bars.SetGroupCount(count);
        else
            bar.count = count;
        editor.layoutState = TagLayoutState::Renew;
        break;
    }
    case Places: {
        const int current = bar.GetMultiplier();
        int places = text.toInt();
        if (text == kOtherPlaces) {
            CSetDlg box(InputMode::Text, u"개소"_qs, QString::number(std::max(1, current)), this);
            box.number = number_rules::kCount;
            // Cancelling the box gives the current number, which goes through the same checks
            // below.
            places = box.exec() == QDialog::Accepted ? WholeOf(box.value) : current;
        }
        // An empty cell reads as 0 and is refused here, so a bar cannot end up with no places.
        if (places <= 0 || !ConfirmLargeCount(places)) {
            ShowRowValues();
            return;
        }
        bar.SetMultiplier(places);
        // The number of places is common to such a group, so bars that are not selected get it as
        // well as the tag.
        if (IsFixedPlacesGroup()) {
            for (UcRebar& each : GroupBars())
                each.SetMultiplier(places);
            editor.multiTag.bars.SetGroupMultiplier(places);
        }
        editor.layoutState = TagLayoutState::Renew;
        break;
    }
    case PieceCount:
        if (IsFixedPlacesGroup())
            bar.count = WholeOf(text);
        break;
    case UBar: {
        const int state = text.left(1).toInt();
        bar.head.SetUBarState(static_cast<UBarState>(state));
        // Hiding the U-bar turns on the short tag and the other choices turn it off. In a group of
        // several bars one bar does not decide this for the whole tag.
        if (!editor.groupMode || GroupBars().GetCount() == 1)
            editor.options.shortTag = state == static_cast<int>(UBarState::Hidden) ? 1 : 0;
        break;
    }
    case Mirror:
        bar.SetMirrored(text.left(1).toInt() == 1);
        break;
    case CouplerType:
        // The type needs its full name because "using enum TagRow" brings in a row key that is
        // also called CouplerType and hides it.
        bar.head.SetCouplerType(static_cast<kestrane::CouplerType>(text.left(1).toInt()));
        break;
    default:
        // The remaining keys are dimension rows, which are told apart by caption rather than by
        // key.
        ApplyDimension(barGrid_->GetItemText(row, KtPropertyGridCtrl::kCaptionColumn), text);
        editor.layoutState = TagLayoutState::Renew;
        break;
    }
    if (!editor.groupMode)
        editor.singleTag.bar = bar;
    if (editor.groupMode && spread)
        SpreadToSelectedBars();
    RedrawShapePreview();
    // With several tags the edit waits for OK, since ApplyEdits previews at most one.
    if (editor.tagRecords.size() <= 1)
        RequestPreview();
}

void CSetRebarTagDlg::RequestPreview()
{
    if (!embedded_)
        return;
    RunInCadContext(this, [this] { ApplyEdits(false); });
}

// Brings the bars into the tag and draws. A preview draws only when there is at most one tag
// record. The final call applies the edits to the existing tags if there are any, and otherwise
// places the new one. It must run in the CAD context, and callers get there through
// RunInCadContext.
void CSetRebarTagDlg::ApplyEdits(bool final)
{
    if (editor.groupMode) {
        for (UcRebar& bar : GroupBars()) {
            // Grade 0 means that none has been chosen, and a default is filled in before the tag
            // is drawn.
            if (bar.barSize.grade == 0)
                bar.ApplyDefaultGrade(MemberKind::Any);
        }
    } else {
        editor.singleTag.bar = editor.editBar;
        if (sourceBar) {
            *sourceBar = editor.editBar;
            if (sourceBar->barSize.grade == 0)
                sourceBar->ApplyDefaultGrade(MemberKind::Any);
        }
    }
    if (final && !editor.tagRecords.empty()) {
        editor.ApplyToTags(TagApplyMode::Apply);
    } else if (editor.tagRecords.size() <= 1) {
        editor.PreviewTags(final);
    }
    if (!final)
        return;
    // A tag placed by two or three points has a leader of its own, which must follow the tag.
    if (!editor.previewMarker.IsNone() && !IsSamePoint(editor.tagPoints[0], editor.tagPoints[1])) {
        if (const auto drawn = GetEntsAfter(editor.link, editor.previewMarker))
            LinkTagXLinesByHandles(editor.link, *drawn);
    }
    // Forgetting the marker ends the preview. It is cleared after the leaders are linked, because
    // the search for the drawn entities starts from it.
    editor.previewMarker = UcEntId();
}

void CSetRebarTagDlg::SpreadToSelectedBars()
{
    for (const int index : GetSelectedBars())
        GroupBars()[index].ApplyEdit(editor.editBar);
}

// Carries a newly chosen shape_ into the edit bar, the grid and the selected bars; callers set
// shape_ first.
void CSetRebarTagDlg::OnShapeChanged()
{
    UcRebar& bar = editor.editBar;
    GetShapeCatalogue().ReloadShape(shape_);
    // Must come before SetEditBar, which throws shape_ away and rebuilds it from the code in the
    // bar.
    bar.SetShapeCode(shape_.GetCodeNumber());
    // A coupler kind does not carry over to the new shape. A U-bar stays one only if the new shape
    // is a U-bar shape too.
    if (bar.head.barKind == BarKind::WeldedCoupler || bar.head.barKind == BarKind::PlainAndWeldedCoupler ||
        (bar.head.barKind == BarKind::UBar && !IsUBarShape(bar.shapeCode))) {
        bar.head.barKind = BarKind::Ordinary;
        bar.head.uBarMode = UBarMode::Ordinary;
    }
    // Clears the last digit, which holds the mirroring, and keeps the rest: 21 becomes 20.
    bar.mirrorCode = bar.mirrorCode / 10 * 10;
    SetEditBar(bar);
    FillBarGrid();
    if (editor.groupMode) {
        // The selected bars get the shape code and an unmirrored state set directly after the
        // general edit.
        for (const int index : GetSelectedBars()) {
            UcRebar& each = GroupBars()[index];
            each.ApplyEdit(bar);
            each.shapeCode = bar.shapeCode;
            each.mirrorCode = 0;
            if (each.head.barKind == BarKind::WeldedCoupler || each.head.barKind == BarKind::PlainAndWeldedCoupler)
                each.head.barKind = BarKind::Ordinary;
        }
    } else {
        editor.singleTag.bar = bar;
    }
    editor.layoutState = TagLayoutState::Renew;
}

// The picker starts from the current shape, or from none when the bar has no shape code.
void CSetRebarTagDlg::OnChangeShape()
{
    CXShapeCodeDlg picker(editor.editBar.shapeCode > 0 ? &shape_ : nullptr, false, this);
    if (picker.exec() != QDialog::Accepted || !picker.chosen)
        return;
    shape_ = *picker.chosen;
    OnShapeChanged();
    if (shape_.GetFamily() == ShapeFamily::Bundle)
        ShowWarning(this, kWarningCaption, GetMessageText(Message::BundleShapeNotice));
    RequestPreview();
}

// Takes the shape from a line or polyline in the drawing. The dialog hides while the user picks
// and is shown again before the result is looked at, so each way out leaves it visible.
void CSetRebarTagDlg::OnPickPolyline()
{
    RunInCadContext(this, [this] {
        hide();
        const UserSelection picked = PickEnt(editor.link, u"\n>> Select polyline : "_qs,
                                             {EntKind::Line, EntKind::Polyline, EntKind::LwPolyline});
        show();
        if (!picked)
            return;
        const UcEnt& ent = picked.ents[0];
        const auto polyline = ReadPolyline(ent);
        // A polyline with arcs cannot be matched. An entity that ReadPolyline gives nothing for
        // goes straight to the match with its points.
        if (polyline && HasArcs(polyline->bulges)) {
            MessageBox(editor.link, GetMessageText(Message::ArcsUnsupported));
            return;
        }
        const XShapeCode* found = FindCatalogueShapeForPolyline(GetShapeCatalogue(), ent.points);
        if (!found) {
            MessageBox(editor.link, u"Failed."_qs);
            return;
        }
        shape_ = *found;
        OnShapeChanged();
        ApplyEdits(false);
    });
}

// Draws the current shape into the drawing as separate geometry; the tag and its bars are not
// changed.
void CSetRebarTagDlg::OnDrawSketch()
{
    RunInCadContext(this, [this] {
        QoEntMake maker;
        // Built before the dialog hides, because the size of the dragged box comes from the sketch
        // and a failure needs no pick.
        if (!BuildShapeSketch(shape_, maker)) {
            MessageBox(editor.link, u"Failed."_qs);
            return;
        }
        const Extents box = maker.GetExtents();
        hide();
        const PointReply placed = DragBox(editor.link, box.max.x - box.min.x, box.max.y - box.min.y, 1,
                                          GetPromptText(Message::PickBasePoint));
        show();
        if (!placed.point)
            return;
        // Moves the lower left corner of the sketch to the picked point. With that corner at (10,
        // 20) and a pick at (110, 220) the sketch moves by (100, 200).
        maker.Move(*placed.point - UcPoint(box.min.x, box.min.y));
        DrawEntList(editor.link, maker);
    });
}

void CSetRebarTagDlg::OnScaleButton()
{
    // Several tags, or a choice of tags by shape, are scaled by a common factor. That factor is
    // only stored here, while a single tag's scale is previewed at once.
    const bool several = editor.tagRecords.size() > 1 || editor.shapeFilter > 0;
    int value = several ? static_cast<int>(editor.tagFactor) : editor.tagScale;
    CSetRebarTagScaleDlg dialog(&value, this);
    dialog.position = scaleButton_->mapToGlobal(QPoint()) + kScaleDialogFromButton;
    if (dialog.exec() == QDialog::Accepted) {
        if (several) {
            editor.tagFactor = value;
            editor.scaleSource = TagScaleSource::Chosen;
        } else {
            editor.tagScale = value;
            editor.layoutState = TagLayoutState::NewScale;
            RequestPreview();
        }
    }
    RefreshOptionControls();
}

// Fills the list again from the group, numbering from 1. Callers select a row afterwards, since
// the old rows are gone.
void CSetRebarTagDlg::FillBarList()
{
    barList_->DeleteNonFixedRows();
    int number = 1;
    for (const UcRebar& bar : GroupBars())
        barList_->AppendRow({QString::number(number++), VisibleText(bar.mark)});
}

// Turns list rows into indexes of bars, in ascending order. Callers rely on the order: OnAddBar
// copies the first and OnDeleteBars works from the last.
std::vector<int> CSetRebarTagDlg::GetSelectedBars() const
{
    std::vector<int> bars;
    for (const int row : barList_->GetSelectedRows()) {
        // Row 0 is the heading, and rows beyond the bars are ignored; with three bars, rows 1 to 3
        // give 0 to 2.
        if (row >= 1 && row <= editor.multiTag.bars.bars.GetCount())
            bars.push_back(row - 1);
    }
    std::ranges::sort(bars);
    return bars;
}

// Merges the selected bars into one edit bar and shows it. With nothing selected the bar shown
// before stays.
void CSetRebarTagDlg::OnBarRowsSelected()
{
    const std::vector<int> selected = GetSelectedBars();
    if (selected.empty())
        return;
    UcRebar merged;
    bool first = true;
    for (const int index : selected) {
        // The first bar sets the starting values and the later ones are merged into them, so the
        // flag must be true exactly once.
        merged.MergeForEdit(GroupBars()[index], first);
        first = false;
    }
    // The number of places belongs to the tag here, so it replaces what the merge has found.
    if (!editor.multiTag.CountsFromBars())
        merged.SetMultiplier(editor.multiTag.GetPlaces());
    SetEditBar(merged);
    FillBarGrid();
}

// Adds a copy of the topmost selected bar at the end, not mirrored, and selects it. The count
// equals the row of the last bar because of the heading row.
void CSetRebarTagDlg::OnAddBar()
{
    const std::vector<int> selected = GetSelectedBars();
    if (selected.empty())
        return;
    UcRebar copy = GroupBars()[selected.front()];
    copy.mirrorCode = 0;
    GroupBars().Add(copy);
    FillBarList();
    barList_->SelectRow(GroupBars().GetCount());
    OnBarRowsSelected();
    RequestPreview();
}

void CSetRebarTagDlg::OnDeleteBars()
{
    const std::vector<int> selected = GetSelectedBars();
    // A group with a single bar keeps it. Selecting all the bars of a larger group can still empty
    // it, which the last branch below handles.
    if (GroupBars().GetCount() < 2 || selected.empty())
        return;
    if (!AskYesNo(this, kCaption, GetMessageText(Message::DeleteSelectedItems)))
        return;
    // Removes from the highest index down, so the indexes still to come stay valid: with 1 and 3
    // selected, bar 3 goes first.
    for (auto index = selected.rbegin(); index != selected.rend(); ++index)
        GroupBars().RemoveAt(*index);
    FillBarList();
    if (!GroupBars().IsEmpty()) {
        barList_->SelectRow(1);
        OnBarRowsSelected();
    } else {
        // With no bars left the edit bar loses its shape, so the sketch is cleared and the grid
        // has no dimension rows.
        editor.editBar.shapeCode = kShapeNone;
        RedrawShapePreview();
        FillBarGrid();
    }
    RequestPreview();
}

// Exchanges the one selected bar with its neighbour, where step is -1 for up and 1 for down.
// Several selected bars, or a move past either end, change nothing.
void CSetRebarTagDlg::MoveSelectedBar(int step)
{
    const std::vector<int> selected = GetSelectedBars();
    if (selected.size() != 1)
        return;
    const int from = selected.front();
    const int to = from + step;
    if (to < 0 || to >= GroupBars().GetCount())
        return;
    std::swap(GroupBars()[from], GroupBars()[to]);
    FillBarList();
    barList_->SelectRow(to + 1);
    OnBarRowsSelected();
}

// Returns false when the dialog must stay open. It also reads the option boxes and stores the
// scale of a new tag, so it does more than test the input.
bool CSetRebarTagDlg::Validate()
{
    const StdSettingsDB* settings = GetCurrentSettings();
    bool allowed = true;
    // Without settings there is no list of grades to compare with, and the bars pass. A group
    // passes only if each of its bars does, and the user may still accept one that is not listed.
    if (settings) {
        if (editor.groupMode) {
            for (const UcRebar& bar : GroupBars())
                allowed = allowed && settings->IsGradeAllowed(bar.barSize, MemberKind::Any, 0);
        } else {
            allowed = settings->IsGradeAllowed(editor.editBar.barSize, MemberKind::Any, 0);
        }
    }
    if (!allowed && !AskYesNo(this, kCaption, GetMessageText(Message::UnregisteredBarSize)))
        return false;
    if (editor.editBar.shapeCode > 0 && !shape_.IsCodeM0001()) {
        const LabelLists labels = shape_.GetLabelLists(editor.editBar, DerivedLabels::Skipped, AngleSign::None);
        for (const QString& value : labels.values) {
            // A value of 0, or text that is not a number, stops the dialog. An empty value is let
            // through only when editor.restoreLayout is set.
            if ((value.isEmpty() && !editor.restoreLayout) || (!value.isEmpty() && value.toDouble() == 0)) {
                ShowWarning(this, kCaption, u"Invalid data - 길이정보"_qs);
                return false;
            }
        }
    }
    ReadOptionChecks();
    // Only a new tag sets the drawing's scale for later ones; editing existing tags leaves it
    // alone.
    if (embedded_ && editor.tagRecords.empty()) {
        GetDrawingEnvironment().SetInt(DrawingOption::TagScale, editor.tagScale);
        GetDrawingEnvironment().Save();
    }
    return true;
}

void CSetRebarTagDlg::accept()
{
    if (!Validate())
        return;
    if (embedded_)
        RunInCadContext(this, [this] { FinishOK(); });
    else
        FinishOK();
}

// Accepts first, which hides the dialog and records its position, then applies the edits. An
// embedded dialog draws, and saves the options only for a new tag. A modal one only writes the bar
// back to its owner.
void CSetRebarTagDlg::FinishOK()
{
    QDialog::accept();
    if (embedded_) {
        ApplyEdits(true);
        if (editor.tagRecords.empty())
            SaveOptions();
    } else if (sourceBar) {
        *sourceBar = editor.editBar;
        if (sourceBar->barSize.grade == 0)
            sourceBar->ApplyDefaultGrade(MemberKind::Any);
    }
    // Closing comes last because the steps above still use the editor of this dialog.
    if (embedded_)
        CloseTagDialog();
}

// An embedded dialog first calls itself again inside the CAD context, because undoing the edits
// needs it. That second call goes on only with inCadCommand set.
void CSetRebarTagDlg::reject()
{
    if (embedded_ && !editor.link.inCadCommand) {
        RunInCadContext(this, [this] { reject(); });
        return;
    }
    QDialog::reject();
    // Existing tags are handed to the editor with Cancel; a new tag has no records and nothing to
    // apply.
    if (embedded_ && !editor.tagRecords.empty())
        editor.ApplyToTags(TagApplyMode::Cancel);
    if (embedded_)
        CloseTagDialog();
}

} // namespace kestrane
