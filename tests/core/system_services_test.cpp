/*
 * Checks small core helpers: cutting a time to its local midnight, the building limit of a site,
 * showing a dialog with no CAD host, and emptying the clipboard.
 */
#include "core/system_services.h"
#include "model/project_object.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

TEST(SystemServices, ATimeIsCutToItsLocalDay)
{
    // Zero and negative values come back unchanged; they are not cut to a day.
    EXPECT_EQ(TruncateToDate(0), 0);
    EXPECT_EQ(TruncateToDate(-5), -5);
    const QDateTime lateEvening(QDate(2026, 3, 14), QTime(23, 59));
    EXPECT_EQ(TruncateToDate(lateEvening.toSecsSinceEpoch()),
              QDateTime(QDate(2026, 3, 14), QTime(0, 0)).toSecsSinceEpoch());
}

TEST(SystemServices, ASiteTakesFiftyBuildings)
{
    QTemporaryDir folder;
    ProjectObject project;
    // The loop stops one short of the limit, so there is still room for one; the building added
    // after it fills the site.
    for (int i = 0; i < kMaxBuildingsPerSite - 1; ++i)
        project.AddBuilding(std::make_unique<BuildingObject>(folder.filePath(QString::number(i)), &project));
    EXPECT_TRUE(CanAddBuilding(project));
    project.AddBuilding(std::make_unique<BuildingObject>(folder.filePath(u"last"_s), &project));
    EXPECT_FALSE(CanAddBuilding(project));
}

TEST(SystemServices, AWindowOutsideTheHostIsLeftAsItIs)
{
    QDialog dialog;
    dialog.show();
    ShowOverCad(&dialog, false, true);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(GetPalettePopupPoint(nullptr), QPoint());
    dialog.hide();
    EXPECT_EQ(GetPalettePopupPoint(&dialog), QPoint());
}

TEST(SystemServices, AnEmptyTextLeavesAnEmptyClipboard)
{
    // Putting "x" there first shows that the second call emptied the clipboard, not that it was
    // empty before.
    EXPECT_TRUE(CopyTextToClipboard(u"x"_s));
    EXPECT_TRUE(CopyTextToClipboard({}));
    EXPECT_TRUE(QApplication::clipboard()->text().isEmpty());
}

} // namespace
} // namespace kestrane
