// The translator of Qt's own texts and the table of the print and page-setup dialogs' texts.
#include "app/localisation/widget_translator.h"

#include "app/localisation/widget_texts.h"
#include "app/platform/message_box.h"
#include "model/get_resources.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QPointer>

#include <cstring>

namespace app {

namespace {

// Qt's source texts of its message-box buttons (context "QPlatformTheme").
const QHash<QString, TWidgetText>& ButtonTexts()
{
    static const QHash<QString, TWidgetText> texts = {
        {QStringLiteral("OK"), SMsgDlgOK},
        {QStringLiteral("&Yes"), SMsgDlgYes},
        {QStringLiteral("&No"), SMsgDlgNo},
        {QStringLiteral("Cancel"), SMsgDlgCancel},
        {QStringLiteral("Help"), SMsgDlgHelp},
        {QStringLiteral("&Help"), SMsgDlgHelp},
        {QStringLiteral("Abort"), SMsgDlgAbort},
        {QStringLiteral("Retry"), SMsgDlgRetry},
        {QStringLiteral("Ignore"), SMsgDlgIgnore},
        {QStringLiteral("Yes to &All"), SMsgDlgYesToAll},
        {QStringLiteral("N&o to All"), SMsgDlgNoToAll},
        {QStringLiteral("Close"), SMsgDlgClose},
    };
    return texts;
}

// Qt's key names in shortcuts (context "QShortcut"); the modifiers without the row's "+".
const QHash<QString, TWidgetText>& KeyTexts()
{
    static const QHash<QString, TWidgetText> texts = {
        {QStringLiteral("Backspace"), SmkcBkSp}, {QStringLiteral("Tab"), SmkcTab},
        {QStringLiteral("Esc"), SmkcEsc},        {QStringLiteral("Return"), SmkcEnter},
        {QStringLiteral("Enter"), SmkcEnter},    {QStringLiteral("Space"), SmkcSpace},
        {QStringLiteral("PgUp"), SmkcPgUp},      {QStringLiteral("PgDown"), SmkcPgDn},
        {QStringLiteral("End"), SmkcEnd},        {QStringLiteral("Home"), SmkcHome},
        {QStringLiteral("Left"), SmkcLeft},      {QStringLiteral("Up"), SmkcUp},
        {QStringLiteral("Right"), SmkcRight},    {QStringLiteral("Down"), SmkcDown},
        {QStringLiteral("Ins"), SmkcIns},        {QStringLiteral("Del"), SmkcDel},
        {QStringLiteral("Shift"), SmkcShift},    {QStringLiteral("Ctrl"), SmkcCtrl},
        {QStringLiteral("Alt"), SmkcAlt},
    };
    return texts;
}

// Qt's source texts in its print dialog, print-preview dialog and page-setup widget, and the text
// id whose language text replaces each.
const QHash<QString, int>& PrintTexts()
{
    static const QHash<QString, int> texts = {
        {QStringLiteral("Print"), 20001111},
        {QStringLiteral("&Print"), 20001138},
        {QStringLiteral("Printer"), 20001112},
        {QStringLiteral("&Name:"), 20001113},
        {QStringLiteral("Type:"), 20001115},
        {QStringLiteral("Location:"), 20001116},
        {QStringLiteral("Output &file:"), 20001119},
        {QStringLiteral("P&roperties"), 20001133},
        {QStringLiteral("Print range"), 20001120},
        {QStringLiteral("Print all"), 20001121},
        {QStringLiteral("Current Page"), 20001122},
        {QStringLiteral("Selection"), 20001123},
        {QStringLiteral("Pages"), 20001124},
        {QStringLiteral("Specify pages or ranges separated by commas. Ranges are specified by two numbers "
                        "separated by a hyphen. E.g: 3,5-7,9 prints pages 3, 5, 6, 7 and 9."),
         20001125},
        {QStringLiteral("Copies"), 20001126},
        {QStringLiteral("Copies:"), 20001128},
        {QStringLiteral("Collate"), 20001129},
        {QStringLiteral("All Pages"), 20001130},
        {QStringLiteral("Even Pages"), 20001131},
        {QStringLiteral("Odd Pages"), 20001132},
        {QStringLiteral("Cancel"), 20001139},
        {QStringLiteral("Orientation"), 20001082},
        {QStringLiteral("Portrait"), 20001148},
        {QStringLiteral("Landscape"), 20001149},
        {QStringLiteral("Page Setup"), 20001074},
        {QStringLiteral("Page setup"), 20001136},
        {QStringLiteral("Print Preview"), 20001137},
        {QStringLiteral("Zoom in"), 20001098},
        {QStringLiteral("Zoom out"), 20001099},
        {QStringLiteral("Fit width"), 20001102},
        {QStringLiteral("Fit page"), 20001101},
        {QStringLiteral("Page size:"), 20001154},
        {QStringLiteral("Paper"), 20001078},
        {QStringLiteral("Width:"), 20001079},
        {QStringLiteral("Height:"), 20001080},
        {QStringLiteral("Paper source:"), 20001081},
        {QStringLiteral("Margins"), 20001075},
        {QStringLiteral("top margin"), 20001088},
        {QStringLiteral("left margin"), 20001089},
        {QStringLiteral("right margin"), 20001090},
        {QStringLiteral("bottom margin"), 20001091},
        {QStringLiteral("Page order:"), 20001083},
        {QStringLiteral("Top to Bottom, Left to Right"), 20001084},
        {QStringLiteral("Left to Right, Top to Bottom"), 20001085},
        {QStringLiteral("Grayscale"), 20001087},
    };
    return texts;
}

bool IsPrintContext(const char* aContext)
{
    static const char* const contexts[] = {
        "QPrintDialog",           "QPrintWidget",           "QPrintSettingsOutput",
        "QPrintPropertiesWidget", "QPrintPropertiesDialog", "QPageSetupWidget",
        "QPageSetupDialog",       "QUnixPrintWidget",       "QUnixPrintWidgetPrivate",
        "QPrintPreviewDialog",    "QAbstractPrintDialog",   "QPrintDialogPrivate",
        "QUnixPageSetupDialog",
    };
    for (const char* context : contexts) {
        if (std::strcmp(context, aContext) == 0)
            return true;
    }
    return false;
}

QPointer<TWidgetTranslator> gTranslator;
QPointer<QTranslator> gQtTranslator;
// The name gQtTranslator was loaded for, so that installing the same row again does not read the
// file again.
QString gQtTranslationName;

// The base name of Qt's translation for a culture of the table: "de-de" gives "qtbase_de_DE", which
// QTranslator::load shortens to "qtbase_de" when Qt has no file for the territory.
QString QtTranslationName(const QString& aCulture)
{
    const QString language = aCulture.section(QLatin1Char('-'), 0, 0).toLower();
    const QString territory = aCulture.section(QLatin1Char('-'), 1, 1).toUpper();
    if (language.isEmpty())
        return {};
    QString name = QStringLiteral("qtbase_") + language;
    if (!territory.isEmpty())
        name += QLatin1Char('_') + territory;
    return name;
}

// Replaces Qt's translation by the one of the culture's language; none when Qt has no file for it.
// The caller installs our translator afterwards, so that it is asked first.
void InstallQtTranslation(const QString& aCulture)
{
    const QString name = QtTranslationName(aCulture);
    if (gQtTranslator != nullptr && name == gQtTranslationName)
        return;
    if (gQtTranslator != nullptr) {
        QCoreApplication::removeTranslator(gQtTranslator);
        delete gQtTranslator;
    }
    if (name.isEmpty())
        return;
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return;
    }
    gQtTranslator = translator;
    gQtTranslationName = name;
    QCoreApplication::installTranslator(gQtTranslator);
}

} // namespace

