#include "code_texts.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace kestrane::test {
namespace {

/// How far the texts are followed: a call site, the names and calls it hands, and three steps further.
constexpr int kMostSteps = 5;

/// The head of a function's definition up to the bracket of its parameters: a return type, perhaps the
/// class, and the name.
const QRegularExpression kDefinitionHead(uR"(^[ \t]*(?:[\w:<>,*&]+[ \t]+)+[*&]*(?:\w+::)*(\w+)[ \t]*(\())"_s,
                                         QRegularExpression::MultilineOption);
/// The declaration of a constant.
const QRegularExpression kConstantDeclaration(
    uR"(^[ \t]*(?:inline\s+)?(?:static\s+)?(?:const|constexpr)\b[^;=({]*?\b(k[A-Z]\w*)\s*(?:\[\w*\]\s*)?[={(])"_s,
    QRegularExpression::MultilineOption);
/// What may stand between a definition's parameters and its body.
const QRegularExpression kBeforeBody(uR"((?:\s|const\b|noexcept\b|override\b|final\b|->\s*[\w:<>]+)*\{)"_s);
const QSet<QString> kKeywords{u"if"_s, u"for"_s, u"while"_s, u"switch"_s, u"catch"_s, u"return"_s};

/// A name handed on: not a call, a type, or an object whose member is handed.
const QRegularExpression kHandedName(uR"((?<![\w.:>])([a-z]\w*)\b(?!\s*(?:[(:".]|->)))"_s);
/// A constant handed on, or whose member is handed: it holds only what it was made with.
const QRegularExpression kHandedConstant(uR"((?<![\w.:>])(k[A-Z]\w*)\b(?!\s*(?:[(:"]|->)))"_s);
/// A name whose member is handed: followed only where it walks a list, whose items are what it holds.
const QRegularExpression kMemberOwner(uR"((?<![\w.:>])([a-z]\w*)\s*\.(?!\s*arg\b))"_s);
/// An argument that is a declaration: the definition's own parameter list, not a call.
const QRegularExpression kParameterType(uR"(^\s*(?:const\s+)?[\w:<>]+\s*[&*]?\s+\w+\s*$)"_s);
/// A function's head that returns a text or a list of texts.
const QRegularExpression kTextType(uR"(\bQString(?:List)?\b)"_s);
/// The names of a file's constants and of its classes' members, which are filled anywhere in the file.
const QRegularExpression kFileName(uR"(^k[A-Z]|_$)"_s);
const QSet<QString> kNoNames{u"const"_s,  u"auto"_s,   u"return"_s,    u"true"_s, u"false"_s, u"nullptr"_s,
                             u"this"_s,   u"int"_s,    u"double"_s,    u"bool"_s, u"char"_s,  u"std"_s,
                             u"static"_s, u"inline"_s, u"constexpr"_s, u"new"_s,  u"u"_s};
/// A call of a function of the programs, which are named in capitals.
const QRegularExpression kCall(uR"((?<![\w])([A-Z]\w*)\s*\()"_s);
/// The calls whose result is translated already, and the types that only hold what they are given.
const QSet<QString> kNotFollowed{u"LabelText"_s, u"PromptText"_s,  u"TranslateLines"_s, u"Say"_s,
                                 u"QString"_s,   u"QStringList"_s, u"QStringLiteral"_s};
/// A text given in both languages, which needs no catalogue.
const QRegularExpression kBothLanguages(
    uR"re(\bSay\(\s*u"(?:[^"\\]|\\.)*"(?:_s\.arg\(\w+\))?\s*,\s*u"(?:[^"\\]|\\.)*"(?:_s\.arg\(\w+\))?\s*\))re"_s);
const QRegularExpression kReturn(uR"(\breturn\b)"_s);
/// The values put into a text, which are no part of its wording.
const QRegularExpression kArguments(uR"(\.arg\s*(\())"_s);

/// A call whose arguments are another value than its result: every call but those that make a text or a
/// list of what they are given, or add it to a list.
const QRegularExpression kOtherCall(
    uR"((?<![\w])(?!(?:QString|QStringList|QStringLiteral|append|prepend|push_back|emplace_back|insert)\b)(\w+)\s*(\())"_s);

