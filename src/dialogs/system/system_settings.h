/// The per-user settings that the system settings dialog edits. The dialog works on a copy; the program
/// takes it back on OK and writes the settings file.
#pragma once

#include <QString>
#include <QStringList>

namespace kestrane {

/// How the bar size SD600 is shown.
enum class Sd60Display : int { Uhd = 0, Td = 1 };

enum class TransferMode : int { Http = 0, Ftp = 1 };

struct SystemSettings {
    QString workFolder;
    /// Empty: the program that the desktop has for drawings.
    QString cadProgram;
    /// The drawing host's kind as stored: 0 AutoCAD, 1 Drafter, 2 ZWCAD, 3 CADian, 4 BricsCAD.
    int cadKind = 1;
    int sd60 = static_cast<int>(Sd60Display::Uhd);
    /// The shape-code set that new projects get, as an index into `shapeCodeSets`.
    int shapeCodeSet = 0;
    /// In tenths of a megabyte.
    int uploadChunk = 10;
    int uploadMode = static_cast<int>(TransferMode::Http);
    QString ostrelLayer = QStringLiteral("Tvo");
    int downloadMode = static_cast<int>(TransferMode::Http);
    bool passiveFtp = false;
    bool keepAliveThread = false;
};

/// What the dialog shows but does not store.
struct SystemSettingsContext {
    /// The names of the shape-code sets that the site data offers, in set order.
    QStringList shapeCodeSets;
    /// The program registered for drawings; empty when there is none.
    QString registeredCadProgram;
    /// The page that measures the connection; empty when the deployment has none.
    QString speedTestAddress;
};

} // namespace kestrane
