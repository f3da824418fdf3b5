/*
 * Draws the review box from the top down on a single layer, with its size taken from the two text
 * lists. The title row lies above tableTop and the grid below it; one loop writes the rows and
 * their rules, and the column rules follow. Four headings and four steps make the box 5700 wide
 * and 3200 high.
 */
#include "review_box_template.h"

#include "records/ent_forms.h"
#include "records/ent_list.h"

#include <QStringList>

namespace kestrane {
namespace {

constexpr double kColumnWidth = 1500;
constexpr double kFirstColumnWidth = 1200;
constexpr double kRowHeight = 500;
constexpr double kTitleHeight = 700;
constexpr double kText = 200;
constexpr double kTitleText = 300;
constexpr int kFrameColor = 7;
constexpr int kRuleColor = 8;
constexpr int kTextColor = 7;
constexpr double kFrameWidth = 20;

const QStringList kHeadings{QStringLiteral("구분"), QStringLiteral("성명"), QStringLiteral("일자"),
                            QStringLiteral("서명")};
const QStringList kSteps{QStringLiteral("작성"), QStringLiteral("검토"), QStringLiteral("확인"),
                         QStringLiteral("승인")};

} // namespace

void DrawReviewBoxTemplate(UcEntList& list)
{
    const double width = kFirstColumnWidth + kColumnWidth * (kHeadings.size() - 1);
    // One row more than there are steps, for the headings: 5 rows of 500 put the table's top at
    // 2500.
    const double tableTop = kRowHeight * (kSteps.size() + 1);
    const double top = tableTop + kTitleHeight;
    list.current.layer = QStringLiteral("LK_TITLE");
    list.AddRectangle({0, 0, 0}, {width, top, 0}, kFrameColor, kFrameWidth);
    list.AddText(QStringLiteral("도면 검토"), {width / 2, tableTop + kTitleHeight / 2, 0}, kTitleText,
                 kMiddleCenter, 0, QStringLiteral("standard"), kTextColor);
    list.AddLine({0, tableTop, 0}, {width, tableTop, 0}, kFrameColor);
    // Column 0 has its own width and the others start from it: column 2 begins at 1200 + 1500 =
    // 2700 and has its middle at 3450.
    const auto columnLeft = [](int column) {
        return column == 0 ? 0.0 : kFirstColumnWidth + kColumnWidth * (column - 1);
    };
    const auto columnMiddle = [&](int column) {
        return column == 0 ? kFirstColumnWidth / 2 : columnLeft(column) + kColumnWidth / 2;
    };
    // Row 0 holds the headings, so row n belongs to step n - 1 and the loop has to include the
    // number of steps itself.
    for (int row = 0; row <= kSteps.size(); ++row) {
        const double rowTop = tableTop - kRowHeight * row;
        const double middle = rowTop - kRowHeight / 2;
        // The line above row 0 is already there in the frame's colour.
        if (row > 0)
            list.AddLine({0, rowTop, 0}, {width, rowTop, 0}, kRuleColor);
        const QString first = row == 0 ? kHeadings[0] : kSteps[row - 1];
        list.AddText(first, {columnMiddle(0), middle, 0}, kText, kMiddleCenter, 0, QStringLiteral("standard"),
                     kTextColor);
        if (row == 0)
            for (int column = 1; column < kHeadings.size(); ++column)
                list.AddText(kHeadings[column], {columnMiddle(column), middle, 0}, kText, kMiddleCenter, 0,
                             QStringLiteral("standard"), kTextColor);
    }
    // The rules stop at tableTop so that they do not cut through the title.
    for (int column = 1; column < kHeadings.size(); ++column)
        list.AddLine({columnLeft(column), 0, 0}, {columnLeft(column), tableTop, 0}, kRuleColor);
}

} // namespace kestrane
