// The editor binding: signals and one event filter route every bound control to the handlers.
#include "app/editors/custom_editors.h"

#include "app/widgets/image_combo_box.h"
#include "app/widgets/number_edit.h"

#include <QAbstractItemView>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QWheelEvent>

#include <algorithm>
#include <optional>

namespace app {

namespace {

// Both the tag and the kind are stored as dynamic properties on the control itself, so no separate
// table is needed. ControlTag and Kind read them back from any object.
constexpr char kTagProperty[] = "vyxTag";
constexpr char kKindProperty[] = "vyxEditorKind";

// What a bound control is, for the event filter.
enum TEditorKind : int
{
    // Must stay 0. Kind reads an unset property as 0, so a widget that was never bound falls into
    // the default branch of every switch in eventFilter.
    ekNone,
    ekRadioGroup, // a button of a bound radio group
    ekNumber,
    // Only InitCxCurrencyEdit_Grafik sets this kind, overwriting the ekNumber that Bind wrote. The
    // committed handler and the key handling both read it when the event happens.
    ekNumberGrafik,
    ekSpin,
    ekCheck,
    ekCombo,
    // Only InitCxComboBox_Grafik sets this kind, overwriting the ekCombo that Bind wrote. The
    // lambda connected in InitCxComboBoxProxy reads it each time the index changes.
    ekComboGrafik,
    ekImageCombo,
    ekText,
    ekMemo,
    ekDate,
    // Single radio buttons have no FocusIn case, so entering one calls no Enter handler. Their
    // only report comes through the toggled connection.
    ekRadio,
};

// Returns the kind that Bind or the Grafik setters stored. It is 0 (ekNone) for a control that
// never got the property.
int Kind(const QObject* aControl)
{
    return aControl->property(kKindProperty).toInt();
}

// Clears the no-user-action mark also when the selection raises.
class TNoUserActionScope
{
public:
    explicit TNoUserActionScope(TCustomEditors& aEditors) : FEditors(aEditors)
    {
        FEditors.SetNoUserAction(true);
    }
    ~TNoUserActionScope() { FEditors.SetNoUserAction(false); }
    // The scope cannot be copied, so each scope makes exactly one SetNoUserAction(true) and one
    // SetNoUserAction(false) call.
    TNoUserActionScope(const TNoUserActionScope&) = delete;
    TNoUserActionScope& operator=(const TNoUserActionScope&) = delete;

private:
    TCustomEditors& FEditors;
};

} // namespace

// A null control gives 0, the same as a control that never got a tag.
int ControlTag(const QObject* aControl)
{
    return aControl != nullptr ? aControl->property(kTagProperty).toInt() : 0;
}

void SetControlTag(QObject* aControl, int aTag)
{
    if (aControl != nullptr)
        aControl->setProperty(kTagProperty, aTag);
}

TCustomEditors::TCustomEditors() = default;
TCustomEditors::~TCustomEditors() = default;

// Does nothing in the base class. A descendant overrides it to learn that a selection change is
// being forced by code.
void TCustomEditors::SetNoUserAction(bool) {}

// Returns null when no OnGetWindowHandle is set. FocusNextControl then falls back to the sender's
// own window.
QWidget* TCustomEditors::GetWindowHandle() const
{
    if (OnGetWindowHandle)
        return OnGetWindowHandle();
    return nullptr;
}

// Every Init call goes through here: it stores the tag and kind, drops every earlier connection
// from this control to this object, and installs the filter. Callers must connect their signals
// after Bind, because the disconnect would remove anything connected before it.
void TCustomEditors::Bind(QWidget* aControl, int aKind, int aTag)
{
    if (aTag != 0)
        SetControlTag(aControl, aTag);
    aControl->setProperty(kKindProperty, aKind);
    // A control bound again keeps one binding.
    disconnect(aControl, nullptr, this, nullptr);
    aControl->installEventFilter(this);
}

// A number field reports through its committed signal only. The FocusOut switch has no case for
// ekNumber.
void TCustomEditors::InitCxCurrencyEdit(TNumberEdit* aCurrencyEdit, int aTag)
{
    Bind(aCurrencyEdit, ekNumber, aTag);
    connect(aCurrencyEdit, &TNumberEdit::committed, this, [this, aCurrencyEdit] {
        // The kind is read when the signal fires rather than when it is connected. That lets the
        // Grafik variant, which changes the kind after this call, reach GrafikCurrencyEditExit
        // through this same connection.
        if (Kind(aCurrencyEdit) == ekNumberGrafik)
            GrafikCurrencyEditExit(aCurrencyEdit);
        else
            CurrencyEditExit(aCurrencyEdit);
    });
}

void TCustomEditors::InitCxCurrencyEdit_Grafik(TNumberEdit* aCurrencyEdit, int aTag)
{
    InitCxCurrencyEdit(aCurrencyEdit, aTag);
    // Must come after InitCxCurrencyEdit, because its Bind writes ekNumber.
    aCurrencyEdit->setProperty(kKindProperty, int(ekNumberGrafik));
}

void TCustomEditors::InitCxSpinEditProxy(QSpinBox* aSpinEdit, int aTag)
{
    Bind(aSpinEdit, ekSpin, aTag);
    // Every step of the value is reported at once. Leaving the box reports again through the
    // FocusOut case.
    connect(aSpinEdit, &QSpinBox::valueChanged, this, [this, aSpinEdit] { SpinEditChange(aSpinEdit); });
}

void TCustomEditors::InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag)
{
    Bind(aCheckBox, ekCheck, aTag);
    // toggled fires in both directions, so both checking and unchecking are reported.
    connect(aCheckBox, &QCheckBox::toggled, this, [this, aCheckBox] { CheckBoxClick(aCheckBox); });
}

