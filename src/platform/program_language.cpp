#include "platform/program_language.h"

#include "platform/user_folders.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <QTranslator>

#include <memory>

namespace kestrane {
namespace {

constexpr auto kCatalogue = "kestrane";
constexpr auto kCatalogueFolder = "/translations";

/// A line's decoration before and after the text that is translated.
const QRegularExpression kLineParts(QStringLiteral(R"(^(\s*(?:>>\s*)?)(.*?)(\s*:?\s*)$)"),
                                    QRegularExpression::DotMatchesEverythingOption);

QString TranslateLine(const char* context, const QString& line)
{
    const QRegularExpressionMatch parts = kLineParts.match(line);
    const QString core = parts.captured(2);
    if (core.isEmpty())
        return line;
    const QByteArray source = core.toUtf8();
    const QString translated = QCoreApplication::translate(context, source.constData());
    return translated == core ? line : parts.captured(1) + translated + parts.captured(3);
}

} // namespace

bool InstallCatalogue(const QLocale& locale, const QString& name, const QString& folder)
{
    static QSet<QString> installed;
    if (installed.contains(name))
        return true;
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(locale, name, QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator.release()))
        return false;
    installed.insert(name);
    return true;
}

bool InstallProgramTranslations()
{
    return InstallCatalogue(QLocale::system(), QString::fromLatin1(kCatalogue),
                            GetDataFolder() + QLatin1String(kCatalogueFolder));
}

QString TranslateLines(const char* context, const QString& text)
{
    QStringList lines = text.split(u'\n');
    for (QString& line : lines)
        line = TranslateLine(context, line);
    return lines.join(u'\n');
}

QString PromptText(const char* source)
{
    return TranslateLines(kPromptContext, QString::fromUtf8(source));
}

QString LabelText(const char* source)
{
    return TranslateLine(kLabelContext, QString::fromUtf8(source));
}

} // namespace kestrane
