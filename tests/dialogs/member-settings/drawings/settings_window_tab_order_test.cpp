/*
 * Opens the settings window with its groups of pages and presses Tab through each page that has
 * been built, checking that the walk touches the controls a keyboard user should land on and never
 * jumps back against the layout. The expected controls come from the widget tree, the real walk
 * from the focus after each key press, and the two are then compared. All of this runs in a
 * ModalScript step that is set up before the window opens. A page has to be selected before its
 * controls are gathered, because hidden widgets do not count.
 */
#include "dialogs/member-settings/building_settings_window.h"
#include "dialogs/member-settings/drawings/member_drawings_page.h"
#include "dialogs/member-settings/lists/balcony/balcony_list_pages.h"
#include "dialogs/member-settings/lists/column/column_list_pages.h"
#include "dialogs/member-settings/lists/footing/footing_list_pages.h"
#include "dialogs/member-settings/lists/girder/girder_list_pages.h"
#include "dialogs/member-settings/lists/slab/slab_list_pages.h"
#include "dialogs/member-settings/lists/wall/wall_list_pages.h"
#include "dialogs/member-settings/standard_table_pages.h"
#include "dialogs/rebar-settings/detailing_option_pages.h"
#include "platform/strings.h"
#include "support/members/test_site.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/dialogs/option_sheet.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace test;

/// Some slack for controls of one row that are not quite level.
constexpr int kLevelSlack = 6;

