// The branding data: everything that depends on the brand this edition of the program is built
// for (names, display formats, recipients, ribbon images, the material library).
#pragma once

#include <QString>

#include <memory>

namespace app {

// Created at start-up after the data module and freed after the main window. Most of its data are
// class operations that need no instance.
class TdmBranding
{
public:
    TdmBranding();
    ~TdmBranding();
    TdmBranding(const TdmBranding&) = delete;
    TdmBranding& operator=(const TdmBranding&) = delete;

    // The program's display name, the first part of the main window's caption.
    static QString GetProgramName();
    // The name of the program's project files in the file dialogs: German only under German.
    static QString GetProjectName();

    // "Screw_Filter": hide implausible results of the multiple analysis (off when never stored).
    static bool GetScrewFilter();
    static void SetScrewFilter(bool aValue);
};

// The one branding instance; empty until start-up creates it.
extern std::unique_ptr<TdmBranding> dmBranding;

} // namespace app
