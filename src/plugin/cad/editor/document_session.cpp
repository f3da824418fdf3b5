#include "plugin/cad/editor/document_session.h"

#include "host/editor/document.h"
#include "platform/files.h"
#include "platform/program_language.h"
#include "platform/strings.h"

namespace kestrane {

using drafter::Document;

DocumentSession::DocumentSession(drafter::Editor& editor) : editor_(editor)
{
    editor_.AddListener(*this);
}

DocumentSession::~DocumentSession()
{
    while (!transactions_.empty())
        EndCadTransaction();
    editor_.RemoveListener(*this);
}

Document* DocumentSession::FindDocument(const QString& path) const
{
    return editor_.Docs().Find(WithForwardSlashes(path));
}

bool DocumentSession::ActivateDocumentByPath(const QString& path)
{
    Document* document = FindDocument(path);
    if (document)
        editor_.Docs().Activate(*document);
    return document != nullptr;
}

bool DocumentSession::OpenDocument(const QString& path)
{
    if (ActivateDocumentByPath(path))
        return true;
    Document* current = editor_.Docs().Current();
    try {
        editor_.Docs().Open(WithForwardSlashes(path));
    } catch (const drafter::CommandError& error) {
        editor_.Fail(QString::fromStdString(error.what()));
        return false;
    }
    previous_ = current;
    return true;
}

Document* DocumentSession::NewDocument()
{
    previous_ = editor_.Docs().Current();
    if (!previous_)
        return nullptr;
    Document& document = editor_.Docs().New();
    editor_.Print(PromptText("\nOpened a new document synchronously.\n"));
    return &document;
}

bool DocumentSession::ReturnToPreviousDocument(bool close)
{
    if (!previous_)
        return false;
    Document* left = editor_.Docs().Current();
    editor_.Docs().Activate(*previous_);
    // The user may have gone back already; the drawing to return to is never the one to close.
    if (close && left && left != previous_)
        editor_.Docs().Close(*left);
    return true;
}

void DocumentSession::CloseDocument(Document* document)
{
    if (Document* closing = document ? document : editor_.Docs().Current())
        editor_.Docs().Close(*closing);
}

void DocumentSession::StartCadTransaction()
{
    if (Document* document = editor_.Docs().Current()) {
        document->Db().BeginUndoStep();
        transactions_.push_back(document);
    }
}

void DocumentSession::EndCadTransaction()
{
    if (transactions_.empty())
        return;
    transactions_.back()->Db().EndUndoStep();
    transactions_.pop_back();
}

void DocumentSession::DrawingUnloaded(Document& document)
{
    if (previous_ == &document)
        previous_ = nullptr;
    std::erase(transactions_, &document);
}

} // namespace kestrane
