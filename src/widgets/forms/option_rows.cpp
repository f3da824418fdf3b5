/*
 * Turns table rows into controls bound to fields. Adding a row stores a copy, makes the control
 * its kind asks for and binds it to the field that the source gives for the key; lines and grids
 * later look up both row and control by that key. Rows must therefore be added before their lines
 * are asked for. The binder is held by reference and has to live as long as rows are added.
 */
#include "widgets/forms/option_rows.h"

#include "widgets/forms/scaled_lists.h"

namespace kestrane {
OptionForm::OptionForm(Binder& binder, OptionSource source) : binder_(binder), source_(std::move(source)) {}

void OptionForm::Add(std::span<const OptionRow> rows)
{
    for (const OptionRow& row : rows)
        Add(row);
}

QWidget* OptionForm::Add(const OptionRow& row)
{
    // For a key added twice, lookups find the later row and control.
    rows_[row.key] = row;
    QWidget* control = MakeControl(row);
    controls_[row.key] = control;
    return control;
}

QWidget* OptionForm::Control(int key) const
{
    // An unknown key gives null, which the cast in `Get` passes on.
    const auto found = controls_.find(key);
    return found != controls_.end() ? found->second : nullptr;
}

LayoutItems OptionForm::LineOf(int key, const QString& unit) const
{
    // Unlike `Control`, `at` throws for a key that was never added.
    const OptionRow& row = rows_.at(key);
    QWidget* control = Control(key);
    // A check box carries the label as its own text, so a second label would repeat it; a given
    // unit is dropped too.
    if (row.show == OptionShow::Check || row.show == OptionShow::InvertedCheck)
        return {control};
    LayoutItems line{row.label, control};
    if (!unit.isEmpty())
        line.push_back(unit);
    return line;
}

QGridLayout* OptionForm::FormOfKeys(std::span<const int> keys) const
{
    QGridLayout* form = Form({});
    for (int row = 0; row < static_cast<int>(keys.size()); ++row) {
        int column = 0;
        for (const LayoutItem& item : LineOf(keys[row], {})) {
            if (const auto* widget = std::get_if<QWidget*>(&item.content))
                form->addWidget(*widget, row, column);
            else if (const auto* text = std::get_if<QString>(&item.content))
                form->addWidget(MakeLabel("", *text), row, column);
            // Advances for an item of another kind too, which leaves its cell empty.
            ++column;
        }
    }
    return form;
}

QWidget* OptionForm::MakeControl(const OptionRow& row)
{
    const Field<int> field = source_(row.key);
    switch (row.show) {
    case OptionShow::Edit: {
        QLineEdit* edit = MakeEdit(row.name, row.characters);
        binder_.Bind(edit, field, row.number);
        return edit;
    }
    case OptionShow::Check:
    case OptionShow::InvertedCheck: {
        QCheckBox* check = MakeCheck(row.name, row.label);
        binder_.Bind(check, row.show == OptionShow::Check ? field : Inverted(field));
        return check;
    }
    case OptionShow::List: {
        QComboBox* list = MakeChoiceList(row.name, row.choices);
        // `front` needs at least one choice when `negativeAsFirst` is set.
        binder_.Bind(list, row.negativeAsFirst ? AtLeast(field, row.choices.front().value) : field);
        return list;
    }
    case OptionShow::Numbers: {
        QComboBox* list = MakeNumberList(row.name, row.numbers, row.format, row.choices);
        if (row.editable)
            Editable(list);
        if (row.other) {
            // The second trim drops the blank left before a colon: "Spacing :" becomes "Spacing".
            const QString caption = row.other->caption.isEmpty() ? row.label.trimmed().remove(u':').trimmed()
                                                                 : row.other->caption;
            WithOther(list, caption, row.other->min, row.other->max, row.other->unsetProposal);
        }
        if (row.editable)
            binder_.Bind(list, field, row.number);
        else
            binder_.Bind(list, field);
        return list;
    }
    case OptionShow::Scaled: {
        QComboBox* list = MakeScaledList(row.name, row.numbers, row.scale, row.decimals);
        BindScaled(list, field);
        return list;
    }
    }
    // Reached only by a value outside the enum, since every case returns.
    return nullptr;
}

void OptionForm::BindScaled(QComboBox* list, const Field<int>& field)
{
    // The lambdas copy `field`, because they are called after the reference has ended.
    binder_.BindCustom(
        [list, field] {
            if (const std::optional<int> value = field.get())
                ShowScaled(list, *value);
            else
                list->setCurrentIndex(-1);
        },
        [list, field] {
            // A list without a chosen entry, as shown for a field without a value, writes nothing
            // back.
            if (list->currentIndex() >= 0)
                field.set(ReadScaled(list));
        });
    binder_.Watch(list, &QComboBox::currentIndexChanged);
}

} // namespace kestrane
