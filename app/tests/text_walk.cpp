// The walk through a design module in every language.
#include "app/tests/text_walk.h"

#include "app/frame/app_form.h"
#include "app/frame/app_ribbon_form.h"
#include "app/frame/multiple_result_grid.h"
#include "app/frame/new_position.h"
#include "app/frame/skarvel_main.h"
#include "app/frame/vyx_skin.h"
#include "app/widgets/ribbon_application_menu.h"
#include "app/widgets/ribbon_bar.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/project/skarvel_position_list.h"
#include "model/project/skarvel_project.h"
#include "testsupport/modal_dialogs.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPalette>
#include <QStyle>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace app::testing {

namespace {

// Gives the short tag that places a fault by its language ("de", "en", "fr", "es"); a language
// without a case falls back to its number, so its faults are still told apart.
QString LanguageName(std::int32_t aLanguage)
{
    switch (aLanguage) {
    case model::kLanguageGerman:
        return QStringLiteral("de");
    case model::kLanguageEnglishUK:
        return QStringLiteral("en");
    case model::kLanguageFrench:
        return QStringLiteral("fr");
    case model::kLanguageSpanish:
        return QStringLiteral("es");
    default:
        return QString::number(aLanguage);
    }
}

// Gives the design code's tag in fault places; every code without its own case, not only the
// general one, reads "EC".
QString DesignName(engineering::TTCD aDesign)
{
    switch (aDesign) {
    case engineering::tcdEC_DE:
        return QStringLiteral("DE");
    case engineering::tcdEC_AT:
        return QStringLiteral("AT");
    case engineering::tcdEC_CH:
        return QStringLiteral("CH");
    case engineering::tcdEC_FR:
        return QStringLiteral("FR");
    case engineering::tcdEC_IT:
        return QStringLiteral("IT");
    case engineering::tcdEC_UK:
        return QStringLiteral("UK");
    default:
        return QStringLiteral("EC");
    }
}

// The program's skin for the walk, the former look again afterwards.
class TScopedSkin
{
public:
    // The style name, palette and style sheet are read in the initializer list, before
    // ApplyVyxSkin runs in the body, so the destructor can bring back the look from before the
    // walk.
    TScopedSkin()
        : FStyle(QApplication::style()->name()), FPalette(QApplication::palette()),
          FStyleSheet(qApp->styleSheet())
    {
        ApplyVyxSkin(*qApp);
    }
    // The palette is set after the style because setting a style in Qt can reset the application
    // palette; set in this order, the saved palette is the one that stays.
    ~TScopedSkin()
    {
        qApp->setStyleSheet(FStyleSheet);
        QApplication::setStyle(FStyle);
        QApplication::setPalette(FPalette);
    }

private:
    QString FStyle;
    QPalette FPalette;
    QString FStyleSheet;
};

// Three rounds of sending posted events and processing the queue: handling one round's events can
// post more (a layout request, a deferred show), which the next round delivers, so the window is
// laid out before it is checked.
void Settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
}

void Queue(std::int32_t aCode)
{
    // Queues the project's change notification aCode and settles, so the windows have reacted to
    // it before the caller goes on.
    model::dmSkarvel->Project()->QueueNotifyChange(aCode, true);
    Settle();
}

// Searches every group of the design tab's source, returning the first action whose object name
// matches; null when the window has no ribbon form or no action matches.
QAction* DesignAction(const TfrmSkarvelMain& aWindow, const QString& aName)
{
    if (aWindow.FormAppRibbon() == nullptr)
        return nullptr;
    for (const TRibbonGroup& group : aWindow.FormAppRibbon()->rtBemessungSource().Groups)
        for (QAction* action : group.Actions)
            if (action != nullptr && action->objectName() == aName)
                return action;
    return nullptr;
}

// The pages are the visible actions of the first group only, in its order; this expects a ribbon
// form, since FormAppRibbon is used without a null check here.
QList<QAction*> PageActions(const TfrmSkarvelMain& aWindow)
{
    QList<QAction*> pages;
    const auto& groups = aWindow.FormAppRibbon()->rtBemessungSource().Groups;
    if (!groups.empty())
        for (QAction* action : groups.front().Actions)
            if (action != nullptr && action->isVisible())
                pages << action;
    return pages;
}

// Empty when the variable is unset, and CheckWindow then saves no pictures.
QString ShotFolder()
{
    return qEnvironmentVariable("VYX_TEXT_WALK_SHOTS");
}

