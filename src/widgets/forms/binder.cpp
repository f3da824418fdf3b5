#include "widgets/forms/binder.h"

#include "base/number_format.h"
#include "base/number_parse.h"
#include "widgets/controls/color_button.h"
#include "widgets/forms/control_values.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace kestrane {
namespace {

void RunAll(const std::vector<std::function<void()>>& steps)
{
    for (const auto& step : steps)
        step();
}

} // namespace

template <class T>
void Binder::BindValue(Field<T> field, std::function<void(const std::optional<T>&)> show,
                       std::function<std::optional<T>()> read)
{
    BindCustom([field, show] { show(field.get()); },
               [field, read] {
                   if (const std::optional<T> value = read())
                       field.set(*value);
               });
}

template <class T>
void Binder::BindText(QLineEdit* edit, Field<T> field, std::function<QString(const T&)> format,
                      std::function<T(const QString&)> parse)
{
    const auto text = [format](const std::optional<T>& value) { return value ? format(*value) : QString(); };
    BindValue<T>(
        field, [=](const std::optional<T>& value) { edit->setText(text(value)); },
        // An untouched text stores nothing: neither its rounding nor its blank for differing values.
        [=] {
            return edit->text() == text(field.get()) ? std::nullopt : std::optional(parse(edit->text()));
        });
    Watch(edit, &QLineEdit::textChanged);
}

template <class T>
void Binder::BindNumber(QLineEdit* edit, Field<T> field, const NumberRule& rule,
                        std::function<QString(const T&)> format)
{
    MarkNumberField(edit, rule);
    KeepNumberField(edit);
    const auto shown = [field, format] {
        const std::optional<T> value = field.get();
        return value ? format(*value) : QString();
    };
    numberChecks_.push_back([=] {
        if (edit->text() == shown() || IsAllowedNumberText(edit->text(), rule))
            return true;
        RefuseNumberField(edit, rule);
        return false;
    });
    // An untouched text stores nothing, nor does an empty one that the rule allows or one that it refuses.
    BindValue<T>(
        field, [=](const std::optional<T>& value) { edit->setText(value ? format(*value) : QString()); },
        [=]() -> std::optional<T> {
            if (edit->text() == shown())
                return std::nullopt;
            const std::optional<double> value = ReadNumber(edit->text(), rule);
            return value ? std::optional(static_cast<T>(*value)) : std::nullopt;
        });
    Watch(edit, &QLineEdit::textChanged);
}

void Binder::Bind(QLineEdit* edit, Field<int> field, const NumberRule& rule)
{
    BindNumber<int>(edit, field, Whole(rule), [](int value) { return FormatInt(value); });
}

void Binder::Bind(QLineEdit* edit, Field<double> field, const NumberRule& rule, int decimals)
{
    const auto format = [decimals](double value) {
        return decimals != 0 ? FormatDecimal(value, decimals) : FormatDouble(value);
    };
    BindNumber<double>(edit, field, rule, format);
}

void Binder::Bind(QLineEdit* edit, Field<QString> field)
{
    BindText<QString>(edit, field, std::identity(), std::identity());
}

void Binder::Bind(QCheckBox* check, Field<int> field)
{
    const auto show = [check](std::optional<int> value) {
        SetCtrlCheckOrMixed(check, value ? *value != 0 : kMixedValue, kMixedValue);
    };
    BindValue<int>(field, show, [check] {
        return check->checkState() == Qt::PartiallyChecked ? std::nullopt
                                                           : std::optional<int>(check->isChecked());
    });
    Watch(check, &QCheckBox::stateChanged);
}

void Binder::Bind(QComboBox* list, Field<int> field)
{
    BindValue<int>(
        field, [list](std::optional<int> value) { SetListValue(list, value); },
        [list] { return GetListValue(list); });
    Watch(list, &QComboBox::currentIndexChanged);
    Watch(list, &QComboBox::editTextChanged);
}

void Binder::Bind(QComboBox* list, Field<int> field, const NumberRule& given)
{
    const NumberRule rule = Whole(given);
    MarkNumberField(list, rule);
    KeepNumberField(list);
    const auto allowed = [list, rule, field] {
        const bool mixedShown = list->currentText().isEmpty() && !field.get();
        return mixedShown || !list->isEditable() || list->findText(list->currentText()) >= 0 ||
               IsAllowedNumberText(TypedNumberText(list), rule);
    };
    numberChecks_.push_back([list, rule, allowed] {
        if (allowed())
            return true;
        RefuseNumberField(list, rule);
        return false;
    });
    BindValue<int>(
        field, [list](std::optional<int> value) { SetListValue(list, value); },
        [list, allowed] { return allowed() ? GetListValue(list) : std::nullopt; });
    Watch(list, &QComboBox::currentIndexChanged);
    Watch(list, &QComboBox::editTextChanged);
}