bool TakesTab(const QWidget& widget)
{
    // The focus policy is a set of bits, so it is masked: StrongFocus contains TabFocus and
    // passes, ClickFocus does not. A widget with a focus proxy hands the focus on and would never
    // be found as the focus widget, so expecting it would report it as missed.
    return widget.isVisible() && widget.isEnabled() && (widget.focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
           !widget.focusProxy();
}

/// Whether the widget is a part of one control, as the edit of a list or the cells of a grid are.
bool IsPartOfControl(const QWidget& widget, const QWidget& page)
{
    // The search starts at the parent, so a combo box or a grid itself still counts as a control
    // while its inner parts do not. It stops at the page, so a scroll area around the page
    // excludes nothing.
    for (const QWidget* parent = widget.parentWidget(); parent && parent != &page; parent = parent->parentWidget())
        if (qobject_cast<const QComboBox*>(parent) || qobject_cast<const QAbstractScrollArea*>(parent))
            return true;
    return false;
}

QRect PlaceOn(const QWidget& widget, const QWidget& page)
{
    return QRect(widget.mapTo(&page, QPoint(0, 0)), widget.size());
}

/// The controls that Tab should reach on the page.
QList<QWidget*> Reachable(const QWidget& page)
{
    QList<QWidget*> controls;
    for (QWidget* child : page.findChildren<QWidget*>()) {
        // Tab stops once in a group of radio buttons, whichever it lands on; the arrows reach the others.
        const auto* radio = qobject_cast<const QRadioButton*>(child);
        const auto sameGroup = [radio](const QWidget* other) {
            return qobject_cast<const QRadioButton*>(other) && other->parentWidget() == radio->parentWidget();
        };
        // The lambda dereferences radio, so the null check has to come first. Buttons with the
        // same parent widget form a group, and the first one that takes Tab stands for it.
        if (radio && std::ranges::any_of(controls, sameGroup))
            continue;
        if (TakesTab(*child) && !IsPartOfControl(*child, page))
            controls.append(child);
    }
    return controls;
}

/// From the control at the top left, as the user walks them with Tab.
QList<QWidget*> WalkWithTab(QWidget& page, const QList<QWidget*>& controls)
{
    const auto above = [&page](const QWidget* a, const QWidget* b) {
        const QRect ra = PlaceOn(*a, page);
        const QRect rb = PlaceOn(*b, page);
        // Tops are compared in bands of kLevelSlack pixels: tops 12 and 17 both give band 2, so
        // the left edge decides between them.
        return std::pair(ra.top() / kLevelSlack, ra.left()) < std::pair(rb.top() / kLevelSlack, rb.left());
    };
    // The list must not be empty, since the result is dereferenced at once; the test skips pages
    // without controls.
    QWidget* first = *std::ranges::min_element(controls, above);
    first->setFocus(Qt::TabFocusReason);
    QList<QWidget*> walked{first};
    // The walk normally ends when Tab returns to the first control or leaves the page. The bound
    // ends it when the focus circles among later controls: 5 controls allow at most 10 steps.
    for (qsizetype step = 0; step < 2 * controls.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* now = QApplication::focusWidget();
        if (!now || now == first || !page.isAncestorOf(now))
            break;
        walked.append(now);
    }
    return walked;
}

/// A step that goes up without going on to a column further right goes back.
QStringList BackwardSteps(const QWidget& page, const QList<QWidget*>& walked)
{
    QStringList steps;
    for (qsizetype i = 1; i < walked.size(); ++i) {
        const QRect from = PlaceOn(*walked[i - 1], page);
        const QRect to = PlaceOn(*walked[i], page);
        // From a control at top 40 that spans x 10 to 109, a step to top 10 goes up. Landing at x
        // 200 starts a new column and is fine; landing at x 10 is less than 103 and counts as a
        // step back.
        if (to.top() < from.top() - kLevelSlack && to.left() < from.right() - kLevelSlack)
            steps << walked[i - 1]->objectName() + u" > "_s + walked[i]->objectName();
    }
    return steps;
}

TEST(SettingsWindowTabOrder, TabReachesEveryControlOfEveryPageInTheOrderOfItsLayout)
{
    TestSite site{{1, 2, 3}};
    ScriptedPrompts prompts;
    RegisterStandardTablePages();
    RegisterDetailingOptionPages();
    RegisterFootingListPages();
    RegisterSlabListPages();
    RegisterColumnListPages();
    RegisterGirderListPages();
    RegisterWallListPages();
    RegisterBalconyListPages();
    RegisterMemberDrawingsPage();
    int pages = 0;
    ModalScript script({[&pages](QWidget& window) {
        auto& sheet = dynamic_cast<COptionMainDlg&>(window);
        for (const OptionPageEntry& entry : sheet.Pages()) {
            if (!entry.page)
                continue;
            sheet.SelectPage(entry.treeItem);
            QApplication::processEvents();
            ++pages;
            const QList<QWidget*> controls = Reachable(*entry.page);
            if (controls.isEmpty())
                continue;
            const QList<QWidget*> walked = WalkWithTab(*entry.page, controls);
            const std::string page = (entry.key + u' ' + entry.caption).toStdString();
            QStringList missed;
            for (QWidget* control : controls) {
                const auto ofGroup = [control](const QWidget* w) {
                    return qobject_cast<const QRadioButton*>(control) && qobject_cast<const QRadioButton*>(w) &&
                           w->parentWidget() == control->parentWidget();
                };
                // Reachable lists the first radio button of a group, but Tab may land on another
                // one, so any walked button with the same parent counts as reaching it.
                if (!walked.contains(control) && std::ranges::none_of(walked, ofGroup))
                    missed << control->objectName();
            }
            EXPECT_TRUE(missed.isEmpty()) << page << " never reaches " << missed.join(u", "_s).toStdString();
            const QStringList back = BackwardSteps(*entry.page, walked);
            EXPECT_TRUE(back.isEmpty()) << page << " goes back: " << back.join(u"; "_s).toStdString();
        }
        Click(window, "cancel");
    }});
    ShowBuildingSettingsWindow(site.GetBuilding(), nullptr, SettingsGroup::All, 0, true);
    // Without this count the test would also pass if the window had built no pages and the loop
    // had checked nothing.
    EXPECT_GE(pages, 20);
}

} // namespace
} // namespace kestrane
