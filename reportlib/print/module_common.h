// The module "Common": the library of sub-report templates (headings, inputs, proofs, pictures,
// notes, product information, summary, container) that report data names.
#pragma once

#include "reportlib/print/custom_print_module.h"

namespace reportlib {

class TModule_Common : public TCustomPrintModule
{
public:
    explicit TModule_Common(TModuleRegistry& registry);

    static QString ModuleName() { return QStringLiteral("Common"); }
    QString GetModuleName() const override { return ModuleName(); }

protected:
    void DoInitModule() override {}
};

} // namespace reportlib
