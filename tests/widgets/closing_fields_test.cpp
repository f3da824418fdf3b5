#include "support/widgets/driver.h"
#include "widgets/dialogs/option_page.h"
#include "widgets/forms/form_dialog.h"

#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace kestrane::test {
namespace {

/// What the slot of a field took. The slots touch only this, never the window, so that what they would
/// have done on a window whose members are gone shows without undefined behaviour.
struct Takes {
    int calls = 0;
    QString figure = u"150"_s;
};

template <typename Field>
Field* AddField(QWidget& to, const char* name)
{
    auto* field = new Field(&to);
    field->setObjectName(QString::fromLatin1(name));
    to.layout()->addWidget(field);
    return field;
}

/// Connects the edited field's `editingFinished` to `context`, as the dialogs connect theirs.
void ConnectApplying(QLineEdit* edit, QObject* context, Takes& applied)
{
    QObject::connect(edit, &QLineEdit::editingFinished, context, [edit, &applied] {
        ++applied.calls;
        applied.figure = edit->text();
    });
}

/// The edited field, whose slot takes its figure in the context of `window`, and another to move to.
void AddFields(QWidget& window, Takes& applied)
{
    new QVBoxLayout(&window);
    auto* edit = AddField<QLineEdit>(window, "length");
    edit->setText(applied.figure);
    ConnectApplying(edit, &window, applied);
    AddField<QLineEdit>(window, "other");
}

class FieldDialog : public FormDialog {
public:
    explicit FieldDialog(Takes& applied) : FormDialog(u"치수"_s) { AddFields(*this, applied); }
};

class FieldPage : public OptionPage {
public:
    explicit FieldPage(Takes& applied) { AddFields(*this, applied); }
};

/// A page of our own on no shared base, inside a dialog: the dialog's going quiets it too.
class PlainPage : public QWidget {
public:
    PlainPage(Takes& applied, QWidget* parent) : QWidget(parent)
    {
        new QVBoxLayout(this);
        auto* edit = AddField<QLineEdit>(*this, "length");
        edit->setText(applied.figure);
        ConnectApplying(edit, this, applied);
    }
};

class PageDialog : public FormDialog {
public:
    explicit PageDialog(Takes& applied) : FormDialog(u"치수"_s)
    {
        new QVBoxLayout(this);
        layout()->addWidget(new PlainPage(applied, this));
        AddField<QLineEdit>(*this, "other");
    }
};

class SpinDialog : public FormDialog {
public:
    explicit SpinDialog(Takes& applied) : FormDialog(u"치수"_s)
    {
        new QVBoxLayout(this);
        auto* spin = AddField<QDoubleSpinBox>(*this, "length");
        spin->setRange(0, 1000);
        spin->setDecimals(0);
        spin->setValue(applied.figure.toDouble());
        QObject::connect(spin, &QDoubleSpinBox::editingFinished, this, [spin, &applied] {
            ++applied.calls;
            applied.figure = spin->cleanText();
        });
        AddField<QLineEdit>(*this, "other");
    }
};

struct Window {
    const char* name;
    std::function<std::unique_ptr<QWidget>(Takes&)> make;
};

const Window kWindows[] = {
    {"a dialog", [](Takes& a) { return std::make_unique<FieldDialog>(a); }},
    {"a page on its own", [](Takes& a) { return std::make_unique<FieldPage>(a); }},
    {"a plain page in a dialog", [](Takes& a) { return std::make_unique<PageDialog>(a); }},
    {"a spin box of a dialog", [](Takes& a) { return std::make_unique<SpinDialog>(a); }},
};

/// Types `text` into the window's field, which keeps the focus.
void TypeWithoutLeaving(QWidget& window, const QString& text)
{
    QWidget* field = Find<QWidget>(window, "length");
    field->setFocus();
    ASSERT_TRUE(WaitForFocus(field));
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

/// The window shown, with "700" typed into its field.
std::unique_ptr<QWidget> ShowEdited(const Window& window, Takes& applied)
{
    std::unique_ptr<QWidget> shown = window.make(applied);
    Show(*shown);
    TypeWithoutLeaving(*shown, u"700"_s);
    return shown;
}

TEST(ClosingFields, AWindowDestroyedWithAnEditedFieldFocusedAppliesNothing)
{
    for (const Window& window : kWindows) {
        SCOPED_TRACE(window.name);
        Takes applied;
        ShowEdited(window, applied).reset();
        EXPECT_EQ(applied.calls, 0) << "the slot ran on a window that was going";
        EXPECT_EQ(applied.figure, u"150"_s);
    }
}

TEST(ClosingFields, AFieldOfAnOpenWindowIsStillAppliedOnLeavingItAndOnHiding)
{
    for (const Window& window : kWindows) {
        SCOPED_TRACE(window.name);
        Takes applied;
        const std::unique_ptr<QWidget> shown = ShowEdited(window, applied);
        QWidget* other = Find<QWidget>(*shown, "other");
        other->setFocus();
        ASSERT_TRUE(WaitForFocus(other));
        EXPECT_EQ(applied.calls, 1);
        EXPECT_EQ(applied.figure, u"700"_s);

        TypeWithoutLeaving(*shown, u"800"_s);
        shown->hide();
        EXPECT_EQ(applied.figure, u"800"_s) << "a window hidden while it lives applies the field it leaves";
    }
}

} // namespace
} // namespace kestrane::test
