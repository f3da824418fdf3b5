/// The item list of a utility command's bar and the keyword list of its prompt, built side by side:
/// item N reads "N. label" and keyword N "N.".
#pragma once

#include <QStringList>

#include <initializer_list>

namespace kestrane {

class NumberedItems {
public:
    NumberedItems(std::initializer_list<QString> labels);

    const QStringList& Items() const { return items_; }
    const QStringList& Keywords() const { return keywords_; }
    int Count() const { return static_cast<int>(items_.size()); }
    bool IsItem(int number) const { return number >= 1 && number <= Count(); }
    /// What a prompt that lists the keywords itself ends with: " |1. 2.".
    QString PromptKeywords() const;
    /// The parameter when it names an item, else `fallback`.
    int Start(int param, int fallback) const { return IsItem(param) ? param : fallback; }

private:
    QStringList items_;
    QStringList keywords_;
};

} // namespace kestrane