/// Whether `at` lies within a literal of `code`.
bool IsInLiteral(const QString& code, qsizetype at)
{
    bool inside = false;
    for (qsizetype i = 0; i < at; ++i) {
        if (code.at(i) == u'\\' && inside)
            ++i;
        else if (code.at(i) == u'"')
            inside = !inside;
    }
    return inside;
}

/// `expression` with the arguments of its calls left out: what those return is followed in their bodies.
QString WithoutCallArguments(const QString& expression)
{
    QString left = expression;
    for (qsizetype from = 0;;) {
        const QRegularExpressionMatch call = kOtherCall.match(left, from);
        if (!call.hasMatch())
            return left;
        const qsizetype open = call.capturedStart(2);
        if (IsInLiteral(left, open)) {
            from = open + 1;
            continue;
        }
        left.remove(open + 1, ArgumentsAt(left, open).size() - 2);
        from = open + 1;
    }
}

/// `expression` without the values that it puts into its texts.
QString WithoutArguments(const QString& expression)
{
    QString left = expression;
    for (qsizetype at = left.lastIndexOf(kArguments); at >= 0; at = left.lastIndexOf(kArguments, at - 1)) {
        const qsizetype open = left.indexOf(u'(', at);
        left.remove(open, ArgumentsAt(left, open).size());
        if (at == 0)
            break;
    }
    return left;
}

QRegularExpression FillsOf(const QString& name)
{
    return QRegularExpression(
        uR"(\b)"_s + QRegularExpression::escape(name) +
        uR"(\s*(?:\[\w*\]\s*)?(?:<<|\+=|=(?!=)|\{|\.(?:append|prepend|push_back|emplace_back|insert)\s*\())"_s);
}

} // namespace

