/// What the main program and the project server say to each other: the pages, the tables with their
/// columns, the request numbers, and the JSON forms of a request's DATA and of an answer.
/// Times are seconds since 1970 (64-bit); sizes are bytes unless a name says otherwise.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace kestrane::protocol {

// ---- Pages -------------------------------------------------------------------------------------------

/// The agent page that a fresh agent names; the settings' PAGE may name another.
inline constexpr QStringView kDefaultAgentPage = u"/WkzDbAgent.php";
/// Answers "Kestrane", the server's build stamp and the oldest client build it takes, one to a line.
inline constexpr QStringView kInfoPage = u"/KestraneInfo.php";
/// Answers "Kestrane" and the agent page's path, one to a line.
inline constexpr QStringView kDatabaseAddressPage = u"/KestraneDbAddress.php";
/// Uploads, downloads, folder lists and sizes (`FileCommand`).
inline constexpr QStringView kFilePage = u"/WkzFileAgent.php";
/// The patch folder, served read-only below this path.
inline constexpr QStringView kPatchFolderPage = u"/patch/";
/// The list of the patch folder's packages, for a browser.
inline constexpr QStringView kPatchListPage = u"/qtvPatchFile.php";

/// The word that every information page begins with.
inline constexpr QStringView kMakerWord = u"Kestrane";
/// The database name that a client expects when its settings name none.
inline constexpr QStringView kDefaultDatabaseName = u"kestrane";

// ---- Form fields of a request ---------------------------------------------------------------------------

inline constexpr char kFieldSession[] = "NON";
inline constexpr char kFieldDatabase[] = "PDB";
inline constexpr char kFieldCommand[] = "CMD";
inline constexpr char kFieldData[] = "DATA";
/// The GET form of the agent page: "?cmd=161&data=LOG_ID='test'".
inline constexpr char kQueryCommand[] = "cmd";
inline constexpr char kQueryData[] = "data";
inline constexpr char kQuerySession[] = "non";
inline constexpr char kQueryDatabase[] = "pdb";
/// A file request's own fields beside NON and PDB (the file page takes CMD and DATA too): the site's ID,
/// the path in the site with names joined by "/", and an upload chunk's offset, the file's whole size and
/// the chunk's bytes.
inline constexpr char kFieldSite[] = "SITE";
inline constexpr char kFieldPath[] = "PATH";
inline constexpr char kFieldOffset[] = "OFFSET";
inline constexpr char kFieldTotal[] = "TOTAL";
inline constexpr char kFieldChunk[] = "CHUNK";

// ---- Tables ----------------------------------------------------------------------------------------------

enum class ColumnType : int { Integer, BigInt, Real, Text };

/// Who may name a column in a request: any open column; a read-only one in conditions and answers but
/// never in a written row (the server keeps it); a hidden one never (it leaves the server in no answer).
enum class ColumnAccess : int { Open, ReadOnly, Hidden };

struct ColumnSpec {
    QStringView name;
    ColumnType type = ColumnType::Integer;
    ColumnAccess access = ColumnAccess::Open;
};

/// The tables of the server's database. Each has an ID column, its first.
enum class Table : int {
    Company,
    Sector, ///< the teams of a company
    Team,   ///< the customer companies of a company
    Worker,
    WorkerLog,
    Site,
    Building,
    Floor,
    ClassRow, ///< the classification and floor-progress rows of a site
    Dwg,
    DwgSize,  ///< a drawing's kilograms per bar size
    DwgRebar, ///< a drawing's bar rows
    DwgLog,
    Session, ///< the server's own: never named by a request
};
inline constexpr int kTableCount = static_cast<int>(Table::Session) + 1;

struct TableSpec {
    Table table;
    QStringView name;
    /// The request numbers of the table are base + `TableOperation`; 0 for a table no request names.
    int base = 0;
    std::span<const ColumnSpec> columns;
};

const TableSpec& GetTableSpec(Table table);
/// The table of a name as it stands in the protocol (upper case); nothing for another.
std::optional<Table> FindTable(QStringView name);
/// The column's index in the table, or -1. Names are matched exactly: the protocol writes them upper case.
int FindColumn(const TableSpec& table, QStringView name);
/// Also -1 for a hidden column.
int FindVisibleColumn(const TableSpec& table, QStringView name);

// ---- Request numbers -------------------------------------------------------------------------------------

/// What a table request does; the request number is the table's base plus this.
enum class TableOperation : int {
    ReadById = 0,    ///< DATA {"ID": n}
    Select = 1,      ///< DATA a `Query`
    Insert = 2,      ///< DATA a row without ID (WORKER: and "PASSWORD"); "id" the new ID
    Update = 3,      ///< DATA a row with its ID; only the columns it holds change
    Delete = 4,      ///< DATA {"ID": n}
    DeleteWhere = 5, ///< DATA a `Query` of equalities; what the table's own rules allow
    Count = 6,       ///< DATA a `Query`; the answer's "id" is the count
};
inline constexpr int kTableOperationCount = 7;

