/// "램프보 :" of the girder member page: whether the girder follows a ramp of its floor, and which.
#pragma once

#include "model/member_id.h"

#include <QObject>

class QCheckBox;
class QComboBox;
class QWidget;

namespace kestrane {

class QoGirder;

class GirderRampLink : public QObject {
    Q_OBJECT

public:
    explicit GirderRampLink(QWidget* page);

    QCheckBox* check;
    QComboBox* list;

    /// The floor's ramps by mark, numbered where marks repeat; hidden on a floor without ramps.
    void Load(int floor, bool shown);
    /// The girder's ramp chosen, blank and half checked for a selection whose ramps differ.
    void Show(const QoGirder& girder);
    /// Checked links the ramp chosen, cleared unlinks; a selection that differs keeps its links.
    void Apply(QoGirder& girder) const;

signals:
    void Changed();

private:
    bool shown_ = false;
};

} // namespace kestrane
