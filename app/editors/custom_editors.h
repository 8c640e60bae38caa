// The binding of input controls to an editors object: a form hands each control over with its tag,
// and from then on every change of that control ends in DoValueChanged(tag). The binding also gives
// every control one behaviour: Enter moves to the next control (a memo makes a new line), a click
// into a number or text field selects its text, numbers are clamped to their limits, the mouse wheel
// changes nothing by accident, and the silent setters write without raising a change.
//
// The same widget sits on a page or in the ribbon (in a QWidgetAction), so one operation serves both.
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDate;
class QDateEdit;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QSpinBox;
class QWidget;

namespace app {

class TImageComboBox;
class TNumberEdit;

// The tag of a control: the key of the quantity it edits (0 when none was given).
int ControlTag(const QObject* aControl);
void SetControlTag(QObject* aControl, int aTag);

class TCustomEditors : public QObject
{
public:
    TCustomEditors();
    ~TCustomEditors() override;

    // The window in which Enter moves to the next control; the control's own window when unset.
    std::function<QWidget*()> OnGetWindowHandle;
    // A bound control was entered.
    std::function<void(QWidget*)> OnEditEnter;
    // The in-place edit over the drawing was left or changed.
    std::function<void(QWidget*)> OnGrafikEditExit;

    // The bound data changed.
    virtual void SetChanged() = 0;
    // The control with this tag changed.
    virtual void DoValueChanged(int aTag) = 0;
    // Called with true before and false after a forced selection change.
    virtual void SetNoUserAction(bool aValue);
    virtual QWidget* GetWindowHandle() const;

    // Binding. A tag of 0 keeps the tag the control already has. Binding a control again replaces
    // its earlier binding.
    virtual void InitCxCurrencyEdit(TNumberEdit* aCurrencyEdit, int aTag);
    virtual void InitCxSpinEditProxy(QSpinBox* aSpinEdit, int aTag);
    virtual void InitCxCheckBoxProxy(QCheckBox* aCheckBox, int aTag);
    // The list starts without a selection, set silently.
    virtual void InitCxComboBoxProxy(QComboBox* aComboBox, int aTag);
    virtual void InitCxImageComboBoxProxy(TImageComboBox* aImageComboBox, int aTag);
    // The in-place edits over the drawing: Enter hides them, which commits the typed value, then
    // OnGrafikEditExit. Escape puts the stored value back, hides them and commits nothing
    // (GrafikCurrencyEditCancel), so every module keeps one rule.
    virtual void InitCxCurrencyEdit_Grafik(TNumberEdit* aCurrencyEdit, int aTag);
    virtual void InitCxComboBox_Grafik(QComboBox* aComboBox, int aTag);
    virtual void InitCxTextEdit(QLineEdit* aTextEdit, int aTag);
    virtual void InitCxMemo(QPlainTextEdit* aMemo, int aTag);
    virtual void InitCxDateEdit(QDateEdit* aDateEdit, int aTag);
    virtual void InitCxRadioButton(QRadioButton* aRadioButton, int aTag);
    // A group of radio buttons that stands for one value; the group carries the tag.
    virtual void InitCxRadioGroup(QButtonGroup* aRadioGroup, int aTag);

    void InitCxSpinEdit(QSpinBox* aSpinEdit, int aTag) { InitCxSpinEditProxy(aSpinEdit, aTag); }
    void InitCxCheckBox(QCheckBox* aCheckBox, int aTag) { InitCxCheckBoxProxy(aCheckBox, aTag); }
    void InitCheckBox(QCheckBox* aCheckBox, int aTag) { InitCxCheckBoxProxy(aCheckBox, aTag); }
    void InitCxComboBox(QComboBox* aComboBox, int aTag) { InitCxComboBoxProxy(aComboBox, aTag); }
    void InitCxImageComboBox(TImageComboBox* aComboBox, int aTag)
    {
        InitCxImageComboBoxProxy(aComboBox, aTag);
    }
    void InitRadioButton(QRadioButton* aRadioButton, int aTag) { InitCxRadioButton(aRadioButton, aTag); }

    // A number field with aDecimals decimals ("0.00" for 2) shown with its unit ("12.50 mm") or
    // prefix; the limits count only where aUseMin / aUseMax say so. Units may carry a trailing blank.
    static void SetupCurrencyEditFloat(TNumberEdit* aProxy, int aDecimals, double aMin, double aMax,
                                       const QString& aUnit, bool aUseMin, bool aUseMax,
                                       const QString& aPrefix = {});
    static void SetupCurrencyEditInteger(TNumberEdit* aProxy, int aMin, int aMax, const QString& aUnit,
                                         bool aUseMin, bool aUseMax, const QString& aPrefix = {});

    // Silent setters: the control changes without any of its change signals.
    static void SilentCheck_Box(QCheckBox* aCheckBox, bool aChecked);
    static void SilentCheck_Radio(QRadioButton* aRadioButton, bool aChecked);
    // The index is clamped to -1 .. count-1. aForceSelection has no effect.
    static void SilentSetItemIndex_Combo(QComboBox* aComboBox, int aItemIndex, bool aForceSelection = false);
    static void SilentSetItemIndex_ImageCombo(TImageComboBox* aComboBox, int aItemIndex,
                                              bool aForceSelection = false);
    static void SilentSetDate(QDateEdit* aDateEdit, const QDate& aDate);
    static bool IsValidDate(const QDateEdit* aDateEdit);

    // Selects the item so that the change handler runs once, also when it was selected already,
    // between SetNoUserAction(true) and SetNoUserAction(false).
    void SetItemIndex_NoUserAction(QComboBox* aComboBox, int aItemIndex);

protected:
    // The handlers. A descendant overrides one to add its reaction and calls the inherited first.
    virtual void CurrencyEditEnter(QWidget* aSender);
    virtual void CurrencyEditExit(QWidget* aSender);
    virtual void GrafikCurrencyEditExit(QWidget* aSender);
    // Escape in an in-place number edit: OnGrafikEditExit without a commit.
    virtual void GrafikCurrencyEditCancel(QWidget* aSender);
    virtual void TextEditEnter(QWidget* aSender);
    virtual void TextEditChange(QWidget* aSender);
    virtual void MemoEnter(QWidget* aSender);
    virtual void MemoExit(QWidget* aSender);
    virtual void DateEditEnter(QWidget* aSender);
    virtual void DateEditExit(QWidget* aSender);
    virtual void DateEditChange(QWidget* aSender);
    virtual void SpinEditEnter(QWidget* aSender);
    virtual void SpinEditChange(QWidget* aSender);
    virtual void ComboBoxEnter(QWidget* aSender);
    virtual void ComboBoxChange(QWidget* aSender);
    virtual void GrafikComboBoxChange(QWidget* aSender);
    virtual void ComboBoxExit(QWidget* aSender);
    virtual void GrafikComboBoxExit(QWidget* aSender);
    virtual void ImageComboBoxEnter(QWidget* aSender);
    virtual void ImageComboBoxChange(QWidget* aSender);
    virtual void CheckBoxEnter(QWidget* aSender);
    virtual void CheckBoxClick(QWidget* aSender);
    virtual void RadioButtonClick(QWidget* aSender);
    virtual void RadioGroupEnter(QWidget* aSender);
    virtual void RadioGroupChange(QButtonGroup* aSender);

    bool eventFilter(QObject* aWatched, QEvent* aEvent) override;

private:
    void Enter(QWidget* aSender);
    void Bind(QWidget* aControl, int aKind, int aTag);
    // Moves the focus from aSender to the next control of the window in tab order.
    void FocusNextControl(QWidget* aSender);
};

} // namespace app