const QRegularExpression kQuotedText(uR"re((?:\bu|QStringLiteral\()("(?:[^"\\]|\\.)*"))re"_s);

QString Unquote(const QString& literals)
{
    static const QRegularExpression piece(uR"re("((?:[^"\\]|\\.)*)")re"_s);
    QString text;
    for (const QRegularExpressionMatch& match : piece.globalMatch(literals))
        text += match.captured(1);
    text.replace(u"\\n"_s, u"\n"_s).replace(u"\\\""_s, u"\""_s).replace(u"\\\\"_s, u"\\"_s);
    return text;
}

QString ArgumentsAt(const QString& code, qsizetype open)
{
    int depth = 0;
    for (qsizetype at = open; at < code.size(); ++at) {
        const QChar c = code.at(at);
        if (c == u'"') {
            for (++at; at < code.size() && code.at(at) != u'"'; ++at)
                at += code.at(at) == u'\\' ? 1 : 0;
        } else if (c == u'(' || c == u'{' || c == u'[') {
            ++depth;
        } else if ((c == u')' || c == u'}' || c == u']') && --depth == 0) {
            return code.mid(open, at - open + 1);
        }
    }
    return code.mid(open);
}

QStringList SplitArguments(const QString& arguments)
{
    QStringList split;
    int depth = 0;
    qsizetype start = 1;
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        const QChar c = arguments.at(at);
        if (c == u'"') {
            for (++at; at < arguments.size() && arguments.at(at) != u'"'; ++at)
                at += arguments.at(at) == u'\\' ? 1 : 0;
        } else if (c == u'(' || c == u'{' || c == u'[') {
            ++depth;
        } else if ((c == u')' || c == u'}' || c == u']') && --depth == 0) {
            split << arguments.mid(start, at - start);
        } else if (c == u',' && depth == 1) {
            split << arguments.mid(start, at - start);
            start = at + 1;
        }
    }
    return split;
}

QString StatementAt(const QString& code, qsizetype from)
{
    for (qsizetype at = from; at < code.size(); ++at) {
        const QChar c = code.at(at);
        if (c == u'"') {
            for (++at; at < code.size() && code.at(at) != u'"'; ++at)
                at += code.at(at) == u'\\' ? 1 : 0;
        } else if (c == u';') {
            return code.mid(from, at - from);
        }
    }
    return code.mid(from);
}

void CodeIndex::Add(const QString& code)
{
    files_ << code;
    for (const QRegularExpressionMatch& constant : kConstantDeclaration.globalMatch(code))
        constants_.insert(constant.captured(1), {StatementAt(code, constant.capturedStart(1)), code});
    for (const QRegularExpressionMatch& head : kDefinitionHead.globalMatch(code)) {
        if (kKeywords.contains(head.captured(1)))
            continue;
        const qsizetype after = head.capturedStart(2) + ArgumentsAt(code, head.capturedStart(2)).size();
        const QRegularExpressionMatch between = kBeforeBody.match(
            code, after, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (between.hasMatch())
            bodies_.insert(head.captured(1),
                           {ArgumentsAt(code, between.capturedEnd() - 1), code, between.capturedEnd() - 1,
                            head.captured(1), ArgumentsAt(code, head.capturedStart(2)), head.captured()});
    }
}

std::optional<FunctionBody> CodeIndex::Around(qsizetype at) const
{
    std::optional<FunctionBody> around;
    for (const FunctionBody& body : bodies_) {
        const bool holds = body.start <= at && at < body.start + body.body.size();
        if (holds && (!around || body.start > around->start))
            around = body;
    }
    return around;
}

TextFollower::TextFollower(const QString& code, const CodeIndex* elsewhere)
    : code_(code), elsewhere_(elsewhere)
{
    local_.Add(code_);
}

QStringList TextFollower::Follow(const QString& expression, qsizetype at)
{
    followed_.clear();
    const std::optional<FunctionBody> around = local_.Around(at);
    QStringList texts = Follow(expression, {around ? around->body : QString(), code_}, 0);
    texts.removeDuplicates();
    return texts;
}

QStringList TextFollower::Follow(const QString& expression, const Place& place, int depth)
{
    const QString written = WithoutArguments(QString(expression).remove(kBothLanguages));
    // A literal that the call site writes is shown. What a call is handed is no part of what it returns,
    // neither a literal further on nor a value that a call at the site puts into its text.
    const QString returned = WithoutCallArguments(written);
    QStringList texts;
    for (const QRegularExpressionMatch& quoted : kQuotedText.globalMatch(depth == 0 ? written : returned))
        texts << Unquote(quoted.captured(1));
    if (depth >= kMostSteps)
        return texts;
    for (const QRegularExpression* names : {&kHandedName, &kHandedConstant}) {
        for (const QRegularExpressionMatch& name : names->globalMatch(returned))
            texts << FollowName(name.captured(1), place, depth + 1);
    }
    for (const QRegularExpressionMatch& owner : kMemberOwner.globalMatch(returned))
        texts << FollowWalk(owner.captured(1), place, depth + 1);
    for (const QRegularExpressionMatch& call : kCall.globalMatch(returned)) {
        const QString before = returned.first(call.capturedStart()).trimmed();
        const bool throughObject = before.endsWith(u'.') || before.endsWith(u"->"_s);
        texts << FollowCall(call.captured(1), throughObject, place, depth + 1);
    }
    return texts;
}

QStringList TextFollower::FollowName(const QString& name, const Place& place, int depth)
{
    // A name once in each function and in each file.
    const QString key = name + u'@' + QString::number(reinterpret_cast<quintptr>(place.file.constData())) +
                        u'@' + QString::number(reinterpret_cast<quintptr>(place.scope.constData()));
    if (kNoNames.contains(name) || followed_.contains(key))
        return {};
    followed_.insert(key);
    const QRegularExpression fills = FillsOf(name);
    const bool fileWide = name.contains(kFileName) || place.scope.isEmpty();
    const Place where = fileWide ? Place{{}, place.file} : place;
    const QString& code = fileWide ? place.file : place.scope;
    QStringList texts;
    for (const QRegularExpressionMatch& fill : fills.globalMatch(code))
        texts << Follow(StatementAt(code, fill.capturedStart()), where, depth);
    // A constant that another file declares, a header among them, when the program declares one of the name.
    if (texts.isEmpty() && fileWide && name.startsWith(u'k') && elsewhere_ && !fills.match(code).hasMatch()) {
        const QList<ConstantDeclaration> declared = elsewhere_->FindConstant(name);
        if (declared.size() == 1)
            texts << Follow(declared.front().statement, {{}, declared.front().file}, depth);
    }
    texts << FollowWalk(name, place, depth) << FollowParameter(name, place, depth);
    return texts;
}

QStringList TextFollower::FollowWalk(const QString& name, const Place& place, int depth)
{
    // `for (const Entry& name : list)`: the items of the list.
    const QRegularExpression walk(uR"(\bfor\s*\([^;:()]*\b)"_s + QRegularExpression::escape(name) +
                                  uR"(\s*:\s*([^()]+(?:\([^()]*\))?)\))"_s);
    const QString& code = place.scope.isEmpty() ? place.file : place.scope;
    QStringList texts;
    for (const QRegularExpressionMatch& loop : walk.globalMatch(code))
        texts << Follow(loop.captured(1), place, depth);
    return texts;
}

QStringList TextFollower::FollowParameter(const QString& name, const Place& place, int depth)
{
    // `const auto add = [&](const QString& name, int id) {...}`: what each call of `add` hands as `name`.
    static const QRegularExpression lambda(uR"((\w+)\s*=\s*\[[^\]]*\]\s*\(([^()]*)\))"_s);
    if (place.scope.isEmpty())
        return {};
    QStringList texts;
    for (const QRegularExpressionMatch& made : lambda.globalMatch(place.scope))
        texts << FollowArgument(made.captured(1), u'(' + made.captured(2) + u')', name, place, depth);
    // A parameter of the function itself: what the file's calls of it hand.
    const qsizetype at = place.file.constData() == code_.constData() ? code_.indexOf(place.scope) : -1;
    const std::optional<FunctionBody> function = at >= 0 ? local_.Around(at) : std::nullopt;
    if (!function || function->start != at)
        return texts;
    texts << FollowArgument(function->name, function->parameters, name, {{}, code_}, depth);
    // And what the other files' calls hand, when the program has one function of the name.
    if (!elsewhere_ || elsewhere_->Find(function->name).size() != 1)
        return texts;
    for (const QString& file : elsewhere_->Files()) {
        if (file.constData() != code_.constData() && file.contains(function->name))
            texts << FollowArgument(function->name, function->parameters, name, {{}, file}, depth);
    }
    return texts;
}

QStringList TextFollower::FollowArgument(const QString& function, const QString& parameters,
                                         const QString& name, const Place& place, int depth)
{
    static const QRegularExpression lastWord(uR"((\w+)\s*(?:=[^=]*)?$)"_s);
    const QStringList names = SplitArguments(parameters);
    qsizetype index = -1;
    for (qsizetype i = 0; i < names.size() && index < 0; ++i)
        index = lastWord.match(names[i]).captured(1) == name ? i : -1;
    if (index < 0)
        return {};
    const QString& code = place.scope.isEmpty() ? place.file : place.scope;
    const QRegularExpression call(uR"((?<![\w:])(?:\w+(?:\.|->))?)"_s + function + uR"(\s*(\())"_s);
    QStringList texts;
    for (const QRegularExpressionMatch& used : call.globalMatch(code)) {
        const QStringList arguments = SplitArguments(ArgumentsAt(code, used.capturedStart(1)));
        if (index < arguments.size() && !arguments[index].contains(kParameterType))
            texts << Follow(arguments[index], place, depth);
    }
    return texts;
}

QStringList TextFollower::FollowCall(const QString& name, bool throughObject, const Place& place, int depth)
{
    if (kNotFollowed.contains(name) || followed_.contains(name + u'('))
        return {};
    followed_.insert(name + u'(');
    const auto returnsText = [](const FunctionBody& body) { return body.head.contains(kTextType); };
    // The file's own function of the name, unless the call goes to another object and the file's own
    // returns no text; else another file's, when it is the program's one function of that name, or those
    // of the name that return a text.
    QList<FunctionBody> bodies =
        place.file.constData() == code_.constData() ? local_.Find(name) : QList<FunctionBody>();
    if (throughObject && std::ranges::none_of(bodies, returnsText))
        bodies.clear();
    if (bodies.isEmpty() && elsewhere_) {
        bodies = elsewhere_->Find(name);
        if (bodies.size() > 1)
            bodies.removeIf([&](const FunctionBody& body) { return !returnsText(body); });
    }
    QStringList texts;
    for (const FunctionBody& body : bodies) {
        for (const QRegularExpressionMatch& returned : kReturn.globalMatch(body.body))
            texts << Follow(StatementAt(body.body, returned.capturedEnd()), {body.body, body.file}, depth);
    }
    return texts;
}

} // namespace kestrane::test
