/*
 * Opens the site dialog with a scripted user and checks the SiteRecord it returns, the guest
 * accounts it saves and the prompts it raises. The first two tests give it no server data; the
 * SiteDialogOnServer tests run against a server program that holds one inserted site, with a
 * logged-in manager or the operator's session behind the dialog. A ModalScript is set up before
 * the click that opens a nested window, and it plays the user's part inside that window. Choices
 * reach the record through accept(), and Site() is read afterwards.
 */
#include "admin/ui/worker_chooser.h"
#include "project/ui/site_dialog.h"
#include "server/server_rows.h"
#include "server/table_record.h"
#include "support/prompts/scripted_prompts.h"
#include "support/server_program/server_program.h"
#include "support/widgets/driver.h"
#include "widgets/application_services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace kestrane {
namespace {

using test::ServerProgram;

TEST(SiteDialog, ASetTheCompanyNoLongerOffersIsShownAndKept)
{
    SiteRecord site{.name = u"S1"_s, .shapeCodeSet = 3};
    // Only the first name is offered while the site holds set 3, so the dialog has to show a set
    // that is missing from its own list.
    const QStringList offered = GetShapeCodeSetNames().mid(0, 1);
    CSetSiteDlg dialog(site, offered, {});
    test::Show(dialog);
    EXPECT_EQ(test::Find<QComboBox>(dialog, "shapeCodeSet")->currentText(), SiteRow::GetShapeCodeSetName(3));
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Site().shapeCodeSet, 3);

    CSetSiteDlg offeredOne(site, offered, {});
    test::Show(offeredOne);
    // The stored number is the name's index in the full list, so choosing the front name turns 3
    // into 0.
    test::Choose(offeredOne, "shapeCodeSet", GetShapeCodeSetNames().front());
    offeredOne.accept();
    EXPECT_EQ(offeredOne.Site().shapeCodeSet, 0) << "a set chosen among those offered is taken";
}

/// The drawing program's window on the screen, around every window of ours docked in it.
struct DockedInTheHost : ApplicationServices {
    // Gives the same rectangle for whatever widget is asked about, so the test needs no real host
    // window.
    std::optional<QRect> CadWindowAround(const QWidget*) override { return kHost; }
    static constexpr QRect kHost{200, 150, 500, 400};
};
/// The pixels that halving the sizes and the content's last fitting may move a centred window by.
constexpr int kCentringSlack = 8;

TEST(SiteDialog, OpensOverTheDrawingProgramThatItsDockedOwnerLiesIn)
{
    DockedInTheHost host;
    // InstallServices hands back the services installed until now; they are kept because the host
    // below is local to this test.
    ApplicationServices* before = InstallServices(&host);
    // The docked owner knows only its place inside the host's pane.
    QWidget owner;
    owner.setGeometry(0, 0, 300, 200);
    CSetSiteDlg dialog(SiteRecord{.name = u"S1"_s}, GetShapeCodeSetNames(), {}, nullptr, &owner);
    test::Show(dialog);
    const QPoint centre = dialog.frameGeometry().center();
    // The host's centre is (449, 349) by QRect's integer halving. Centring on the owner's own
    // rectangle would give about (149, 99), which is 550 away and far outside the slack of 8.
    EXPECT_LE((centre - DockedInTheHost::kHost.center()).manhattanLength(), kCentringSlack)
        << centre.x() << "," << centre.y();
    dialog.reject();
    // The former services must be back before host goes out of scope, or later tests would call a
    // destroyed object.
    InstallServices(before);
}

class SiteDialogOnServer : public ServerProgram {
protected:
    void SetUp() override
    {
        // The server has to be running before a site can be inserted or a manager logged in.
        ServerProgram::SetUp();
        site_ = InsertSite(u"S1"_s);
        manager_ = LogInManager();
    }

    qint64 site_ = 0;
    std::unique_ptr<SiteServerData> manager_;
};

