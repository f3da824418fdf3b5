/// A test program keeps one home for all its tests; the program's folders in it are emptied for each test
/// that starts the program, so that no test meets the sites, settings and drawings that another left.
#pragma once

namespace kestrane::test {

/// Empties the program's work, settings and data folders the first time the running test calls it; a
/// second call in the same test, as by a program started again, keeps what the first left.
void EmptyProgramFoldersForThisTest();

/// Calls it on construction: the first member or base of a fixture that starts the program.
struct FreshProgramFolders {
    FreshProgramFolders() { EmptyProgramFoldersForThisTest(); }
};

} // namespace kestrane::test
