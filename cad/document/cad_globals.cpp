// The engine globals and the handle seed.
#include "cad/document/cad_globals.h"

#include "cad/document/cad_dimstyle.h"
#include "cad/document/cad_document.h"
#include "cad/document/universal_cad_list.h"
#include "cad/entities/cad_block.h"
#include "cad/entities/cad_entity_list.h"
#include "cad/entities/polyline.h"
#include "cad/entities/spline.h"

namespace cad {

TCAD_Globals::TCAD_Globals(TCAD_Document* doc)
    : FDocument(doc), FDimstyle(std::make_unique<TCAD_DimStyle>(QStringLiteral("Standard"), nullptr))
{}

TCAD_Globals::~TCAD_Globals() = default;

const QString& TCAD_Globals::DimStyleHandle() const
{
    return FDimstyle->Handle();
}

void TCAD_Globals::SetDimstyle(const TCAD_DimStyle& Value)
{
    FDimstyle->assign(Value);
}

void TCAD_Globals::Initialize()
{
    FLTScale = 1;
    FPSLTScale = 1;
    FAcadVer.clear();
    FOSMode = 0;
    FTextSize = 3.5;
    FHandling = 1;
    FHandseed = QStringLiteral("01");
    FFillmode = 1;
    TCAD_DimStyle& style = *FDimstyle;
    style.SetHandle(IncHandseed());
    // The table's defaults through the setters, with four decimals for tolerances; the unit
    // variables stay as they are.
    TCAD_DimStyle defaults(QString(), nullptr);
    defaults.FillWithDefault();
    const std::int16_t fit = style.DIMFIT(), lunit = style.DIMLUNIT(), unit = style.DIMUNIT();
    const QString handle = style.Handle();
    style.assign(defaults);
    style.SetHandle(handle);
    style.SetDIMFIT(fit);
    style.SetDIMLUNIT(lunit);
    style.SetDIMUNIT(unit);
    style.SetDIMTDEC(4);
    style.SetName(QStringLiteral("Standard"));
}

QString TCAD_Globals::IncHandseed()
{
    const QString current = FHandseed;
    bool ok = false;
    const qulonglong value = current.toULongLong(&ok, 16);
    if (ok)
        FHandseed = QString::number(value + 1, 16).toUpper();
    return current;
}

void TCAD_Globals::SetLTScale(double x)
{
    if (x == FLTScale)
        return;
    if (FDocument != nullptr)
        FDocument->ClearAllLtypeELists();
    FLTScale = x == 0 ? 1 : x;
}

void TCAD_Globals::SetPSLTScale(std::int16_t Value)
{
    if (Value == FPSLTScale)
        return;
    if (FDocument != nullptr)
        FDocument->ClearAllLtypeELists();
    FPSLTScale = Value;
}

void TCAD_Globals::SetSPLFrame(std::int16_t Value)
{
    if (Value == FSPLFrame)
        return;
    FSPLFrame = Value;
    if (FDocument == nullptr || FDocument->Floors() == nullptr || FDocument->Blockliste() == nullptr)
        return;
    // Their dash lists and extents follow the frame: each is told as after a change of its own.
    const auto tell = [](const TCAD_EntityList& aList) {
        for (const auto& e : aList)
            if (dynamic_cast<TSpline_*>(e.get()) != nullptr || dynamic_cast<TPolyline_*>(e.get()) != nullptr)
                e->NotifyChange(e.get());
    };
    FDocument->Floors()->ForEachObject([&](TUniversalCADObject& aObject) {
        if (aObject.Entities() != nullptr)
            tell(*aObject.Entities());
        return true;
    });
    const TCAD_BlockList& blocks = *FDocument->Blockliste();
    for (int i = 0; i < blocks.Count(); ++i)
        tell(*blocks.GetItem(i)->EntityList());
}

} // namespace cad
