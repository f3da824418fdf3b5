/// The words by which the heading of a schedule's row, or of a list's column, tells what it holds: "부호",
/// "층", "크기", "주근" and the like, in Korean and English, compared without blanks and case.
#pragma once

#include <QStringList>

#include <span>

namespace kestrane {

/// What a heading says that its row holds. Missing items are reported by these codes too.
enum ScanHeadingCategory : int {
    kNoHeading = -1,
    kMarkHeading = 0,
    kFloorHeading = 1,
    kSizeHeading = 2,
    kShapeHeading = 3,
    kTopBarHeading = 4,
    kBottomBarHeading = 5,
    kMainBarHeading = 6,
    kHoopHeading = 7,
    kEndHoopHeading = 8,
    kSideBarHeading = 9,
    kThicknessHeading = 10,
    kVerticalBarHeading = 11,
    kHorizontalBarHeading = 12,
    kUBarHeading = 15,
    kAddedBarHeading = 16,
};

struct HeadingMatch {
    int category = kNoHeading;
    /// Which of the category's word sets matched; -1 for none.
    int variant = -1;
};

/// The first category, in the order in which they are tried, whose words all occur in the texts, blanks
/// and case aside; with a category only that one.
HeadingMatch MatchHeading(const QStringList& texts, int category = kNoHeading);

/// The heading category of one text.
int ClassifyHeadingText(const QString& text, int category = kNoHeading);

/// Whether every word occurs in one of the texts, blanks and case aside.
bool HeadingTextsContainAll(const QStringList& texts, std::span<const QString> words);

} // namespace kestrane
