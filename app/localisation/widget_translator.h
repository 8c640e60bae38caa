// The translators of Qt's own texts: ours answers the message-box buttons, shortcut key names and the
// print and page-setup dialogs from the applied row of widget texts and from the language library;
// Qt's own translation of the row's language (qtbase_<language>.qm) answers every other text of Qt's
// widgets and dialogs (file dialogs, context menus of edit fields).
#pragma once

#include <QTranslator>

namespace app {

class TWidgetTranslator : public QTranslator
{
public:
    using QTranslator::QTranslator;

    QString translate(const char* aContext, const char* aSourceText, const char* aDisambiguation = nullptr,
                      int aN = -1) const override;
    bool isEmpty() const override { return false; }
};

// Installs the translators for the applied row (ours in front of Qt's, so the row's texts win), or
// installs them again, which tells every widget that the language changed. A language for which Qt
// has no translation shows Qt's texts in English. Also gives the frame's message boxes their titles
// from the row.
void InstallWidgetTranslator();

// The text id that replaces a text of Qt's print, print-preview and page-setup dialogs, or 0. For the
// tests and the notes: the source texts Qt uses, with the id of the row they take.
int PrintDialogTextId(const QString& aSourceText);

} // namespace app
