#include "platform/qt_translations.h"

#include "platform/program_language.h"

#include <QLibraryInfo>
#include <QLocale>

namespace kestrane {
namespace {

/// The catalogue that gathers those of Qt's modules.
constexpr auto kCatalogue = "qt";

} // namespace

bool InstallQtTranslations()
{
    return InstallCatalogue(QLocale(QLocale::Korean, QLocale::SouthKorea), QString::fromLatin1(kCatalogue),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace kestrane
