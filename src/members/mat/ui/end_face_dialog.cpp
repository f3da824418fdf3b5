/*
 * Edits the end type and lengths of bar ends, for one range or for several at once. The caller
 * merges the ranges into buffers_, runs the dialog and applies the buffers back; a field whose
 * values disagree holds kDiffers. The tab selects the buffer on view: FillLists offers the entries
 * of its type, ShowBuffer shows its values and ReadBuffer stores the controls in it. FillLists has
 * to run before ShowBuffer, which selects among its entries. Each choice by the user is read and
 * shown again at once, so the buffer is current before the tab changes.
 */
#include "members/mat/ui/end_face_dialog.h"

#include "base/messages.h"
#include "base/number_parse.h"
#include "base/program_caption.h"
#include "geometry/bound_poly.h"
#include "members/mat/ui/end_face_picture.h"
#include "model/building_object.h"
#include "model/project_object.h"
#include "settings/option_keys.h"
#include "widgets/dialogs/input_box.h"
#include "widgets/forms/controls.h"
#include "widgets/windows/message_boxes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QTabBar>

using namespace Qt::StringLiterals;

namespace kestrane {

namespace {

/// What the entries of the length lists hold: "Other", then the codes that a type offers.
enum class LengthEntry : int {
    // These values are item data, not lengths. A typed number is added without data, which
    // converts to 0, so no entry here may be 0 or it would be mistaken for one.
    Other = 100,
    StandardHook = 200,
    DevelopmentLength = 300,
    LapLength = 400,
    Cover = 500
};

struct CodeEntry {
    LengthEntry entry;
    EndLengthCode code;
    QString text;
};

const CodeEntry kCodeEntries[] = {
    {LengthEntry::StandardHook, EndLengthCode::StandardHook, u"표준후크"_s},
    {LengthEntry::DevelopmentLength, EndLengthCode::DevelopmentLength, u"정착길이"_s},
    {LengthEntry::LapLength, EndLengthCode::LapLength, u"이음길이"_s},
    {LengthEntry::Cover, EndLengthCode::CoverThickness, u"피복두께"_s},
};

/// The codes that each length list of an end type offers after "Other".
struct TypeLists {
    std::vector<LengthEntry> l1;
    std::vector<LengthEntry> l2;
    std::vector<LengthEntry> lf;
};

// A type that differs across the ranges, like the remaining types, falls to the default and offers
// just the cover for LF.
TypeLists ListsOf(int endType)
{
    switch (static_cast<EndFaceType>(endType)) {
    case EndFaceType::EndHook:
        return {{LengthEntry::StandardHook}, {}, {LengthEntry::Cover}};
    case EndFaceType::Protrusion:
        return {{}, {}, {LengthEntry::LapLength, LengthEntry::DevelopmentLength}};
    case EndFaceType::NeckAnchor:
        return {{LengthEntry::StandardHook}, {LengthEntry::LapLength}, {LengthEntry::Cover}};
    default:
        return {{}, {}, {LengthEntry::Cover}};
    }
}

const CodeEntry* FindEntry(LengthEntry entry)
{
    for (const CodeEntry& code : kCodeEntries) {
        if (code.entry == entry)
            return &code;
    }
    return nullptr;
}

// A stored length is one int that holds either a plain number or one of these codes; null means a
// plain number.
const CodeEntry* FindCode(int value)
{
    for (const CodeEntry& code : kCodeEntries) {
        if (static_cast<int>(code.code) == value)
            return &code;
    }
    return nullptr;
}

// The entries must all be in kCodeEntries, because the result of FindEntry is used unchecked.
// "Other" is not among them and is added here.
void FillList(QComboBox* list, const std::vector<LengthEntry>& entries)
{
    const QSignalBlocker blocker(list);
    list->clear();
    list->addItem(kOtherEntry, static_cast<int>(LengthEntry::Other));
    for (const LengthEntry entry : entries)
        list->addItem(FindEntry(entry)->text, static_cast<int>(entry));
}

/// A value that differs shows nothing; a code its entry, or its number where the list does not offer it.
void ShowValue(QComboBox* list, int value)
{
    const QSignalBlocker blocker(list);
    if (value == EndFaceRange::kDiffers) {
        list->setCurrentIndex(-1);
        return;
    }
    if (const CodeEntry* code = FindCode(value)) {
        if (const int at = list->findData(static_cast<int>(code->entry)); at >= 0) {
            list->setCurrentIndex(at);
            return;
        }
    }
    // The item gets no data, so ReadValue parses its text and returns the same value. A lap length
    // code in the LF list of an end hook, which offers only the cover, thus appears as its number
    // and is read back as the same code.
    const QString text = QString::number(value);
    int at = list->findText(text);
    if (at < 0) {
        list->addItem(text);
        at = list->count() - 1;
    }
    list->setCurrentIndex(at);
}

/// Nothing chosen keeps what each range has.
int ReadValue(const QComboBox* list)
{
    if (list->currentIndex() < 0)
        return EndFaceRange::kDiffers;
    const QVariant data = list->currentData();
    if (data.isValid()) {
        if (const CodeEntry* code = FindEntry(static_cast<LengthEntry>(data.toInt())))
            return static_cast<int>(code->code);
    }
    return ParseInt(list->currentText());
}

bool UsesL1(int type)
{
    return type == static_cast<int>(EndFaceType::EndHook) ||
           type == static_cast<int>(EndFaceType::NeckAnchor);
}

bool UsesL2(int type)
{
    return type == static_cast<int>(EndFaceType::NeckAnchor);
}

/// The buffers that a polygon's two lists fill.
constexpr std::pair<BarFace, CRbShopEdgeDlg::Buffer> kBlockBuffers[] = {
    {BarFace::Bottom, CRbShopEdgeDlg::Bottom}, {BarFace::Top, CRbShopEdgeDlg::Top}};

Qt::CheckState ToCheckState(int value)
{
    return value == EndFaceRange::kDiffers ? Qt::PartiallyChecked : value != 0 ? Qt::Checked : Qt::Unchecked;
}

QCheckBox* MakeHiddenBox(QWidget* parent, const char* name, const QString& text)
{
    auto* box = new QCheckBox(text, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setTristate(true);
    box->hide();
    return box;
}

QString OuterNoteText()
{
    const QString note = u"*외단선*\n인식범위=1000"_s;
    const BuildingObject* building = GetCurrentBuilding();
    if (!building)
        return note;
    // Keeps the text before the equals sign and replaces the number: a setting of 800 gives a last
    // line of "인식범위=800".
    return note.section(u'=', 0, 0) + u'=' +
           QString::number(building->settings.Get(SlabOption::SlabEdgeLineRange));
}

} // namespace

CRbShopEdgeDlg::CRbShopEdgeDlg(const EndFaceRange& bottom, const EndFaceRange& top, QWidget* parent)
    : CRbShopEdgeDlg(parent)
{
    buffers_[Bottom] = bottom;
    buffers_[Top] = top;
}

CRbShopEdgeDlg::CRbShopEdgeDlg(QWidget* parent)
    : FormDialog(u"단부면 설정"_s, parent),
      tabs_(new QTabBar(this)), types_{MakeRadio("endHook", u"단부후크"_s),
                                       MakeRadio("protrusion", u"내민길이"_s),
                                       MakeRadio("neckAnchor", u"목앙카 처리"_s),
                                       MakeRadio("endLine", u"끝선처리"_s)},
      l1_(MakeList("l1")), l2_(MakeList("l2")), lf_(MakeList("lf")), picture_(new EndFacePicture(this)),
      outerNote_(MakeLabel("outerNote")), autoMode_(MakeHiddenBox(this, "autoMode", u"Auto Mode"_s)),
      overlayBox_(MakeHiddenBox(this, "overlay", u"Overlay"_s))
{
    setObjectName(u"endFaceDialog"_s);
    // Buffers that no range is merged into keep this state: the first type, lengths of 0, and open
    // for editing.
    for (EndFaceRange& buffer : buffers_)
        buffer = {.endType = 0, .l1 = 0, .l2 = 0, .lf = 0, .enabled = 1};
    tabs_->setObjectName(u"faceTabs"_s);
    tabs_->addTab(u"상부근"_s);
    tabs_->addTab(u"하부근"_s);
    outerNote_->hide();
    SetContent(
        Column({tabs_, Row({Column({types_[0], types_[1], types_[2], types_[3], Stretch()}), Grow(picture_)}),
                Row({Form({{u"L1 :"_s, l1_}, {u"L2 :"_s, l2_}, {u"LF :"_s, lf_}}), outerNote_})}));
    // By now the index is already that of the new tab, so the controls must not be read here: the
    // old tab's values would land in the new tab's buffer.
    connect(tabs_, &QTabBar::currentChanged, this, [this] {
        FillLists();
        ShowBuffer();
    });
    for (QRadioButton* type : types_)
        connect(type, &QRadioButton::clicked, this, &CRbShopEdgeDlg::OnTypeChosen);
    for (QComboBox* list : {l1_, l2_, lf_})
        connect(list, &QComboBox::activated, this, [this, list] { OnListChosen(list); });
}

// Returns whether a list had a range at this index. A list that is too short is passed over and
// its buffer stays as it was.
bool CRbShopEdgeDlg::MergeFromBlock(const XBoundPoly& polygon, int index, bool first)
{
    bool merged = false;
    for (const auto& [face, buffer] : kBlockBuffers) {
        const EndFaceRangeList& list = polygon.endFaces.Get(face);
        if (index < 0 || index >= list.GetCount())
            continue;
        list[index].MergeInto(buffers_[buffer], first);
        merged = true;
    }
    return merged;
}

void CRbShopEdgeDlg::ApplyToBlock(XBoundPoly& polygon, int index) const
{
    for (const auto& [face, buffer] : kBlockBuffers) {
        EndFaceRangeList& list = polygon.endFaces.Get(face);
        if (index >= 0 && index < list.GetCount())
            list[index].ApplyBuffer(buffers_[buffer]);
    }
}

// The overlay belongs to the area, so it is merged even if no list has the index. Areas with 1, 0
// and 1 give 1, then kDiffers, and it stays so, as no later value equals it. The area kind is
// simply that of the last area merged.
bool CRbShopEdgeDlg::MergeFromArea(const RbShopPoly& area, int index, bool first)
{
    if (first)
        overlay_ = area.overlay;
    else if (overlay_ != area.overlay)
        overlay_ = EndFaceRange::kDiffers;
    bool merged = false;
    // The position in endFaces serves as the index into buffers_, so both must keep the same
    // order; ApplyToArea relies on this too.
    for (std::size_t list = 0; list < area.endFaces.size(); ++list) {
        const EndFaceRangeList& ranges = area.endFaces[list];
        if (index < 0 || index >= ranges.GetCount())
            continue;
        ranges[index].MergeInto(buffers_[list], first);
        merged = true;
    }
    overlayShown_ = true;
    areaKind_ = area.areaKind;
    return merged;
}

void CRbShopEdgeDlg::ApplyToArea(RbShopPoly& area, int index) const
{
    // An overlay that still differs is not written, so each area keeps its own.
    if (overlay_ != EndFaceRange::kDiffers)
        area.overlay = overlay_;
    for (std::size_t list = 0; list < area.endFaces.size(); ++list) {
        EndFaceRangeList& ranges = area.endFaces[list];
        if (index >= 0 && index < ranges.GetCount())
            ranges[index].ApplyBuffer(buffers_[list]);
    }
}

bool CRbShopEdgeDlg::IsStripArea() const
{
    return areaKind_ == AreaKind::StripX || areaKind_ == AreaKind::StripY;
}

CRbShopEdgeDlg::Buffer CRbShopEdgeDlg::CurrentBuffer() const
{
    // The first tab is the top face, while a block's buffers are listed from the bottom.
    return tabs_->currentIndex() == 0 ? Top : Bottom;
}

void CRbShopEdgeDlg::OnInitDialog()
{
    FillLists();
    ShowBuffer();
    if (showOuterNote_) {
        outerNote_->setText(OuterNoteText());
        outerNote_->show();
    }
    if (position_)
        move(*position_);
}

void CRbShopEdgeDlg::FillLists()
{
    const TypeLists lists = ListsOf(Current().endType);
    FillList(l1_, lists.l1);
    FillList(l2_, lists.l2);
    FillList(lf_, lists.lf);
}

void CRbShopEdgeDlg::ShowBuffer()
{
    const EndFaceRange& buffer = Current();
    const int type = buffer.endType;
    const bool editable = buffer.enabled == 1 && type != static_cast<int>(EndFaceType::Automatic);
    // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is lifted
    // while each button is set. Otherwise the old choice would stay checked when the type differs.
    for (std::size_t t = 0; t < types_.size(); ++t) {
        // A type that differs across the ranges checks none.
        types_[t]->setAutoExclusive(false);
        types_[t]->setChecked(type == static_cast<int>(t));
        types_[t]->setAutoExclusive(true);
        types_[t]->setEnabled(editable);
    }
    ShowValue(l1_, UsesL1(type) ? buffer.l1 : EndFaceRange::kDiffers);
    l1_->setEnabled(editable && UsesL1(type));
    ShowValue(l2_, UsesL2(type) ? buffer.l2 : EndFaceRange::kDiffers);
    l2_->setEnabled(editable && UsesL2(type));
    ShowValue(lf_, buffer.lf);
    lf_->setEnabled(editable && type != EndFaceRange::kDiffers);
    const Buffer shown = CurrentBuffer();
    picture_->Show(type, shown == Top || shown == TopOutside ? BarFace::Top : BarFace::Bottom);
    if (overlayShown_) {
        autoMode_->setCheckState(type == EndFaceRange::kDiffers                     ? Qt::PartiallyChecked
                                 : type == static_cast<int>(EndFaceType::Automatic) ? Qt::Checked
                                                                                    : Qt::Unchecked);
        overlayBox_->setCheckState(ToCheckState(overlay_));
    }
}

// The lengths are read first, under the old type, because the lists still hold that type's
// entries. Only then is the type changed and the lists refilled, which leaves them without the
// buffer's values until ShowBuffer runs. Fields that the type doesn't use are not read.
void CRbShopEdgeDlg::ReadBuffer()
{
    EndFaceRange& buffer = Current();
    const int type = buffer.endType;
    const int automatic = static_cast<int>(EndFaceType::Automatic);
    if (type != automatic) {
        if (UsesL1(type))
            buffer.l1 = ReadValue(l1_);
        if (UsesL2(type))
            buffer.l2 = ReadValue(l2_);
        if (type != EndFaceRange::kDiffers)
            buffer.lf = ReadValue(lf_);
    }
    const std::optional<int> chosen = ChosenType(type);
    if (chosen == automatic && type != automatic) {
        // An automatic range keeps its lengths.
        buffer.endType = automatic;
        FillLists();
    } else if (chosen && *chosen != type) {
        buffer.SetType(*chosen);
        FillLists();
    }
    if (overlayShown_ && overlayBox_->checkState() != Qt::PartiallyChecked)
        overlay_ = overlayBox_->checkState() == Qt::Checked ? 1 : 0;
}

// Nothing returned means that the type stays. In a strip area the auto box decides first: checking
// it makes a range automatic, and clearing it turns an automatic range into an end hook. If it is
// partially checked, or the area is no strip, an automatic range stays automatic and others follow
// the radio buttons.
std::optional<int> CRbShopEdgeDlg::ChosenType(int type) const
{
    const int automatic = static_cast<int>(EndFaceType::Automatic);
    const Qt::CheckState state = autoMode_->checkState();
    if (overlayShown_ && IsStripArea() && state != Qt::PartiallyChecked) {
        if (type == automatic)
            return state == Qt::Checked ? std::optional<int>() : static_cast<int>(EndFaceType::EndHook);
        if (state == Qt::Checked)
            return automatic;
    }
    if (type == automatic)
        return std::nullopt;
    // Elsewhere, and for a strip area's range that is not automatic, the radio choice.
    for (std::size_t t = 0; t < types_.size(); ++t) {
        // The position in types_ is the type's number, so the buttons must stand in the order of
        // EndFaceType.
        if (types_[t]->isChecked())
            return static_cast<int>(t);
    }
    return std::nullopt;
}

void CRbShopEdgeDlg::OnTypeChosen()
{
    ReadBuffer();
    ShowBuffer();
}

void CRbShopEdgeDlg::OnListChosen(QComboBox* list)
{
    if (list->currentData().toInt() == static_cast<int>(LengthEntry::Other)) {
        const int value = StoredValueOf(list);
        // The box starts with the stored number, say "150", and empty for a code or a differing
        // value. Text that is not a number is refused and offered again until the user enters one
        // or cancels.
        QString text =
            FindCode(value) || value == EndFaceRange::kDiffers ? QString() : QString::number(value);
        for (;;) {
            CSetDlg input(InputMode::Text, kOtherEntry, text, this);
            if (input.exec() != QDialog::Accepted) {
                const QSignalBlocker blocker(list);
                // Cancelling selects the first entry after "Other", which ReadBuffer below then
                // stores.
                list->setCurrentIndex(list->count() > 1 ? 1 : -1);
                break;
            }
            if (IsNumberText(input.value)) {
                const QSignalBlocker blocker(list);
                // Written back from the parsed value, so that an equal number finds its item
                // instead of adding a second one.
                const QString number = QString::number(ParseInt(input.value));
                int at = list->findText(number);
                if (at < 0) {
                    list->addItem(number);
                    at = list->count() - 1;
                }
                list->setCurrentIndex(at);
                break;
            }
            ShowWarning(this, kProgramCaption, GetMessageText(Message::EnterNumber));
            text = input.value;
        }
    }
    ReadBuffer();
    ShowBuffer();
}

// Asks the buffer, because the list itself already stands on "Other" when this is called.
int CRbShopEdgeDlg::StoredValueOf(const QComboBox* list) const
{
    const EndFaceRange& buffer = buffers_[CurrentBuffer()];
    if (list == l1_)
        return buffer.l1;
    if (list == l2_)
        return buffer.l2;
    return buffer.lf;
}

bool CRbShopEdgeDlg::Validate()
{
    // Stores the tab on view a last time before the caller applies the buffers; no input is
    // refused here.
    ReadBuffer();
    return true;
}

} // namespace kestrane
