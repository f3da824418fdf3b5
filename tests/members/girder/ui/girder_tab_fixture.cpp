/*
 * Opens the girder sheet the way a user does and turns the resulting bars into comparable text.
 * EditInManager shows the manager, selects the first member, and presses edit; a modal script then
 * runs the caller's edit on the requested tab, confirms the sheet, and the manager stores the
 * result. DescribeBars generates the bars and stirrups of a girder and writes one line for each
 * run and two for each span. HostContext lets code that needs the drawing run inside a command of
 * the test CAD.
 */
#include "girder_tab_fixture.h"

#include "dialogs/object-manager/member_kind_editors.h"
#include "dialogs/object-manager/object_manager_dialog.h"
#include "members/girder/girder_bars.h"
#include "members/girder/stirrup_zones.h"
#include "members/girder/ui/girder_editor.h"
#include "model/object_edit_state.h"
#include "support/cad/test_cad.h"
#include "support/widgets/driver.h"
#include "widgets/dialogs/option_sheet.h"
#include "widgets/grid/grid.h"

#include <QTabBar>

#include <gtest/gtest.h>

namespace kestrane::test {

using namespace Qt::StringLiterals;

// Installs itself as the application services for as long as it lives. The destructor installs
// null instead of an earlier object, so the lifetimes of two of these must not overlap.
HostContext::HostContext(TestCad& cad) : cad_(cad)
{
    InstallServices(this);
}

HostContext::~HostContext()
{
    InstallServices(nullptr);
}

bool HostContext::IsInCadContext()
{
    return cad_.link.inCadCommand;
}

void HostContext::RequestCadContext(std::function<void()> step)
{
    cad_.InCommand(step);
}

// Needs a mutable girder because it drops the geometry first, so that the text follows from the
// spans as they are now. Two descriptions are equal when the bars are laid out alike.
QStringList DescribeBars(RbGirder& girder)
{
    QStringList lines;
    girder.ClearGeometry();
    // A girder with construction joints is drawn one pour segment at a time.
    std::vector<int> segments{kAllPourSegments};
    // Joints cut the girder into one segment more than their number: 2 joints give the segments 0,
    // 1 and 2. Without joints the single entry kAllPourSegments stands for the whole girder.
    if (const int joints = girder.spans.joints.GetCount(); joints > 0) {
        segments.clear();
        for (int segment = 0; segment <= joints; ++segment)
            segments.push_back(segment);
    }
    for (const int segment : segments)
    for (int group = 0; group <= kSideBarRow; ++group) {
        // A new generator for each segment and group, so that its runs belong to that group alone.
        GirderBarGenerator generator(girder);
        generator.pourSegment = segment;
        UcPolySet out;
        generator.GenerateBarGroup({}, kPlanBarsMode + group, out);
        for (const GirderBarRun& run : generator.runs) {
            QStringList pieces;
            // A run may have no multiBar; the loop condition then ends it at once and the line
            // shows empty brackets.
            for (int i = 0; run.multiBar && i < run.multiBar->GetCount(); ++i) {
                const UcShopRebar& piece = *run.multiBar->GetPiece(i);
                // A piece of length 6000 starting at level 0 with one bend of 300 reads
                // "6000@0/300". Start bends come before end bends, without a mark between them.
                QString text = u"%1@%2"_s.arg(piece.length).arg(piece.startLevel);
                for (const PieceBends* bends : {&piece.startBends, &piece.endBends}) {
                    for (const PieceBend& bend : *bends)
                        text += u"/"_s + QString::number(bend.length);
                }
                pieces << text;
            }
            if (run.multiBar)
                pieces << u"joints %1/%2"_s.arg(run.multiBar->jointMode).arg(run.multiBar->jointOffset);
            lines << u"%1: %2-%3 x%4 (%5)%6"_s.arg(group)
                         .arg(run.start)
                         .arg(run.end)
                         .arg(run.bars.GetCount())
                         .arg(pieces.join(u" + "_s))
                         .arg(segment == kAllPourSegments ? QString() : u" in part %1"_s.arg(segment));
        }
    }
    for (int span = 0; span < girder.spans.GetCount(); ++span) {
        QStringList places;
        std::vector<double> positions;
        // The positions are collected along with the text because the number of caps is worked out
        // from them.
        for (const StirrupPlace& place : LayOutStirrups(girder, span)) {
            places << QString::number(place.position);
            positions.push_back(place.position);
        }
        lines << u"stirrups %1: %2"_s.arg(span).arg(places.join(u' '));
        lines << u"caps %1: %2"_s.arg(span).arg(GetCapCount(girder.spans[span], positions));
    }
    return lines;
}

void FinishEdit(QWidget& page, const char* name)
{
    // Emits the signal directly, since setting the text from code does not finish an edit and a
    // focus change would depend on the window being active.
    emit Find<QLineEdit>(page, name)->editingFinished();
}

void EnterAfterRefusals(QWidget& box, const QStringList& refused, const QString& taken)
{
    for (const QString& wrong : refused) {
        Type(box, "value", wrong);
        Click(box, "ok");
        EXPECT_TRUE(box.isVisible()) << wrong.toStdString();
    }
    Type(box, "value", taken);
    Click(box, "ok");
}

GirderTabFixture::GirderTabFixture()
{
    RegisterGirderEditor();
}

GirderTabFixture::~GirderTabFixture()
{
    UnregisterMemberKindEditor(MemberKind::Girder);
}

// The sheet runs modally inside the click on "edit", so the work on it is put into a script
// beforehand, and the script's captured locals are still alive when it runs.
RbGirder& GirderTabFixture::EditInManager(GirderDetailTab tab, const QString& picture, const Edit& edit,
                                          std::deque<ModalScript::Step> dialogs)
{
    CObjectManagerDlg manager(site.GetBuilding(), TestGirders::kFloor, MemberKind::Girder);
    Show(manager);
    auto* members = Find<KtGridCtrl>(manager, "members");
    // The fixed rows are headers, so their count is the index of the first member row.
    ClickGridCell(*members, members->GetFixedRowCount(), 1);
    bool edited = false;
    // The sheet is the first dialog to open, so its step goes in front of the caller's, which
    // serve the boxes that the edit opens later.
    dialogs.push_front([&](QWidget& window) {
        auto& sheet = dynamic_cast<COptionMainDlg&>(window);
        auto* host = dynamic_cast<CRbGirderSub1Dlg*>(sheet.CurrentPage());
        ASSERT_TRUE(host);
        auto* tabs = Find<QTabBar>(*host, "pageTabs");
        const QString caption = QString::fromUtf16(kGirderDetailTabCaptions[static_cast<int>(tab)]);
        // The tab is found by its caption, so the order of the enum need not match the order on
        // the bar.
        for (int i = 0; i < tabs->count(); ++i) {
            if (tabs->tabText(i) == caption)
                tabs->setCurrentIndex(i);
        }
        GirderTabPage* page = host->GetTabPage(tab);
        ASSERT_TRUE(page);
        ASSERT_TRUE(page->isVisible());
        edit(*host, *page);
        CheckLooks(sheet, picture);
        // Set after the edit and the picture. If an assertion above leaves this step early, the
        // flag stays false and the check after the script fails.
        edited = true;
        Click(sheet, "ok");
    });
    {
        // The script lives just for this block, so it is gone before the manager is applied.
        const ModalScript script(std::move(dialogs));
        Click(manager, "edit");
    }
    EXPECT_TRUE(edited);
    EXPECT_TRUE(manager.Apply());
    GetEditState().Reset();
    // Fetched from the floor again, so the caller sees what was stored and not the object it
    // added. A reference has to be returned, hence the exception when there is none.
    auto* girder = dynamic_cast<RbGirder*>(site.GetFloor().GetRbObject(0));
    if (!girder)
        throw std::runtime_error("the floor has no girder");
    return *girder;
}

} // namespace kestrane::test
