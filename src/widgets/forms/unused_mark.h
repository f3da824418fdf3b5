/// Grade, size and Fck lists mark with a closing "*" the entries that the open building does not use for
/// the member kind; a value is shown and read back without the mark.
#pragma once

#include <QString>

class QComboBox;

namespace kestrane {

inline constexpr QChar kUnusedMark = u'*';

/// The entry as the user picks it.
QString RemoveUnusedMark(const QString& entry);

/// Selects the entry of `text`, marked or not; a missing entry is added. An empty text clears the choice.
void SetComboTextStarred(QComboBox* combo, const QString& text);
/// The chosen or typed text, trimmed, without the mark.
QString GetComboTextUnstarred(const QComboBox* combo);

} // namespace kestrane
