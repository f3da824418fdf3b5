/*
 * Lets the user choose a bar shape from the catalogue through a list of codes and pages of
 * pictures that stay in step. FillList puts the shapes to be offered, all or just the usual ones,
 * into shown_, and an index into shown_ is the common currency: Select marks it in the list and
 * opens its page, and ShowPage and DrawPage paint the cells. List clicks, cell clicks and the
 * family buttons all end in Select. The usual codes are loaded before the first fill and saved to
 * the user's own file when they change.
 */
#include "dialogs/pickers/shape_code_picker.h"

#include "base/messages.h"
#include "base/text_file.h"
#include "dialogs/pickers/shape_pictures.h"
#include "dialogs/pickers/shape_type_picker.h"
#include "drafting/shape_preview.h"
#include "platform/program_language.h"
#include "platform/strings.h"
#include "rebar/bar_context.h"
#include "rebar/shape_catalogue.h"
#include "widgets/application_services.h"
#include "widgets/canvas/preview.h"
#include "widgets/forms/controls.h"
#include "widgets/grid/grid.h"
#include "widgets/pictures/stock_pictures.h"
#include "widgets/windows/message_boxes.h"
#include "widgets/windows/popup_menu.h"
#include "widgets/windows/window_tools.h"

#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>

namespace kestrane {

struct ShapeFamilyButton {
    const char* name;
    /// In the system's language through `LabelText`.
    const char* caption;
    /// The letter and the group of each picture that it offers.
    QStringView targets;
};

namespace {

// Each target is exactly two characters, the shape's letter and its group digit, separated by one
// space. JumpToFamily relies on the order, since the picture's position leads back to the target.
constexpr ShapeFamilyButton kFamilies[] = {
    {"general", "일반형상", u"G1 G2 G3 G4 G5 G6 G7 G8 G9 G0"},
    {"hoop", "후프철근", u"H1 H2 H3 H4 H5 H6 H7 H0"},
    {"coupler", "커플러", u"C1 C2 C3 C4 C5 C6 C7 C8 C9 C0"},
    {"spatial", "3D형상", u"D1 D2"},
    {"arc", "ARC", u"A1 A2 A3 A0"},
    {"round", "Round", u"R1 R2 R3 R4 R5 R6 R7"},
    {"others", "Others", u"B0 S0 M0"},
};

constexpr int kCellColumns = 4;
constexpr QSize kCellSize(190, 110);
constexpr int kLabelPixels = 16;
constexpr QSize kTypePictureSize(84, 42);
constexpr int kCodeListWidth = 135;
/// The list shows this many rows below the shape that it opens with.
constexpr int kRowsBelowStart = 14;

const QString kQuestionCaption = u"Kestrane"_s;

/// Without a shape, that of a straight bar.
int GetStartCode(const XShapeCode* shape)
{
    if (shape && shape->GetCodeNumber() > 0)
        return shape->GetCodeNumber();
    const XShapeCode* straight = GetShapeCatalogue().FindPicturedShape(kShapeStraight);
    return straight ? straight->GetCodeNumber() : kShapeNone;
}

// For "G1" the letter must be G and the group 1. The target must have at least two characters.
bool IsInGroup(const XShapeCode& shape, QStringView target)
{
    return shape.letter == target[0] && shape.group == target[1].digitValue();
}

// Row 0 of the grid is the header, so index 0 is row 1. The list's selection handler subtracts the
// same 1.
int GetRowOf(int index)
{
    return index + 1;
}

} // namespace

// "USUAL:1" gives true and "USUAL:0" false. A file that is missing or lacks the entry gives an
// empty capture, which converts to 0 and so also means false.
bool ReadUsualMode(const QString& stateFile)
{
    static const QRegularExpression kToken(u"(?:^|[;\\n])\\s*USUAL:\\s*(\\d+)"_s);
    return !stateFile.isEmpty() &&
           kToken.match(ReadTextFile(stateFile).value_or(QString())).captured(1).toInt() != 0;
}

CXShapeCodeDlg::CXShapeCodeDlg(const XShapeCode* current, bool centre, QWidget* parent)
    : FormDialog(u"형상코드"_s, parent), chosen(current), codes_(Make<KtGridCtrl>("codes")),
      pages_(Make<QScrollBar>("pages", Qt::Horizontal)), usually_(MakeRadio("usually", LabelText("Usually"))),
      allItems_(MakeRadio("allItems", LabelText("All items"))), centre_(centre),
      stateFile_(Services().CfgFilePath(u"XShapeCodeDlg"_s))
{
    codes_->CreateGrid({{u"No"_s, 35}, {LabelText("CODE"), 75}});
    codes_->SetListMode(true, true);
    codes_->setFixedWidth(kCodeListWidth);
    connect(codes_, &GridView::SelectionChanged, this, [this] {
        // Only a single selected row names a shape; an emptied selection leaves the current one as
        // it is.
        if (const std::vector<int> rows = codes_->GetSelectedRows(); rows.size() == 1)
            Select(rows.front() - 1);
    });
    SetContent(Row({codes_, Grow(Column({Grow(MakeCells()), MakePaging()}))}), MakeListAndFamilyButtons());
    LoadUsualList(true);
}

QLayout* CXShapeCodeDlg::MakeCells()
{
    auto* grid = new QGridLayout;
    grid->setSpacing(1);
    for (int i = 0; i < kCellsPerPage; ++i) {
        cells_[i] = Make<KtDrawRect>(qPrintable(u"cell%1"_s.arg(i)));
        cells_[i]->setMinimumSize(kCellSize);
        cells_[i]->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        // The cells report no choice of their own here; their mouse presses are caught in
        // eventFilter.
        cells_[i]->installEventFilter(this);
        // Fills row by row: cell 5 lands in row 1, column 1.
        grid->addWidget(cells_[i], i / kCellColumns, i % kCellColumns);
    }
    return grid;
}

QLayout* CXShapeCodeDlg::MakePaging()
{
    // The target page is passed as a function because page_ and the page count have to be read at
    // the click, not when the button is made. ShowPage clamps the result, so going back from the
    // first page is harmless.
    const auto button = [this](const char* name, const QString& text, std::function<int()> page) {
        QPushButton* made = MakeButton(name, text);
        connect(made, &QPushButton::clicked, this, [this, page] { ShowPage(page()); });
        return made;
    };
    QPushButton* previous = button("previousPage", {}, [this] { return page_ - 1; });
    QPushButton* next = button("nextPage", {}, [this] { return page_ + 1; });
    previous->setIcon(GetStockPicture(StockPicture::Back));
    next->setIcon(GetStockPicture(StockPicture::Forward));
    pages_->setPageStep(1);
    // The scroll bar counts pages from 1, page_ from 0.
    connect(pages_, &QScrollBar::valueChanged, this, [this](int position) { ShowPage(position - 1); });
    return Row({previous, next, Grow(pages_), button("firstPage", LabelText("First Page"), [] { return 0; }),
                button("endPage", LabelText("End Page"), [this] { return GetPageCount() - 1; })});
}

LayoutItems CXShapeCodeDlg::MakeListAndFamilyButtons()
{
    for (QRadioButton* radio : {usually_, allItems_})
        connect(radio, &QRadioButton::clicked, this, &CXShapeCodeDlg::SwitchList);
    usually_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(usually_, &QWidget::customContextMenuRequested, this, &CXShapeCodeDlg::OfferResetMenu);

    LayoutItems items{usually_, allItems_};
    for (const ShapeFamilyButton& family : kFamilies) {
        QPushButton* button = MakeButton(family.name, LabelText(family.caption));
        // The reference to `family` stays valid because kFamilies is static and outlives the
        // dialog.
        connect(button, &QPushButton::clicked, this,
                [this, &family, button] { JumpToFamily(family, *button); });
        items.emplace_back(button);
    }
    return items;
}

// The usual list is opened only if it contains the start shape; otherwise that shape could not be
// shown as selected. setChecked does not emit `clicked`, so the list is filled explicitly.
void CXShapeCodeDlg::OnInitDialog()
{
    const int startCode = GetStartCode(chosen);
    (ReadUsualMode(stateFile_) && IsUsual(startCode) ? usually_ : allItems_)->setChecked(true);
    adjustSize();
    layout()->activate();
    FillList(startCode);
    if (centre_)
        CentreWindow(GetOwnerRect(*this), *this);
}

bool CXShapeCodeDlg::Validate()
{
    // A selection that has been paged out of view does not count, so the user cannot accept a
    // shape that is not on the screen.
    const XShapeCode* shape = GetSelectedCellShape();
    if (!shape)
        return false;
    chosen = shape;
    // Losing this costs the user one click next time, which is not worth a message.
    if (!stateFile_.isEmpty())
        std::ignore = WriteTextFile(stateFile_, u"USUAL:%1\n"_s.arg(usually_->isChecked() ? 1 : 0));
    return true;
}

// Turns a press on a filled cell into a selection. Cell 3 while page_ is 2 means index 2 *
// kCellsPerPage + 3. Other events and the empty cells behind the last shape go to the base class.
bool CXShapeCodeDlg::eventFilter(QObject* watched, QEvent* event)
{
    const auto cell = std::ranges::find(cells_, watched);
    const int index = page_ * kCellsPerPage + static_cast<int>(cell - cells_.begin());
    const bool doubleClick = event->type() == QEvent::MouseButtonDblClick;
    if (cell == cells_.end() || index >= GetShownCount() ||
        !(doubleClick || event->type() == QEvent::MouseButtonPress))
        return FormDialog::eventFilter(watched, event);

    // Selecting comes first because both the menu and the acceptance work on the selected shape.
    // The right button is tested before the double click, so a right double click opens the menu
    // and does not accept.
    Select(index);
    if (static_cast<QMouseEvent*>(event)->button() == Qt::RightButton)
        OfferUsualMenu();
    else if (doubleClick)
        accept();
    return true;
}

// The shipped list is used only when the user's own cannot be read and the caller allows it; with
// neither, the list is empty.
void CXShapeCodeDlg::LoadUsualList(bool orShipped)
{
    const XShapeCodeDB& catalogue = GetShapeCatalogue();
    std::optional<std::vector<int>> codes = ReadUsualList(catalogue.GetUserUsualListPath());
    if (!codes && orShipped)
        codes = ReadUsualList(catalogue.GetShippedUsualListPath());
    usualCodes_ = codes.value_or(std::vector<int>());
}

bool CXShapeCodeDlg::IsUsual(int code) const
{
    return std::ranges::find(usualCodes_, code) != usualCodes_.end();
}

void CXShapeCodeDlg::FillList(int startCode)
{
    std::optional<int> start;
    shown_.clear();
    codes_->DeleteNonFixedRows();
    for (const XShapeCode& shape : GetShapeCatalogue().GetShapes()) {
        if (usually_->isChecked() && !IsUsual(shape.GetCodeNumber()))
            continue;
        if (shape.GetCodeNumber() == startCode)
            start = GetShownCount();
        shown_.push_back(&shape);
        codes_->AppendRow({QString::number(GetShownCount()), shape.GetCodeText()});
    }
    // Changing the range can move the bar's value, which would draw a page before the selection
    // has been set.
    const QSignalBlocker quiet(pages_);
    pages_->setRange(1, std::max(GetPageCount(), 1));
    // Scrolls past the start shape first; Select then only has to keep it in view. Start 20 of 100
    // shapes asks for row 35; with 25 shapes the limit is the last one, row 25.
    if (start)
        codes_->EnsureVisible(GetRowOf(std::min(*start + kRowsBelowStart, GetShownCount() - 1)), 0);
    Select(start);
}

// Keeps the visible selection across the change of list. The shape is read before FillList clears
// shown_. If the start shape is not in the new list, the first entry is taken.
void CXShapeCodeDlg::SwitchList()
{
    FillList(GetStartCode(GetSelectedCellShape()));
    if (!selected_ && !shown_.empty())
        Select(0);
}

// Without an index all rows are deselected and the current page is kept. ShowPage clamps it, which
// matters when the list has become shorter.
void CXShapeCodeDlg::Select(std::optional<int> index)
{
    selected_ = index;
    codes_->SelectRow(index ? GetRowOf(*index) : kAllRows, index.has_value());
    if (index) {
        codes_->SetFocusCell(GetRowOf(*index), 0);
        codes_->EnsureVisible(GetRowOf(*index), 0);
    }
    ShowPage(index ? *index / kCellsPerPage : page_);
}

// The pictures come from the whole catalogue, but the jump searches only the list shown. With the
// usual list a chosen group may therefore be absent, and the selection then stays as it was.
void CXShapeCodeDlg::JumpToFamily(const ShapeFamilyButton& family, const QWidget& button)
{
    const QList<QStringView> targets = family.targets.split(u' ');
    const std::span<const XShapeCode> shapes = GetShapeCatalogue().GetShapes();
    CXShapeSelectDlg picker(this);
    for (int i = 0; i < targets.size(); ++i) {
        // A group is pictured by its first shape; one that the catalogue lacks is not offered.
        const auto first = std::ranges::find_if(
            shapes, [&](const XShapeCode& shape) { return IsInGroup(shape, targets[i]); });
        if (first != shapes.end())
            picker.SetPicture(i, RenderShapePicture(first->GetCodeNumber(), kTypePictureSize, 0));
    }
    picker.placement = button.mapToGlobal(QPoint(-1, 0));
    if (picker.exec() != Accepted)
        return;
    // The picker counts from 1. Groups without a shape still keep their position, so the number
    // leads back to the right target.
    const auto found = std::ranges::find_if(
        shown_, [&](const XShapeCode* shape) { return IsInGroup(*shape, targets[*picker.chosen - 1]); });
    if (found != shown_.end())
        Select(static_cast<int>(found - shown_.begin()));
}

// Null without a selection, and also when the user has paged away from it.
const XShapeCode* CXShapeCodeDlg::GetSelectedCellShape() const
{
    return selected_ && *selected_ / kCellsPerPage == page_ ? shown_[*selected_] : nullptr;
}

void CXShapeCodeDlg::ShowPage(int page)
{
    // With an empty list the page count less one is below 0, so the upper limit is raised to 0 and
    // page 0 is shown blank.
    page_ = std::clamp(page, 0, std::max(GetPageCount() - 1, 0));
    // Otherwise setValue would call this method again through valueChanged and draw the page
    // twice.
    const QSignalBlocker quiet(pages_);
    pages_->setValue(page_ + 1);
    DrawPage();
}

void CXShapeCodeDlg::DrawPage()
{
    for (int i = 0; i < kCellsPerPage; ++i) {
        const int index = page_ * kCellsPerPage + i;
        KtDrawRect& cell = *cells_[i];
        cell.canvas.RemoveAll();
        // An empty selected_ equals no index, so without a selection no cell is grey.
        cell.canvas.backgroundColour = selected_ == index ? kCanvasGrey : kCanvasBlack;
        if (index < GetShownCount()) {
            // A copy, because SwapFirstLabels changes the shape and the catalogue's own must stay
            // as it is.
            XShapeCode shape = *shown_[index];
            shape.SwapFirstLabels();
            DrawPreview(shape, cell.canvas, QRect({}, kCellSize), nullptr, ShapePreviewMode::Names,
                        kLabelPixels);
        }
        cell.update();
    }
}

// To be called right after Select, as eventFilter does: the selected shape is then on the shown
// page and the pointer is not null.
void CXShapeCodeDlg::OfferUsualMenu()
{
    enum Item { Title = 1, Add, Remove };
    const int code = GetSelectedCellShape()->GetCodeNumber();
    // Add is negated for a shape already in the list, which keeps out duplicates, and Remove is
    // negated outside the usual list.
    const int choice = ShowPopupMenu(
        this, {LabelText("=== Usually List ==="), LabelText("Add to List"), LabelText("Remove at List")},
        {-Title, IsUsual(code) ? -Add : Add, usually_->isChecked() ? Remove : -Remove});
    if (choice == Add) {
        usualCodes_.push_back(code);
    } else if (choice == Remove) {
        std::erase(usualCodes_, code);
        // The removed shape must vanish from the view at once. No start shape is asked for, so the
        // page stays where it is as far as the shorter list allows.
        FillList(kShapeNone);
    } else {
        return;
    }
    // The whole list is written to the user's file, including codes that were loaded from the
    // shipped one, which itself stays unchanged.
    const QString path = GetShapeCatalogue().GetUserUsualListPath();
    if (!WriteUsualList(path, usualCodes_))
        ShowWarning(this, kQuestionCaption, u"파일을 저장할 수 없습니다.\n"_s + path);
}

void CXShapeCodeDlg::OfferResetMenu()
{
    constexpr int kDeleteAll = kFirstMenuId + 1;
    if (!usually_->isChecked())
        return;
    const int choice =
        ShowPopupMenu(this, {LabelText("=== Usually List ==="), u"전체삭제"_s, u"리스트 초기화"_s});
    if (choice == kNoMenuChoice ||
        !AskYesNo(this, kQuestionCaption,
                  choice == kDeleteAll ? u"리스트를 전체 삭제합니다."_s
                                       : GetMessageText(Message::ResetAllToDefaults)))
        return;
    // With the user's file gone, LoadUsualList(true) falls back to the shipped list for a reset,
    // while false leaves the list empty for a full deletion.
    QFile::remove(GetShapeCatalogue().GetUserUsualListPath());
    LoadUsualList(choice != kDeleteAll);
    SwitchList();
}

} // namespace kestrane
