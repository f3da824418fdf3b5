/// The preview of one member drawing over an area of a page: the host's own preview window laid over the
/// area or, when the drawing option asks for it, a view of the drawing viewer program.
#pragma once

#include "platform/messenger.h"
#include "records/link_page.h"

#include <QPointer>

#include <memory>
#include <optional>

class QWidget;

namespace kestrane {

class UcCadLink;
class UcTypedBuffer;
enum class LinkRequest : int;

class MemberDrawingPreview {
public:
    /// `area` must outlive the preview.
    explicit MemberDrawingPreview(QWidget& area);
    ~MemberDrawingPreview();
    MemberDrawingPreview(const MemberDrawingPreview&) = delete;
    MemberDrawingPreview& operator=(const MemberDrawingPreview&) = delete;

    /// Lays the preview over the area, through the viewer or through the host. False when neither answers.
    bool Start(UcCadLink& link, bool throughViewer, const QString& viewerProgram);
    /// Shows the drawing, or nothing without a path. False when the preview did not take it.
    bool Show(UcCadLink& link, const std::optional<QString>& path);
    /// Removes the host's preview window, or closes the viewer.
    void Stop(UcCadLink& link);

    bool IsThroughViewer() const { return viewer_ != EndpointToken::None; }
    EndpointToken AreaToken() const;

private:
    void Publish();
    bool StartViewer(const QString& program);
    bool AskViewer(LinkRequest request, UcTypedBuffer& items);

    QPointer<QWidget> area_;
    std::unique_ptr<Endpoint> endpoint_;
    EndpointToken viewer_ = EndpointToken::None;
    EndpointToken view_ = EndpointToken::None;
    LinkPage viewerPage_;
    bool cadPreview_ = false;
};

} // namespace kestrane
