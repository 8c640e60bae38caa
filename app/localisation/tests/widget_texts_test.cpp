// The widget texts: the row chosen for a language id, a culture or a language code, and what Qt's
// own widgets and dialogs show once a row is applied.
#include "app/localisation/widget_texts.h"
#include "app/localisation/widget_translator.h"
#include "app/platform/message_box.h"
#include "app/tests/gui_fixture.h"
#include "model/get_resources.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QKeySequence>
#include <QPushButton>

namespace app {
namespace {

// The French, Spanish and Italian dialog texts end with this character.
constexpr char16_t kNoBreakSpace = u'\u00A0';

class WidgetTexts : public ::testing::Test
{
protected:
    // Every test applies a row. Putting the default row back here means the next test starts from
    // the English texts.
    void TearDown() override
    {
        TVclLanguageHelper::ApplyVclResourceStrings(TVclLanguageHelper::DefaultRow());
    }
};

TEST_F(WidgetTexts, RowsAreChosenByLanguageIdCultureAndLanguageCode)
{
    // Each case holds a label printed on failure, the row chosen, and the culture text that row
    // must carry in the table's lower case.
    struct Case
    {
        const char* what;
        const TVclResourceStrings& row;
        const char* culture;
    } const cases[] = {
        {"1031", TVclLanguageHelper::RowByLCID(1031), "de-de"},
        {"1036", TVclLanguageHelper::RowByLCID(1036), "fr-fr"},
        {"1040", TVclLanguageHelper::RowByLCID(1040), "it-it"},
        {"2057", TVclLanguageHelper::RowByLCID(2057), "en-gb"},
        {"3082", TVclLanguageHelper::RowByLCID(3082), "es-es"},
        {"1033 has no row of its own", TVclLanguageHelper::RowByLCID(1033), "en-gb"},
        {"0", TVclLanguageHelper::RowByLCID(0), "en-gb"},
        {"de-DE", TVclLanguageHelper::RowByCulture(QStringLiteral("de-DE")), "de-de"},
        {"de-AT by its language", TVclLanguageHelper::RowByCulture(QStringLiteral("de-AT")), "de-de"},
        {"xx-YY", TVclLanguageHelper::RowByCulture(QStringLiteral("xx-YY")), "en-gb"},
        {"pt-BR, no Portuguese row", TVclLanguageHelper::RowByCulture(QStringLiteral("pt-BR")), "en-gb"},
        {"empty culture", TVclLanguageHelper::RowByCulture(QString()), "en-gb"},
        {"en", TVclLanguageHelper::RowByLanguageCode(QStringLiteral("en")), "en-gb"},
        {"ES", TVclLanguageHelper::RowByLanguageCode(QStringLiteral("ES")), "es-es"},
        {"zz", TVclLanguageHelper::RowByLanguageCode(QStringLiteral("zz")), "en-gb"},
    };
    // 1033 and 0 are not in the id table and fall to the default row. "de-AT" has no exact row but
    // matches "de". "pt" matches no row. An empty culture skips the prefix search. All three of
    // these end on the default row.
    for (const Case& c : cases)
        EXPECT_EQ(c.row.Text(Culture), QString::fromLatin1(c.culture)) << c.what;
}

TEST_F(WidgetTexts, TheFrenchSpanishAndItalianDialogTextsEndWithANoBreakSpace)
{
    // In each of these rows, only the texts from the warning title to "yes to all" carry the
    // no-break space; "close" and the key names do not.
    for (std::uint32_t id : {1036u, 3082u, 1040u}) {
        const TVclResourceStrings& row = TVclLanguageHelper::RowByLCID(id);
        for (int t = SMsgDlgWarning; t <= SMsgDlgYesToAll; ++t)
            EXPECT_TRUE(row.Text(TWidgetText(t)).endsWith(kNoBreakSpace)) << id << " text " << t;
        for (int t = SMsgDlgClose; t < kWidgetTextCount; ++t)
            EXPECT_FALSE(row.Text(TWidgetText(t)).endsWith(kNoBreakSpace)) << id << " text " << t;
    }
    // The German and English rows have no leading or trailing white space in any text, the culture
    // included.
    for (std::uint32_t id : {1031u, 2057u}) {
        const TVclResourceStrings& row = TVclLanguageHelper::RowByLCID(id);
        for (int t = Culture; t < kWidgetTextCount; ++t)
            EXPECT_EQ(row.Text(TWidgetText(t)).trimmed(), row.Text(TWidgetText(t))) << id << " text " << t;
    }
    // One whole text is checked here: the accented letter read as UTF-8, and the trailing no-break
    // space.
    EXPECT_EQ(TVclLanguageHelper::RowByLCID(3082).Text(SMsgDlgYes), QString::fromUtf8("&Sí\u00A0"));
}

TEST_F(WidgetTexts, ShortcutsReadInTheAppliedLanguage)
{
    // Each case applies its language first, so LocalizedShortCutToText reads that row. The keypad
    // modifier is never written, so keypad 7 gives "7", and an empty sequence gives "".
    struct Case
    {
        std::uint32_t language;
        QKeySequence shortcut;
        const char* text;
    } const cases[] = {
        {1031, QKeySequence(QStringLiteral("Ctrl+S")), "Strg+S"},
        {2057, QKeySequence(QStringLiteral("Ctrl+S")), "Ctrl+S"},
        // Shift, Ctrl and Alt in this order, whatever the order of the sequence.
        {1031, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F1), "Umsch+Strg+F1"},
        {1031, QKeySequence(Qt::ALT | Qt::Key_Delete), "Alt+Entf"},
        {1036, QKeySequence(Qt::SHIFT | Qt::Key_PageDown), "Maj+Pg suiv"},
        {1040, QKeySequence(Qt::CTRL | Qt::Key_Return), "CTRL+INVIO"},
        {3082, QKeySequence(Qt::Key_F24), "F24"},
        {1031, QKeySequence(Qt::KeypadModifier | Qt::Key_7), "7"},
        {1031, QKeySequence(), ""},
    };
    for (const Case& c : cases) {
        TVclLanguageHelper::SetVclResourceStringsByLCID(c.language);
        EXPECT_EQ(LocalizedShortCutToText(c.shortcut), QString::fromUtf8(c.text)) << c.text;
    }
    // Qt's own shortcut texts (menus, tool tips) take the same key names.
    TVclLanguageHelper::SetVclResourceStringsByLCID(1031);
    // Qt's native text comes through the installed translator. "Alt+" is the same in German and
    // English, so only Ctrl changes to "Strg".
    EXPECT_EQ(QKeySequence(QStringLiteral("Ctrl+S")).toString(QKeySequence::NativeText), "Strg+S");
    EXPECT_EQ(QKeySequence(QStringLiteral("Ctrl+Alt+S")).toString(QKeySequence::NativeText), "Strg+Alt+S");
}

TEST_F(WidgetTexts, MessageBoxesShowTheButtonsAndTitlesOfTheRow)
{
    TVclLanguageHelper::SetVclResourceStringsByLCID(1031);
    // The test expects the next modal box to be answered with the button named "Nein" and its
    // title and button texts to be recorded. ShowMessage should therefore return mrNo.
    auto answer = testing::AnswerNextModal(QStringLiteral("Nein"));
    EXPECT_EQ(ShowMessage(nullptr, QStringLiteral("?"), TMsgDlgType::mtWarning,
                          objectstore::mbYes | objectstore::mbNo | objectstore::mbCancel),
              objectstore::mrNo);
    // A warning box takes the row's warning title. The German cancel text has no mnemonic
    // ampersand, unlike "&Ja" and "&Nein".
    EXPECT_EQ(answer->seenTitle, "Warnung");
    EXPECT_TRUE(answer->buttons.contains("&Ja")) << answer->buttons.join('|').toStdString();
    EXPECT_TRUE(answer->buttons.contains("&Nein"));
    EXPECT_TRUE(answer->buttons.contains("Abbrechen"));

    // Switching to the English row gives a confirmation box the English title "Confirm".
    TVclLanguageHelper::SetVclResourceStringsByLCID(2057);
    answer = testing::AnswerNextModal(QStringLiteral("OK"));
    ShowMessage(nullptr, QStringLiteral("?"), TMsgDlgType::mtConfirmation, objectstore::mbOK);
    EXPECT_EQ(answer->seenTitle, "Confirm");
}

TEST_F(WidgetTexts, PrintDialogTextsComeFromTheLanguageLibrary)
{
    // The print texts must equal the language library's texts. Where Qt's source text ends with a
    // colon, the test adds one to the library text.
    TVclLanguageHelper::SetVclResourceStringsByLCID(1031);
    // With the German library bound (the test program's default language).
    EXPECT_EQ(QCoreApplication::translate("QPageSetupWidget", "Portrait"), model::GetLanguageText(20001148));
    EXPECT_EQ(QCoreApplication::translate("QPageSetupWidget", "Page size:"),
              model::GetLanguageText(20001154) + ":");
    EXPECT_EQ(QCoreApplication::translate("QPrintSettingsOutput", "Copies:"),
              model::GetLanguageText(20001128) + ":");
    // A text without a row comes from Qt's own translation; a text Qt does not know stays as it is.
    EXPECT_EQ(QCoreApplication::translate("QPageSetupWidget", "Reverse portrait"), "Umgekehrtes Hochformat");
    // The same source text in another context has no entry in the row or in Qt's own translation,
    // so it comes back unchanged.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Portrait"), "Portrait");
}

TEST_F(WidgetTexts, QtsOwnDialogsSwitchWithTheLanguage)
{
    // Qt's own file dialog, as the program shows it, stays open while the language changes.
    QFileDialog dialog;
    // Qt's widget dialog is used instead of the native one, so its button box exists as a child
    // that findChild can reach.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    // The text lambda dereferences the button box, so the test stops here if there is none.
    ASSERT_NE(buttons, nullptr);
    const auto text = [buttons](QDialogButtonBox::StandardButton aButton) {
        return buttons->button(aButton)->text();
    };
    struct Case
    {
        const char* culture;
        const char* open;   // Qt's own text
        const char* cancel; // the row's text, which comes before Qt's
        const char* undo;   // the context menu of an edit field
    } const cases[] = {
        {"de-DE", "Öffnen", "Abbrechen", "&Rückgängig"},   {"fr-FR", "Ouvrir", "Annuler\u00A0", "&Annuler"},
        {"es-ES", "Abrir", "Cancelar\u00A0", "&Deshacer"}, {"en-GB", "Open", "Cancel", "&Undo"},
        {"de-DE", "Öffnen", "Abbrechen", "&Rückgängig"},
    };
    for (const Case& c : cases) {
        TVclLanguageHelper::SetVclResourceStringsByCulture(QString::fromLatin1(c.culture));
        // Qt posts the language change to the windows.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // The posted LanguageChange events are delivered first, so the dialog has translated its
        // buttons again before they are read.
        EXPECT_EQ(text(QDialogButtonBox::Open), QString::fromUtf8(c.open)) << c.culture;
        EXPECT_EQ(text(QDialogButtonBox::Cancel), QString::fromUtf8(c.cancel)) << c.culture;
        // The French undo text "&Annuler" has no no-break space, unlike the cancel button's row
        // text.
        EXPECT_EQ(QCoreApplication::translate("QLineEdit", "&Undo"), QString::fromUtf8(c.undo)) << c.culture;
    }
}

} // namespace
} // namespace app
