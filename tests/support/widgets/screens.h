/// Tests that open windows on a small and on a large screen, each in a program of its own.
#pragma once

#include <QStringList>

namespace kestrane::test {

/// The screens that the windows are opened on, as `KESTRANE_TEST_SCREEN` gives them.
extern const QStringList kTestScreens;

/// True in the program run for one screen of `kTestScreens`.
bool OnConfiguredScreen();
/// That screen, "1280x800", or an empty text.
QString ConfiguredScreen();

/// The arguments that run the current test alone, for a copy of this program that the test starts.
QStringList ThisTestAlone();

/// Runs the current test again in a program of its own on each screen, and fails when one of them fails.
void RunOnEachScreen();

} // namespace kestrane::test
