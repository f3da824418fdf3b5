/// "캐드 바이러스": the host loads the cleaning script, then the sibling program cleans what is left.
#pragma once

#include <QString>

namespace kestrane {

class UcCadLink;

/// The parameter with which the command runs again, after its question, to clean.
inline constexpr int kCleanNow = 100;

struct CleaningTools {
    QString script{};    ///< The script that the host loads.
    QString program{};   ///< The program that cleans afterwards.
    qint64 hostWindow{}; ///< The host's main window, which the program is told.
};

/// The script configured for the installation, else the one in the support folder.
QString CleaningScriptPath(const QString& configured, const QString& supportFolder);

/// Asks first and has the command run again with `kCleanNow`; with it, cleans. A missing script or program
/// is named before anything is asked or sent. False when it asked nothing or the user declined.
bool CadVirusClean(UcCadLink& link, const CleaningTools& tools, bool ask);

} // namespace kestrane
