/*
 * Shows and edits the length and the extra length of the deck bars, which live in a set owned
 * elsewhere. The free functions turn a setting into the text of a list entry and back. In the
 * group, the Show methods put a setting into its list, the Read methods store the selected entry,
 * and the Prompt methods ask for a value in an input box. The binder calls Show and Read, while a
 * choice made by the user goes to Read or Prompt and then emits Changed.
 */
#include "dialogs/rebar-settings/deck_bar_group.h"

#include "base/number_format.h"
#include "base/number_parse.h"
#include "platform/strings.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"
#include "widgets/windows/message_boxes.h"

#include <cmath>

namespace kestrane {
namespace {

// Positions in the list that EntriesOf gives for a lap row. Both must keep the same order, because
// the position decides which lap is stored.
enum LapEntry { OtherEntry = 0, CompressionLap = 1, TensionLap = 2 };

const QString kShortSpan = u"Lx"_s;
const QString kLongSpan = u"Ly"_s;
const QString kLongLessShort = u"Ly-0.25Lx"_s;
const QString kLongLessPrefix = u"Ly-"_s;
const QString kDiameters = u"db"_s;
// Stored for "Ly-0.25Lx". Being negative, it can't be mistaken for a plain factor of a span.
constexpr double kLongLessShortFactor = -0.25;
const QString kExtraCaption = u"여장길이"_s;
const QString kNotNumeric = u"Be input numeric."_s;
const QString kAboveZero = u"Be valid input range! (>0)"_s;
const QString kBelowOne = u"Be valid input range! (0~1.0)"_s;

QStringList EntriesOf(DeckRow row)
{
    switch (row) {
    case DeckRow::Lap:
        return {kOtherEntry, u"압축이음"_s, u"인장이음"_s};
    case DeckRow::ShortTop:
        return {kOtherEntry, u"0.25Lx"_s, u"0.3Lx"_s, u"0.35Lx"_s};
    case DeckRow::ShortBottom:
        return {kOtherEntry, u"0.5Lx"_s, u"0.75Lx"_s};
    case DeckRow::LongSpan:
        return {kOtherEntry, kLongLessShort};
    }
    return {};
}

// A value outside the standard entries is appended so that it can be shown. Looking for the text
// first keeps a value that is shown repeatedly from being added twice.
void SelectOrAdd(QComboBox* list, const QString& text)
{
    int index = list->findText(text);
    if (index < 0) {
        list->addItem(text);
        index = list->count() - 1;
    }
    list->setCurrentIndex(index);
}

} // namespace

// The lap kinds are special numbers and are tested before a lap length is written as a plain
// number. In the other rows 0.3 becomes "0.3Lx", or "0.3Ly" with `longSpanFactor`, and anything
// from 0 down becomes "Ly-0.25Lx".
QString FormatDeckLength(DeckRow row, double length, bool longSpanFactor)
{
    if (row == DeckRow::Lap) {
        if (length == kDeckCompressionLap)
            return u"압축이음"_s;
        if (length == kDeckTensionLap)
            return u"인장이음"_s;
        return FormatDouble(length);
    }
    if (length <= 0)
        return kLongLessShort;
    return FormatDouble(length) + (longSpanFactor ? kLongSpan : kShortSpan);
}

// "0.35Lx" gives 0.35, and any text that starts with "Ly-" gives -0.25. The names of the laps are
// not understood here; ReadDeckLength handles them by position beforehand.
double ParseDeckLength(const QString& text)
{
    if (text.startsWith(kLongLessPrefix))
        return kLongLessShortFactor;
    QString number = text;
    number.remove(kShortSpan).remove(kLongSpan);
    return ParseDouble(number);
}

// The sign tells the unit: -12 is twelve diameters and shows as "12db", 150 is a length and shows
// as "150".
QString FormatDeckExtra(int extra)
{
    if (extra == 0)
        return {};
    return extra < 0 ? QString::number(-extra) + kDiameters : QString::number(extra);
}

// The sign comes from the "db" ending alone. A typed minus is dropped, so "-12" gives 12 and does
// not turn into twelve diameters.
int ParseDeckExtra(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.endsWith(kDiameters))
        return -std::abs(ParseInt(trimmed.chopped(kDiameters.size())));
    return std::abs(ParseInt(trimmed));
}