inline constexpr int kCompanyBase = 20;
inline constexpr int kSectorBase = 40;
/// The customer companies' base is the one number of the protocol that is not ours to choose.
inline constexpr int kTeamBase = 60;
inline constexpr int kSiteBase = 80;
inline constexpr int kBuildingBase = 100;
inline constexpr int kFloorBase = 120;
inline constexpr int kClassRowBase = 140;
inline constexpr int kWorkerBase = 160;
inline constexpr int kWorkerLogBase = 180;
inline constexpr int kDwgBase = 200;
inline constexpr int kDwgSizeBase = 220;
inline constexpr int kDwgRebarBase = 240;
inline constexpr int kDwgLogBase = 260;

/// The keep-alive's select of WORKER.
inline constexpr int kWorkerSelect = kWorkerBase + static_cast<int>(TableOperation::Select);
static_assert(kWorkerSelect == 161);

/// Requests of the agent page that are no table's. Every one but the two logins names its session in NON
/// (the GET form: "non"); a missing, unknown or expired one is refused with `ServerError::NotLoggedIn`.
/// In the login's worker row: true for an account whose building deletions may skip the in-use check.
inline constexpr QStringView kForcedDeleteField = u"FORCE_DELETE";

enum class AgentCommand : int {
    /// DATA {"LOG_ID", "PASSWORD", "IP2": the address the client reports, "AUTO": true for a login token}.
    /// The answer: rows[0] the worker row (no password field), "text" the session, and with AUTO rows[1]
    /// {"TOKEN": the login token}, which the server keeps only as a hash. Records the WORKERLOG row.
    Login = 1,
    /// Ends the session and records LOGOUT_TIME.
    Logout = 2,
    /// DATA {"LOG_ID", "TOKEN", "IP2"}: the login of a saved login file; answers as `Login`, without a token.
    TokenLogin = 3,
    /// DATA {"ID", "PASSWORD", optional "CURRENT"}: hashed on the server, which also records whether it met
    /// the password rule; revokes the account's login tokens. With "CURRENT", refused as a wrong login unless
    /// it is the account's password, and counted as a guess.
    ChangePassword = 4,
    /// DATA {} or {"ID": worker}: the SITE rows that the user (or that worker) may see.
    VisibleSites = 5,
    /// DATA {"LOG_ID"}: the row ("id" its ID), or of another company's account only ID and SECT_ID.
    ReadByLogin = 6,
    /// DATA {"SITE": row, "BUILDING": rows, "FLOOR", "CLASSROW", "DWG", "DWGSIZE", "DWGREBAR"}: the site's
    /// rows put back under their IDs in place of those it has.
    RestoreSite = 7,
    /// DATA {"table": "SECTOR", "TEAM", "WORKER" or "COMPANY", "rows": rows}: put back under their IDs.
    RestoreTable = 8,
    /// DATA {"SITE_ID", "CODE", "FORCE"}: the in-use check, then the classification rows under CODE with
    /// their buildings and floors; "id" the count of rows.
    DeleteBuilding = 9,
    /// DATA {"SITE_ID", "CODE"}: "id" the count of drawings under a classification key.
    CountClassDrawings = 10,
    /// DATA {"table": name}: the rows the user may read, for a dump file.
    Dump = 11,
    /// DATA {"LOG_ID"}: "id" 1 when the firm's other server holds that login, else 0. The server asks the
    /// other itself with the key the two share; refused to guests and subcontractors.
    LoginOnOtherServer = 12,
    /// From one server to the other, NON the key they share rather than a session; DATA {"LOG_ID"}: "id"
    /// 1 when an account holds that login, else 0. A missing or wrong key is refused alike for every login.
    PeerHoldsLogin = 13,
};
inline constexpr int kAgentCommandCount = 13;

/// Commands of the file page.
enum class FileCommand : int {
    FolderSize = 90, ///< DATA the company ID; the answer's "text" is megabytes as a decimal text
    List = 91,       ///< PATH a folder of the site; rows NAME, SIZE, WTIME, FOLDER (1 for a folder)
    /// PATH, OFFSET, TOTAL, CHUNK; "text" the bytes received, and "id" the stored size once complete. A chunk
    /// past the first continues only the upload that its session began with that total.
    Upload = 92,
    Download = 93,   ///< PATH; the file's bytes
    MakeFolder = 94, ///< PATH
    Rename = 95,     ///< PATH and DATA the new path
    Remove = 96,     ///< PATH, a file or a folder with what it holds
    /// PATH of an upload that its session gives up: its part file goes; "id" 1 when there was one
    CancelUpload = 97,
};

/// The table a request number names, with its operation; nothing for a number of no table.
struct TableRequest {
    Table table;
    TableOperation operation;
};
std::optional<TableRequest> DecodeTableCommand(int command);
int EncodeTableCommand(Table table, TableOperation operation);

// ---- Errors ----------------------------------------------------------------------------------------------

