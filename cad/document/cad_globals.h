// The engine globals of a CAD document: the header variables of a drawing under their DXF names
// and the handle seed from which every table entry and entity takes its handle.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace cad {

class TCAD_DimStyle;
class TCAD_Document;

class TCAD_Globals
{
public:
    // Creates the drawing's own dimension style "Standard", outside any table.
    explicit TCAD_Globals(TCAD_Document* doc);
    ~TCAD_Globals();
    TCAD_Globals(const TCAD_Globals&) = delete;
    TCAD_Globals& operator=(const TCAD_Globals&) = delete;

    // The values of a new drawing; the handle seed restarts at "01" and its first handle goes to
    // the drawing's dimension style, so the next handle is "2". The style takes the table's
    // defaults but DIMTDEC 4, and keeps DIMFIT, DIMLUNIT and DIMUNIT.
    void Initialize();
    // The current seed, which then advances by one: hexadecimal text read as a 64-bit number,
    // written back in upper case without leading zeros ("09" is followed by "A", "FF" by "100").
    // A seed that is no hexadecimal number is returned every time and stays.
    QString IncHandseed();

    TCAD_Document* Document() const { return FDocument; }
    // The drawing's dimension settings.
    TCAD_DimStyle& Dimstyle() const { return *FDimstyle; }
    // Copies Value into the drawing's own style.
    void SetDimstyle(const TCAD_DimStyle& Value);
    // The handle of the drawing's dimension style, taken by Initialize.
    const QString& DimStyleHandle() const;

    double LTScale() const { return FLTScale; }
    // A different scale clears every line-type cache of the document; 0 becomes 1.
    void SetLTScale(double x);
    std::int16_t PSLTScale() const { return FPSLTScale; }
    void SetPSLTScale(std::int16_t Value);
    const QString& AcadVer() const { return FAcadVer; }
    void SetAcadVer(const QString& Value) { FAcadVer = Value; }
    std::int16_t Attmode() const { return FAttmode; }
    void SetAttmode(std::int16_t Value) { FAttmode = Value; }
    // The active object-snap bits (TOSModeBit).
    std::int16_t OSMode() const { return FOSMode; }
    void SetOSMode(std::int16_t Value) { FOSMode = Value; }
    std::int16_t Visretain() const { return FVisretain; }
    void SetVisretain(std::int16_t Value) { FVisretain = Value; }
    // Point display mode.
    std::int16_t PDMode() const { return FPDMode; }
    void SetPDMode(std::int16_t Value) { FPDMode = Value; }
    const QString& CLayer() const { return FCLayer; }
    void SetCLayer(const QString& Value) { FCLayer = Value; }
    double TextSize() const { return FTextSize; }
    void SetTextSize(double Value) { FTextSize = Value; }
    std::int16_t Handling() const { return FHandling; }
    void SetHandling(std::int16_t Value) { FHandling = Value; }
    // 1 = control frames of splines drawn.
    std::int16_t SPLFrame() const { return FSPLFrame; }
    // Splines and polylines of the drawing and its blocks draw, measure and dash by it: a change
    // tells each of them.
    void SetSPLFrame(std::int16_t Value);
    std::int16_t Tilemode() const { return FTilemode; }
    void SetTilemode(std::int16_t Value) { FTilemode = Value; }
    std::int16_t QtextMode() const { return FQtextMode; }
    void SetQtextMode(std::int16_t Value) { FQtextMode = Value; }
    const QString& Handseed() const { return FHandseed; }
    void SetHandseed(const QString& Value) { FHandseed = Value; }
    // 0 = polygons drawn as outlines, 1 = filled.
    std::int16_t Fillmode() const { return FFillmode; }
    void SetFillmode(std::int16_t Value) { FFillmode = Value; }
    // Point size: above 0 absolute, 0 = 5 % of the view, below 0 that percentage of the view.
    double PDSize() const { return FPDSize; }
    void SetPDSize(double Value) { FPDSize = Value; }

private:
    TCAD_Document* FDocument;
    std::unique_ptr<TCAD_DimStyle> FDimstyle;
    double FLTScale = 0;
    std::int16_t FPSLTScale = 0;
    QString FAcadVer;
    std::int16_t FAttmode = 0;
    std::int16_t FOSMode = 0;
    std::int16_t FVisretain = 0;
    std::int16_t FPDMode = 0;
    QString FCLayer;
    double FTextSize = 0;
    std::int16_t FHandling = 0;
    std::int16_t FSPLFrame = 0;
    std::int16_t FTilemode = 0;
    std::int16_t FQtextMode = 0;
    QString FHandseed = QStringLiteral("01");
    std::int16_t FFillmode = 0;
    double FPDSize = 0;
};

} // namespace cad