void Binder::Bind(QComboBox* list, Field<double> field)
{
    const auto get = [field] {
        const auto value = field.get();
        return value ? std::optional(FormatDouble(*value)) : std::nullopt;
    };
    Bind(list, Field<QString>(get, [field](const QString& text) { field.set(ParseDouble(text)); }));
}

void Binder::Bind(QComboBox* list, Field<QString> field)
{
    const auto show = [list](const std::optional<QString>& text) {
        if (text && !text->isEmpty())
            SelectComboString(list, *text, ComboSelect::Yes, ComboMatch::Exact);
        else
            SetListValue(list, std::nullopt);
    };
    BindValue<QString>(field, show, [list, field] {
        const QString text = list->currentText();
        return text == field.get().value_or(QString()) ? std::nullopt : std::optional(text);
    });
    Watch(list, &QComboBox::currentTextChanged);
}

void Binder::Bind(CSetColorButton* button, Field<int> colorIndex)
{
    const auto show = [button](std::optional<int> index) {
        button->SetColorIndex(index.value_or(kMixedValue));
        if (!index)
            button->SetButtonColor({});
    };
    BindValue<int>(colorIndex, show, [button] {
        const int index = button->GetColorIndex();
        return index == kMixedValue ? std::nullopt : std::optional(index);
    });
    Watch(button, &CSetColorButton::ColorPicked);
}

void Binder::Bind(const std::vector<RadioChoice>& radios, Field<int> field)
{
    auto* group = new QButtonGroup(&lifetime_);
    for (const RadioChoice& radio : radios)
        group->addButton(radio.button);
    const auto show = [radios, group](std::optional<int> value) {
        group->setExclusive(false);
        for (const RadioChoice& radio : radios)
            radio.button->setChecked(value == radio.value);
        group->setExclusive(true);
    };
    BindValue<int>(field, show, [radios, group] {
        const auto on = std::ranges::find(radios, group->checkedButton(), &RadioChoice::button);
        return on != radios.end() ? std::optional(on->value) : std::nullopt;
    });
    QObject::connect(group, &QButtonGroup::buttonToggled, &lifetime_, [this](QAbstractButton*, bool on) {
        if (on)
            NoteChange();
    });
}

void Binder::BindCustom(std::function<void()> load, std::function<void()> store)
{
    loads_.push_back(std::move(load));
    stores_.push_back(std::move(store));
}

void Binder::CheckNumber(QWidget* control, const NumberRule& rule, const QStringList& words)
{
    MarkNumberField(control, rule, words);
    KeepNumberField(control);
    loadedTexts_.emplace_back(control, QString());
    const std::size_t index = loadedTexts_.size() - 1;
    numberChecks_.push_back([this, control, rule, words, index] {
        const auto* list = qobject_cast<const QComboBox*>(control);
        const QLineEdit* edit = list ? list->lineEdit() : qobject_cast<const QLineEdit*>(control);
        const QString text = GetCtrlText(control);
        if (!edit || !control->isEnabled() || edit->isReadOnly() || text == loadedTexts_[index].second ||
            words.contains(text.trimmed()) || IsAllowedNumberText(text, rule))
            return true;
        RefuseNumberField(control, rule);
        return false;
    });
}

void Binder::EnableWhen(QWidget* control, std::function<bool()> condition)
{
    OnRefresh([control, condition] { control->setEnabled(condition()); });
}

void Binder::EnableWhen(QWidget* control, const QAbstractButton* button)
{
    EnableWhen(control, [button] { return button->isChecked(); });
    QObject::connect(button, &QAbstractButton::toggled, control, &QWidget::setEnabled);
}

void Binder::OnRefresh(std::function<void()> refresh)
{
    refreshes_.push_back(std::move(refresh));
}

void Binder::LoadControls()
{
    const QScopedValueRollback quiet(quiet_, true);
    const std::vector<TypedText> typed = changing_ ? WrongTypedTexts(numberFields_) : std::vector<TypedText>();
    RunAll(loads_);
    RunAll(refreshes_);
    for (auto& [control, text] : loadedTexts_)
        text = GetCtrlText(control);
    RestoreTypedTexts(typed);
}

bool Binder::RefuseWrongNumbers()
{
    return std::ranges::all_of(numberChecks_, [](const auto& check) { return check(); });
}

void Binder::StoreControls()
{
    RunAll(stores_);
}

void Binder::NoteChange()
{
    if (quiet_)
        return;
    const QScopedValueRollback quiet(quiet_, true);
    const QScopedValueRollback changing(changing_, true);
    RunAll(refreshes_);
    OnControlChanged();
}

void Binder::KeepNumberField(QWidget* control)
{
    numberFields_.push_back(control);
}

} // namespace kestrane
