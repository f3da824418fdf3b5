/// What every fuzzing program shares: a quiet, declining user and a file to hand the input to readers
/// that take a path.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

namespace kestrane::fuzz {

/// Readers that lay out texts measure them with fonts, which need the application of a screen; here an
/// offscreen one. Readers that fill windows need the application of widgets.
enum class Application { Core, WithFonts, WithWidgets };

/// Makes the application object and installs prompts that decline everything without a word.
void SetUp(Application kind = Application::Core);

/// Writes the input to one file of this process, named with `extension`, and returns its path.
QString WriteInput(const std::uint8_t* data, std::size_t size, const QString& extension);

} // namespace kestrane::fuzz
