/// The tabs of the girder rebar sheet's detail page, and what a page shown in one of them offers its host.
#pragma once

#include <QKeyEvent>
#include <QString>
#include <QWidget>

#include <array>

namespace kestrane {

/// By their fixed place among the tabs; the preview annotates the girder after the current one.
enum class GirderDetailTab : int {
    MemberInfo = 0,
    MainBars = 1,
    SideBars = 2,
    Stirrups = 3,
    Connections = 4,
    ConstructionJoints = 5,
    Steps = 6,
    RebarOptions = 7,
};
inline constexpr int kGirderDetailTabCount = 8;

inline constexpr std::array<const char16_t*, kGirderDetailTabCount> kGirderDetailTabCaptions{
    u"부재정보", u"주철근", u"측면근", u"스터럽", u"연결부", u"C.J 지점", u"단차설정", u"배근옵션"};

/// One of the pages in the tabs. It reaches the edited girder and the selected spans through its host.
class GirderTabPage : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    /// Fills the controls from the girder and the host's selection.
    virtual void LoadPage() = 0;
    /// Writes the controls back into the girder; a page that only shows does nothing.
    virtual void ApplyPage() {}
    /// Forgets that it was loaded, before the host loads another girder.
    virtual void ResetPage() {}
    /// The selection of the host's list changed while this page is shown.
    virtual void OnSpansSelected() { LoadPage(); }

protected:
    /// Escape cancels nothing on a page, and Enter moves on to the next control as Tab does, so that
    /// neither ends the sheet while a value is typed.
    void keyPressEvent(QKeyEvent* event) override
    {
        switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            focusNextChild();
            [[fallthrough]];
        case Qt::Key_Escape:
            event->accept();
            return;
        default:
            QWidget::keyPressEvent(event);
        }
    }
};

} // namespace kestrane
