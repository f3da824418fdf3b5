/*
 * Lets callers show and read combo entries by their plain text, whether or not the list has them
 * marked.
 */
#include "widgets/forms/unused_mark.h"

#include "widgets/forms/control_values.h"

#include <QComboBox>

namespace kestrane {

QString RemoveUnusedMark(const QString& entry)
{
    // Takes off one mark at most: "D13**" gives "D13*".
    return entry.endsWith(kUnusedMark) ? entry.chopped(1) : entry;
}

void SetComboTextStarred(QComboBox* combo, const QString& text)
{
    if (text.isEmpty()) {
        combo->setCurrentIndex(-1);
        if (combo->isEditable())
            combo->setEditText({});
        return;
    }
    // The text as given is tried first, so an unmarked entry wins over a marked one.
    int index = FindComboString(combo, text);
    if (index < 0)
        index = FindComboString(combo, text + kUnusedMark);
    if (index < 0) {
        combo->addItem(text);
        index = combo->count() - 1;
    }
    combo->setCurrentIndex(index);
}

QString GetComboTextUnstarred(const QComboBox* combo)
{
    return RemoveUnusedMark(combo->currentText().trimmed());
}

} // namespace kestrane
