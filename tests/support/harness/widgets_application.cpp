/*
 * Supplies the sandbox with a QApplication, so that tests can create widgets.
 */
#include "sandbox.h"

#include <QApplication>

namespace kestrane::test {

std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char** argv)
{
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace kestrane::test
