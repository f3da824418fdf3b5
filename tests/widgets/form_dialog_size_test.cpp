// A form dialog that gives itself a size before it opens stands at least at that size, as its buttons were
// placed for it; one that gives none stands as tall as its content and buttons need.
#include "platform/strings.h"
#include "support/widgets/driver.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/form_dialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

constexpr QSize kGiven{620, 420};

/// A list beside a column of buttons, the lowest of which can be hidden, as a manager lays them out.
class ListDialog : public FormDialog {
public:
    explicit ListDialog(QSize given) : FormDialog(u"부재관리"_s)
    {
        extra = Make<QCheckBox>("extra", u"Index"_s);
        SetContent(Row({Grow(Make<QListWidget>("list")),
                        Column({Make<QPushButton>("scan", u"자동인식 .."_s), extra, Stretch()})}));
        if (given.isValid())
            resize(given);
    }

    QCheckBox* extra = nullptr;
};

void Settle()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCoreApplication::processEvents();
}

TEST(FormDialogSize, ADialogStandsAtLeastAtTheSizeItGaveItselfAndGrowsNoTallerThanItsContentOtherwise)
{
    ListDialog given(kGiven);
    Show(given);
    Settle();
    EXPECT_EQ(given.size(), kGiven);
    // Hiding a control asks for a smaller window, which stays at the size it was given.
    given.extra->hide();
    Settle();
    EXPECT_EQ(given.size(), kGiven);
    const auto* ok = given.findChild<QPushButton*>(u"ok"_s);
    ASSERT_TRUE(ok);
    EXPECT_GT(ok->mapTo(&given, QPoint()).y(), kGiven.height() / 2);

    ListDialog fitted({});
    Show(fitted);
    Settle();
    EXPECT_LT(fitted.height(), kGiven.height());
}

} // namespace
} // namespace kestrane::test
