/*
 * Splits a project server's host into address and port for editing and joins them again on
 * acceptance. The constructor fills the fields from a copy of the entry, and Validate writes that
 * copy only after its checks have passed, so refused input changes nothing that Server() returns.
 */
#include "app/server_dialog.h"

#include "base/program_caption.h"
#include "records/server_protocol.h"
#include "widgets/forms/controls.h"
#include "widgets/forms/number_fields.h"
#include "widgets/windows/message_boxes.h"

#include <QLineEdit>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

const QString kAddressHint = u"192.168.0.10 / https://kestrane.example.com"_s;

constexpr int kEditCharacters = 24;
constexpr int kPortCharacters = 6;
/// What a server listens on unless told otherwise (its `port`).
constexpr int kDefaultPort = 8080;

} // namespace

ServerAddress ServerAddress::FromHost(const QString& host)
{
    static const QRegularExpression withPort(u"^(.*[^:]):(\\d{1,5})$"_s);
    const QString trimmed = host.trimmed();
    const QRegularExpressionMatch match = withPort.match(trimmed);
    // "https://host" alone has a colon too, but no port after it.
    if (!match.hasMatch() || match.captured(1).endsWith(u':'))
        return {trimmed, 0};
    return {match.captured(1), match.captured(2).toInt()};
}

QString ServerAddress::ToHost() const
{
    return port > 0 ? u"%1:%2"_s.arg(address).arg(port) : address;
}

CServerDlg::CServerDlg(const ServerHost& server, QWidget* parent)
    : FormDialog(u"서버 설정"_s, parent), server_(server), name_(MakeEdit("serverName", kEditCharacters)),
      address_(MakeEdit("serverAddress", kEditCharacters)), port_(MakeEdit("serverPort", kPortCharacters)),
      database_(MakeEdit("serverDatabase", kEditCharacters))
{
    const ServerAddress address = ServerAddress::FromHost(server.host);
    name_->setText(server.name);
    address_->setText(address.address);
    address_->setPlaceholderText(kAddressHint);
    // The hint shows whole: it is the one word on what the field takes.
    constexpr int kHintMargin = 16;
    address_->setMinimumWidth(address_->fontMetrics().horizontalAdvance(kAddressHint) + kHintMargin);
    // A host without a port shows 8080, so accepting the dialog unchanged turns a stored "host"
    // into "host:8080".
    port_->setText(QString::number(address.port > 0 ? address.port : kDefaultPort));
    database_->setText(server.database.isEmpty() ? protocol::kDefaultDatabaseName.toString()
                                                 : server.database);
    SetContent(Form({{u"이름 :"_s, name_},
                     {u"주소 :"_s, address_},
                     {u"포트 :"_s, port_},
                     {u"데이터베이스 이름 :"_s, database_}}));
    // Validate dereferences this field's rule, so the rule has to be set before the dialog can be
    // accepted.
    MarkNumberField(port_, Between(1, kLargestPort, true));
}

bool CServerDlg::Refuse(QLineEdit* field, const QString& text)
{
    ShowWarning(this, kProgramCaption, text);
    field->setFocus();
    field->selectAll();
    return false;
}

bool CServerDlg::Validate()
{
    // An address typed with its port gives the port its field.
    const ServerAddress typed = ServerAddress::FromHost(address_->text());
    // This comes before the port field is read, so "host:9000" typed beside a port of 8080 ends as
    // 9000.
    if (typed.port > 0) {
        address_->setText(typed.address);
        port_->setText(QString::number(typed.port));
    }
    const QString address = typed.address;
    // "host:" keeps its colon, as no digits follow it; joined with the port it would become
    // "host::8080".
    if (address.isEmpty() || address.contains(u' ') || address.endsWith(u':'))
        return Refuse(address_, u"서버의 주소를 입력하십시오."_s);
    const std::optional<int> port = TakeWholeNumber(port_, *NumberFieldRule(port_));
    if (!port)
        return false;
    const QString database = database_->text().trimmed();
    if (database.isEmpty())
        return Refuse(database_, u"데이터베이스 이름을 입력하십시오."_s);
    server_.host = ServerAddress{address, *port}.ToHost();
    server_.name = name_->text().trimmed().isEmpty() ? server_.host : name_->text().trimmed();
    // The default name is stored as an empty one, which the constructor shows as the default
    // again.
    server_.database = database == protocol::kDefaultDatabaseName ? QString() : database;
    server_.own = true;
    return true;
}

} // namespace kestrane