DeckBarGroup::DeckBarGroup(Binder& binder, DeckBarSet& bars, QWidget* parent)
    : QGroupBox(u"데크 슬라브"_s, parent), bars_(bars)
{
    setObjectName(u"deckBars"_s);
    lines_ = {
        {DeckBar::X1, "deckX1", u"X1 : 상부 연결근"_s, DeckRow::Lap},
        {DeckBar::X2, "deckX2", u"X2 : 하부 연결근"_s, DeckRow::Lap},
        {DeckBar::X3, "deckX3", u"X3 : 상부 보강근"_s, DeckRow::ShortTop},
        {DeckBar::X4, "deckX4", u"X4 : 하부 보강근"_s, DeckRow::ShortBottom},
        {DeckBar::Y1, "deckY1", u"Y1 : 상부 보강근"_s, DeckRow::Lap},
        {DeckBar::Y2, "deckY2", u"Y2 : 하부 보강근"_s, DeckRow::Lap},
        {DeckBar::Y3, "deckY3", u"Y3 : 상부 보강근"_s, DeckRow::ShortTop},
        {DeckBar::Y4, "deckY4", u"Y4 : 하부 보강근"_s, DeckRow::LongSpan},
    };
    QGridLayout* grid = Form({});
    const QString extraName = u"Extra"_s;
    int at = 0;
    for (Line& line : lines_) {
        line.length = MakeList(line.name, EntriesOf(line.row));
        line.extra = MakeList(QString::fromLatin1(line.name).append(extraName).toLatin1().constData(),
                              {QString(), kOtherEntry, u"12db"_s, u"15db"_s});
        constexpr int kShortSpanLines = 4;
        // Grid rows 0 and 5 hold the headings. The first four lines take rows 1 to 4, and the
        // fifth, with `at` 4, goes to row 6.
        const int gridRow = at < kShortSpanLines ? at + 1 : at + 2;
        if (at == 0)
            grid->addWidget(MakeLabel("deckShortSpan", u"단변배근"_s), 0, 0, 1, 4);
        if (at == kShortSpanLines)
            grid->addWidget(MakeLabel("deckLongSpan", u"장변배근"_s), kShortSpanLines + 1, 0, 1, 4);
        grid->addWidget(MakeLabel("", line.label), gridRow, 0);
        grid->addWidget(line.length, gridRow, 1);
        grid->addWidget(MakeLabel("", u"+"_s), gridRow, 2);
        grid->addWidget(line.extra, gridRow, 3);
        ++at;
        // The functions below keep this pointer for as long as the group lives, so `lines_` must
        // not grow or be replaced after the loop.
        const Line* shown = &line;
        binder.BindCustom(
            [this, shown] {
                ShowDeckLength(*shown);
                ShowDeckExtra(*shown);
            },
            [this, shown] {
                ReadDeckLength(*shown);
                ReadDeckExtra(*shown);
            });
        // `activated` reports the user's choice only, so the Show methods can set the index
        // without coming back here. It also fires when the same entry is picked again.
        connect(line.length, &QComboBox::activated, this, [this, shown] {
            if (shown->length->currentText() == kOtherEntry)
                PromptDeckLength(*shown);
            else
                ReadDeckLength(*shown);
            emit Changed();
        });
        connect(line.extra, &QComboBox::activated, this, [this, shown] {
            if (shown->extra->currentText() == kOtherEntry)
                PromptDeckExtra(*shown);
            else
                ReadDeckExtra(*shown);
            emit Changed();
        });
    }
    setLayout(grid);
}

void DeckBarGroup::ShowDeckLength(const Line& line)
{
    const double length = bars_.Length(line.bar);
    if (line.row == DeckRow::Lap && (length == kDeckCompressionLap || length == kDeckTensionLap)) {
        line.length->setCurrentIndex(length == kDeckCompressionLap ? CompressionLap : TensionLap);
        return;
    }
    SelectOrAdd(line.length, FormatDeckLength(line.row, length, line.row == DeckRow::LongSpan));
}

void DeckBarGroup::ReadDeckLength(const Line& line)
{
    const int index = line.length->currentIndex();
    // "Other" is a request and not a value, so it leaves the setting alone, as does a list without
    // a selection.
    if (index < 0 || line.length->currentText() == kOtherEntry)
        return;
    // Numbers appended to a lap list stand after its fixed entries, from position 3, and are
    // parsed as text below.
    if (line.row == DeckRow::Lap && (index == CompressionLap || index == TensionLap)) {
        bars_.Length(line.bar) = index == CompressionLap ? kDeckCompressionLap : kDeckTensionLap;
        return;
    }
    bars_.Length(line.bar) = ParseDeckLength(line.length->currentText());
}

void DeckBarGroup::PromptDeckLength(const Line& line)
{
    // Puts the list back to the stored value first, so that a cancelled box does not leave "Other"
    // selected.
    ShowDeckLength(line);
    const double current = bars_.Length(line.bar);
    // Lap codes and values from 0 down mean nothing as typed numbers, so the box then starts
    // empty.
    const bool proposes = current > 0 && current != kDeckCompressionLap && current != kDeckTensionLap;
    QString text = proposes ? FormatDouble(current) : QString();
    const bool anyPositive = line.bar == DeckBar::X1 || line.bar == DeckBar::X2;
    // After a warning the box opens again with the refused text still in it, until the text passes
    // or the user cancels.
    for (;;) {
        CSetDlg box(InputMode::Text, line.label, text, this);
        if (box.exec() != QDialog::Accepted)
            return;
        text = box.value.trimmed();
        const double value = ParseDouble(text);
        if (!IsNumericText(text))
            ShowWarning(this, kProgramCaption, kNotNumeric);
        else if (anyPositive && value <= 0)
            ShowWarning(this, kProgramCaption, kAboveZero);
        else if (!anyPositive && (value <= 0 || value >= 1))
            ShowWarning(this, kProgramCaption, kBelowOne);
        else
            break;
    }
    bars_.Length(line.bar) = ParseDouble(text);
    ShowDeckLength(line);
}

void DeckBarGroup::ShowDeckExtra(const Line& line)
{
    const int extra = bars_.Extra(line.bar);
    if (extra == 0)
        line.extra->setCurrentIndex(0);
    else
        SelectOrAdd(line.extra, FormatDeckExtra(extra));
}

void DeckBarGroup::ReadDeckExtra(const Line& line)
{
    bars_.Extra(line.bar) = ParseDeckExtra(line.extra->currentText());
}

// The list is reset before its text is proposed, or the box would offer the word "Other". An entry
// of "20db" is stored as -20, then shown again through SelectOrAdd, which adds it to the list if
// needed.
void DeckBarGroup::PromptDeckExtra(const Line& line)
{
    ShowDeckExtra(line);
    CSetDlg box(InputMode::Text, kExtraCaption, line.extra->currentText(), this);
    if (box.exec() != QDialog::Accepted)
        return;
    bars_.Extra(line.bar) = ParseDeckExtra(box.value);
    ShowDeckExtra(line);
}

} // namespace kestrane