// Opens a modal dialog through aOpen and checks it while it is shown; a dialog that does not open
// is a fault of its own.
QStringList CheckModal(const QString& aName, const std::function<void()>& aOpen, const TTextFitRules& aRules)
{
    // The faults and the flag are shared pointers copied into the modal callback, so what it
    // writes while the dialog is shown is what this function reads after aOpen returns.
    auto faults = std::make_shared<QStringList>();
    auto seen = std::make_shared<bool>(false);
    testsupport::OnNextModal([faults, seen, aName, &aRules](QWidget* aDialog) {
        *seen = true;
        *faults = CheckWindow(aDialog, aName, aRules);
        // Rejecting a QDialog ends its modal loop, so aOpen can return; a modal widget that is not
        // a QDialog is closed instead.
        if (auto* dialog = qobject_cast<QDialog*>(aDialog))
            dialog->reject();
        else
            aDialog->close();
    });
    aOpen();
    Settle();
    // The callback never ran: no modal appeared during aOpen and the settling after it.
    if (!*seen)
        *faults << aName + QStringLiteral(": the dialog did not open");
    return *faults;
}

} // namespace

std::vector<std::int32_t> WalkLanguages()
{
    // German comes first; both walks set German again at their end, so a later test starts in it.
    return {model::kLanguageGerman, model::kLanguageEnglishUK, model::kLanguageFrench,
            model::kLanguageSpanish};
}

TTextFitRules FrameTextFitRules()
{
    TTextFitRules rules;
    // The multiple design's grids end a message that does not fit with an ellipsis, by their grid
    // options; the cell's tool tip holds the whole message.
    for (const char* grid : {"grdResults", "grdResultsSog"})
        rules.Cut.push_back(
            {QLatin1String(grid), gcMessages,
             QStringLiteral("multiple design: a message that does not fit ends with an ellipsis")});
    // The view menu's button lies over the drawing's top right corner, the chooser's logo (which
    // lets the mouse through) over the carousel's.
    rules.Overlays << QStringLiteral("imgGraphicOptions") << QStringLiteral("imgLogo");
    return rules;
}

QStringList CheckWindow(QWidget* aWindow, const QString& aName, const TTextFitRules& aRules)
{
    Settle();
    // With the folder set, the window's grab is saved as its name with spaces made dashes, e.g.
    // "frame de start" becomes "frame-de-start.png"; the folder is created first if it is missing.
    if (const QString folder = ShotFolder(); !folder.isEmpty()) {
        QDir().mkpath(folder);
        QString file = aName;
        file.replace(QLatin1Char(' '), QLatin1Char('-'));
        aWindow->grab().save(folder + QLatin1Char('/') + file + QStringLiteral(".png"));
    }
    QStringList faults;
    // Each fault is prefixed with the place, e.g. "frame fr start: " before the fault's own text.
    for (const QString& fault : TextFitFaults(aWindow, aRules))
        faults << aName + QStringLiteral(": ") + fault;
    return faults;
}

void ShowPage(TfrmSkarvelMain& aWindow, const char* aAction)
{
    QAction* action = DesignAction(aWindow, QLatin1String(aAction));
    // A missing page action fails the test but does not stop it; the walk goes on with the page
    // that was shown.
    if (action == nullptr) {
        ADD_FAILURE() << "no page action " << aAction;
        return;
    }
    action->trigger();
    Settle();
}

QStringList WalkFrame(const std::vector<TWalkDialog>& aDialogs)
{
    QStringList faults;
    // The skin is declared before the window, so the window is destroyed first and the former look
    // comes back only after it is gone.
    TScopedSkin skin;
    TfrmSkarvelMain window;
    window.show();
    // Waits up to five seconds for the window to be exposed; otherwise the walk ends with this one
    // fault.
    if (!QTest::qWaitForWindowExposed(&window, 5000))
        return {QStringLiteral("the main window was not shown")};
    const TTextFitRules rules = FrameTextFitRules();
    for (const std::int32_t language : WalkLanguages()) {
        window.SetLanguage(language, false);
        const QString place = QStringLiteral("frame ") + LanguageName(language);
        faults << CheckWindow(&window, place + QStringLiteral(" start"), rules);
        TRibbonApplicationMenu* menu = window.ribbonMain()->ApplicationMenu();
        // The application menu is popped up below its button and checked as a window of its own,
        // then hidden so it does not lie over the dialogs checked next.
        menu->PopupBelow(window.ribbonMain()->ApplicationButton());
        Settle();
        faults << CheckWindow(menu, place + QStringLiteral(" application menu"), rules);
        menu->hide();
        for (const TWalkDialog& dialog : aDialogs)
            faults << CheckModal(
                place + QLatin1Char(' ') + dialog.Name, [&] { dialog.Open(window); }, rules);
    }
    window.SetLanguage(model::kLanguageGerman, false);
    return faults;
}

