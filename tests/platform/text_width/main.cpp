// Prints the measured width of its argument at height 1000, on whatever screen Qt was given.
#include "platform/text_metric.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv)
{
    constexpr double kHeight = 1000;
    const QGuiApplication application(argc, argv);
    const QString text = QGuiApplication::arguments().value(1);
    std::printf("%.6f\n", kestrane::MeasureTextWidth(text, kHeight));
    return 0;
}