void TCustomEditors::InitCxComboBoxProxy(QComboBox* aComboBox, int aTag)
{
    // Signals are blocked here, and no connection exists yet, so clearing the selection to -1
    // reaches no handler.
    SilentSetItemIndex_Combo(aComboBox, -1);
    Bind(aComboBox, ekCombo, aTag);
    // A selection is reported here, and reported again by ComboBoxExit when the box loses the
    // focus.
    connect(aComboBox, &QComboBox::currentIndexChanged, this, [this, aComboBox] {
        if (Kind(aComboBox) == ekComboGrafik)
            GrafikComboBoxChange(aComboBox);
        else
            ComboBoxChange(aComboBox);
    });
}

void TCustomEditors::InitCxComboBox_Grafik(QComboBox* aComboBox, int aTag)
{
    InitCxComboBoxProxy(aComboBox, aTag);
    aComboBox->setProperty(kKindProperty, int(ekComboGrafik));
}

void TCustomEditors::InitCxImageComboBoxProxy(TImageComboBox* aImageComboBox, int aTag)
{
    // TImageComboBox goes through the same clamped, signal-blocked setter as a plain combo box.
    SilentSetItemIndex_Combo(aImageComboBox, -1);
    Bind(aImageComboBox, ekImageCombo, aTag);
    connect(aImageComboBox, &QComboBox::currentIndexChanged, this,
            [this, aImageComboBox] { ImageComboBoxChange(aImageComboBox); });
}

void TCustomEditors::InitCxTextEdit(QLineEdit* aTextEdit, int aTag)
{
    // No signal is connected. A text field reports only when it loses the focus, through
    // TextEditChange in the filter, so typing raises nothing key by key.
    Bind(aTextEdit, ekText, aTag);
}

void TCustomEditors::InitCxMemo(QPlainTextEdit* aMemo, int aTag)
{
    // A memo reports only through MemoExit when it loses the focus.
    Bind(aMemo, ekMemo, aTag);
}

void TCustomEditors::InitCxDateEdit(QDateEdit* aDateEdit, int aTag)
{
    Bind(aDateEdit, ekDate, aTag);
    aDateEdit->setCalendarPopup(true);
    // Each date change is reported here, and leaving the edit reports again through DateEditExit.
    connect(aDateEdit, &QDateEdit::dateChanged, this, [this, aDateEdit] { DateEditChange(aDateEdit); });
}

void TCustomEditors::InitCxRadioButton(QRadioButton* aRadioButton, int aTag)
{
    Bind(aRadioButton, ekRadio, aTag);
    connect(aRadioButton, &QRadioButton::toggled, this, [this, aRadioButton](bool aChecked) {
        // toggled also fires for the button that gets unchecked. Only the checked button reports,
        // so switching between two bound buttons gives one report.
        if (aChecked)
            RadioButtonClick(aRadioButton);
    });
}

void TCustomEditors::InitCxRadioGroup(QButtonGroup* aRadioGroup, int aTag)
{
    // A QButtonGroup is not a widget, so it skips Bind. The tag goes on the group and the kind
    // goes on each of its buttons.
    if (aTag != 0)
        SetControlTag(aRadioGroup, aTag);
    disconnect(aRadioGroup, nullptr, this, nullptr);
    // Only the buttons in the group at this moment get the filter and the kind. Focus events
    // arrive from the buttons, never from the group.
    for (QAbstractButton* button : aRadioGroup->buttons()) {
        button->installEventFilter(this);
        button->setProperty(kKindProperty, int(ekRadioGroup));
    }
    // idToggled fires for both the unchecked and the checked button. Keeping only the checked one
    // leaves one report per switch, made with the group's tag rather than a button's.
    connect(aRadioGroup, &QButtonGroup::idToggled, this, [this, aRadioGroup](int, bool aChecked) {
        if (aChecked)
            RadioGroupChange(aRadioGroup);
    });
}

