// Every member list page of the settings window shows every field across its width on a small screen: a
// field may scroll into view from below, never from the right.
#include "dialogs/member-settings/building_settings_window.h"
#include "dialogs/member-settings/drawings/member_drawings_page.h"
#include "dialogs/member-settings/lists/balcony/balcony_list_pages.h"
#include "dialogs/member-settings/lists/column/column_list_pages.h"
#include "dialogs/member-settings/lists/footing/footing_list_pages.h"
#include "dialogs/member-settings/lists/girder/girder_list_pages.h"
#include "dialogs/member-settings/lists/slab/slab_list_pages.h"
#include "dialogs/member-settings/lists/stair/stair_list_pages.h"
#include "dialogs/member-settings/lists/wall/wall_list_pages.h"
#include "dialogs/member-settings/settings_page_registry.h"
#include "model/building_object.h"
#include "schedule/member_schedules.h"
#include "platform/strings.h"
#include "platform/ui/screen_fit.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "support/widgets/korean_desktop.h"
#include "support/widgets/screens.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/forms/control_values.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

/// A control that the user reads or works: a field, a button, a text, a picture.
bool IsField(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        return !label->text().isEmpty() || label->pixmap().toImage().width() > 0;
    if (qobject_cast<const QScrollBar*>(&widget))
        return false;
    return qobject_cast<const QLineEdit*>(&widget) || qobject_cast<const QComboBox*>(&widget) ||
           qobject_cast<const QAbstractButton*>(&widget) || qobject_cast<const QAbstractSpinBox*>(&widget) ||
           widget.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty();
}

/// Whether the widget belongs to a list or a grid, whose own scroll bars show its cells.
bool InsideAList(const QWidget& widget, const QWidget& page)
{
    for (const QWidget* parent = widget.parentWidget(); parent && parent != &page; parent = parent->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(parent) || qobject_cast<const QComboBox*>(parent))
            return true;
    return false;
}

/// The columns of the window, left to right, through which the widget can be seen: the part that every
/// widget round it leaves open.
std::pair<int, int> OpenColumns(const QWidget& widget, const QWidget& window)
{
    int left = INT_MIN;
    int right = INT_MAX;
    for (const QWidget* parent = widget.parentWidget(); parent && parent != &window; parent = parent->parentWidget()) {
        const int x = parent->mapTo(&window, QPoint(0, 0)).x();
        left = std::max(left, x);
        right = std::min(right, x + parent->width());
    }
    return {left, right};
}

/// The fields of the page that lie, wholly or in part, beyond the sides of what shows of it.
QStringList FieldsCutAtTheSides(const QWidget& page, const QWidget& window)
{
    QStringList cut;
    for (const QWidget* field : page.findChildren<QWidget*>()) {
        if (!field->isVisibleTo(&window) || !IsField(*field) || InsideAList(*field, page))
            continue;
        const auto [left, right] = OpenColumns(*field, window);
        const int x = field->mapTo(&window, QPoint(0, 0)).x();
        if (x < left || x + field->width() > right)
            cut << u"%1 \"%2\" at %3..%4 of %5..%6"_s.arg(field->objectName(), GetCtrlText(field))
                       .arg(x)
                       .arg(x + field->width())
                       .arg(left)
                       .arg(right);
    }
    for (const QTabBar* bar : page.findChildren<QTabBar*>()) {
        if (!bar->isVisibleTo(&window))
            continue;
        const auto [left, right] = OpenColumns(*bar, window);
        for (int tab = 0; tab < bar->count(); ++tab) {
            const QRect place(bar->mapTo(&window, bar->tabRect(tab).topLeft()), bar->tabRect(tab).size());
            if (place.left() < left || place.right() >= right || place.right() >= bar->mapTo(&window, QPoint(bar->width(), 0)).x())
                cut << u"tab \"%1\""_s.arg(bar->tabText(tab));
        }
    }
    return cut;
}

struct MemberPagesOnASmallScreen : testing::Test {
    TestSite site{{1, 2, 3, 4, 5}};
    ScriptedPrompts prompts;

    MemberPagesOnASmallScreen()
    {
        RegisterFootingListPages();
        RegisterSlabListPages();
        RegisterColumnListPages();
        RegisterGirderListPages();
        RegisterWallListPages();
        RegisterBalconyListPages();
        RegisterStairListPages();
        RegisterMemberDrawingsPage();
        // A column with its hoops and ties, whose stirrup tab lists them.
        MbColumnType column;
        column.Reset(u"C1"_s, 1);
        GetSchedules(site.GetBuilding().settings).columns.AddCopy(column);
    }
};

/// Walks every page of the member lists and each tab of it, and expects every field within the page's width.
void ExpectEveryFieldWithinThePages(BuildingObject& building, const QString& language)
{
    int pages = 0;
    ModalScript script({[&](QWidget& window) {
        auto& sheet = dynamic_cast<COptionMainDlg&>(window);
        for (const OptionPageEntry& entry : sheet.Pages()) {
            if (!entry.page)
                continue;
            sheet.SelectPage(entry.treeItem);
            ++pages;
            const QString page = u"%1 %2 %3 %4"_s.arg(ConfiguredScreen(), language, entry.key, entry.caption);
            const auto check = [&](const QString& view) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                QApplication::processEvents();
                const QStringList cut = FieldsCutAtTheSides(*entry.page, window);
                EXPECT_TRUE(cut.isEmpty()) << (page + view).toStdString() << ": " << cut.join(u"; "_s).toStdString();
                CheckLooks(window, u"member_page_%1_%2_%3%4"_s.arg(ConfiguredScreen(), language, entry.key, view));
            };
            check(QString());
            for (QTabBar* tabs : entry.page->findChildren<QTabBar*>()) {
                if (!tabs->isVisibleTo(&window))
                    continue;
                for (int index = 1; index < tabs->count(); ++index) {
                    tabs->setCurrentIndex(index);
                    check(u"_tab%1"_s.arg(index));
                }
                tabs->setCurrentIndex(0);
            }
        }
        Click(window, "cancel");
    }});
    ShowBuildingSettingsWindow(building, nullptr, SettingsGroup::MemberLists, 0, true);
    EXPECT_GE(pages, 9) << language.toStdString();
}

TEST_F(MemberPagesOnASmallScreen, EveryFieldOfEveryPageAndTabLiesWithinThePagesWidthInEitherLanguage)
{
    if (!OnConfiguredScreen())
        return RunOnEachScreen();
    KeepWindowsOnScreen();
    ExpectEveryFieldWithinThePages(site.GetBuilding(), u"en"_s);
    // The Korean labels are the wider ones.
    const KoreanDesktop korean;
    ExpectEveryFieldWithinThePages(site.GetBuilding(), u"ko"_s);
}

} // namespace
} // namespace kestrane
