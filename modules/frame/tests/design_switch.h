// What the modules' tests of the design-code switch share: a project file opened under one code, the
// code switched as the main window switches it and the design run again, against the same file
// opened under the new code, each design read as the module's main form shows it.
#pragma once

#include "model/dm_skarvel.h"
#include "model/project/skarvel_project.h"
#include "modules/frame/tests/main_form_fixture.h"

#include <QLabel>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

namespace modules::frame::testing {

// A design as the main form aForm shows it: every label of its result panel (name and text: the
// utilisations, verdicts, count and fastener) and the rows of its message grid.
template <class TForm> QStringList DesignShown(const TForm& aForm)
{
    QStringList shown;
    for (const QLabel* label : aForm.FormResult()->template findChildren<QLabel*>())
        if (!label->text().isEmpty())
            shown << label->objectName() + QLatin1Char('=') + label->text();
    return shown + MessageRows(aForm);
}

// The design shown after opening under the first code, after switching to the second, and after
// opening under the second.
struct TDesignSwitch
{
    QStringList openedUnderFrom;
    QStringList switched;
    QStringList openedUnderTo;
};

// Opens aFile under aFrom (aOpen makes, initialises and shows the module's main form, whose Init
// designs), switches to aTo as the main window does (the code set, 8 and 9 queued as user actions)
// and reads the design with aShown; aClose frees the form; then the same under aTo alone. The
// project's change queue must reach the form (the module fixtures route it).
inline TDesignSwitch SwitchDesignCode(const QString& aFile, engineering::TTCD aFrom, engineering::TTCD aTo,
                                      const std::function<void()>& aOpen, const std::function<void()>& aClose,
                                      const std::function<QStringList()>& aShown)
{
    model::TSkarvelProject& project = *model::dmSkarvel->Project();
    const auto openUnder = [&](engineering::TTCD aDesign) {
        project.ProgramOptions().SetDesign(aDesign);
        EXPECT_EQ(project.LoadFromFile(aFile), model::lpSuccess);
        aOpen();
    };
    TDesignSwitch shown;
    openUnder(aFrom);
    shown.openedUnderFrom = aShown();
    project.ProgramOptions().SetDesign(aTo);
    project.QueueNotifyChange(model::ccDesignChanged, true);
    project.QueueNotifyChange(model::ccRecalculate, true);
    shown.switched = aShown();
    aClose();
    openUnder(aTo);
    shown.openedUnderTo = aShown();
    aClose();
    return shown;
}

// The switch designs as the file opened under the new code does, and the two codes design the
// position differently (else the comparison proves nothing).
inline void ExpectSwitchDesignsAsOpening(const TDesignSwitch& aShown)
{
    EXPECT_FALSE(aShown.openedUnderTo.isEmpty());
    EXPECT_NE(aShown.openedUnderFrom, aShown.openedUnderTo) << "both codes give the same design";
    EXPECT_EQ(aShown.switched, aShown.openedUnderTo);
}

} // namespace modules::frame::testing
