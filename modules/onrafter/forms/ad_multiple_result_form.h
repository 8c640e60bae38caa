// The multiple-design dialog of the on-rafter modules: every result of the current position in two
// grids, the shear fasteners above and the suction fasteners below. A focused row becomes the
// position's current result at once and the module shows it (change code 11); the ribbon fixes the
// pair on OK and restores the former one otherwise. One implementation serves the screw module
// (TfrmADMultipleResult) and the nail module (TfrmADNailMultipleResult).
#pragma once

#include "app/frame/multiple_result_form.h"

#include <cstdint>

class QLabel;

namespace modules::onrafter {

// The two grids of the dialog.
enum TADResultGrid : std::uint8_t
{
    rgSchub,
    rgSog
};

class TfrmADCommonMultipleResult : public app::TfrmAppMultipleResult
{
public:
    ~TfrmADCommonMultipleResult() override;

    // The base's Init (texts, filter box, grid options, filter, rows, filter applied), then the
    // captions in the accent colour. Focusing the current pair while opening picks nothing.
    void Init() override;
    void LoadResStrings() override;
    void InitGridView() override;
    void InitFilter() override;
    // Both grids, each cleared and filled in list order.
    void FillGrid() override;
    // The current pair focused, then the filter of both grids as the option says.
    void ApplyFilter() override;
    // The row of the current result in each grid; the first result where it has none.
    void FocusCurrentResult() override;

    QLabel* lblSchubschrauben = nullptr;
    QLabel* lblSogschrauben = nullptr;
    app::TMultipleResultGrid* grdResultsSog = nullptr;

    app::TMultipleResultGrid* Grid(TADResultGrid aGrid) const;

protected:
    // The caption ids that differ between the modules.
    struct TCaptions
    {
        std::int32_t SchubLabel;
        std::int32_t SogLabel;
        std::int32_t ProofFasteners;
        std::int32_t Count;
        std::int32_t ProofFastenersSog;
        std::int32_t CountSog;
    };
    explicit TfrmADCommonMultipleResult(const TCaptions& aCaptions);

    // The rows of the position's shear or suction results, in list order.
    virtual void FillResults(TADResultGrid aGrid, app::TMultipleResultGrid& aTarget) const = 0;
    // The position's current result of the grid, and the first of its list; null when none.
    virtual QVariant CurrentResult(TADResultGrid aGrid) const = 0;
    virtual QVariant FirstResult(TADResultGrid aGrid) const = 0;
    // Makes the result the position's current one and stores its fastener and article in the
    // fastener record; false when it already was the current one or is not in the list.
    virtual bool PickResult(TADResultGrid aGrid, const QVariant& aResult) = 0;

private:
    void FocusedRowChanged(TADResultGrid aGrid, const QModelIndex& aCurrent);

    TCaptions FCaptions;
    bool FOpening = false;
};

class TfrmADMultipleResult : public TfrmADCommonMultipleResult
{
public:
    TfrmADMultipleResult();

protected:
    void FillResults(TADResultGrid aGrid, app::TMultipleResultGrid& aTarget) const override;
    QVariant CurrentResult(TADResultGrid aGrid) const override;
    QVariant FirstResult(TADResultGrid aGrid) const override;
    bool PickResult(TADResultGrid aGrid, const QVariant& aResult) override;
};

class TfrmADNailMultipleResult : public TfrmADCommonMultipleResult
{
public:
    TfrmADNailMultipleResult();

protected:
    void FillResults(TADResultGrid aGrid, app::TMultipleResultGrid& aTarget) const override;
    QVariant CurrentResult(TADResultGrid aGrid) const override;
    QVariant FirstResult(TADResultGrid aGrid) const override;
    bool PickResult(TADResultGrid aGrid, const QVariant& aResult) override;
};

// The grid value of a result object: its address.
QVariant ResultValue(const void* aResult);

} // namespace modules::onrafter
