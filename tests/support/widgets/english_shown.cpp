/*
 * Collects the texts a window shows and keeps those that still hold a Latin word once everything
 * allowed is taken out. EnglishShown walks the window's visible descendants, the TextsOf overloads
 * read each control by its type, and HoldsEnglish filters the result. A control of a type that
 * TextsOf does not know adds nothing.
 */
#include "support/widgets/english_shown.h"

#include "platform/strings.h"
#include "support/harness/words_read_as_written.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QRegularExpression>
#include <QTabBar>
#include <QTreeWidget>

namespace kestrane::test {
namespace {

/// Marks and bar sizes such as "BW1" and "HD10", and the entries "All", "Except" and "Middle.." that the
/// program tells apart by their English text, as "Auto" and "Other".
const QRegularExpression kMarksAndEntries(uR"((?<![A-Za-z])(?:[A-Z]+\d\w*|All|Except|Middle)(?![A-Za-z]))"_s);
// Two letters at least, so the single letter that a shortcut leaves in a Korean text, as the "O"
// of "확인(&O)", does not count as English.
const QRegularExpression kLatinWord(u"[A-Za-z]{2,}"_s);

QStringList TextsOf(const QTreeWidgetItem& item)
{
    QStringList texts;
    for (int column = 0; column < item.columnCount(); ++column)
        texts << item.text(column);
    // Rows below a collapsed item are read too, since the walk asks only for children and not
    // whether they are expanded.
    for (int child = 0; child < item.childCount(); ++child)
        texts << TextsOf(*item.child(child));
    return texts;
}

/// What one control shows of its own: its text, its title, its entries.
QStringList TextsOf(const QWidget& control)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(&control))
        return {button->text()};
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return {label->text()};
    if (const auto* group = qobject_cast<const QGroupBox*>(&control))
        return {group->title()};
    QStringList texts;
    if (const auto* list = qobject_cast<const QComboBox*>(&control)) {
        for (int entry = 0; entry < list->count(); ++entry)
            texts << list->itemText(entry);
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(&control)) {
        for (int tab = 0; tab < tabs->count(); ++tab)
            texts << tabs->tabText(tab);
    } else if (const auto* tree = qobject_cast<const QTreeWidget*>(&control)) {
        if (!tree->isHeaderHidden())
            texts << TextsOf(*tree->headerItem());
        texts << TextsOf(*tree->invisibleRootItem());
    } else if (const auto* items = qobject_cast<const QListWidget*>(&control)) {
        for (int row = 0; row < items->count(); ++row)
            texts << items->item(row)->text();
    }
    return texts;
}

} // namespace

bool HoldsEnglish(const QString& text, const QStringList& ownWords)
{
    // The shortcut mark goes first, because it may stand inside a word: "M&irror" would otherwise
    // not match the own word "Mirror". Own words are then removed wherever they occur, with their
    // case respected, even within a longer word.
    QString left = QString(text).remove(u'&');
    for (const QString& word : ownWords)
        left.remove(word);
    return left.remove(kWordsReadAsWritten).remove(kMarksAndEntries).contains(kLatinWord);
}

QStringList EnglishShown(const QWidget& window, const QStringList& ownWords)
{
    QStringList texts{window.windowTitle()};
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        // Asked relative to the window, so the result does not depend on the window itself being
        // on screen, while controls on a hidden page are left out.
        if (control->isVisibleTo(&window))
            texts << TextsOf(*control);
    }
    texts.removeIf([&](const QString& text) { return !HoldsEnglish(text, ownWords); });
    texts.removeDuplicates();
    return texts;
}

} // namespace kestrane::test
