/*
 * Opens, activates, saves and closes drawings, and tells the editor's listeners at each stage. New
 * and opened drawings both pass through Add, which takes ownership and makes them current before
 * they are zoomed and announced. A closed drawing moves from one list to another, so that
 * references held by the running command stay valid until the editor clears the second list.
 */
#include "host/editor/documents.h"

#include "host/dxf/drawing_file.h"
#include "host/editor/document.h"
#include "host/editor/editor.h"
#include "platform/strings.h"

#include <QFileInfo>

namespace drafter {
namespace {

/// Tells the listeners how far reading or writing a drawing has come, and that it has ended when it goes.
class DrawingWork {
public:
    // The text holds %1 for the bare file name, so "/a/b.dxf" is shown as "b.dxf".
    DrawingWork(Editor& editor, const QString& what, const QString& path)
        : editor_(editor), what_(what.arg(QFileInfo(path).fileName()))
    {
    }
    DrawingWork(const DrawingWork&) = delete;
    DrawingWork& operator=(const DrawingWork&) = delete;
    ~DrawingWork() { Tell(1); }

    DrawingProgress Report()
    {
        // The function points to this object and must not be called after its end.
        return [this](double share) { Tell(share); };
    }

private:
    void Tell(double share)
    {
        editor_.Notify([&](EditorListener& listener) { listener.WorkProgressed(what_, share); });
    }

    Editor& editor_;
    const QString what_;
};

// Copies the camera into the active viewport of the database, so that the view is written with the
// drawing. A visible width of 200 at a height of 100 gives an aspect of 2.
void StoreView(Document& document)
{
    const Camera& camera = document.View().Eye();
    Viewport viewport = document.Db().ActiveViewport();
    viewport.center = {camera.Center().x(), camera.Center().y()};
    viewport.height = camera.Height();
    viewport.aspect = camera.VisibleArea().width() / camera.Height();
    viewport.direction = camera.Direction();
    viewport.target = {};
    document.Db().SetActiveViewport(viewport);
}

} // namespace

Documents::Documents(Editor& editor) : editor_(editor) {}

// Defined here because destroying the lists needs the complete Document, which the header only
// declares.
Documents::~Documents() = default;

std::vector<Document*> Documents::All() const
{
    std::vector<Document*> all;
    std::ranges::transform(open_, std::back_inserter(all), &std::unique_ptr<Document>::get);
    return all;
}

Document* Documents::Find(const QString& path) const
{
    const auto found = std::ranges::find_if(open_, [&](const std::unique_ptr<Document>& document) {
        // An equal path also finds a drawing that was never saved. The file comparison catches two
        // spellings of one existing file.
        return document->Path() == path || (document->HasFile() && QFileInfo::exists(path) &&
                                            QFileInfo(document->Path()) == QFileInfo(path));
    });
    return found == open_.end() ? nullptr : found->get();
}

Document& Documents::New()
{
    // Counts up first, so names begin at 1, and a number does not return when its drawing is
    // closed.
    return Add(std::make_unique<Document>(std::make_unique<Database>(),
                                          WithDrawingSuffix(u"도면%1"_s.arg(++untitledCount_))));
}

Document& Documents::Open(const QString& path)
{
    // Made absolute because HasFile takes a relative path for the name of an unsaved drawing.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (Document* document = Find(absolute)) {
        Activate(*document);
        return *document;
    }
    // A failed read throws before anything is added to the list.
    return Add(std::make_unique<Document>(ReadDrawing(editor_, absolute), absolute));
}

Document& Documents::Add(std::unique_ptr<Document> document)
{
    Document& added = *open_.emplace_back(std::move(document));
    Activate(added);
    added.View().ZoomExtents();
    editor_.Notify([&](EditorListener& listener) { listener.DrawingLoaded(added); });
    return added;
}

void Documents::Activate(Document& document)
{
    if (current_ == &document) {
        return;
    }
    // Select works on the current document, so this must come before the switch to clear the
    // drawing being left.
    editor_.Select({});
    current_ = &document;
    // A change of the variable reaches only the drawing that is current then, so the others catch
    // up here.
    document.View().SetFilled(editor_.Variables().Int(variable::kFillMode) != 0);
    editor_.Notify([&](EditorListener& listener) { listener.DocumentActivated(&document); });
}

void Documents::Save(Document& document, const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    if (const Document* other = Find(absolute); other != nullptr && other != &document) {
        throw CommandError(u"열려 있는 다른 도면의 파일에는 저장할 수 없습니다: "_s + absolute);
    }
    const QString former = document.Path();
    // Set before the listeners are told, so that they see the new path; a failed write puts the
    // former one back.
    document.SetPath(absolute);
    StoreView(document);
    editor_.Notify([&](EditorListener& listener) { listener.DrawingSaving(document); });
    DrawingWork work(editor_, u"%1 저장 중"_s, absolute);
    if (const QString error = SaveDrawing(document.Db(), absolute, work.Report()); !error.isEmpty()) {
        document.SetPath(former);
        throw CommandError(error);
    }
    document.Db().MarkSaved();
    editor_.Notify([&](EditorListener& listener) { listener.DrawingSaved(document); });
}

void Documents::Close(Document& document)
{
    // Searched anew after the listeners have run, since one of them may have closed the drawing
    // itself.
    const auto find = [&] { return std::ranges::find(open_, &document, &std::unique_ptr<Document>::get); };
    if (find() == open_.end()) {
        return;
    }
    Document* const former = current_;
    Activate(document);
    // Activate returns early for a drawing that is already current and leaves its selection, so it
    // is dropped here.
    editor_.Select({});
    editor_.Notify([&](EditorListener& listener) { listener.DrawingUnloaded(document); });
    if (const auto found = find(); found != open_.end()) {
        closed_.push_back(std::move(*found));
        open_.erase(found);
    }
    if (!open_.empty()) {
        // Closing the current drawing turns to the last one in the list; closing another returns
        // to the one that was current.
        Activate(former == &document ? *open_.back() : *former);
        return;
    }
    current_ = nullptr;
    editor_.Notify([](EditorListener& listener) { listener.DocumentActivated(nullptr); });
}

std::unique_ptr<Database> ReadDrawing(Editor& editor, const QString& path)
{
    // The inner function ends the progress report before an error is thrown or a warning printed.
    LoadedDrawing loaded = [&] {
        DrawingWork work(editor, u"%1 여는 중"_s, path);
        return LoadDrawing(path, work.Report());
    }();
    if (!loaded.database) {
        throw CommandError(loaded.error);
    }
    for (const QString& warning : loaded.warnings) {
        editor.Print(u"\n경고: "_s + warning);
    }
    return std::move(loaded.database);
}

QString WithDrawingSuffix(const QString& path)
{
    const QString suffix = u".dxf"_s;
    // "plan" becomes "plan.dxf", while "PLAN.DXF" stays as it is.
    return path.endsWith(suffix, Qt::CaseInsensitive) ? path : path + suffix;
}

} // namespace drafter
