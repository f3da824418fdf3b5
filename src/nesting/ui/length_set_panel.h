/// Lists a copy of the project's order-length sets, and adds, edits and removes them.
#pragma once

#include "nesting/project_data.h"

#include <QWidget>

class QLineEdit;
class QListWidget;

namespace kestrane {

class CBarDB;

class CProjectSubDlg : public QWidget {
public:
    CProjectSubDlg(const WovProjectSettings& settings, const CBarDB& barDb);

    static QString GetInvitation();

    const WovLengthSets& GetSets() const { return sets_; }
    /// Warns of the first set that cannot be cut from.
    bool Validate();
    void EditSize();

private:
    WovJOHAPDATA& SetAt(int line);
    std::optional<WovJOHAPDATA> AskForSet(const WovJOHAPDATA* edited);
    void AddSize();
    void Remove();
    void FillList(int selectedLine);
    void ShowSelected();

    WovLengthSets sets_;
    WovStandard standard_;
    std::vector<int> sizes_;
    QListWidget* list_;
    QLineEdit* lengths_;
};

} // namespace kestrane
