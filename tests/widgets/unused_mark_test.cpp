/*
 * Checks that a combo box value is found whether or not its entry carries a trailing star, and
 * that it is read back without one.
 */
#include "widgets/forms/unused_mark.h"

#include <QComboBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

TEST(UnusedMark, AValueIsChosenWithOrWithoutTheMarkAndReadWithout)
{
    QComboBox combo;
    combo.addItems({u"SD300*"_s, u"SD400"_s});

    SetComboTextStarred(&combo, u"SD300"_s);
    EXPECT_EQ(combo.currentIndex(), 0);
    EXPECT_EQ(GetComboTextUnstarred(&combo), u"SD300"_s);

    SetComboTextStarred(&combo, u"SD400"_s);
    EXPECT_EQ(combo.currentIndex(), 1);
    EXPECT_EQ(GetComboTextUnstarred(&combo), u"SD400"_s);

    // A value not in the list is appended and selected.
    SetComboTextStarred(&combo, u"SD500"_s);
    EXPECT_EQ(combo.count(), 3) << "a missing value is added";
    EXPECT_EQ(combo.currentText(), u"SD500"_s);

    // An empty value clears the selection instead of adding an entry.
    SetComboTextStarred(&combo, {});
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_TRUE(GetComboTextUnstarred(&combo).isEmpty());
    EXPECT_EQ(RemoveUnusedMark(u"24*"_s), u"24"_s);
}

} // namespace
} // namespace kestrane
