/*
 * Drives two small dialogs through their visible controls to check how bound fields move values
 * between a selection of records and the window. HoopDialog writes its records on OK, while
 * LiveChairDialog stores and reloads after each edit. Wrong input must be refused with a message
 * that names the field and its range, without touching the records. ScriptedPrompts collects those
 * messages, and ModalScript answers the boxes that open on top. The last tests cover keyboard
 * focus and the search in a combo box.
 */
#include "platform/strings.h"
#include "support/harness/slowdown.h"
#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/form_dialog.h"
#include "widgets/forms/number_fields.h"

#include <QTest>

#include <functional>
#include <span>

#include <gtest/gtest.h>

namespace kestrane::test {
namespace {

/// How long a window may take to be shown or activated on an idle machine.
constexpr int kWindowMs = 5000;

// The values have a gap and do not follow the order of the list in the dialog, so a binding that
// stored the list index instead of the value would fail.
enum class Tie { Plain = 0, UBar = 1, Full = 3 };

// Negative values are codes for named choices: an offset of -1 shows as S, and a gap of -2 or -3
// selects one of two radio buttons.
struct Hoops {
    int spacing = 300;
    int offset = -1;
    double cover = 40.25;
    bool seismic = false;
    int gap = -2;
    Tie tie = Tie::Full;