QStringList WalkModule(const TWalkModule& aModule)
{
    QStringList faults;
    TScopedSkin skin;
    model::TSkarvelProject& project = *model::dmSkarvel->Project();
    // The program's design code is set to the module's first code before the main window is
    // created.
    project.ProgramOptions().SetDesign(aModule.Designs.front());
    TfrmSkarvelMain window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window, 5000))
        return {QStringLiteral("the main window was not shown")};
    // The program's default size is the least the frame allows.
    if (window.size() != window.minimumSize())
        faults << QStringLiteral("the window is %1 x %2, its least size %3 x %4")
                      .arg(window.width())
                      .arg(window.height())
                      .arg(window.minimumWidth())
                      .arg(window.minimumHeight());

    model::TSkarvelPosition* position = NewPosition(project.Positions(), aModule.Application);
    // Prepare runs before the position becomes current, so the module opens on the prepared data.
    if (aModule.Prepare)
        aModule.Prepare(*position);
    project.SetCurrentPosition(position);
    Queue(model::ccPositionChosen);
    // Choosing the position is what opens the module's form; without one, the walk ends with this
    // single fault.
    if (window.FormApp() == nullptr)
        return {QStringLiteral("the module did not open")};
    // Recalculating before the first page gives the result panel something to show.
    Queue(model::ccRecalculate);

    // The module's rules come first, with the frame's cut texts and overlays appended after them.
    TTextFitRules rules = aModule.Rules;
    const TTextFitRules frame = FrameTextFitRules();
    rules.Cut.insert(rules.Cut.end(), frame.Cut.begin(), frame.Cut.end());
    rules.Overlays << frame.Overlays;

    for (const std::int32_t language : WalkLanguages()) {
        window.SetLanguage(language, false);
        // The design tab is where the module's commands are.
        window.ribbonMain()->SetCurrentTab(window.rtBemessung());
        // The module's form names the pictures of the walk, and the language its faults.
        const QString lang = window.FormApp()->objectName() + QLatin1Char(' ') + LanguageName(language);
        // Only the first design code shows every page; e.g. with Designs {DE, AT}, DE shows all
        // pages of the first group and AT shows only actBelastung.
        for (size_t d = 0; d < aModule.Designs.size(); ++d) {
            const engineering::TTCD design = aModule.Designs[d];
            window.SetDesign(design, false);
            Settle();
            const QString place = lang + QLatin1Char(' ') + DesignName(design);
            for (QAction* page : PageActions(window)) {
                // The other design codes change the loads page only.
                if (d > 0 && page->objectName() != QStringLiteral("actBelastung"))
                    continue;
                page->trigger();
                Settle();
                faults << CheckWindow(&window, place + QLatin1Char(' ') + page->objectName(), rules);
            }
        }
        // Each state is set, recalculated, shown on its page and checked, then restored and
        // recalculated again, so the next state and the later steps see the position as it was
        // before.
        for (const TWalkState& state : aModule.States) {
            window.SetDesign(state.Design, false);
            state.Apply(*position, true);
            Queue(model::ccRecalculate);
            ShowPage(window, state.Page);
            faults << CheckWindow(
                &window, lang + QLatin1Char(' ') + DesignName(state.Design) + QLatin1Char(' ') + state.Name,
                rules);
            state.Apply(*position, false);
            Queue(model::ccRecalculate);
        }
        const QString place = lang + QLatin1Char(' ') + DesignName(aModule.Designs.front());
        // Back to the first design code for the counts, the dialogs and the multiple design.
        window.SetDesign(aModule.Designs.front(), false);
        Settle();
        // The four-digit counts are shown through ccShowResult and checked; the recalculation
        // afterwards replaces them with the position's own results.
        if (aModule.FourDigitCounts) {
            aModule.FourDigitCounts(*position);
            Queue(model::ccShowResult);
            faults << CheckWindow(&window, place + QStringLiteral(" four-digit counts"), rules);
            Queue(model::ccRecalculate);
        }
        for (const TWalkDialog& dialog : aModule.Dialogs)
            faults << CheckModal(
                place + QLatin1Char(' ') + dialog.Name, [&] { dialog.Open(window); }, rules);
        // An action that is missing or disabled is skipped without a fault; the price inquiry is
        // also skipped when the module's price inquiry opens no dialog.
        for (const char* name : {"actMehrfachbemessung", "actPreisanfrage"}) {
            if (!aModule.PriceInquiryDialog && qstrcmp(name, "actPreisanfrage") == 0)
                continue;
            QAction* action = DesignAction(window, QLatin1String(name));
            if (action == nullptr || !action->isEnabled())
                continue;
            faults << CheckModal(
                place + QLatin1Char(' ') + QLatin1String(name), [action] { action->trigger(); }, rules);
        }
    }
    window.SetLanguage(model::kLanguageGerman, false);
    // Closing the module's forms while the window still lives.
    window.CloseModuleForms();
    return faults;
}

void TextWalkTest::ExpectWholeTexts(const TWalkModule& aModule)
{
    const QStringList faults = WalkModule(aModule);
    // Reports the fault count first, then each fault on a line of its own.
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}

} // namespace app::testing
