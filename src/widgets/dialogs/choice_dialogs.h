/// Small dialogs that put a choice to the user. They store nothing themselves.
#pragma once

#include "base/member_kind.h"
#include "widgets/forms/form_dialog.h"

#include <vector>

class QCheckBox;

namespace kestrane {

/// A question with two named answers; `exec` gives one of them, or `Rejected`.
class CSetCheckDlg : public FormDialog {
    Q_OBJECT

public:
    static constexpr int kFirstAnswer = 100;
    static constexpr int kSecondAnswer = 200;

    using FormDialog::FormDialog;

    QString message;
    QString firstText;
    QString secondText;
    int fontSize = 12;
    bool alternatePicture = false; ///< A question mark in place of the warning sign.

protected:
    void OnInitDialog() override;
};

/// Two options, and a check box when it has a text.
class CSetCheckOptDlg : public FormDialog {
    Q_OBJECT

public:
    using FormDialog::FormDialog;

    QString firstOption;
    QString secondOption;
    QString checkText;
    int choice = 1; ///< 1 or 2.
    bool checked = false;

protected:
    void OnInitDialog() override;
};

/// The member kinds whose schedules are to be exported or imported; at least one must be checked.
class CSetDbExport : public FormDialog {
    Q_OBJECT

public:
    explicit CSetDbExport(bool isExport, QWidget* parent = nullptr);

    bool IsSelected(MemberKind kind) const;

    std::vector<MemberKind> kinds;

protected:
    void OnInitDialog() override;
    bool Validate() override;

private:
    QCheckBox* MakeKindBox(const char* name, const QString& caption, MemberKind kind);
    /// `next` gives each box its new state from its present one.
    QPushButton* MakeSelectButton(const char* name, const QString& caption, bool (*next)(bool));

    std::vector<std::pair<QCheckBox*, MemberKind>> boxes_;
};

} // namespace kestrane
