#include "admin/ui/site_editing.h"

namespace kestrane {

namespace {

SiteEditor& InstalledEditor()
{
    static SiteEditor editor;
    return editor;
}

} // namespace

void InstallSiteEditor(SiteEditor editor)
{
    InstalledEditor() = std::move(editor);
}

const SiteEditor& GetSiteEditor()
{
    return InstalledEditor();
}

} // namespace kestrane
