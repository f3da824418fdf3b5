/*
 * Offers the bar types of one mode as picture buttons and hands back the one clicked. The panel
 * creates its buttons once; Fill then matches them to the mode's list, hides the rest and works
 * out the scroll position. Mode and type therefore have to be set before the dialog initialises,
 * since that is when Fill runs. A click stores the code, emits TypeChosen and closes the dialog as
 * accepted, after which PickWallBarType reads the code back and decides whether to return it or
 * open the picker again.
 */
#include "members/wall/ui/wall_vtype_dialog.h"

#include "members/wall/ui/wall_vtype_pictures.h"
#include "shop/wall/spot_shape.h"
#include "widgets/controls/button.h"
#include "widgets/windows/window_tools.h"

#include <QGridLayout>
#include <QScrollBar>

#include <algorithm>
#include <map>

namespace kestrane {

namespace {

const QColor kChosenColor(0, 0, 125);
constexpr int kButtonGap = 2;
constexpr int kVisibleRows = 2;

} // namespace

// A mode without an entry of its own, such as 3, gets the plain list 1 to 5. A list may hold at
// most kButtonCount codes, because Fill has no button for a further one; mode 0 already uses all
// 12.
const std::vector<int>& GetVBarTypesOfMode(int mode)
{
    static const std::map<int, std::vector<int>> kModes = {
        {0, {1, 2, 3, 4, 5, 10, 11, 6, 7, 8, 9, 14}},
        {1, {1, 2, 3, 4, 5, 16, 12, 20, 21}},
        {2, {1, 2, 3, 4, 5, 10, 11, 12}},
        {8, {15, 12, 20, kOtherVBarTypes}},
        {9, {15, 12, 20, 10, 19, kOtherVBarTypes}},
        {10, {1, 20, 21, 2, 3, kOtherVBarTypes}},
    };
    static const std::vector<int> kOthers = {1, 2, 3, 4, 5};
    const auto found = kModes.find(mode);
    return found == kModes.end() ? kOthers : found->second;
}

CRbWallVTypeSubDlg::CRbWallVTypeSubDlg(QWidget* parent) : QScrollArea(parent)
{
    setObjectName(QStringLiteral("vbarTypePanel"));
    auto* content = new QWidget;
    auto* grid = new QGridLayout(content);
    grid->setSpacing(kButtonGap);
    grid->setContentsMargins(kButtonGap, kButtonGap, kButtonGap, kButtonGap);
    for (int i = 0; i < kButtonCount; ++i) {
        auto* button = new KtButtonST;
        button->setObjectName(QStringLiteral("typeButton%1").arg(i));
        button->setFixedSize(kVBarTypePictureSize + QSize(6, 6));
        connect(button, &QPushButton::clicked, this, [this, i] { OnButton(i); });
        grid->addWidget(button, i / kColumns, i % kColumns);
        buttons_.push_back(button);
    }
    setWidget(content);
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A button is 110 + 6 = 116 high, so a row takes 118 with its gap; Fill computes the same
    // height for scrolling.
    const int rowHeight = buttons_.front()->height() + kButtonGap;
    setFixedSize(kColumns * (buttons_.front()->width() + kButtonGap) + kButtonGap +
                     verticalScrollBar()->sizeHint().width() + 2 * frameWidth(),
                 kVisibleRows * rowHeight + kButtonGap + 2 * frameWidth());
}

void CRbWallVTypeSubDlg::Fill()
{
    offered_ = GetVBarTypesOfMode(mode_);
    scrollTo_ = 0;
    for (std::size_t i = 0; i < buttons_.size(); ++i) {
        KtButtonST* button = buttons_[i];
        const bool used = i < offered_.size();
        button->setVisible(used);
        if (!used)
            continue;
        const int code = offered_[i];
        button->SetupButton(LoadVBarTypePicture(code, code == type_ ? kChosenColor : QColor()),
                            KtButtonST::FlatMode::Flat);
        button->setToolTip(code == kOtherVBarTypes ? QStringLiteral("...") : GetSpotShapeLetters(code));
    }
    // Hidden buttons take no room in the grid layout, so the content shrinks to the rows in use
    // before its height sets the scroll range.
    widget()->adjustSize();
    // Only the used rows scroll; the range is set now so that the chosen type can be scrolled to at once.
    verticalScrollBar()->setRange(0, std::max(0, widget()->height() - viewport()->height()));
    // A type that this mode does not offer, kNoVBarType among them, leaves the panel at the top
    // with no button focused.
    const auto at = std::find(offered_.begin(), offered_.end(), type_);
    if (at == offered_.end())
        return;
    // In mode 0, type 14 has index 11 and so row 3: the panel scrolls by 2 * 118 = 236 and shows
    // rows 2 and 3. Rows 0 and 1 need no scrolling.
    const int k = static_cast<int>(at - offered_.begin());
    const int rowHeight = buttons_.front()->height() + kButtonGap;
    // The chosen type's row becomes the second one in sight.
    scrollTo_ = k / kColumns > 1 ? rowHeight * (k / kColumns - 1) : 0;
    verticalScrollBar()->setValue(scrollTo_);
    buttons_[static_cast<std::size_t>(k)]->setFocus();
}

void CRbWallVTypeSubDlg::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    // The range is final only once the panel is laid out.
    verticalScrollBar()->setValue(scrollTo_);
}

void CRbWallVTypeSubDlg::OnButton(int index)
{
    if (index >= static_cast<int>(offered_.size()))
        return;
    // The code is stored before the signal goes out, because the dialog closes on it and its
    // caller then asks GetType.
    type_ = offered_[static_cast<std::size_t>(index)];
    emit TypeChosen(type_);
}

CRbWallVTypeDlg::CRbWallVTypeDlg(QWidget* parent)
    : FormDialog(QStringLiteral("수직근 타입"), parent), panel_(new CRbWallVTypeSubDlg)
{
    setObjectName(QStringLiteral("vbarTypeDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(panel_);
    connect(panel_, &CRbWallVTypeSubDlg::TypeChosen, this, [this] { QDialog::accept(); });
}

void CRbWallVTypeDlg::OnInitDialog()
{
    panel_->Fill();
    // The size has to be settled first: the position names the bottom-left corner, so the top edge
    // depends on the final height.
    adjustSize();
    if (position_)
        MoveWindowFrameAbove(*this, *position_);
}

std::optional<int> PickWallBarType(QWidget* parent, int page, int type, std::optional<QPoint> position)
{
    CRbWallVTypeDlg picker(parent);
    if (position)
        picker.SetPosition(*position);
    picker.SetMode(page);
    picker.SetType(type);
    // "..." asks for the other types: the picker opens again on the first page with none chosen.
    while (picker.exec() == QDialog::Accepted) {
        if (picker.GetType() != kOtherVBarTypes)
            return picker.GetType();
        // Mode 0 has no "..." entry, so the second round ends with a real type or a cancel.
        picker.SetMode(0);
        picker.SetType(kNoVBarType);
    }
    return std::nullopt;
}

} // namespace kestrane