int PrintDialogTextId(const QString& aSourceText)
{
    return PrintTexts().value(aSourceText, 0);
}

QString TWidgetTranslator::translate(const char* aContext, const char* aSourceText, const char*, int) const
{
    if (aContext == nullptr || aSourceText == nullptr)
        return {};
    const QString source = QString::fromUtf8(aSourceText);
    const TVclResourceStrings& row = TVclLanguageHelper::Current();
    if (std::strcmp(aContext, "QPlatformTheme") == 0) {
        const auto found = ButtonTexts().constFind(source);
        return found != ButtonTexts().constEnd() ? row.Text(*found) : QString();
    }
    if (std::strcmp(aContext, "QShortcut") == 0) {
        const auto found = KeyTexts().constFind(source);
        if (found == KeyTexts().constEnd())
            return {};
        QString text = row.Text(*found);
        // The row's modifier texts carry the "+" that Qt adds itself.
        if (text.endsWith(QLatin1Char('+')))
            text.chop(1);
        return text;
    }
    if (IsPrintContext(aContext)) {
        const int id = PrintDialogTextId(source);
        if (id == 0)
            return {};
        QString text = model::GetLanguageText(id);
        if (text.isEmpty() || text == u"?")
            return {};
        // A label keeps the colon or the dots of Qt's text.
        for (const char* suffix : {":", "..."}) {
            if (source.endsWith(QLatin1String(suffix)) && !text.endsWith(QLatin1String(suffix)))
                text += QLatin1String(suffix);
        }
        return text;
    }
    return {};
}

void InstallWidgetTranslator()
{
    SetMessageTitleProvider([](TMsgDlgType aType) {
        const TVclResourceStrings& row = TVclLanguageHelper::Current();
        switch (aType) {
        case TMsgDlgType::mtWarning:
            return row.Text(SMsgDlgWarning);
        case TMsgDlgType::mtError:
            return row.Text(SMsgDlgError);
        case TMsgDlgType::mtInformation:
            return row.Text(SMsgDlgInformation);
        case TMsgDlgType::mtConfirmation:
            return row.Text(SMsgDlgConfirm);
        case TMsgDlgType::mtCustom:
            break;
        }
        return QString();
    });
    if (QCoreApplication::instance() == nullptr)
        return;
    if (gTranslator == nullptr)
        gTranslator = new TWidgetTranslator(QCoreApplication::instance());
    else
        QCoreApplication::removeTranslator(gTranslator);
    InstallQtTranslation(TVclLanguageHelper::Current().Text(Culture));
    // The translator installed last is asked first. Installing sends every widget a language-change
    // event.
    QCoreApplication::installTranslator(gTranslator);
}

} // namespace app
