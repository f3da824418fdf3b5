/*
 * Shows the project's three result tables under tabs, with controls to choose, add and remove
 * sheets. `RefreshAll` refills everything after the project has changed, while a sheet choice or
 * the sort mark refills only the bar list. The project is shared with the window through `data_`,
 * so the grids show a change only after a refill. Tabs, stacked grids and the `Tab` values must
 * keep the same order, because one index serves all three.
 */
#include "nesting/ui/result_view.h"

#include "nesting/language.h"
#include "nesting/ui/app_data.h"
#include "nesting/ui/file_import.h"
#include "nesting/ui/result_grid.h"
#include "platform/strings.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"

#include <QButtonGroup>
#include <QStackedWidget>
#include <QTabBar>

namespace kestrane {
namespace {

constexpr Wording kTabTitles[] = {
    {u"설계물량 집계", u"Design Length Data"},
    {u"장대물량 집계", u"Order Length Data"},
    {u"철근 조합상세", u"Cutting-Layout List"},
};
// Button id for the whole project; the single sheets have ids from 1.
constexpr int kAllSheets = 0;

} // namespace

CGridView::CGridView(WovAppData& data)
    : data_(data), barGrid_(Make<ResultGrid>("barGrid", true)),
      totalGrid_(Make<ResultGrid>("totalGrid", true)), patternGrid_(Make<ResultGrid>("patternGrid", false)),
      tabs_(Make<QTabBar>("tabs")), grids_(new QStackedWidget), sheetButtons_(new QButtonGroup(this)),
      addButton_(MakeButton("addSheet", Say("Add Sheet"))),
      removeButton_(MakeButton("removeSheet", Say("Remove"))),
      sortByMark_(MakeCheck("sortByMark", Say(u"부호순으로 정렬", u"Sort by Mark"))),
      codeLabel_(MakeLabel("codeLabel")), sheetControls_(MakeSheetControls())
{
    for (const Wording& title : kTabTitles)
        tabs_->addTab(title.Text());
    for (ResultGrid* grid : {barGrid_, totalGrid_, patternGrid_})
        grids_->addWidget(grid);
    tabs_->setUsesScrollButtons(false);
    QFont bold = codeLabel_->font();
    bold.setBold(true);
    codeLabel_->setFont(bold);
    setLayout(Column({Row({tabs_, sheetControls_, Stretch(), codeLabel_}), Grow(grids_)}));

    // Connected after the tabs are added, because adding the first one already changes the current
    // tab.
    connect(tabs_, &QTabBar::currentChanged, this, &CGridView::ShowTabControls);
    // `idClicked` reports clicks and not `setChecked`, so the reset in `RefreshAll` does not fill
    // the bar list twice.
    connect(sheetButtons_, &QButtonGroup::idClicked, this, &CGridView::RefillBarList);
    connect(sortByMark_, &QCheckBox::clicked, this, [this] {
        RefillBarList();
        barGrid_->setFocus();
    });
    connect(addButton_, &QPushButton::clicked, this, &CGridView::AddSheet);
    connect(removeButton_, &QPushButton::clicked, this, &CGridView::RemoveSheet);
    RefreshAll();
}

QWidget* CGridView::MakeSheetControls()
{
    LayoutItems items;
    // Buttons for the largest number of sheets are made at once; `ShowTabControls` later hides
    // those without a sheet.
    for (int sheet = kAllSheets; sheet <= kMostSheets; ++sheet) {
        const QString name = sheet == kAllSheets ? u"all"_s : u"sheet%1"_s.arg(sheet);
        const QString title = sheet == kAllSheets ? Say("All") : u"Sheet%1"_s.arg(sheet);
        QRadioButton* button = MakeRadio(qPrintable(name), title);
        sheetButtons_->addButton(button, sheet);
        items.emplace_back(button);
    }
    items.insert(items.end(), {addButton_, removeButton_, sortByMark_});
    return Panel(Row(items));
}

KtGridCtrl& CGridView::GetCurrentGrid() const
{
    // The cast holds because the constructor puts nothing but `ResultGrid` objects into the stack.
    return *static_cast<ResultGrid*>(grids_->currentWidget());
}

QString CGridView::GetCurrentTabText() const
{
    return tabs_->tabText(tabs_->currentIndex());
}

void CGridView::RefreshAll(Tab tab)
{
    // Must come before `RefillBarList`, which reads the checked button. The sheet chosen earlier
    // may no longer exist.
    sheetButtons_->button(kAllSheets)->setChecked(true);
    RefillBarList();
    totalGrid_->Refill(MakeOrderTable(data_.project, data_.barDb));
    patternGrid_->Refill(MakeLayoutTable(data_.project));
    codeLabel_->setText(Say("Rebar Code : %1").arg(data_.project.GetStandardText()));
    tabs_->setCurrentIndex(static_cast<int>(tab));
    // Called directly, since `setCurrentIndex` sends no signal when the tab is already current,
    // and the controls also depend on the number of sheets.
    ShowTabControls();
}

void CGridView::ShowTabControls()
{
    const auto sheets = std::ssize(data_.project.sheets);
    grids_->setCurrentIndex(tabs_->currentIndex());
    sheetControls_->setVisible(grids_->currentWidget() == barGrid_);
    // With two sheets, All, Sheet1 and Sheet2 are visible; without sheets not even All is.
    for (int sheet = kAllSheets; sheet <= kMostSheets; ++sheet)
        sheetButtons_->button(sheet)->setVisible(sheets > 0 && sheet <= sheets);
    // A single sheet is the same as all.
    sheetButtons_->button(1)->setEnabled(sheets > 1);
    addButton_->setEnabled(sheets < kMostSheets);
    removeButton_->setEnabled(sheets > 0 && sheets < kMostSheets);
    sortByMark_->setEnabled(sheets > 0);
}

void CGridView::RefillBarList()
{
    barGrid_->Refill(
        MakeBarListTable(data_.project, data_.barDb, sheetButtons_->checkedId(), sortByMark_->isChecked()));
}

void CGridView::AddSheet()
{
    if (ImportFiles(data_, this))
        RefreshAll();
}

void CGridView::RemoveSheet()
{
    // A single sheet cannot be chosen, as its button is disabled and All stays checked, so it is
    // taken as sheet 1. `DeleteSheet` gets an index from 0: sheet 3 is passed as 2.
    const int sheet = data_.project.sheets.size() == 1 ? 1 : sheetButtons_->checkedId();
    if (data_.DeleteSheet(sheet - 1))
        RefreshAll();
}

} // namespace kestrane
