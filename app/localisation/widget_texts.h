// The texts Qt's own widgets show (message-box buttons and titles, key names of shortcuts, the print
// and page-setup dialogs) in the user-interface language: a table of rows per culture, applied
// through one QTranslator that answers Qt's own translation contexts.
#pragma once

#include <QString>

#include <array>
#include <cstdint>

class QKeySequence;

namespace app {

// The texts of a row, in the order of the table.
enum TWidgetText : int
{
    Culture,
    SMsgDlgWarning,
    SMsgDlgError,
    SMsgDlgInformation,
    SMsgDlgConfirm,
    SMsgDlgYes,
    SMsgDlgNo,
    SMsgDlgOK,
    SMsgDlgCancel,
    SMsgDlgHelp,
    SMsgDlgHelpNone,
    SMsgDlgHelpHelp,
    SMsgDlgAbort,
    SMsgDlgRetry,
    SMsgDlgIgnore,
    SMsgDlgAll,
    SMsgDlgNoToAll,
    SMsgDlgYesToAll,
    SMsgDlgClose,
    SmkcBkSp,
    SmkcTab,
    SmkcEsc,
    SmkcEnter,
    SmkcSpace,
    SmkcPgUp,
    SmkcPgDn,
    SmkcEnd,
    SmkcHome,
    SmkcLeft,
    SmkcUp,
    SmkcRight,
    SmkcDown,
    SmkcIns,
    SmkcDel,
    SmkcShift,
    SmkcCtrl,
    SmkcAlt,
    kWidgetTextCount
};

// One culture's row: UTF-8 texts indexed by TWidgetText.
struct TVclResourceStrings
{
    std::array<const char*, kWidgetTextCount> Texts;

    QString Text(TWidgetText aText) const { return QString::fromUtf8(Texts[size_t(aText)]); }
};

class TVclLanguageHelper
{
public:
    // The row of a Windows locale id: 1031, 1036, 1040, 2057 and 3082 name "de-DE", "fr-FR",
    // "it-IT", "en-GB" and "es-ES"; any other id has no name here and gives the default row.
    static const TVclResourceStrings& RowByLCID(std::uint32_t aLCID);
    // The row whose culture equals the name's first five characters, else the first whose culture
    // begins with its first two, else the default row; letter case does not count.
    static const TVclResourceStrings& RowByCulture(const QString& aCulture);
    // The first row whose culture begins with the code, else the default row.
    static const TVclResourceStrings& RowByLanguageCode(const QString& aLanguage);
    // "en-gb".
    static const TVclResourceStrings& DefaultRow();

    // Choose a row and apply it: the translator answers from it from then on, and the widgets
    // that exist are told that the language changed.
    static void SetVclResourceStringsByLCID(std::uint32_t aLCID);
    static void SetVclResourceStringsByCulture(const QString& aCulture);
    static void SetVclResourceStringsByLanguageCode(const QString& aLanguage);
    static void ApplyVclResourceStrings(const TVclResourceStrings& aRow);

    // The row applied last (the default row before the first).
    static const TVclResourceStrings& Current();

    // Tells the widgets again that the language changed, so they fetch their texts anew (after the
    // language library changed under an applied row).
    static void Reload();
};

// A shortcut as text in the applied row: its Shift, Ctrl and Alt texts in that order, then the key's
// name ("Strg+S"); the digits and letters as themselves, the keypad digits as digits, F1 to F24,
// and any other key by Qt's own name. Only the first key of a sequence counts; "" for none.
QString LocalizedShortCutToText(const QKeySequence& aShortcut);

} // namespace app
