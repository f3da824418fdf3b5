/// The program's texts in the language of the system: those written in English are the source, and a
/// catalogue of the shipped files gives them in Korean on a Korean desktop.
#pragma once

#include <QLocale>
#include <QString>

namespace kestrane {

/// Where the catalogue holds the texts of the message boxes that are written in English.
inline constexpr auto kMessageContext = "Message";
/// Where the catalogue holds the windows' labels that are written in English: captions, buttons, boxes,
/// menu entries and column headings.
inline constexpr auto kLabelContext = "Label";
/// Where the catalogue holds the command line's prompts that are written in English, without their
/// ">> " and " : ".
inline constexpr auto kPromptContext = "Prompt";

/// Installs the catalogue of the programs' texts for the system's languages, once; false when the system
/// speaks none that a catalogue is shipped for, and the texts stay as written.
bool InstallProgramTranslations();

/// Installs the catalogue `name` of `folder` for `locale` into the running application, once for each name;
/// false when none fits the locale.
bool InstallCatalogue(const QLocale& locale, const QString& name, const QString& folder);

/// The text with each of its lines translated in `context`: a line's leading breaks, spaces and ">> " and
/// its trailing " : " are kept round the translation of what lies between. Lines without a translation stay.
QString TranslateLines(const char* context, const QString& text);

/// A prompt written in English, marks and all, in the system's language. Its arguments go in afterwards, so
/// that the catalogue holds the whole sentence: `PromptText("\n>> Specify move factor <%1> :").arg(factor)`.
QString PromptText(const char* source);

/// A window's label written in English, in the system's language. Its leading spaces and trailing " :" are
/// kept round the translation of what lies between, and its arguments go in afterwards:
/// `LabelText("Guest%1").arg(slot)`.
QString LabelText(const char* source);

} // namespace kestrane
