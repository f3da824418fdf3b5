/// What a dialog's preview offers beyond itself: its right-click menu, which saves the picture or asks
/// for it to be drawn, and the drawing of the preview into the host's drawing at a place the user picks.
#pragma once

class QWidget;

namespace kestrane {

class KtButtonST;
class KtDrawRect;

/// What the preview's menu came to.
enum class PreviewMenuChoice : int {
    Nothing = 0,
    Saved = 1,
    /// The caller runs the drawing in the host's command context.
    DrawInCad = 100,
};

/// The menu's own commands.
inline constexpr int kSavePreviewCommand = 1002;
inline constexpr int kDrawPreviewCommand = 1003;

PreviewMenuChoice ShowPreviewMenu(KtDrawRect& preview);
/// Writes the preview as a 16-bit .bmp file the user names and opens it. A file that cannot be written is
/// reported, and nothing counts as saved.
PreviewMenuChoice SavePreviewPicture(KtDrawRect& preview);
/// In the host's command context: the dialog over the host steps aside while the user places the
/// picture, which is then drawn at scale 100; the dialog shows again however the placing ended.
bool DrawPreviewInCad(KtDrawRect& preview);
/// The preview button of `page`: in the host's command context it draws the preview at once; elsewhere it
/// shows the menu, whose drawing then runs in that context.
void RunPreviewButton(QWidget& page, KtDrawRect& preview);
/// Makes `button` the preview button of `preview`, a flat page symbol in its top right corner.
void AttachPreviewButton(KtButtonST& button, KtDrawRect& preview);
/// Keeps the preview button in its corner; the page calls it whenever it is resized.
void PlacePreviewButton(KtButtonST& button, const KtDrawRect& preview);

} // namespace kestrane
