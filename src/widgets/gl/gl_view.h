/// The 3-D model view: an ordered list of component layers in an OpenGL window (compatibility profile), with
/// the view matrix and factors, the text fonts compiled into display lists, and the ids of the selected parts.
/// It hands out parts and their ids, projects model points to the window, turns parts to face the viewer and
/// draws texts. Left drag turns the model, the wheel zooms, a middle drag pans. Millimetres.
#pragma once

#include "widgets/gl/gl_component.h"

#include <QOpenGLWidget>
#include <QPoint>

#include <array>
#include <memory>
#include <vector>

namespace kestrane {

class KtGLView : public QOpenGLWidget {
    Q_OBJECT

public:
    explicit KtGLView(QWidget* parent = nullptr);
    ~KtGLView() override;

    /// Whether the window system can show the view. Where it cannot, as on a display without OpenGL
    /// surfaces, a view still holds and projects its model but must stay hidden.
    static bool CanShow();

    bool MakeCurrent();
    void ReleaseCurrent();
    void Invalidate(bool erase = true);

    void ResetView(float size);
    void ResetViewKeepSize();
    void ResetAndRedraw();
    bool IsTwoSided() const { return twoSided_; }
    void SetTwoSided(bool twoSided) { twoSided_ = twoSided; }
    /// Turns the model: degrees about the screen's horizontal axis, then about the model's vertical axis.
    void SetViewAngles(float tilt, float turn);

    /// Widget coordinates, origin at the top left. Needs the context current.
    QPoint ProjectToWindow(float x, float y, float z) const;
    QPoint ProjectPoint(const UcPoint& p) const;
    /// Where a model point shows in the widget, origin at the top left, as the view draws it now: moved by
    /// the model offset, turned, panned and zoomed. Needs no context.
    QPoint ModelToWindow(const UcPoint& p) const;
    /// What `Rebuild` moved the model by to centre it.
    UcPoint GetModelOffset() const;

    KtGLComponent* CreateComponent();
    /// On the first component that is not the reserved one when none is given, made when there is none.
    KtGLPart* AddPart(KtGLComponent* component, int id);
    int NextPartId() const;
    /// The component that carries `key` as its `viewKey`; null when none does.
    KtGLComponent* FindComponent(std::int64_t key) const;
    /// The same, made at the end of the list when missing.
    KtGLComponent* GetComponent(std::int64_t key);
    /// Removes and destroys the component with its parts; false when it is not the view's.
    bool RemoveComponent(const KtGLComponent* component);
    void SetReservedComponent(KtGLComponent* component) { reserved_ = component; }
    const std::vector<std::unique_ptr<KtGLComponent>>& Components() const { return components_; }

    /// Compiles every component, centres the model and fits the view to it.
    void Rebuild();

    void GetViewAxes(UcPoint& right, UcPoint& up) const;
    /// Turns the current matrix so that a part's x and y axes follow the view's right and up axes.
    void AlignToView(const UcPoint& anchor) const;

    void CallTextLists(const QByteArray& text, unsigned base) const;
    double OutlineTextWidth(const QByteArray& text, double height) const;
    /// Below 0 the text starts at the origin, 0 centres it, above 0 ends it there.
    void DrawOutlineText(const QString& text, int align) const;
    /// Angles in radians; `align` is a keypad code, and 0 ends the text at the position on its baseline.
    void DrawText3D(UcPoint position, double ax, double ay, double az, const QString& text, double height,
                    int align) const;
    void DrawTextOnPlane(const UcPoint& position, const UcPoint& origin, const UcPoint& xPoint,
                         const UcPoint& yPoint, const QString& text, double height, int align) const;
    void DrawBitmapText(const QString& text, float x, float y, float z, int align, float r, float g, float b,
                        float a) const;
    void DrawBitmapTextRGB(const QString& text, const UcPoint& position, int align, GlColor color) const;

    const std::array<float, 16>& ViewMatrix() const { return viewMatrix_; }

    /// The single-byte form in which the font lists index texts.
    static QByteArray ToFontBytes(const QString& text);

signals:
    /// A left click that did not turn the model, at its widget point.
    void Picked(QPoint point);
    void DoublePicked(QPoint point);

protected:
    void initializeGL() override;
    void paintGL() override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void SetUpProjection() const;
    void SetUpLights() const;
    void UpdateViewMatrix();
    void BuildBitmapFont();
    void BuildOutlineFont();
    void DeleteFonts();

    std::vector<std::unique_ptr<KtGLComponent>> components_;
    KtGLComponent* reserved_ = nullptr;
    bool twoSided_ = false;
    std::array<float, 16> viewMatrix_{};
    float tilt_ = -60.0F;
    float turn_ = -30.0F;
    float panX_ = 0;
    float panY_ = 0;
    float zoom_ = 1.0F;
    float viewSize_ = 1000.0F;
    float viewScale_ = 1.0F;
    bool bitmapFontReady_ = false;
    std::array<int, 256> charWidths_{};
    int charHeight_ = 0;
    unsigned bitmapTextBase_ = 0;
    unsigned outlineTextBase_ = 0;
    /// Advance of each outline glyph, in ems.
    std::array<float, 256> outlineAdvances_{};
    QPoint lastMouse_;
    QPoint pressedAt_;
    /// The left button moved the model since it went down.
    bool turned_ = false;
};

} // namespace kestrane