    bool operator==(const Hoops&) const = default;
};

class HoopDialog : public FormDialog {
public:
    explicit HoopDialog(std::vector<Hoops>& selection) : FormDialog(u"후프"_s)
    {
        // The controls exist already, since their member initialisers run before this body. The
        // labels given here are also what the refusal messages begin with.
        SetContent(Form({{u"간격"_s, spacing_},
                         {u"이격"_s, offset_},
                         {u"피복"_s, cover_},
                         {seismic_, tie_},
                         {Row({twice_, thrice_})}}));
        Bind(spacing_, Across(selection, &Hoops::spacing), number_rules::kSpacing);
        Bind(offset_, Across(selection, &Hoops::offset));
        Bind(cover_, Across(selection, &Hoops::cover), number_rules::kNotNegative, 1);
        Bind(seismic_, Across(selection, &Hoops::seismic));
        Bind(tie_, Across(selection, &Hoops::tie));
        // Two radio buttons share one field: the chosen button decides whether -2 or -3 is stored.
        Bind({{twice_, -2}, {thrice_, -3}}, Across(selection, &Hoops::gap));
        EnableWhen(tie_, seismic_);
    }

private:
    // The pattern puts an @ before the number: 250 shows as @250, and a typed @175 is stored as
    // 175.
    QComboBox* spacing_ = Editable(MakeNumberList("spacing", Steps(100, 500, 100), u"@%1"_s));
    // Offers 50, the named value S for -1, and an entry that asks for a number from 0 to 200.
    QComboBox* offset_ = WithOther(MakeNumberList("offset", {50}, {}, {{u"S"_s, -1}}), u"이격"_s, 0, 200);
    QLineEdit* cover_ = MakeEdit("cover");
    QCheckBox* seismic_ = MakeCheck("seismic", u"내진"_s);
    QComboBox* tie_ =
        MakeChoiceList("tie", {{u"HOOP"_s, Tie::Plain}, {u"FULL"_s, Tie::Full}, {u"UBAR"_s, Tie::UBar}});
    QRadioButton* twice_ = MakeRadio("twice", u"2db"_s);
    QRadioButton* thrice_ = MakeRadio("thrice", u"3db"_s);
};

/// Types each case into its field and presses OK, which must refuse it with the case's message and give the
/// field the keyboard; `check` looks at the window after the refusal. Then the field's text is put back.
void ExpectOkRefuses(QDialog& dialog, const ScriptedPrompts& prompts, std::span<const TypedCase> cases,
                     const std::function<void(const TypedCase&)>& check)
{
    for (const TypedCase& each : cases) {
        SCOPED_TRACE(std::string(each.field) + " \"" + each.typed.toStdString() + '"');
        const QString shown = TextOf(dialog, each.field);
        Type(dialog, each.field, each.typed);
        Click(dialog, "ok");
        ASSERT_TRUE(dialog.isVisible());
        // value() gives an empty string if no message has come, so the check fails instead of
        // reading outside the list.
        EXPECT_EQ(prompts.Texts().value(prompts.Texts().size() - 1), each.told);
        QWidget* focus = dialog.focusWidget();
        // An editable combo box hands the keyboard to the line edit inside it, so the parent of
        // the focused widget counts as well.
        EXPECT_TRUE(focus == Find(dialog, each.field) || focus->parentWidget() == Find(dialog, each.field));
        check(each);
        // With the right text back, the next refusal can come only from the next case's field.
        Type(dialog, each.field, shown);
    }
}

TEST(Binder, ShowsValuesAndStoresThemOnlyOnOk)
{
    std::vector<Hoops> hoops{{.spacing = 250}};
    HoopDialog dialog(hoops);
    Show(dialog);
    EXPECT_EQ(TextOf(dialog, "spacing"), u"@250"_s);
    EXPECT_EQ(TextOf(dialog, "offset"), u"S"_s);
    EXPECT_EQ(TextOf(dialog, "tie"), u"FULL"_s);
    // The tie list depends on the seismic box, which is off at first; it has to be clicked below
    // before a tie can be chosen.
    EXPECT_FALSE(Find(dialog, "tie")->isEnabled());
    Type(dialog, "spacing", u"@175"_s);
    Click(dialog, "seismic");
    Choose(dialog, "tie", u"UBAR"_s);
    Click(dialog, "thrice");
    // Four controls have changed, but the record must still hold its first values until OK.
    EXPECT_EQ(hoops[0], Hoops{.spacing = 250});
    Click(dialog, "ok");
    EXPECT_EQ(hoops[0], (Hoops{175, -1, 40.25, true, -3, Tie::UBar}));
}

TEST(Binder, LeavesDifferingValuesUnlessTheUserGivesOne)
{
    // The two records differ in every field, so no control has a common value to show.
    const std::vector<Hoops> before{{}, {200, 50, 30, true, -3, Tie::Plain}};
    std::vector<Hoops> hoops = before;
    HoopDialog dialog(hoops);
    Show(dialog);
    for (const char* name : {"spacing", "offset", "cover", "tie"})
        EXPECT_EQ(TextOf(dialog, name), QString()) << name;
    EXPECT_EQ(Find<QCheckBox>(dialog, "seismic")->checkState(), Qt::PartiallyChecked);
    // OK with nothing touched must not write the empty fields back over the differing values.
    Click(dialog, "ok");
    EXPECT_EQ(hoops, before);

    Show(dialog);
    Type(dialog, "cover", u"55"_s);
    // One click takes the half-checked box to checked, so both records get true. Spacing, offset,
    // gap and tie keep their own values.
    Click(dialog, "seismic");
    Click(dialog, "ok");
    EXPECT_EQ(hoops,
              (std::vector<Hoops>{{.cover = 55, .seismic = true}, {200, 50, 55, true, -3, Tie::Plain}}));
}

TEST(Binder, RefusesWhatTheFieldCannotHoldNamingItAndItsRangeAndStoresNothing)
{
    ScriptedPrompts prompts;
    std::vector<Hoops> hoops(1);
    HoopDialog dialog(hoops);
    Show(dialog);
    const TypedCase cases[] = {
        {"cover", u"abc"_s, u"피복: 0~100000 사이의 수를 입력하십시오."_s},
        {"cover", u"-5"_s, u"피복: 0~100000 사이의 수를 입력하십시오."_s},
        {"cover", u""_s, u"피복: 0~100000 사이의 수를 입력하십시오."_s},
        {"spacing", u"@0"_s, u"간격: 0보다 크고 100000 이하인 정수를 입력하십시오."_s},
        {"spacing", u"@x"_s, u"간격: 0보다 크고 100000 이하인 정수를 입력하십시오."_s},
    };
    // After each refusal the record is compared as a whole, so a partly stored form would be
    // noticed too.
    ExpectOkRefuses(dialog, prompts, cases, [&](const TypedCase&) { EXPECT_EQ(hoops[0], Hoops{}); });
    // Zero is allowed for the cover, whose rule is not negative, whereas the spacing has to be
    // greater than 0.
    Type(dialog, "cover", u"0"_s);
    Type(dialog, "spacing", u"@125"_s);
    Click(dialog, "ok");
    EXPECT_EQ(hoops[0], (Hoops{.spacing = 125, .cover = 0}));
    // One message for each refused case, and none for the last OK.
    EXPECT_EQ(prompts.Texts().size(), std::size(cases));
}

struct Chair {
    int leg = 400;
    int spacing = 300;
    int height = 250;

