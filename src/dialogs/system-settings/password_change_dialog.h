/// The box in which the logged-in user changes his own password: the current one and the new one twice,
/// sent to the server on OK, which stores the new one only when the current one holds.
#pragma once

#include "dialogs/system-settings/system_defaults.h"
#include "widgets/forms/form_dialog.h"

#include <functional>

class QLineEdit;

namespace kestrane {

class PasswordChangeDialog : public FormDialog {
    Q_OBJECT

public:
    /// Asks the server to replace the current password with the new one.
    using Sender = std::function<PasswordChangeReply(const QString& current, const QString& password)>;

    PasswordChangeDialog(Sender send, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    /// OK closes only once the server has stored the new password.
    bool Validate() override;

private:
    /// Tells the user why, and puts the cursor in `field` emptied.
    void Refuse(const QString& reason, QLineEdit* field);

    Sender send_;
    QLineEdit* current_;
    QLineEdit* password_;
    QLineEdit* confirm_;
};

} // namespace kestrane
