// The one translator of Qt's own texts: message-box buttons, shortcut key names and the print and
// page-setup dialogs, answered from the applied row of widget texts and from the language library.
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

// Installs the translator on the application (once) or installs it again, which tells every widget
// that the language changed. Also gives the frame's message boxes their titles from the row.
void InstallWidgetTranslator();

// The text id that replaces a text of Qt's print, print-preview and page-setup dialogs, or 0. For the
// tests and the notes: the source texts Qt uses, with the id of the row they take.
int PrintDialogTextId(const QString& aSourceText);

} // namespace app
