/*
 * Supplies a QGuiApplication as the application object, which windows and fonts need.
 */
#include "sandbox.h"

#include <QGuiApplication>

namespace kestrane::test {

std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv)
{
    return std::make_unique<QGuiApplication>(argc, argv);
}

} // namespace kestrane::test