void TCustomEditors::SetupCurrencyEditFloat(TNumberEdit* aProxy, int aDecimals, double aMin, double aMax,
                                            const QString& aUnit, bool aUseMin, bool aUseMax,
                                            const QString& aPrefix)
{
    // A null field is ignored.
    if (aProxy == nullptr)
        return;
    aProxy->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    aProxy->SetFormat(aDecimals, aUnit, aPrefix);
    // An unused limit is passed as nullopt, so aMin or aMax is then not applied at all.
    aProxy->SetMinimum(aUseMin ? std::optional<double>(aMin) : std::nullopt);
    aProxy->SetMaximum(aUseMax ? std::optional<double>(aMax) : std::nullopt);
}

void TCustomEditors::SetupCurrencyEditInteger(TNumberEdit* aProxy, int aMin, int aMax, const QString& aUnit,
                                              bool aUseMin, bool aUseMax, const QString& aPrefix)
{
    // Calls the float setup with 0 decimals. The int limits convert to double exactly.
    SetupCurrencyEditFloat(aProxy, 0, aMin, aMax, aUnit, aUseMin, aUseMax, aPrefix);
}

void TCustomEditors::SilentCheck_Box(QCheckBox* aCheckBox, bool aChecked)
{
    // The blocker restores the earlier blocking state when it leaves scope, so a box the caller
    // had already blocked stays blocked.
    const QSignalBlocker blocker(aCheckBox);
    aCheckBox->setChecked(aChecked);
}

void TCustomEditors::SilentCheck_Radio(QRadioButton* aRadioButton, bool aChecked)
{
    const QSignalBlocker blocker(aRadioButton);
    aRadioButton->setChecked(aChecked);
}

void TCustomEditors::SilentSetItemIndex_Combo(QComboBox* aComboBox, int aItemIndex, bool)
{
    const QSignalBlocker blocker(aComboBox);
    // The index is clamped to -1 .. count-1. With three items, 7 becomes 2 and -5 becomes -1. An
    // empty box always gets -1.
    aComboBox->setCurrentIndex(std::clamp(aItemIndex, -1, aComboBox->count() - 1));
}

void TCustomEditors::SilentSetItemIndex_ImageCombo(TImageComboBox* aComboBox, int aItemIndex,
                                                   bool aForceSelection)
{
    // Forwards to the combo setter, where aForceSelection is ignored.
    SilentSetItemIndex_Combo(aComboBox, aItemIndex, aForceSelection);
}

void TCustomEditors::SilentSetDate(QDateEdit* aDateEdit, const QDate& aDate)
{
    const QSignalBlocker blocker(aDateEdit);
    aDateEdit->setDate(aDate);
}

bool TCustomEditors::IsValidDate(const QDateEdit* aDateEdit)
{
    // A null edit gives false. A date equal to the edit's minimumDate also counts as no date, so
    // only a valid date above the minimum passes.
    return aDateEdit != nullptr && aDateEdit->date().isValid() &&
           aDateEdit->date() != aDateEdit->minimumDate();
}

void TCustomEditors::SetItemIndex_NoUserAction(QComboBox* aComboBox, int aItemIndex)
{
    const TNoUserActionScope scope(*this);
    // Clearing to -1 first, with signals blocked, makes the next call a real change. So the
    // handler runs once even when aItemIndex was already selected.
    SilentSetItemIndex_Combo(aComboBox, -1);
    // Not blocked: this raises currentIndexChanged, which reaches ComboBoxChange or
    // GrafikComboBoxChange while the scope still holds the mark.
    aComboBox->setCurrentIndex(aItemIndex);
}

// Every Enter handler ends here. Nothing happens when OnEditEnter is unset.
void TCustomEditors::Enter(QWidget* aSender)
{
    if (OnEditEnter)
        OnEditEnter(aSender);
}

void TCustomEditors::CurrencyEditEnter(QWidget* aSender)
{
    Enter(aSender);
}

void TCustomEditors::CurrencyEditExit(QWidget* aSender)
{
    DoValueChanged(ControlTag(aSender));
}

