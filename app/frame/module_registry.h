// The design modules the program links, found by the module value of a position. Each module
// library registers its descriptor once, before the frame starts (program/main.cpp); the frame never
// names a module's classes.
#pragma once

#include "model/project/skarvel_position.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace app {

class TfrmApp;
class TfrmAppRibbon;

struct TModuleDescriptor
{
    model::TSkarvelApplication Application = model::TSkarvelApplication::AD;
    // Creates the module's ribbon form and main form without a parent, each through
    // TfrmCustom::Create so that PrepareForm has run. The main window owns both.
    std::function<std::unique_ptr<TfrmAppRibbon>()> CreateRibbonForm;
    std::function<std::unique_ptr<TfrmApp>()> CreateMainForm;
    // The picture of the module's card in the module chooser, for the modules that have one; the
    // chooser draws a plain card while it is not set.
    std::function<QImage()> CardPicture;
};

// Builds the descriptor of a module whose forms have default constructors.
template <class TRibbon, class TMain>
TModuleDescriptor MakeModuleDescriptor(model::TSkarvelApplication aApplication,
                                       std::function<QImage()> aCardPicture = {})
{
    TModuleDescriptor descriptor;
    descriptor.Application = aApplication;
    descriptor.CreateRibbonForm = [] {
        return std::unique_ptr<TfrmAppRibbon>(TRibbon::template Create<TRibbon>());
    };
    descriptor.CreateMainForm = [] { return std::unique_ptr<TfrmApp>(TMain::template Create<TMain>()); };
    descriptor.CardPicture = std::move(aCardPicture);
    return descriptor;
}

class TModuleRegistry
{
public:
    static TModuleRegistry& Instance();

    // Takes the descriptor unless it lacks a factory or its module is registered already; false
    // then, and the registry is unchanged.
    bool Register(TModuleDescriptor aDescriptor);
    // Removes a module (for tests that register modules of their own).
    void Unregister(model::TSkarvelApplication aApplication);

    // The module's descriptor, or null when this build does not link it.
    const TModuleDescriptor* Find(model::TSkarvelApplication aApplication) const;
    bool IsRegistered(model::TSkarvelApplication aApplication) const { return Find(aApplication) != nullptr; }
    // The registered modules in the order of TSkarvelApplication.
    std::vector<model::TSkarvelApplication> Registered() const;

private:
    std::vector<TModuleDescriptor> FModules;
};

} // namespace app
