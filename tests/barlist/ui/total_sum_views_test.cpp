/*
 * Drives a CTotalSumTab against the server data of its fixture and reads the grids back as text.
 * Each test shows the tab, picks a page with SyncWithSiteTree, changes the settings through the
 * real controls, and reads the grid again to see what the change left. Dialogs run modally, so
 * their answers are written as a ModalScript before the click or choice that opens them. Settings
 * last from step to step within a test, so the order of the steps matters.
 */
#include "barlist/ui/total_sum_views.h"

#include "barlist/summation_site.h"
#include "barlist/ui/grid_texts.h"
#include "rebar/bar_context.h"
#include "support/widgets/driver.h"
#include "widgets/controls/label.h"
#include "widgets/grid/framed_list_grid.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QSpinBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace kestrane;

namespace {

class TotalSumViews : public test::SummationOnServer {
protected:
    SumViewServices Services()
    {
        // The lambda reads site_row_ when it is called and data_ is handed over as a plain
        // pointer, so the fixture has to outlive each tab built from these services.
        return {.data = data_.get(),
                .site = [this] { return site_row_; },
                .floorName = [](int floor) { return u"%1F"_s.arg(floor); },
                .catalogue = &GetShapeCatalogue(),
                .mainWindow = {}};
    }

    /// The texts of the grid's rows below the headings, up to the filler row.
    static std::vector<QStringList> Rows(const CSubGridWnd2& grid)
    {
        std::vector<QStringList> rows;
        // Row 0 is the headings and the last row is the filler. A grid of 7 rows gives rows 1 to
        // 5, and a grid with only those two gives an empty vector.
        for (int row = 1; row + 1 < grid.GetRowCount(); ++row)
            rows.push_back(test::GridRowTexts(grid, row));
        return rows;
    }