// Reports the value first, then tells the owner of the in-place edit that it was left.
void TCustomEditors::GrafikCurrencyEditExit(QWidget* aSender)
{
    CurrencyEditExit(aSender);
    if (OnGrafikEditExit)
        OnGrafikEditExit(aSender);
}

void TCustomEditors::GrafikCurrencyEditCancel(QWidget* aSender)
{
    // Only the notice is sent; DoValueChanged is skipped, so the restored value is not reported as
    // a change.
    if (OnGrafikEditExit)
        OnGrafikEditExit(aSender);
}

void TCustomEditors::TextEditEnter(QWidget* aSender)
{
    Enter(aSender);
}

void TCustomEditors::TextEditChange(QWidget* aSender)
{
    // Reached from FocusOut, so it reports on every exit, whether or not the text changed.
    DoValueChanged(ControlTag(aSender));
}

void TCustomEditors::MemoEnter(QWidget* aSender)
{
    Enter(aSender);
}

void TCustomEditors::MemoExit(QWidget* aSender)
{
    DoValueChanged(ControlTag(aSender));
}

void TCustomEditors::DateEditEnter(QWidget* aSender)
{
    Enter(aSender);
}

void TCustomEditors::DateEditExit(QWidget* aSender)
{
    DoValueChanged(ControlTag(aSender));
}

void TCustomEditors::DateEditChange(QWidget* aSender)
{
    DoValueChanged(ControlTag(aSender));
}

void TCustomEditors::SpinEditEnter(QWidget* aSender)
{
    Enter(aSender);
}

void TCustomEditors::SpinEditChange(QWidget* aSender)
{
    DoValueChanged(ControlTag(aSender));
}

void TCustomEditors::ComboBoxEnter(QWidget* aSender)
{
    Enter(aSender);
}

void TCustomEditors::ComboBoxChange(QWidget* aSender)
{
    DoValueChanged(ControlTag(aSender));
}

void TCustomEditors::GrafikComboBoxChange(QWidget* aSender)
{
    ComboBoxChange(aSender);
    // Each selection in an in-place combo box is reported first, then passed to OnGrafikEditExit.
    if (OnGrafikEditExit)
        OnGrafikEditExit(aSender);
}

void TCustomEditors::ComboBoxExit(QWidget* aSender)
{
    DoValueChanged(ControlTag(aSender));
}

void TCustomEditors::GrafikComboBoxExit(QWidget* aSender)
{
    ComboBoxExit(aSender);
    if (OnGrafikEditExit)
        OnGrafikEditExit(aSender);
}

void TCustomEditors::ImageComboBoxEnter(QWidget* aSender)
{
    Enter(aSender);
}

void TCustomEditors::ImageComboBoxChange(QWidget* aSender)
{
    DoValueChanged(ControlTag(aSender));
}

void TCustomEditors::CheckBoxEnter(QWidget* aSender)
{
    Enter(aSender);
}

void TCustomEditors::CheckBoxClick(QWidget* aSender)
{
    DoValueChanged(ControlTag(aSender));
}

void TCustomEditors::RadioButtonClick(QWidget* aSender)
{
    DoValueChanged(ControlTag(aSender));
}

void TCustomEditors::RadioGroupEnter(QWidget* aSender)
{
    Enter(aSender);
}

// Reports with the group's tag, which InitCxRadioGroup stored on the group.
void TCustomEditors::RadioGroupChange(QButtonGroup* aSender)
{
    DoValueChanged(ControlTag(aSender));
}

