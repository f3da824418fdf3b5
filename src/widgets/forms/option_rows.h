/// Options laid out from tables: each row names an option's key, the control that shows it, its label,
/// its entries and whether "Other" asks for a further number. The values come from any source of fields,
/// so one table serves a settings page (the building's option group) and a rebar sheet (the options of
/// every selected member, where a value that differs shows blank and is stored only when given).
#pragma once

#include "platform/strings.h"

#include "widgets/forms/binder.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/layout.h"

#include <map>
#include <span>

namespace kestrane {

/// How a row's control shows its value.
enum class OptionShow {
    Edit,          ///< The number; an empty edit stores nothing.
    Check,         ///< 0 or 1.
    InvertedCheck, ///< Checked for 0.
    List,          ///< One entry for each of `choices`.
    Numbers,       ///< `choices`, then `numbers` written as `format`; a missing number is added.
    Scaled,        ///< `numbers` are stored values, shown divided by `scale` with `decimals` decimals.
};

/// "Other" at the end of the list asks for a number from `min` to `max`; cancelling keeps the value.
struct OtherRange {
    int min = 0;
    int max = 0;
    QString caption{}; ///< The title of the box; the row's label when empty.
    std::optional<int> unsetProposal{}; ///< Proposed while the value is not above 0.
};

struct OptionRow {
    int key = 0;
    const char* name = "";
    QString label{}; ///< Before the control; the text of a check box.
    OptionShow show = OptionShow::Edit;
    std::vector<Choice> choices{};
    std::vector<int> numbers{};
    QString format{};
    bool editable = false; ///< A number list takes typed text too.
    std::optional<OtherRange> other{};
    int scale = 1;
    int decimals = 0;
    int characters = 8; ///< The width of an edit.
    /// What an edit, or a number list that takes typed text, may be given.
    NumberRule number = number_rules::kAnyWhole;
    bool negativeAsFirst = false; ///< A list shows a negative value as its first entry.
};

/// Where a row's value lives: by default one option of the table given to the binder.
using OptionSource = std::function<Field<int>(int key)>;

/// Makes the controls of its rows and binds them; the controls go into the layouts of its owner.
class OptionForm {
public:
    OptionForm(Binder& binder, OptionSource source);

    void Add(std::span<const OptionRow> rows);
    QWidget* Add(const OptionRow& row);

    QWidget* Control(int key) const;
    template <class Control, class Key>
    Control* Get(Key key) const
    {
        return qobject_cast<Control*>(Control(static_cast<int>(key)));
    }
    /// The label and control of the row for a `Form`; a check box stands alone.
    template <class Key>
    LayoutItems Line(Key key, const QString& unit = {}) const
    {
        return LineOf(static_cast<int>(key), unit);
    }
    /// The lines of these rows, one under another.
    template <class Key>
    QGridLayout* FormOf(std::initializer_list<Key> keys) const
    {
        std::vector<int> numbers;
        for (const Key key : keys)
            numbers.push_back(static_cast<int>(key));
        return FormOfKeys(numbers);
    }

private:
    LayoutItems LineOf(int key, const QString& unit) const;
    QGridLayout* FormOfKeys(std::span<const int> keys) const;
    QWidget* MakeControl(const OptionRow& row);
    void BindScaled(QComboBox* list, const Field<int>& field);

    Binder& binder_;
    OptionSource source_;
    std::map<int, OptionRow> rows_;
    std::map<int, QWidget*> controls_;
};

} // namespace kestrane
