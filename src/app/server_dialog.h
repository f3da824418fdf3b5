/// The login window's dialog for one project server that the user adds or changes: the name the login lists,
/// the server's address and port, and the database name that the server serves.
#pragma once

#include "server/server_hosts.h"
#include "widgets/forms/form_dialog.h"

class QLineEdit;

namespace kestrane {

/// A server's host as the dialog shows it: the address (with its scheme, where it has one) and the port.
struct ServerAddress {
    QString address;
    /// 0 where the host names none.
    int port = 0;

    static ServerAddress FromHost(const QString& host);
    QString ToHost() const;
};

class CServerDlg : public FormDialog {
    Q_OBJECT

public:
    /// The largest port number.
    static constexpr int kLargestPort = 65535;

    explicit CServerDlg(const ServerHost& server, QWidget* parent = nullptr);

    /// The server as the user left it, once accepted.
    const ServerHost& Server() const { return server_; }

protected:
    bool Validate() override;

private:
    /// Refuses with a message on the field, which takes the focus.
    bool Refuse(QLineEdit* field, const QString& text);

    ServerHost server_;
    QLineEdit* name_;
    QLineEdit* address_;
    QLineEdit* port_;
    QLineEdit* database_;
};

} // namespace kestrane
