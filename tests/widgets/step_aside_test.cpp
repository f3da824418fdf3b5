/*
 * Checks that StepAside hides a window for the length of a scope and then shows it again without
 * ending the window's modal run. The steps are queued on timers before exec starts, so they run
 * inside the dialog's own event loop.
 */
#include "widgets/windows/step_aside.h"

#include "support/widgets/driver.h"

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

/// Runs `step` once the dialog's modal run has started.
void DuringRun(QDialog& dialog, std::function<void()> step)
{
    QTimer::singleShot(0, &dialog, std::move(step));
}

TEST(StepAside, ModalDialogHidesAndComesBackWithItsRunGoingOn)
{
    QDialog dialog;
    bool hiddenMeanwhile = false;
    bool endedByItsButton = false;
    DuringRun(dialog, [&] {
        {
            StepAside aside(&dialog);
            hiddenMeanwhile = WaitUntil(
                [&dialog] { return !dialog.isVisible() && QApplication::activeModalWidget() != &dialog; });
        }
        // Back in the dialog's own run, which must still be going when the user ends it.
        QTimer::singleShot(20, &dialog, [&] {
            endedByItsButton = dialog.isVisible() && dialog.isModal();
            dialog.accept();
        });
    });
    // Hiding a QDialog normally ends exec with Rejected, so Accepted shows that the run survived.
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
    EXPECT_TRUE(hiddenMeanwhile);
    EXPECT_TRUE(endedByItsButton);
}

TEST(StepAside, AWidgetInsideSendsItsWindowAsideAndAChildDialogRunsMeanwhile)
{
    QDialog sheet;
    auto* page = new QPushButton(&sheet);
    bool childRan = false;
    DuringRun(sheet, [&] {
        StepAside aside(page);
        // Declared after aside, so the child is destroyed before the sheet returns.
        QDialog child(&sheet);
        DuringRun(child, [&] {
            childRan = child.isVisible() && !sheet.isVisible();
            child.reject();
        });
        child.exec();
        QTimer::singleShot(0, &sheet, [&] { sheet.reject(); });
    });
    EXPECT_EQ(sheet.exec(), QDialog::Rejected);
    EXPECT_TRUE(childRan);
}

TEST(StepAside, AHiddenWindowStaysHiddenAndAGoneOneIsLeftAlone)
{
    QDialog hidden;
    {
        StepAside aside(&hidden);
    }
    EXPECT_FALSE(hidden.isVisible());
    auto* shown = new QDialog;
    shown->show();
    {
        StepAside aside(shown);
        // The window dies first, so the end of aside must not touch it.
        delete shown;
    }
    StepAside none(nullptr);
}

} // namespace
} // namespace kestrane::test
