#include "support/widgets/leaving_fields.h"

#include "support/widgets/driver.h"
#include "widgets/forms/number_fields.h"

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

constexpr const char* kEnter = "Enter";

} // namespace

FocusTakingPrompts::FocusTakingPrompts(std::function<void()> whileShown)
    : previous_(InstallPrompts(this)), whileShown_(std::move(whileShown))
{
}

FocusTakingPrompts::~FocusTakingPrompts()
{
    InstallPrompts(previous_);
}

Answer FocusTakingPrompts::ShowMessage(const MessagePrompt& prompt)
{
    texts_.append(prompt.text);
    const QPointer<QWidget> focus = QApplication::focusWidget();
    box_.show();
    box_.activateWindow();
    box_.setFocus();
    // The desktop activates the box in its own time: were that after the box closed, the window would be
    // left without the focus.
    EXPECT_TRUE(WaitForFocus(&box_));
    const Answer answer = previous_->ShowMessage(prompt);
    if (std::function<void()> click = std::exchange(whileShown_, {}))
        click();
    box_.hide();
    // A message told while the box is up, as by that click, leaves the focus to the one before.
    if (focus && focus != &box_ && focus->window()->isVisible()) {
        QWidget* window = focus->window();
        window->activateWindow();
        EXPECT_TRUE(WaitUntil([window] { return window->isActiveWindow(); }));
        if (focus)
            focus->setFocus();
    }
    return answer;
}

std::optional<QString> FocusTakingPrompts::ChoosePath(const FilePrompt& prompt)
{
    return previous_->ChoosePath(prompt);
}

std::unique_ptr<Progress> FocusTakingPrompts::BeginProgress(const QString& title, int steps)
{
    return previous_->BeginProgress(title, steps);
}

void ClickInto(QWidget& control)
{
    // A list that takes typing is clicked in its text, as the user does, not on its button.
    auto* list = qobject_cast<QComboBox*>(&control);
    QWidget& target = list && list->lineEdit() ? *list->lineEdit() : control;
    QTest::mouseClick(&target, Qt::LeftButton, {}, target.rect().center());
    control.setFocus(Qt::MouseFocusReason);
}

std::vector<LeavingWay> LeavingWays(const char* other, const char* picture)
{
    const auto clickOn = [](const char* name) {
        return [name](QWidget& window, QWidget&) { ClickInto(*Find<QWidget>(window, name)); };
    };
    return {
        {"Tab", [](QWidget&, QWidget& field) { QTest::keyClick(&field, Qt::Key_Tab); }},
        {kEnter, [](QWidget&, QWidget& field) { QTest::keyClick(&field, Qt::Key_Return); }},
        {"a click on another field", clickOn(other)},
        {"a click on a picture", clickOn(picture)},
        {"a click on 확인 while the message is up", clickOn(other), true},
    };
}

void ExpectRefusedWhenLeft(const LeftField& left)
{
    for (const LeavingWay& way : LeavingWays(left.other, left.picture)) {
        if (way.name == kEnter && !left.enterLeaves)
            continue;
        SCOPED_TRACE(way.name);
        const QPointer<QWidget> window = left.open();
        ASSERT_TRUE(window);
        Show(*window);
        auto* field = Find<QWidget>(*window, left.field);
        auto* list = qobject_cast<QComboBox*>(field);
        QLineEdit* edit = list ? list->lineEdit() : qobject_cast<QLineEdit*>(field);
        ASSERT_TRUE(edit) << left.field << " takes no text";
        const std::optional<NumberRule> rule = NumberFieldRule(field);
        ASSERT_TRUE(rule) << left.field << " has no rule";
        const QString refusal = NumberRefusal(FieldName(field), *rule);
        FocusTakingPrompts box([&] {
            if (way.okWhileShown && window)
                Click(*window, "ok");
        });
        left.inCommand([&] {
            edit->setFocus();
            edit->selectAll();
            QTest::keyClicks(edit, left.wrong);
            way.leave(*window, *edit);
            // The refusal of a left field waits for the focus to settle, then tells and gives the field the
            // focus again; everything it posted is handled before the next OK is counted.
            WaitUntil([&] {
                const QWidget* focus = QApplication::focusWidget();
                return !box.Texts().isEmpty() && (focus == field || focus == edit);
            });
            QCoreApplication::processEvents();
        });
        ASSERT_GE(box.Texts().size(), 1);
        for (const QString& text : box.Texts())
            EXPECT_EQ(text, refusal);
        EXPECT_EQ(edit->text(), left.wrong);
        EXPECT_EQ(edit->selectedText(), left.wrong);
        const QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == field || focus == edit) << (focus ? focus->objectName().toStdString() : "nothing");
        EXPECT_TRUE(left.unchanged());

        const qsizetype told = box.Texts().size();
        left.inCommand([&] { Click(*window, "ok"); });
        ASSERT_EQ(box.Texts().size(), told + 1);
        EXPECT_EQ(box.Texts().back(), refusal);
        EXPECT_TRUE(window && window->isVisible());
        EXPECT_TRUE(left.unchanged());
        left.close();
    }
}

} // namespace kestrane::test