TEST_F(SiteDialogOnServer, TheGuestWindowFillsTheSummaryACancelKeepsTheSlotsAndTheSaveWritesThem)
{
    const SiteRecord site{.name = u"S1"_s, .id = static_cast<int>(site_)};
    CSetSiteDlg dialog(site, GetShapeCodeSetNames(), {}, manager_.get());
    test::Show(dialog);
    test::CheckLooks(dialog, u"site_dialog_server"_s);
    EXPECT_TRUE(test::TextOf(dialog, "guestSummary").isEmpty());

    // Slots count from 0 here and from 1 in the widget names, so the proposal for slot 0 is what
    // guest1Login has to show.
    const QString login = ProposeGuestLogin(static_cast<int>(site_), 0);
    {
        // The password is typed because an enabled slot without one is refused when the site
        // dialog is accepted.
        const test::ModalScript script({[&](QWidget& guests) {
            test::Click(guests, "guest1");
            EXPECT_EQ(test::TextOf(guests, "guest1Login"), login);
            test::Click(guests, "guest1Total");
            EXPECT_TRUE(test::Find<QCheckBox>(guests, "guest1Inspection")->isChecked())
                << "the totals allow their confirmations";
            test::Click(guests, "guest1Delivery");
            test::Type(guests, "guest1Password", u"gpw12345"_s);
            test::CheckLooks(guests, u"guest_dialog_narrow"_s);
            // Switching the layout inside the open window keeps the filled slot, so both looks are
            // checked with the same data before ok.
            test::Click(guests, "layout");
            test::CheckLooks(guests, u"guest_dialog_wide"_s);
            test::Click(guests, "ok");
        }});
        test::Click(dialog, "guests");
    }
    EXPECT_EQ(test::TextOf(dialog, "guestSummary"), login);
    {
        // Slot 3 is enabled and then cancelled. The summary must still hold just the first login:
        // slot 1 survives and slot 3 leaves no trace.
        const test::ModalScript script({[&](QWidget& guests) {
            test::Click(guests, "guest3");
            test::Click(guests, "cancel");
        }});
        test::Click(dialog, "guests");
    }
    EXPECT_EQ(test::TextOf(dialog, "guestSummary"), login) << "the cancelled window's slot is put back";

    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // Saving the guests is a call of its own, made after accept() and given the site's ID. The row
    // is then read back through another session, not from the dialog.
    ASSERT_TRUE(dialog.SaveGuests(static_cast<int>(site_)));
    const std::optional<WorkerRow> guest = WorkerTable(admin_->Agent()).ReadByLogin(login);
    ASSERT_TRUE(guest.has_value());
    // The clicks on the total and delivery boxes arrive in reserve as one text, and a guest's
    // teamId holds the ID of its site.
    EXPECT_EQ(guest->reserve, u"011"_s);
    EXPECT_EQ(guest->teamId, site_);
}

TEST_F(SiteDialogOnServer, ASlotWithoutPasswordKeepsTheSiteDialogOpen)
{
    ScriptedPrompts prompts;
    const SiteRecord site{.name = u"S1"_s, .id = static_cast<int>(site_)};
    CSetSiteDlg dialog(site, GetShapeCodeSetNames(), {}, manager_.get());
    test::Show(dialog);
    // Enables the second slot directly in the dialog's data, past the guest window, so the check
    // has to be made by the site dialog's own accept().
    dialog.Guests().entries[1].enabled = true;
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    // The count is asserted first because front() on an empty list is undefined.
    ASSERT_EQ(prompts.Texts().size(), 1);
    EXPECT_EQ(prompts.Texts().front(), u"Input guest password!"_s);
}