void TCustomEditors::FocusNextControl(QWidget* aSender)
{
    QWidget* window = GetWindowHandle();
    if (window == nullptr)
        window = aSender->window();
    // Walks the focus chain starting after aSender. The walk ends when it returns to aSender or
    // the chain runs out, and then the focus stays where it is.
    for (QWidget* next = aSender->nextInFocusChain(); next != nullptr && next != aSender;
         next = next->nextInFocusChain()) {
        // A candidate must lie inside the window, be visible and enabled, accept Tab focus and
        // have no focus proxy.
        if (window->isAncestorOf(next) && next->isVisible() && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus) && next->focusProxy() == nullptr) {
            // Uses TabFocusReason, so the target gets its focus as if the user had pressed Tab.
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// The filter mostly observes. It consumes an event only for Enter or Escape in an in-place number
// edit, for Enter that moves to the next control, and for a wheel on a combo box or outside a spin
// box. Objects that are not widgets pass through.
bool TCustomEditors::eventFilter(QObject* aWatched, QEvent* aEvent)
{
    auto* control = qobject_cast<QWidget*>(aWatched);
    if (control == nullptr)
        return false;
    const int kind = Kind(control);
    switch (aEvent->type()) {
    // Only reports the entry; the event still reaches the control. Radio buttons bound singly have
    // no case here.
    case QEvent::FocusIn:
        switch (kind) {
        case ekNumber:
        case ekNumberGrafik:
            CurrencyEditEnter(control);
            break;
        case ekSpin:
            SpinEditEnter(control);
            break;
        case ekCheck:
            CheckBoxEnter(control);
            break;
        case ekCombo:
        case ekComboGrafik:
            ComboBoxEnter(control);
            break;
        case ekImageCombo:
            ImageComboBoxEnter(control);
            break;
        case ekText:
            TextEditEnter(control);
            break;
        case ekMemo:
            MemoEnter(control);
            break;
        case ekDate:
            DateEditEnter(control);
            break;
        case ekRadioGroup:
            RadioGroupEnter(control);
            break;
        default:
            break;
        }
        return false;
    case QEvent::FocusOut: {
        // A pop-up (the list of a combo box, a context menu) takes the focus only for a moment.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(aEvent)->reason();
        if (reason == Qt::PopupFocusReason)
            return false;
        // A list whose window loses the focus has not been left, and leaving it only records it as
        // the last change: a message box that another control's commit shows (while the list the
        // Tab moved to has not even had the focus) must not make the list the change that the
        // commit then queues, which would reset what the list stands for.
        if (reason == Qt::ActiveWindowFocusReason && (kind == ekCombo || kind == ekComboGrafik))
            return false;
        // Number fields report through committed, and check boxes, image combos and radio buttons
        // through their signals, so none of them has a case here.
        switch (kind) {
        case ekSpin:
            SpinEditChange(control);
            break;
        case ekCombo:
            ComboBoxExit(control);
            break;
        case ekComboGrafik:
            GrafikComboBoxExit(control);
            break;
        case ekText:
            TextEditChange(control);
            break;
        case ekMemo:
            MemoExit(control);
            break;
        case ekDate:
            DateEditExit(control);
            break;
        default:
            break;
        }
        return false;
    }
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(aEvent)->key();
        // Key_Return is the main keyboard key and Key_Enter the one on the keypad; both count.
        const bool enter = key == Qt::Key_Return || key == Qt::Key_Enter;
        // Leaving the edit explicitly: hidden alone it keeps the focus when its window has no other
        // control to take it.
        if (kind == ekNumberGrafik && enter) {
            // Leaving commits the typed value.
            control->clearFocus();
            control->hide();
            // Consumed so the hidden edit does not handle the key as well.
            return true;
        }
        if (kind == ekNumberGrafik && key == Qt::Key_Escape) {
            // The stored value comes back and the edit is left without a commit.
            static_cast<TNumberEdit*>(control)->Cancel();
            control->clearFocus();
            control->hide();
            // The owner hears of the cancel only after the edit is hidden.
            GrafikCurrencyEditCancel(control);
            return true;
        }
        // Enter in any other bound editing control moves to the next control. Memos keep Enter for
        // a new line, and check boxes, radio buttons and widgets without a kind get the key as
        // usual.
        if (enter && kind != ekMemo && kind != ekCheck && kind != ekRadio && kind != ekRadioGroup &&
            kind != ekNone) {
            // While the list of a combo box is open, Enter is left to the list to pick an item.
            if (auto* combo = qobject_cast<QComboBox*>(control);
                combo != nullptr && combo->view()->isVisible())
                return false;
            // Moving the focus triggers this control's FocusOut, which is how Enter in a text
            // field reports its value.
            FocusNextControl(control);
            return true;
        }
        return false;
    }
    case QEvent::MouseButtonRelease:
        if (kind == ekText) {
            auto* edit = static_cast<QLineEdit*>(control);
            // Selecting everything only when nothing is selected keeps a selection the user
            // dragged. A plain click still selects the whole text.
            if (!edit->hasSelectedText())
                edit->selectAll();
        }
        return false;
    case QEvent::Wheel: {
        // The list of a combo box takes the wheel itself while it is open: the closed box never
        // does. A spin edit only under the pointer.
        if (kind == ekCombo || kind == ekComboGrafik || kind == ekImageCombo) {
            // Accepting and returning true drops the event, so the closed box keeps its index.
            aEvent->accept();
            return true;
        }
        if (kind == ekSpin) {
            const QPoint position = static_cast<QWheelEvent*>(aEvent)->position().toPoint();
            // The position is in the spin box's own coordinates. Inside its rectangle the event
            // goes on and the spin box steps its value.
            if (!control->rect().contains(position)) {
                aEvent->accept();
                return true;
            }
        }
        return false;
    }
    default:
        return false;
    }
}

} // namespace app
