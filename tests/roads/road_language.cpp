#include "roads/road_language.h"

#include "platform/user_folders.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <memory>

namespace kestrane::test {

using namespace Qt::StringLiterals;

namespace {

/// What a window-title pattern reads as more than a letter.
constexpr QStringView kPatternMarks = u".[]()*+?{}|^$\\";

/// The catalogue that the programs install, for the road's locale; empty where the road runs in the machine's
/// own. It is not installed into the test, whose own texts keep the test's locale.
const QTranslator& RoadCatalogue()
{
    static const auto catalogue = [] {
        auto loaded = std::make_unique<QTranslator>();
        if (const QString locale = qEnvironmentVariable("KESTRANE_ROAD_LOCALE"); !locale.isEmpty())
            (void)loaded->load(QLocale(locale), u"kestrane"_s, u"_"_s, GetDataFolder() + u"/translations"_s);
        return loaded;
    }();
    return *catalogue;
}

} // namespace

QString RoadText(const char* context, const char* english)
{
    const QString translated = RoadCatalogue().translate(context, english);
    return translated.isEmpty() ? QString::fromUtf8(english) : translated;
}

QString RoadTitle(const char* context, const char* english)
{
    QString pattern;
    for (const QChar letter : RoadText(context, english)) {
        if (kPatternMarks.contains(letter))
            pattern += u'\\';
        pattern += letter;
    }
    return pattern;
}

} // namespace kestrane::test
