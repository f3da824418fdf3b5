#include "widgets/forms/option_rows.h"

#include "base/number_format.h"
#include "base/number_parse.h"
#include "base/rounding.h"
#include "widgets/forms/control_values.h"

#include <cmath>

namespace kestrane {
namespace {

// Scaled values are stored as the product with this much added away from zero, then cut off.
constexpr double kScaledRounding = 0.05;

int StoreScaled(double shown, int scale)
{
    const double product = shown * scale;
    return TruncateToInt(product + std::copysign(kScaledRounding, product), 0);
}

QString ShowScaled(int stored, int scale, int decimals)
{
    return FormatDecimal(static_cast<double>(stored) / scale, decimals);
}

} // namespace

Field<double> ScaledField(const Field<int>& stored, int scale)
{
    return {[get = stored.get, scale]() -> std::optional<double> {
                const auto value = get();
                return value ? std::optional(static_cast<double>(*value) / scale) : std::nullopt;
            },
            [set = stored.set, scale](const double& shown) { set(StoreScaled(shown, scale)); }};
}

OptionForm::OptionForm(Binder& binder, OptionSource source) : binder_(binder), source_(std::move(source)) {}

void OptionForm::Add(std::span<const OptionRow> rows)
{
    for (const OptionRow& row : rows)
        Add(row);
}

QWidget* OptionForm::Add(const OptionRow& row)
{
    rows_[row.key] = row;
    QWidget* control = MakeControl(row);
    controls_[row.key] = control;
    return control;
}

QWidget* OptionForm::Control(int key) const
{
    const auto found = controls_.find(key);
    return found != controls_.end() ? found->second : nullptr;
}

LayoutItems OptionForm::LineOf(int key, const QString& unit) const
{
    const OptionRow& row = rows_.at(key);
    QWidget* control = Control(key);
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
        binder_.Bind(edit, field);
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
        binder_.Bind(list, field);
        return list;
    }
    case OptionShow::Numbers: {
        QComboBox* list = MakeNumberList(row.name, row.numbers, row.format, row.choices);
        if (row.editable)
            Editable(list);
        if (row.other)
            WithOther(list, row.label.trimmed().remove(u':').trimmed(), row.other->min, row.other->max);
        binder_.Bind(list, field);
        return list;
    }
    case OptionShow::Scaled: {
        QComboBox* list = MakeChoiceList(row.name, {});
        for (const int stored : row.numbers)
            list->addItem(ShowScaled(stored, row.scale, row.decimals), stored);
        if (row.editable)
            Editable(list);
        BindScaled(list, row);
        return list;
    }
    }
    return nullptr;
}

void OptionForm::BindScaled(QComboBox* list, const OptionRow& row)
{
    const Field<int> field = source_(row.key);
    const int scale = row.scale;
    const int decimals = row.decimals;
    const auto show = [=] {
        const std::optional<int> value = field.get();
        if (!value) {
            list->setCurrentIndex(-1);
            list->setEditText({});
            return;
        }
        int index = list->findData(*value);
        if (index < 0) {
            index = list->count();
            list->addItem(ShowScaled(*value, scale, decimals), *value);
        }
        list->setCurrentIndex(index);
    };
    const auto store = [=] {
        const QString text = list->currentText().trimmed();
        if (text.isEmpty())
            return;
        const int index = list->findText(text);
        const QVariant data = index >= 0 ? list->itemData(index) : QVariant();
        field.set(data.isValid() ? data.toInt() : StoreScaled(ParseDouble(text), scale));
    };
    binder_.BindCustom(show, store);
    binder_.Watch(list, &QComboBox::currentIndexChanged);
    binder_.Watch(list, &QComboBox::editTextChanged);
}

} // namespace kestrane
