#include "app/start_arguments.h"

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

constexpr QChar kSeparator = u'_';
constexpr QChar kServerSign = u'@';
constexpr QChar kRunModeSign = u'$';
constexpr QChar kCadWindowSign = u'#';
constexpr QChar kAutoLoginSign = u'*';
constexpr QChar kProfileSign = u'%';

template <class Number>
bool ReadNumber(QStringView text, Number& out)
{
    bool isNumber = false;
    const qint64 value = text.toLongLong(&isNumber);
    if (isNumber)
        out = static_cast<Number>(value);
    return isNumber;
}

} // namespace

StartArguments StartArguments::Parse(const QString& argument)
{
    StartArguments arguments;
    for (const QString& token : argument.split(kSeparator, Qt::SkipEmptyParts)) {
        const QStringView value = QStringView(token).mid(1).trimmed();
        int number = 0;
        qint64 window = 0;
        switch (token.front().unicode()) {
        case kServerSign.unicode():
            ReadNumber(value, arguments.serverIndex);
            break;
        case kRunModeSign.unicode():
            if (ReadNumber(value, number))
                arguments.runMode = static_cast<RunMode>(number);
            break;
        case kCadWindowSign.unicode():
            if (ReadNumber(value, window) && window > 0)
                arguments.cadWindow = static_cast<EndpointToken>(window);
            break;
        case kAutoLoginSign.unicode():
            if (ReadNumber(value, number))
                arguments.autoLogin = number != 0;
            break;
        case kProfileSign.unicode():
            ReadNumber(value, arguments.loginProfile);
            break;
        default:
            break;
        }
    }
    return arguments;
}

StartArguments StartArguments::FromCommandLine(const QStringList& arguments)
{
    return arguments.size() > 1 ? Parse(arguments[1]) : StartArguments{};
}

QString StartArguments::Format() const
{
    QStringList tokens{u"@%1"_s.arg(serverIndex), u"$%1"_s.arg(static_cast<int>(runMode))};
    if (cadWindow != EndpointToken::None)
        tokens << u"#%1"_s.arg(ToNumber(cadWindow));
    tokens << u"*%1"_s.arg(autoLogin ? 1 : 0) << u"%%1"_s.arg(loginProfile);
    return tokens.join(kSeparator);
}

} // namespace kestrane