enum class ServerError : int {
    None = 0,
    BadRequest = 1, ///< DATA that does not read, a column the table lacks, an operator not ours
    UnknownCommand = 2,
    WrongDatabase = 3,  ///< PDB names another database
    NotLoggedIn = 4,    ///< no session, an unknown or expired one: log in again
    LoginFailed = 5,    ///< wrong ID or password, or a revoked login token
    InUseElsewhere = 6, ///< the account's other session made a request less than 5 minutes ago
    Forbidden = 7,      ///< the user's rights do not reach the row
    NotFound = 8,
    Duplicate = 9,    ///< a login ID or team number that is taken
    TooLarge = 10,    ///< an upload beyond the server's largest
    InUse = 11,       ///< a building or folder that the server still holds drawings under
    BadPath = 12,     ///< a file path that would leave the store
    Limit = 13,       ///< a company's count of accounts or teams is reached
    Internal = 14,    ///< the database or the store failed
    NoPeer = 15,      ///< the firm's other server is not set up or does not answer
    NoSpace = 16,     ///< the server's disk is full: nothing of the request was kept
    Busy = 17,        ///< every password check is taken: try again in a moment
    LoginLocked = 18, ///< too many wrong passwords for the ID or from the address: wait, then try again
};
/// The highest code that an answer may carry.
inline constexpr ServerError kLastServerError = ServerError::LoginLocked;

QString GetServerErrorText(ServerError error);

// ---- DATA: rows and conditions ---------------------------------------------------------------------------

/// A row as it travels: column name to value (numbers as JSON numbers, texts as strings).
using Row = QJsonObject;

enum class ConditionOperator : int { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, EqualNoCase };

struct Condition {
    int column = 0; ///< index in the table's columns
    ConditionOperator op = ConditionOperator::Equal;
    QJsonValue value;
};

struct OrderBy {
    int column = 0;
    bool descending = false;
};

/// A select: conditions joined by AND, an order and a limit (0 for none).
struct Query {
    std::vector<Condition> conditions;
    std::vector<OrderBy> order;
    int limit = 0;
};

/// The largest number of rows that one select answers.
inline constexpr int kMaxQueryLimit = 100000;

QStringView GetOperatorText(ConditionOperator op);

/// Writes a query as DATA: {"where": [[column, operator, value], ...], "order": [[column, "ASC"|"DESC"]],
/// "limit": n}, columns by name.
QByteArray EncodeQuery(const TableSpec& table, const Query& query);

/// What reading a request's DATA gives: the value, or the reason it was refused.
template <typename T>
struct Parsed {
    std::optional<T> value;
    QString error;
    explicit operator bool() const { return value.has_value(); }
};

/// Reads DATA as a query on the table's visible columns. A column the table lacks, an operator not ours,
/// a value of the wrong kind or anything beyond the form refuses the whole query.
Parsed<Query> DecodeQuery(const TableSpec& table, const QByteArray& data);
/// Reads the GET form's DATA: conditions "COLUMN='text'" or "COLUMN=number" joined by " AND ", with
/// the operators of `ConditionOperator` but the last. Nothing else reads: no OR, no parentheses,
/// no semicolon, no comment, no quote inside a text.
Parsed<Query> DecodeConditionText(const TableSpec& table, QStringView text);
/// Whether the value may stand in the column: a number for a numeric column, a string for a text one.
bool FitsColumn(const ColumnSpec& column, const QJsonValue& value);
/// Reads DATA as one row of the table: every key an open column with a fitting value; a read-only or
/// hidden column, or a name the table lacks, refuses the row.
Parsed<Row> DecodeRow(const TableSpec& table, const QByteArray& data);
/// An integer value of a row; `fallback` when missing or not a number.
qint64 RowInteger(const Row& row, QStringView column, qint64 fallback = 0);
QString RowText(const Row& row, QStringView column);

// ---- Answers ---------------------------------------------------------------------------------------------

inline constexpr QStringView kLoginLockedText = u"locked";
/// A login's field that ends the account's other sessions, in use or not, in place of refusing the login.
inline constexpr QStringView kTakeOverField = u"TAKE_OVER";
/// A login's field with the key of the computer it comes from: a session that the same computer opened does
/// not hold the account against it. The server keeps only its hash.
inline constexpr QStringView kComputerKeyField = u"PC_KEY";
/// A password change's DATA field with the password it replaces: given, the change holds only when it does.
inline constexpr QStringView kCurrentPasswordField = u"CURRENT";

struct Answer {
    ServerError error = ServerError::None;
    QString message;
    std::vector<Row> rows;
    /// A new row's ID, a count or a stored size; for a login held back (`LoginLocked`), when it may be tried
    /// again, in seconds since 1970.
    qint64 id = 0;
    /// A text answer (a session token, a size in megabytes); for a login held back, `kLoginLockedText` while
    /// the ID or the address is locked.
    QString text;

    bool IsOk() const { return error == ServerError::None; }
    static Answer Failure(ServerError error, const QString& message = {});
};

/// {"ok": true, "rows": [...], "id": n, "text": "..."} or {"ok": false, "error": code, "message": "..."}.
QByteArray EncodeAnswer(const Answer& answer);
/// An answer that does not read is a failure of kind `BadRequest`.
Answer DecodeAnswer(const QByteArray& bytes);

} // namespace kestrane::protocol
