// The texts that a piece of the programs' code hands on, followed through the code that builds them: the
// literals it writes, the names it hands and what fills them, and what the functions it calls return.
#pragma once

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

namespace kestrane::test {

/// A text literal of the code, as `u"..."_s` or `QStringLiteral("...")`.
extern const QRegularExpression kQuotedText;

/// The text of adjacent literals, with the escapes that the code uses read.
QString Unquote(const QString& literals);

/// Where `code` opens a call or a list at `open`, its arguments through to the closing bracket.
QString ArgumentsAt(const QString& code, qsizetype open);

/// The arguments of a call, as `ArgumentsAt` gives them, one by one.
QStringList SplitArguments(const QString& arguments);

/// Where `code` holds a statement at `from`, the statement up to its semicolon.
QString StatementAt(const QString& code, qsizetype from);

/// A function's body and the code of the file that defines it.
struct FunctionBody {
    QString body;
    QString file;
    qsizetype start = 0; ///< Where the body begins in the file.
    QString name;
    QString parameters; ///< As `ArgumentsAt` gives them.
    QString head;       ///< The return type, the class and the name.
};

/// A constant's declaration and the code of the file that declares it.
struct ConstantDeclaration {
    QString statement;
    QString file;
};

/// The functions that the code defines, each name with the bodies of its definitions, and the constants
/// that it declares.
class CodeIndex {
public:
    /// Reads the definitions and declarations of `code`.
    void Add(const QString& code);
    QList<FunctionBody> Find(const QString& name) const { return bodies_.values(name); }
    QList<ConstantDeclaration> FindConstant(const QString& name) const { return constants_.values(name); }
    const QStringList& Files() const { return files_; }
    /// The body that holds the place `at` of its file, if any.
    std::optional<FunctionBody> Around(qsizetype at) const;

private:
    QMultiHash<QString, FunctionBody> bodies_;
    QMultiHash<QString, ConstantDeclaration> constants_;
    QStringList files_;
};

/// Follows what an expression of one source file hands on to the literal texts it is built from.
class TextFollower {
public:
    /// `code` is the file the expression stands in; `elsewhere` the functions of the other files, which a
    /// call is followed into when the file defines no function of its name.
    TextFollower(const QString& code, const CodeIndex* elsewhere = nullptr);

    /// The literals of `expression`, which stands at `at` in the file, of the statements that fill each
    /// name it hands, and of what the functions it calls return, and so on through those. A function's
    /// own names are filled within it, the file's constants and members anywhere in the file.
    QStringList Follow(const QString& expression, qsizetype at);

private:
    /// Where an expression stands: the body of its function, if any, and the code of its file.
    struct Place {
        QString scope;
        QString file;
    };

    QStringList Follow(const QString& expression, const Place& place, int depth);
    QStringList FollowName(const QString& name, const Place& place, int depth);
    /// What the functions of `name` return; `throughObject` when the call goes to another object.
    QStringList FollowCall(const QString& name, bool throughObject, const Place& place, int depth);
    QStringList FollowWalk(const QString& name, const Place& place, int depth);
    QStringList FollowParameter(const QString& name, const Place& place, int depth);
    /// What the calls of `function` in `place` hand for its parameter `name`.
    QStringList FollowArgument(const QString& function, const QString& parameters, const QString& name,
                               const Place& place, int depth);

    QString code_;
    CodeIndex local_;
    const CodeIndex* elsewhere_;
    QSet<QString> followed_;
};

} // namespace kestrane::test
