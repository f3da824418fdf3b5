#include "app/application.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kestrane"));
    return kestrane::CKestraneApp::Run(QApplication::arguments());
}