TEST_F(SiteDialogOnServer, TheSlotButtonsAndTheCustomerTakeWhatTheirChoosersReturn)
{
    const SiteRecord site{.name = u"S1"_s, .id = static_cast<int>(site_)};
    CSetSiteDlg dialog(site, GetShapeCodeSetNames(), {}, manager_.get());
    test::Show(dialog);
    // A slot button shows a dash while its ID is 0.
    EXPECT_EQ(test::TextOf(dialog, "work1"), u"-"_s);
    {
        const test::ModalScript script({[&](QWidget& chooser) {
            auto* workers = dynamic_cast<CListWorkerDlg*>(&chooser);
            ASSERT_NE(workers, nullptr);
            // Sets the result the chooser would return, then calls the base class's accept() by
            // name, so that an override in the chooser cannot demand a selected row.
            workers->workerId = static_cast<int>(mem01_);
            workers->QDialog::accept();
        }});
        test::Click(dialog, "check2");
    }
    EXPECT_EQ(test::TextOf(dialog, "check2"), u"mem01"_s);
    dialog.accept();
    // The button check2 is the second slot, so the worker lands at index 1 and the other two stay
    // 0.
    EXPECT_EQ(dialog.Site().checkIds, (std::array<int, 3>{0, static_cast<int>(mem01_), 0}));
}

TEST_F(SiteDialogOnServer, TheOperatorChoosesTheSitesCompanyOrTakesTheNamedWorkers)
{
    ScriptedPrompts prompts;
    ASSERT_TRUE(admin_->ReloadUserData());
    const SiteRecord site{.name = u"S2"_s};
    {
        CSetSiteDlg firmOfOne(site, GetShapeCodeSetNames(), {}, admin_.get());
        test::Show(firmOfOne);
        test::CheckLooks(firmOfOne, u"site_dialog_operator"_s);
        EXPECT_EQ(test::Find<QComboBox>(firmOfOne, "company")->currentText(), u"C1"_s) << "the one company";
        firmOfOne.accept();
        ASSERT_EQ(firmOfOne.result(), QDialog::Accepted);
        EXPECT_EQ(firmOfOne.Site().companyId, company_);
    }

    // With one company the dialog takes it unasked; a second one makes the choice ambiguous. The
    // user data is reloaded so that the new dialog lists both.
    const qint64 company2 = Insert(admin_->Agent(), protocol::Table::Company, {{u"NAME"_s, u"C2"_s}});
    ASSERT_TRUE(admin_->ReloadUserData());
    CSetSiteDlg dialog(site, GetShapeCodeSetNames(), {}, admin_.get());
    test::Show(dialog);
    auto* company = test::Find<QComboBox>(dialog, "company");
    EXPECT_EQ(company->count(), 2);
    EXPECT_EQ(company->currentIndex(), -1) << "no company is taken for the operator";
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    // The prompts are collected from the start of the test, so this single entry also shows that
    // accepting the first dialog raised none.
    EXPECT_EQ(prompts.Texts(), QStringList{kChooseSiteCompany.toString()});
    {
        const test::ModalScript script({[&](QWidget& chooser) {
            auto* workers = dynamic_cast<CListWorkerDlg*>(&chooser);
            ASSERT_NE(workers, nullptr);
            workers->workerId = static_cast<int>(mem01_);
            workers->QDialog::accept();
        }});
        test::Click(dialog, "work1");
    }
    EXPECT_EQ(company->currentText(), u"C1"_s) << "the named worker's";
    // Chosen after the worker has filled in C1, to show that a company derived from a worker does
    // not override a later choice.
    test::Choose(dialog, "company", u"C2"_s);
    dialog.accept();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.Site().companyId, company2) << "the operator's choice is what the catalogue checks";

    // A manager's sites are his company's: he has no choice to make.
    CSetSiteDlg managers(site, GetShapeCodeSetNames(), {}, manager_.get());
    // The dialog must be shown first: isVisible() is false for every child of a hidden window, and
    // the check would pass for no reason.
    test::Show(managers);
    EXPECT_FALSE(test::Find<QComboBox>(managers, "company")->isVisible());
}

} // namespace
} // namespace kestrane