    bool operator==(const Chair&) const = default;
};

/// Stores and shows all its values again after each key, as the live member pages do.
class LiveChairDialog : public FormDialog {
public:
    // The dialog keeps a reference to the records, so they must outlive it, and there must be at
    // least one, because the height is read from the first.
    explicit LiveChairDialog(std::vector<Chair>& chairs) : FormDialog(u"받침"_s), chairs_(chairs)
    {
        SetContent(Form({{u"A"_s, leg_}, {u"간격"_s, spacing_}, {u"높이"_s, height_}}));
        Bind(leg_, Across(chairs, &Chair::leg), number_rules::kLength);
        Bind(spacing_, Across(chairs, &Chair::spacing), number_rules::kSpacing);
        // The height is bound by hand: the first function shows it, the second stores it if the
        // field gives a whole number and otherwise leaves the record alone.
        BindCustom([this] { height_->setText(QString::number(chairs_[0].height)); },
                   [this] {
                       if (const std::optional<int> height = ReadWholeField(height_))
                           chairs_[0].height = *height;
                   });
        // textEdited fires for the user's typing and not for setText, so showing the height during
        // a reload does not start another round.
        Watch(height_, &QLineEdit::textEdited);
        CheckNumber(height_, Whole(number_rules::kLength));
        LoadControls();
    }

