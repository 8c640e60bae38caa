// What the number-field editors share whatever the position's class.
#include "modules/frame/number_field_editors.h"

#include "model/catalogue/timber_list.h"
#include "model/dm_skarvel.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace modules::frame {

// Without decimals the edit takes whole numbers and the limits are truncated by int(), so
// 0.5..100.7 becomes 0..100. The stored value is set only when a position supplies one.
void TNumberFieldEditorsBase::SetUpNumberEdit(app::TNumberEdit* aEdit, int aDecimals, double aMin,
                                              double aMax, const char* aUnit, const double* aStored)
{
    const QString unit = QString::fromUtf8(aUnit);
    if (aDecimals > 0)
        SetupCurrencyEditFloat(aEdit, aDecimals, aMin, aMax, unit, true, true);
    else
        SetupCurrencyEditInteger(aEdit, int(aMin), int(aMax), unit, true, true);
    if (aStored != nullptr)
        aEdit->SetValue(*aStored);
}

// An unchanged value queues only the highlight clear.
void TNumberFieldEditorsBase::CommitNumber(QWidget* aSender, app::TNumberEdit* aEdit, double aValue,
                                           double* aField, bool aGeometric)
{
    if (aValue != *aField) {
        const double old = *aField;
        *aField = aValue;
        // Accept runs with the new value already in the record, so its checks read the record as
        // it would be stored.
        if (!Accept(aSender)) {
            *aField = old;
            aEdit->SetValue(old);
        } else {
            ShowStored(aEdit, aValue);
        }
        // Accept may have shown a message box: whatever took the focus meanwhile, the change the
        // project queues is this field's.
        DoValueChanged(app::ControlTag(aSender));
        // Also a value put back is recalculated: the message boxes were the user's answer.
        SetChanged();
        QueueUserChange(model::ccRecalculate);
        if (aGeometric)
            QueueUserChange(model::ccZoomAll);
    }
    QueueUserChange(model::ccClearHighlight);
}

// The edit is left alone when it already shows the value.
void TNumberFieldEditorsBase::ShowStored(app::TNumberEdit* aEdit, double aValue)
{
    if (aValue != aEdit->Value())
        aEdit->SetValue(aValue);
}

// By default every value is accepted.
bool TNumberFieldEditorsBase::Accept(QWidget* /*aSender*/)
{
    return true;
}

// The highlight clear is queued before the base handles the cancel.
void TNumberFieldEditorsBase::GrafikCurrencyEditCancel(QWidget* aSender)
{
    QueueUserChange(model::ccClearHighlight);
    app::TSkarvelEditors::GrafikCurrencyEditCancel(aSender);
}

// By default no tag has a class, so list changes store nothing.
QString* TNumberFieldEditorsBase::Festigkeitsklasse(int /*aTag*/) const
{
    return nullptr;
}

// The signal blocker keeps clear and addItem from firing change handlers that would store a class.
// A case-insensitive match compares the whole text. When no item matches, index -1 selects
// nothing.
void TNumberFieldEditorsBase::InitFestigkeitsklasseList(QComboBox* aComboBox, int aTag,
                                                        Qt::CaseSensitivity aCase, double aMinRohdichte)
{
    InitCxComboBox(aComboBox, aTag);
    {
        const QSignalBlocker blocker(aComboBox);
        aComboBox->clear();
        if (model::dmSkarvel != nullptr && model::dmSkarvel->TimberList() != nullptr)
            for (const model::TTimber* timber : *model::dmSkarvel->TimberList())
                if (aMinRohdichte <= 0 || timber->Rohdichte() >= aMinRohdichte)
                    aComboBox->addItem(timber->Festigkeitsklasse());
    }
    const QString* stored = Festigkeitsklasse(app::ControlTag(aComboBox));
    const Qt::MatchFlags match = aCase == Qt::CaseSensitive ? Qt::MatchExactly | Qt::MatchCaseSensitive
                                                            : Qt::MatchFlags(Qt::MatchFixedString);
    SilentSetItemIndex_Combo(aComboBox, stored != nullptr ? aComboBox->findText(*stored, match) : -1);
}

// The base handles the change first. The class is stored only for a list with a class tag, a
// selected item and a text that differs from the stored one.
void TNumberFieldEditorsBase::ComboBoxChange(QWidget* aSender)
{
    app::TSkarvelEditors::ComboBoxChange(aSender);
    auto* combo = qobject_cast<QComboBox*>(aSender);
    QString* stored = Festigkeitsklasse(app::ControlTag(aSender));
    if (combo == nullptr || stored == nullptr || combo->currentIndex() < 0 || combo->currentText() == *stored)
        return;
    *stored = combo->currentText();
    SetChanged();
    QueueUserChange(model::ccRecalculate);
}

} // namespace modules::frame
