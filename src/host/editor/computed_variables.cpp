/*
 * Registers variables as functions, so that a value is worked out when it is asked for. Those that
 * describe a drawing stand in a table and take the document; a loop wraps each in a function that
 * looks up the current document at the time of the call. The rest depend on no drawing.
 */
#include "host/editor/computed_variables.h"

#include "host/editor/document.h"
#include "host/editor/editor.h"
#include "platform/strings.h"
#include "platform/user_folders.h"

#include <QFileInfo>
#include <QSysInfo>

namespace drafter {
namespace {

using kestrane::UcPoint;

struct DocumentVariable {
    QStringView name;
    VariableValue (*value)(const Document&);
};

constexpr DocumentVariable kDocumentVariables[] = {
    {u"VIEWSIZE", [](const Document& d) -> VariableValue { return d.View().Eye().Height(); }},
    {u"VIEWCTR",
     [](const Document& d) -> VariableValue { return d.View().Eye().Unproject(d.View().Eye().Center()); }},
    {u"SCREENSIZE",
     [](const Document& d) -> VariableValue {
         const QSize size = d.View().Eye().ScreenSize();
         return UcPoint(size.width(), size.height());
     }},
    {u"DWGNAME", [](const Document& d) -> VariableValue { return d.FileName(); }},
    {u"DWGPREFIX",
     [](const Document& d) -> VariableValue {
         // A drawing without a file gives the documents folder. The slash lets a file name be
         // appended: "/a/b.dxf" gives "/a/".
         return QString((d.HasFile() ? QFileInfo(d.Path()).path() : kestrane::GetDocumentsFolder()) + u'/');
     }},
    // There is no coordinate system but the world's.
    {u"UCSORG", [](const Document&) -> VariableValue { return UcPoint(); }},
};

} // namespace

void AddComputedVariables(Editor& editor)
{
    SystemVariables& variables = editor.Variables();
    for (const DocumentVariable& variable : kDocumentVariables) {
        // The function keeps a reference to the table row, which is valid because the table is
        // static; the editor must outlive the function.
        variables.AddComputed(variable.name.toString(), [&editor, &variable] {
            const Document* document = editor.Docs().Current();
            // Without an open drawing there is no value.
            return document != nullptr ? std::optional(variable.value(*document)) : std::nullopt;
        });
    }
    // Plug-ins read the two digits after the letter; above 20 they may count on the quit event.
    variables.AddComputed(u"GCADVER"_s, [] { return u"R22.0"_s; });
    variables.AddComputed(u"PLATFORM"_s, [] {
        // The word size is that of the running program, not of the system beneath it.
        return QString(QSysInfo::prettyProductName() +
                       (QSysInfo::WordSize == 64 ? u" (x64)"_s : u" (x86)"_s));
    });
    variables.AddComputed(u"ROAMABLEROOTPREFIX"_s, [] { return HostSettingsFolder(); });
}

} // namespace drafter