    void Reload() { LoadControls(); }

protected:
    // Each edit is stored and everything is shown again at once. A wrong text must survive this
    // load, or the user could not finish typing.
    void OnControlChanged() override
    {
        StoreControls();
        LoadControls();
    }

private:
    std::vector<Chair>& chairs_;
    QLineEdit* leg_ = MakeEdit("leg");
    QComboBox* spacing_ = Editable(MakeNumberList("spacing", Steps(100, 500, 100)));
    QLineEdit* height_ = MakeEdit("height");
};

TEST(Binder, AWindowThatStoresEachKeyKeepsAWrongTextAsTypedUntilOkRefusesIt)
{
    ScriptedPrompts prompts;
    std::vector<Chair> chairs(1);
    LiveChairDialog dialog(chairs);
    Show(dialog);
    const TypedCase cases[] = {
        {"leg", u"-1"_s, u"A: 0보다 크고 100000 이하인 정수를 입력하십시오."_s},
        {"leg", u"abc"_s, u"A: 0보다 크고 100000 이하인 정수를 입력하십시오."_s},
        {"leg", u""_s, u"A: 0보다 크고 100000 이하인 정수를 입력하십시오."_s},
        {"spacing", u"-1"_s, u"간격: 0보다 크고 100000 이하인 정수를 입력하십시오."_s},
        {"spacing", u"abc"_s, u"간격: 0보다 크고 100000 이하인 정수를 입력하십시오."_s},
        {"height", u"-1"_s, u"높이: 0보다 크고 100000 이하인 정수를 입력하십시오."_s},
        {"height", u"abc"_s, u"높이: 0보다 크고 100000 이하인 정수를 입력하십시오."_s},
        {"height", u""_s, u"높이: 0보다 크고 100000 이하인 정수를 입력하십시오."_s},
    };
    // Typing alone already ran a store and a load, so this checks that the wrong text stayed in
    // its field and did not reach the record.
    ExpectOkRefuses(dialog, prompts, cases, [&](const TypedCase& each) {
        EXPECT_EQ(chairs[0], Chair{});
        EXPECT_EQ(TextOf(dialog, each.field), each.typed);
    });
    EXPECT_EQ(prompts.Texts().size(), std::size(cases));
    // What the rule takes is stored at once, and a load of its own shows the stored value over a wrong one.
    Type(dialog, "leg", u"450"_s);
    Type(dialog, "spacing", u"175"_s);
    Type(dialog, "height", u"320"_s);
    // The three values are in the record although OK has not been pressed.
    EXPECT_EQ(chairs[0], (Chair{450, 175, 320}));
    // A lone minus is no number, so 450 stays stored. Reload comes from outside an edit and
    // therefore replaces the minus with 450.
    Type(dialog, "leg", u"-"_s);
    dialog.Reload();
    EXPECT_EQ(TextOf(dialog, "leg"), u"450"_s);
    Click(dialog, "ok");
    EXPECT_FALSE(dialog.isVisible());

    // A value that differs across the selection is left as it is by a wrong key, not made 0.
    std::vector<Chair> differing{{}, {.leg = 500}};
    LiveChairDialog mixed(differing);
    Show(mixed);
    Type(mixed, "leg", u"-1"_s);
    EXPECT_EQ(differing[0].leg, 400);
    EXPECT_EQ(differing[1].leg, 500);
}

TEST(Binder, OtherAsksUntilTheNumberIsInRange)
{
    ScriptedPrompts prompts;
    std::vector<Hoops> hoops(1);
    HoopDialog dialog(hoops);
    Show(dialog);
    // Makes a step that types a text and presses OK. The text is copied because the step runs
    // later, when the box opens.
    const auto enter = [](QString text) {
        return [text](QWidget& box) {
            Type(box, "value", text);
            Click(box, "ok");
        };
    };
    // The first choice of Other meets the cancel. The second gets 250, which is over 200 and is
    // refused, and then 12.7.
    const ModalScript script({[](QWidget& box) { Click(box, "cancel"); }, enter(u"250"_s), enter(u"12.7"_s)});
    Choose(dialog, "offset", u"Other"_s);
    EXPECT_EQ(TextOf(dialog, "offset"), u"S"_s);
    Choose(dialog, "offset", u"Other"_s);
    EXPECT_EQ(prompts.Texts(), QStringList{u"적합한 값이 아닙니다. (0~200)"_s});
    Click(dialog, "ok");
    // 12.7 is in range and is cut to the whole number 12; rounding would give 13.
    EXPECT_EQ(hoops[0].offset, 12);
}

TEST(FormDialog, EnterMovesOnAndPressesOnlyAFocusedOk)
{
    std::vector<Hoops> hoops(1);
    HoopDialog dialog(hoops);
    Show(dialog);
    Find(dialog, "cover")->setFocus();
    // Return in a field moves on to the next one and does not accept the dialog.
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.focusWidget(), Find(dialog, "seismic"));
    Find(dialog, "ok")->setFocus();
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(FormDialog, OpensWithTheKeyboardInItsFirstFieldAndTabGoesOnToTheNext)
{
    std::vector<Hoops> hoops(1);
    HoopDialog dialog(hoops);
    dialog.show();
    dialog.activateWindow();
    // The system gives focus to an active window, and activation takes a while, so the keyboard
    // checks have to wait for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog, Stretched(kWindowMs)));
    EXPECT_EQ(dialog.focusWidget(), Find(dialog, "spacing")) << "what the user types goes into the first field";
    QTest::keyClick(dialog.focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(dialog.focusWidget(), Find(dialog, "offset"));
}

TEST(ControlValues, ComboSearchFollowsItsMode)
{
    const std::unique_ptr<QComboBox> combo(MakeList("list", {u"abc"_s, u"ABC"_s}));
    // The default search answers 1 although item 0 has exactly this text; the exact mode finds
    // item 0.
    EXPECT_EQ(SelectComboString(combo.get(), u"abc"_s), 1);
    EXPECT_EQ(SelectComboString(combo.get(), u"abc"_s, ComboSelect::Yes, ComboMatch::Exact), 0);
    SelectComboNumber(combo.get(), 2.5);
    // The list holds no number, and 2.5 is shown as the whole number 3.
    EXPECT_EQ(combo->currentText(), u"3"_s);
    SelectComboString(combo.get(), u"new"_s, ComboSelect::ReplaceList);
    // Replacing the list drops both old entries and leaves the new text alone.
    EXPECT_EQ(combo->count(), 1);
}

} // namespace
} // namespace kestrane::test
