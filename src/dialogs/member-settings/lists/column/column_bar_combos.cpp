/*
 * Builds the combo boxes and moves values between them and optional numbers, where nullopt stands
 * for nothing chosen. The spacing list is editable and marked as a number field, so ShowNumber and
 * ReadNumber take another path for it than for the plain diameter list.
 */
#include "dialogs/member-settings/lists/column/column_bar_combos.h"

#include "platform/strings.h"
#include "rebar/bar_context.h"
#include "rebar/steel_grade.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"

#include <QComboBox>

namespace kestrane {

QComboBox* MakeGradeList(const char* name)
{
    return MakeList(name, FillSteelGradeList(true));
}

QComboBox* MakeDiameterList(const char* name)
{
    QStringList texts;
    for (const int diameter : GetBarTable().GetDiameters())
        texts << QString::number(diameter);
    return MakeList(name, texts);
}

QComboBox* MakeSpacingList(const char* name)
{
    QComboBox* list = Editable(MakeList(name));
    for (const int spacing : Steps(50, 475, 25))
        list->addItem(QString::number(spacing));
    MarkNumberField(list, Whole(number_rules::kSpacing));
    return list;
}

void ShowGrade(QComboBox* list, std::optional<int> grade)
{
    // A grade whose text is not in the list also gives index -1, the same as no grade.
    list->setCurrentIndex(grade ? list->findText(FormatSteelGrade(*grade)) : -1);
}

void ShowNumber(QComboBox* list, std::optional<int> value)
{
    if (!value) {
        list->setCurrentIndex(-1);
        if (list->isEditable())
            list->setEditText({});
        return;
    }
    const QString text = QString::number(*value);
    if (list->isEditable()) {
        // Choosing an index can rewrite the edit text, so the text is set last: 60 is not among
        // the spacings, gets index -1 and still shows as 60.
        list->setCurrentIndex(list->findText(text));
        list->setEditText(text);
        return;
    }
    // A fixed list cannot show a number it lacks, so the number is appended and stays in the list.
    if (list->findText(text) < 0)
        list->addItem(text);
    list->setCurrentIndex(list->findText(text));
}

std::optional<int> ReadNumber(const QComboBox* list)
{
    if (NumberFieldRule(list))
        return ReadWholeField(list);
    bool ok = false;
    const int value = list->currentText().trimmed().toInt(&ok);
    return ok ? std::optional(value) : std::nullopt;
}

std::optional<int> ReadGrade(const QComboBox* list)
{
    const QString text = list->currentText();
    return text.isEmpty() ? std::nullopt : std::optional(ParseSteelGrade(text));
}

} // namespace kestrane
