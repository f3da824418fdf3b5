/// What a window shows a Korean user in English: the texts of its visible controls, list entries, tree rows
/// and title that hold Latin words other than the symbols of the drawings, the units, the program's names
/// and the list entries that the program tells apart by their English text.
#pragma once

#include <QStringList>

class QWidget;

namespace kestrane::test {

/// The shown texts of `window` that hold such words. `ownWords` are the English words of the system's own
/// Korean texts that the window may show as well, as "Mirror" of "4. Mirror 복사".
QStringList EnglishShown(const QWidget& window, const QStringList& ownWords = {});

/// Whether `text` holds such a word.
bool HoldsEnglish(const QString& text, const QStringList& ownWords = {});

} // namespace kestrane::test
