/*
 * A catalogue that fails to load is recorded as a test failure, but the test goes on, with its
 * windows left untranslated.
 */
#include "support/widgets/korean_desktop.h"

#include "platform/user_folders.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace kestrane::test {

KoreanDesktop::KoreanDesktop()
{
    EXPECT_TRUE(catalogue_.load(GetDataFolder() + QLatin1String("/translations/kestrane_ko.qm")));
    QCoreApplication::installTranslator(&catalogue_);
}

KoreanDesktop::~KoreanDesktop()
{
    QCoreApplication::removeTranslator(&catalogue_);
}

} // namespace kestrane::test
