/// Ties controls to values once, so that loading, storing and noticing changes need no further code.
#pragma once

#include "base/number_rule.h"
#include "widgets/forms/field.h"

#include <QObject>

#include <vector>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace kestrane {

class CSetColorButton;

struct RadioChoice {
    template <class Value>
    RadioChoice(QAbstractButton* radio, Value number) : button(radio), value(static_cast<int>(number))
    {
    }

    QAbstractButton* button;
    int value;
};

/// A value that differs across a selection shows as an empty edit or list, a mixed check box or radio
/// buttons of which none is on; a control left like that stores nothing.
class Binder {
public:
    virtual ~Binder() = default;

    /// A number that `rule` refuses, letters and an empty text among them, is refused by
    /// `RefuseWrongNumbers` once typed; what the edit showed when loaded passes as it is.
    void Bind(QLineEdit* edit, Field<int> field, const NumberRule& rule = number_rules::kAnyWhole);
    void Bind(QLineEdit* edit, Field<double> field, const NumberRule& rule = number_rules::kAnyNumber,
              int decimals = 0);
    void Bind(QLineEdit* edit, Field<QString> field);
    void Bind(QCheckBox* check, Field<int> field);
    /// The value is that of `GetListValue`.
    void Bind(QComboBox* list, Field<int> field);
    /// A typed text that is no entry of the list must be a number that `rule` takes.
    void Bind(QComboBox* list, Field<int> field, const NumberRule& rule);
    void Bind(QComboBox* list, Field<double> field);
    void Bind(QComboBox* list, Field<QString> field);
    void Bind(CSetColorButton* button, Field<int> colorIndex);
    /// The buttons become one exclusive group, wherever they lie.
    void Bind(const std::vector<RadioChoice>& radios, Field<int> field);

    /// For any other control, or several that make one value. Pass their change signals to `Watch`.
    void BindCustom(std::function<void()> load, std::function<void()> store);
    /// A field that `BindCustom` serves is refused as `Bind` refuses, unless it is disabled or read-only,
    /// shows what it was loaded with, or holds one of `words` ("Auto").
    void CheckNumber(QWidget* control, const NumberRule& rule, const QStringList& words = {});

    template <class Control, class Signal>
    void Watch(Control* control, Signal signal)
    {
        QObject::connect(control, signal, &lifetime_, [this] { NoteChange(); });
    }

    /// The table behind `Option`: anything with `GetInt` and `SetInt`. It must outlive the bindings.
    template <class Table>
    void UseOptions(Table& table)
    {
        getOption_ = [&table](int key) { return table.GetInt(key); };
        setOption_ = [&table](int key, int value) { table.SetInt(key, value); };
    }

    template <class Key>
    Field<int> Option(Key key)
    {
        return {[this, key] { return getOption_(static_cast<int>(key)); },
                [this, key](const int& value) { setOption_(static_cast<int>(key), value); }};
    }

    template <class Control, class Key>
    requires std::is_enum_v<Key>
    void Bind(Control* control, Key key) { Bind(control, Option(key)); }
    template <class Control, class Key>
    requires std::is_enum_v<Key>
    void Bind(Control* control, Key key, const NumberRule& rule) { Bind(control, Option(key), rule); }

    /// Keeps `control` enabled exactly while `condition` holds, or while `button` is checked.
    void EnableWhen(QWidget* control, std::function<bool()> condition);
    void EnableWhen(QWidget* control, const QAbstractButton* button);
    /// Runs after every load and every change, as to choose a picture again.
    void OnRefresh(std::function<void()> refresh);

    /// Within a change, as a page that shows its stored values again after each key does, a number field
    /// holding a typed text that its rule refuses keeps that text, for `RefuseWrongNumbers` to refuse.
    void LoadControls();
    /// Nothing is stored after a refusal; the refused field has the focus.
    bool RefuseWrongNumbers();
    void StoreControls();

protected:
    /// A bound control was changed, other than by `LoadControls`.
    virtual void OnControlChanged() {}

private:
    template <class T>
    void BindValue(Field<T> field, std::function<void(const std::optional<T>&)> show,
                   std::function<std::optional<T>()> read);
    template <class T>
    void BindText(QLineEdit* edit, Field<T> field, std::function<QString(const T&)> format,
                  std::function<T(const QString&)> parse);
    template <class T>
    void BindNumber(QLineEdit* edit, Field<T> field, const NumberRule& rule,
                    std::function<QString(const T&)> format);
    void NoteChange();
    void KeepNumberField(QWidget* control);

    std::vector<std::function<void()>> loads_;
    std::vector<std::function<void()>> stores_;
    std::vector<std::function<void()>> refreshes_;
    std::vector<std::function<bool()>> numberChecks_;
    std::vector<std::pair<QWidget*, QString>> loadedTexts_; ///< Of the fields that `CheckNumber` watches.
    std::vector<QWidget*> numberFields_; ///< Every field that a number rule checks.
    std::function<int(int)> getOption_;
    std::function<void(int, int)> setOption_;
    bool quiet_ = false;
    bool changing_ = false;
    QObject lifetime_; ///< Ends the connections before the controls are destroyed.
};

} // namespace kestrane
