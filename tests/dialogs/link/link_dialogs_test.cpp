/*
 * Runs modal boxes from scripted steps: the order length box, which asks until it accepts a length
 * or is cancelled, and a dialog that is hidden while a colour is picked.
 */
#include "cadlink/cad_link.h"
#include "dialogs/link/color_picking.h"
#include "dialogs/link/order_length_box.h"
#include "platform/strings.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/controls/color_button.h"

#include <QDialog>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

// Builds the step for one box: it checks the text the box opens with, types another and accepts.
// Chained steps thereby prove that a refused text returns in the next box.
test::ModalScript::Step Replace(const QString& shown, const QString& typed)
{
    return [=](QWidget& box) {
        auto* edit = box.findChild<QLineEdit*>();
        EXPECT_EQ(edit->text(), shown);
        edit->setText(typed);
        static_cast<QDialog&>(box).accept();
    };
}

TEST(OrderLengthBox, AsksAgainWithTheRefusedTextUntilALengthInRangeIsGiven)
{
    ScriptedPrompts prompts;
    {
        const test::ModalScript script({Replace(u"8000"_s, u"abc"_s), Replace(u"abc"_s, u"12000abc"_s),
                                        Replace(u"12000abc"_s, u"1999"_s), Replace(u"1999"_s, u"16000"_s)});
        EXPECT_EQ(AskOrderLength(u"주문길이"_s, 8000), 16000);
    }
    // Four boxes give three refusals: "abc", "12000abc" and 1999 are refused, 16000 is taken.
    EXPECT_EQ(prompts.Texts(), QStringList(3, kOrderLengthRefusal));

    const test::ModalScript cancel({[](QWidget& box) {
        EXPECT_TRUE(box.findChild<QLineEdit*>()->text().isEmpty());
        static_cast<QDialog&>(box).reject();
    }});
    EXPECT_EQ(AskOrderLength(u"주문길이"_s, std::nullopt), std::nullopt);
}

TEST(ColorPicking, AModalDialogLivesThroughBeingHiddenForThePick)
{
    UcCadLink link;
    QDialog dialog;
    CSetColorButton button(&dialog);
    // Fires once exec() runs its event loop. The later accept can only give Accepted if hiding the
    // dialog did not already end exec().
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_FALSE(PickColorToButton(link, button));
        EXPECT_TRUE(dialog.isVisible());
        QTimer::singleShot(20, &dialog, &QDialog::accept);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

} // namespace
} // namespace kestrane
