// The nesting program speaks the language of the system: Korean on a Korean desktop, from the catalogue of
// the shipped files, and its texts as written elsewhere.
#include "support/harness/paths.h"

#include <QProcess>
#include <gtest/gtest.h>

namespace kestrane {
namespace {

using namespace Qt::StringLiterals;

/// What the program says of a start argument that names no host, in that locale.
QString RefusalIn(const QString& locale)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(u"LANGUAGE"_s);
    environment.remove(u"LC_MESSAGES"_s);
    environment.insert(u"LC_ALL"_s, locale);
    environment.insert(u"LANG"_s, locale);
    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(test::ProgramPath(u"Mollivar"_s), {u"@no host"_s});
    if (!program.waitForFinished() || program.exitCode() != 1)
        return u"ended otherwise: "_s + QString::number(program.exitCode());
    return QString::fromUtf8(program.readAllStandardError()).trimmed();
}

TEST(Language, TheProgramSpeaksKoreanOnAKoreanSystemAndAsWrittenElsewhere)
{
    const struct {
        QString locale;
        QString said;
    } cases[] = {
        {u"ko_KR.UTF-8"_s, u"Mollivar: 시작 인수는 @TIME;HOST;Nest 꼴이어야 합니다"_s},
        {u"en_US.UTF-8"_s, u"Mollivar: the start argument must be @TIME;HOST;Nest"_s},
        {u"de_DE.UTF-8"_s, u"Mollivar: the start argument must be @TIME;HOST;Nest"_s},
    };
    for (const auto& [locale, said] : cases)
        EXPECT_TRUE(RefusalIn(locale).endsWith(said))
            << locale.toStdString() << ": " << RefusalIn(locale).toStdString();
}

} // namespace
} // namespace kestrane
