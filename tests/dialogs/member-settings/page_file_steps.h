/// The steps by which a test exports a settings page's file and imports one into a page.
#pragma once

#include "support/prompts/scripted_prompts.h"
#include "support/widgets/driver.h"

namespace kestrane::test {

/// Writes the page's file to `path`, declining to open its folder.
inline void ExportPageTo(ScriptedPrompts& prompts, QWidget& page, const QString& path,
                         const char* button = "exportFile")
{
    prompts.WillChoose(path);
    prompts.WillAnswer(Answer::No);
    Click(page, button);
}

/// Reads `path` into the page, agreeing to change it.
inline void ImportPageFrom(ScriptedPrompts& prompts, QWidget& page, const QString& path,
                           const char* button = "importFile")
{
    prompts.WillChoose(path);
    prompts.WillAnswer(Answer::Yes);
    Click(page, button);
}

} // namespace kestrane::test