    // The result has one text for each body row, sum rows included, so the size of the list is
    // also a row count.
    static QStringList Column(const CSubGridWnd2& grid, int col)
    {
        QStringList texts;
        for (const QStringList& row : Rows(grid))
            texts << row[col];
        return texts;
    }
};

TEST_F(TotalSumViews, TheTabShowsBothViewsOfTheSiteAndItsSettingsChooseStatesAndPeriod)
{
    CTotalSumTab tab(Services());
    tab.resize(1100, 420);
    test::Show(tab);
    tab.SyncWithSiteTree(CTotalSumTab::kDateNode);
    EXPECT_EQ(tab.GetCurrentCaption(), u"일자별"_s);
    CSubGridWnd2& dates = tab.GetCurrentGrid();
    EXPECT_EQ(test::GridRowTexts(dates, 0).mid(0, 9),
              QStringList({u"건물구분"_s, u"층구분"_s, u"가공요청일"_s, u"입고일자"_s, u"도면구분"_s,
                           u"HD13"_s, u"HD22"_s, u"TOTAL"_s, u"입고중량"_s}));
    // Three drawings come first. The two empty texts belong to the section's sum and to the grand
    // total, which name no drawing.
    EXPECT_EQ(Column(dates, 4), QStringList({u"D4"_s, u"D2"_s, u"D1"_s, ""_L1, ""_L1}));
    // Index 3 is the section's sum: 0.750 + 3.234 = 3.984.
    EXPECT_EQ(Rows(dates)[3].mid(5, 3), QStringList({u"0.750"_s, u"3.234"_s, u"3.984"_s}));
    EXPECT_EQ(Rows(dates)[3][9], u" 단위 = (TON)"_s);
    EXPECT_EQ(Rows(dates)[4][0], u"TOTAL SUMMATION"_s);
    // Merge ranges count grid rows with the headings as row 0, so 1 to 3 are the three drawing
    // rows and the sum row stays outside.
    EXPECT_EQ(dates.GetCellMergeRange(1, 0).row2, 3) << "the path over the section's rows";
    EXPECT_EQ(tab.DateView().PeriodText().text(), u" 작업완료 이상 : 전체기간"_s);
    EXPECT_EQ(tab.DateView().StageList().currentText(), u"전체단계"_s);
    test::CheckLooks(tab, u"sum_by_date"_s);

    tab.SyncWithSiteTree(201);
    EXPECT_EQ(tab.GetCurrentCaption(), u"부재별"_s);
    CSubGridWnd2& members = tab.GetCurrentGrid();
    EXPECT_EQ(Column(members, 2), QStringList({u"기둥"_s, u"기둥"_s, u"보"_s, ""_L1, ""_L1}));
    // 0.250 + 2.500 + 1.234 = 3.984, shown twice because the one section's sum is also the grand
    // total.
    EXPECT_EQ(Column(members, 5), QStringList({u"0.250"_s, u"2.500"_s, u"1.234"_s, u"3.984"_s, u"3.984"_s}));
    test::CheckLooks(tab, u"sum_by_member"_s);

    // "..." with "입고완료" over the period of December's second half.
    tab.SelectPage(CTotalSumTab::DatePage);
    tab.OnPageChanged();
    {
        // The steps run in the order the dialogs open. The second one answers the dialog that
        // "periodButton" opens, while the first is still inside that click, so the period text can
        // be checked on the line after it.
        const test::ModalScript script({
            [&](QWidget& dialog) {
                test::Choose(dialog, "stateFilter", u"입고완료"_s);
                test::Choose(dialog, "dateKind", u"입고일자"_s);
                test::Click(dialog, "periodOn");
                test::CheckLooks(dialog, u"sum_settings"_s);
                test::Click(dialog, "periodButton");
                EXPECT_EQ(test::TextOf(dialog, "periodText"), u"2013.12.15~2013.12.31"_s);
                test::Click(dialog, "ok");
            },
            [&](QWidget& dates) {
                test::Find<QDateTimeEdit>(dates, "startDate")->setDate(QDate(2013, 12, 15));
                test::Find<QDateTimeEdit>(dates, "endDate")->setDate(QDate(2013, 12, 31));
                test::Click(dates, "ok");
            },
        });
        test::Click(tab.DateView(), "settings");
    }
    EXPECT_EQ(tab.DateView().PeriodText().text(), u" 입고완료 : 2013.12.15~2013.12.31"_s);
    // Only D2 is left in the period, followed by the two sum rows.
    EXPECT_EQ(Column(tab.GetCurrentGrid(), 4), QStringList({u"D2"_s, ""_L1, ""_L1}));
    EXPECT_EQ(tab.DateView().Settings().period.dateKind, 2);

    // A class filter of the site tree's buildings shows its count, and a reset forgets it.
    tab.DateView().SetClassFilter({ClassFilter{{u"11"_s, u"0"_s, u"0"_s, u"0"_s}}, ClassFilter{}});
    // The count is of the filters in the list, so the default-made second one counts too.
    EXPECT_EQ(tab.DateView().StageList().currentText(), u"Filter=2 Ea"_s);
    // The filter's text takes the place of the usual stages, which return with the reset below.
    EXPECT_EQ(tab.DateView().StageList().count(), 1);
    tab.DateView().RefreshSummation(true);
    EXPECT_EQ(tab.DateView().StageList().currentText(), u"전체단계"_s);
    EXPECT_EQ(tab.DateView().Settings().period.stateFilter, 6) << "the period and states stay";
}

TEST_F(TotalSumViews, TheStageListAndTheCouplerModeRefreshTheView)
{
    CTotalSumTab tab(Services());
    tab.resize(1100, 420);
    test::Show(tab);
    tab.SyncWithSiteTree(std::nullopt);
    CSubViewSumByDate& view = tab.DateView();
    {
        // Choosing the floor range entry opens its dialog at once, so the script has to stand
        // before the choice.
        const test::ModalScript script({[&](QWidget& dialog) {
            test::Find<QSpinBox>(dialog, "fromFloor")->setValue(2);
            test::Find<QSpinBox>(dialog, "toFloor")->setValue(2);
            test::Click(dialog, "ok");
        }});
        test::Choose(view, "stageList", u"층범위 .."_s);
    }
    // The entry's own text now carries the chosen floors, 2 to 2.
    EXPECT_EQ(view.StageList().currentText(), u"층범위 (2~2)"_s);
    EXPECT_EQ(view.Settings().stage.mode, 3);
    // The same five rows as without a filter: three drawings and two sums.
    EXPECT_EQ(Column(view.Grid(), 4).size(), 5) << "without floor rows every floor passes";

    test::Click(view, "couplers");
    EXPECT_TRUE(view.Settings().countCouplers);
    // With nothing to add up the sum rows are gone too, not shown as zeros.
    EXPECT_TRUE(Rows(view.Grid()).empty()) << "no drawing has coupler bars";
    tab.OnPageChanged();
    EXPECT_FALSE(view.CouplerCheck().isChecked()) << "a reset ends the coupler mode";
    // Settings() gives access to the view's own settings, so a worker can be set here without a
    // control, and the tab's reset has to reach that same object.
    view.Settings().workerId = 5;
    tab.ResetWorkerFilters();
    EXPECT_EQ(view.Settings().workerId, 0);
}

} // namespace
