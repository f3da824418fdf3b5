/// The program from its start to its end: it splits the start argument, makes the core, registers what
/// the program offers, and runs the login window and what follows it.
#pragma once

#include <QStringList>

namespace kestrane {

class CKestraneApp {
public:
    /// The process's result.
    static int Run(const QStringList& arguments);
};

} // namespace kestrane
