#include "support/widgets/leaving_fields.h"

#include "support/widgets/driver.h"

#include <QApplication>
#include <QTest>

namespace kestrane::test {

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
    const QPointer<QWidget> focus = QApplication::focusWidget();
    box_.show();
    box_.activateWindow();
    box_.setFocus();
    QApplication::processEvents();
    const Answer answer = previous_->ShowMessage(prompt);
    if (std::function<void()> click = std::exchange(whileShown_, {}))
        click();
    box_.hide();
    if (focus) {
        QApplication::setActiveWindow(focus->window());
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
    QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center());
    control.setFocus(Qt::MouseFocusReason);
}

std::vector<LeavingWay> LeavingWays(const char* other, const char* picture)
{
    const auto clickOn = [](const char* name) {
        return [name](QWidget& window, QWidget&) { ClickInto(*Find<QWidget>(window, name)); };
    };
    return {
        {"Tab", [](QWidget&, QWidget& field) { QTest::keyClick(&field, Qt::Key_Tab); }},
        {"Enter", [](QWidget&, QWidget& field) { QTest::keyClick(&field, Qt::Key_Return); }},
        {"a click on another field", clickOn(other)},
        {"a click on a picture", clickOn(picture)},
        {"a click on 확인 while the message is up", clickOn(other), true},
    };
}

} // namespace kestrane::test
