// The rows of the widget texts, the choice of a row and the shortcut text.
#include "app/localisation/widget_texts.h"

#include "app/localisation/widget_translator.h"

#include <QCoreApplication>
#include <QKeySequence>

namespace app {

namespace {

// The rows of the program's languages; the first is the default. In the French, Spanish and Italian
// rows the texts from the warning title to "yes to all" end with a no-break space.
#define NBSP "\u00A0"
// Each row holds kWidgetTextCount texts in TWidgetText order, with the culture in lower case. The
// row order also decides which row the two-letter fallback of RowByCulture finds first.
const TVclResourceStrings kRows[] = {
    {{"en-gb",
      "Warning",
      "Error",
      "Information",
      "Confirm",
      "&Yes",
      "&No",
      "OK",
      "Cancel",
      "&Help",
      "No help available",
      "Help",
      "&Abort",
      "&Retry",
      "&Ignore",
      "&All",
      "N&o to All",
      "Yes to &All",
      "&Close",
      "BkSp",
      "Tab",
      "Esc",
      "Enter",
      "Space",
      "PgUp",
      "PgDn",
      "End",
      "Home",
      "Left",
      "Up",
      "Right",
      "Down",
      "Ins",
      "Del",
      "Shift+",
      "Ctrl+",
      "Alt+"}},
    {{"fr-fr",
      "Avertissement" NBSP,
      "Erreur" NBSP,
      "Information" NBSP,
      "Confirmation" NBSP,
      "&Oui" NBSP,
      "&Non" NBSP,
      "OK" NBSP,
      "Annuler" NBSP,
      "&Aide" NBSP,
      "Aucune aide disponible" NBSP,
      "Aide" NBSP,
      "&Annuler" NBSP,
      "&Répéter" NBSP,
      "&Ignorer" NBSP,
      "&Tout" NBSP,
      "&Tout Non" NBSP,
      "T&out Oui" NBSP,
      "&Fermer",
      "RetArr",
      "Tab",
      "Éch",
      "Entrée",
      "Espace",
      "Pg préc",
      "Pg suiv",
      "Fin",
      "Origine",
      "Gauche",
      "préc",
      "Droite",
      "suiv",
      "Insertion",
      "Suppr",
      "Maj+",
      "Ctrl+",
      "Alt+"}},
    {{"de-de",
      "Warnung",
      "Fehler",
      "Informationen",
      "Bestätigen",
      "&Ja",
      "&Nein",
      "OK",
      "Abbrechen",
      "&Hilfe",
      "Keine Hilfe verfügbar",
      "Hilfe",
      "&Abbrechen",
      "&Wiederholen",
      "&Ignorieren",
      "&Alle",
      "&Alle Nein",
      "A&lle Ja",
      "S&chließen",
      "Rück",
      "Tab",
      "Esc",
      "Eingabe",
      "Leer",
      "BildAuf",
      "BildAb",
      "Ende",
      "Pos1",
      "Links",
      "Auf",
      "Rechts",
      "Ab",
      "Einfg",
      "Entf",
      "Umsch+",
      "Strg+",
      "Alt+"}},
    {{"it-it",
      "Attenzione" NBSP,
      "Errore" NBSP,
      "Informazione" NBSP,
      "Conferma" NBSP,
      "&Sí" NBSP,
      "&No" NBSP,
      "OK" NBSP,
      "Annulla" NBSP,
      "&Aiuto" NBSP,
      "Nessun aiuto disponibile" NBSP,
      "Aiuto" NBSP,
      "&Annulla" NBSP,
      "&Ripeti" NBSP,
      "&Ignora" NBSP,
      "&Tutto" NBSP,
      "&Tutto no" NBSP,
      "&Tutto sí" NBSP,
      "&Chiudi",
      "BKSP",
      "TAB",
      "ESC",
      "INVIO",
      "SPAZIO",
      "PGSU",
      "PGGIÙ",
      "FINE",
      "HOME",
      "SINISTRA",
      "SU",
      "DESTRA",
      "GIÙ",
      "INS",
      "CANC",
      "MAIUSC+",
      "CTRL+",
      "ALT+"}},
    {{"es-es",
      "Advertencia" NBSP,
      "Error" NBSP,
      "Información" NBSP,
      "Confirmar" NBSP,
      "&Sí" NBSP,
      "&No" NBSP,
      "OK" NBSP,
      "Cancelar" NBSP,
      "&Ayuda" NBSP,
      "No hay ayuda disponible" NBSP,
      "Ayuda" NBSP,
      "&Cancelar" NBSP,
      "&Repetir" NBSP,
      "&Ignorar" NBSP,
      "&Todos" NBSP,
      "&Todos no" NBSP,
      "T&odos sí" NBSP,
      "&Cerrar",
      "Retr",
      "Tab",
      "Esc",
      "Entrar",
      "Espacio",
      "Re Pág",
      "Av Pág",
      "Fin",
      "Inicio",
      "Izquierda",
      "Re",
      "Derecha",
      "Av",
      "Insertar",
      "Supr",
      "Mayús+",
      "Ctrl+",
      "Alt+"}},
};
#undef NBSP

// The locale names of the program's language ids.
struct TLocaleName
{
    // A Windows locale id, as passed to RowByLCID.
    std::uint32_t Id;
    // A culture name, matched by RowByCulture.
    const char* Name;
};
// Any id not listed here, such as 1033, reaches the default row.
constexpr TLocaleName kLocaleNames[] = {
    {1031, "de-DE"}, {1036, "fr-FR"}, {1040, "it-IT"}, {2057, "en-GB"}, {3082, "es-ES"},
};

// Only an address is stored, so an applied row must outlive its use; the rows of kRows are static.
// It is null before the first apply, when Current answers the default row.
const TVclResourceStrings* gCurrent = nullptr;

// The culture text as stored, for example "de-de".
QString CultureOf(const TVclResourceStrings& aRow)
{
    return aRow.Text(Culture);
}

} // namespace

const TVclResourceStrings& TVclLanguageHelper::DefaultRow()
{
    // The row is found by its name and not by its position. If no row is named en-GB, the first
    // row is used.
    for (const TVclResourceStrings& row : kRows) {
        if (CultureOf(row).compare(QStringLiteral("en-GB"), Qt::CaseInsensitive) == 0)
            return row;
    }
    return kRows[0];
}

// The id becomes a culture name and goes through RowByCulture; for example, 2057 gives "en-GB",
// which matches the "en-gb" row.
const TVclResourceStrings& TVclLanguageHelper::RowByLCID(std::uint32_t aLCID)
{
    for (const TLocaleName& locale : kLocaleNames) {
        if (locale.Id == aLCID)
            return RowByCulture(QString::fromLatin1(locale.Name));
    }
    return DefaultRow();
}

const TVclResourceStrings& TVclLanguageHelper::RowByCulture(const QString& aCulture)
{
    // left returns the whole string when it is shorter, so "de" gives "de". That has no exact
    // match, and the prefix search below then finds "de-de".
    const QString five = aCulture.left(5);
    for (const TVclResourceStrings& row : kRows) {
        if (CultureOf(row).compare(five, Qt::CaseInsensitive) == 0)
            return row;
    }
    const QString two = aCulture.left(2);
    // An empty prefix would match every row and return the first one, so it is skipped and the
    // default row chosen.
    if (!two.isEmpty()) {
        for (const TVclResourceStrings& row : kRows) {
            if (CultureOf(row).startsWith(two, Qt::CaseInsensitive))
                return row;
        }
    }
    return DefaultRow();
}

const TVclResourceStrings& TVclLanguageHelper::RowByLanguageCode(const QString& aLanguage)
{
    // For the same reason the empty code is skipped. "ES" matches "es-es" because letter case does
    // not count.
    if (!aLanguage.isEmpty()) {
        for (const TVclResourceStrings& row : kRows) {
            if (CultureOf(row).startsWith(aLanguage, Qt::CaseInsensitive))
                return row;
        }
    }
    return DefaultRow();
}

void TVclLanguageHelper::SetVclResourceStringsByLCID(std::uint32_t aLCID)
{
    ApplyVclResourceStrings(RowByLCID(aLCID));
}

void TVclLanguageHelper::SetVclResourceStringsByCulture(const QString& aCulture)
{
    ApplyVclResourceStrings(RowByCulture(aCulture));
}

void TVclLanguageHelper::SetVclResourceStringsByLanguageCode(const QString& aLanguage)
{
    ApplyVclResourceStrings(RowByLanguageCode(aLanguage));
}

void TVclLanguageHelper::ApplyVclResourceStrings(const TVclResourceStrings& aRow)
{
    // Current changes before Reload, so whatever Reload installs already reads the new row.
    gCurrent = &aRow;
    Reload();
}

const TVclResourceStrings& TVclLanguageHelper::Current()
{
    return gCurrent != nullptr ? *gCurrent : DefaultRow();
}

void TVclLanguageHelper::Reload()
{
    InstallWidgetTranslator();
}

QString LocalizedShortCutToText(const QKeySequence& aShortcut)
{
    // An empty sequence has no first key to read.
    if (aShortcut.isEmpty())
        return {};
    // Only the first key counts; any further keys of the sequence are dropped.
    const QKeyCombination combination = aShortcut[0];
    const Qt::Key key = combination.key();
    const Qt::KeyboardModifiers modifiers = combination.keyboardModifiers();
    const TVclResourceStrings& row = TVclLanguageHelper::Current();
    QString name;
    switch (key) {
    case Qt::Key_Backspace:
        name = row.Text(SmkcBkSp);
        break;
    case Qt::Key_Tab:
        name = row.Text(SmkcTab);
        break;
    case Qt::Key_Return:
    // Return and Enter share one text, so Italian Ctrl+Return reads "CTRL+INVIO".
    case Qt::Key_Enter:
        name = row.Text(SmkcEnter);
        break;
    case Qt::Key_Escape:
        name = row.Text(SmkcEsc);
        break;
    case Qt::Key_Space:
        name = row.Text(SmkcSpace);
        break;
    case Qt::Key_PageUp:
        name = row.Text(SmkcPgUp);
        break;
    case Qt::Key_PageDown:
        name = row.Text(SmkcPgDn);
        break;
    case Qt::Key_End:
        name = row.Text(SmkcEnd);
        break;
    case Qt::Key_Home:
        name = row.Text(SmkcHome);
        break;
    case Qt::Key_Left:
        name = row.Text(SmkcLeft);
        break;
    case Qt::Key_Up:
        name = row.Text(SmkcUp);
        break;
    case Qt::Key_Right:
        name = row.Text(SmkcRight);
        break;
    case Qt::Key_Down:
        name = row.Text(SmkcDown);
        break;
    case Qt::Key_Insert:
        name = row.Text(SmkcIns);
        break;
    case Qt::Key_Delete:
        name = row.Text(SmkcDel);
        break;
    default:
        // Qt's codes for 0 to 9 and A to Z equal their ASCII codes, so QChar gives the character.
        // For F-keys, F5 gives F5 minus F1 = 4, plus 1, so "F5". Any other known key takes Qt's
        // native name.
        if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z))
            name = QChar(key);
        else if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
            name = QStringLiteral("F%1").arg(int(key - Qt::Key_F1) + 1);
        else if (key != Qt::Key_unknown)
            name = QKeySequence(key).toString(QKeySequence::NativeText);
        break;
    }
    // An unnamed key gives "" even when modifiers are held.
    if (name.isEmpty())
        return {};
    // The order is always Shift, Ctrl, then Alt, whatever the combination's order. Each text
    // carries its own "+", so German Ctrl+Shift+F1 gives "Umsch+Strg+F1".
    QString text;
    if (modifiers & Qt::ShiftModifier)
        text += row.Text(SmkcShift);
    if (modifiers & Qt::ControlModifier)
        text += row.Text(SmkcCtrl);
    if (modifiers & Qt::AltModifier)
        text += row.Text(SmkcAlt);
    return text + name;
}

} // namespace app
