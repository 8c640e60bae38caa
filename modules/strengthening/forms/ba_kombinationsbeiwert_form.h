// The dialog in which the user chooses the kind of variable action, a row of EN 1990 Table A1.1, which
// fixes the combination factor psi_2 of the beam strengthening module's deflection check. The rows
// stand under their group (imposed loads, snow, wind, temperature); groups stay open and only rows
// can be chosen. The dialog stores nothing: the loads page writes the chosen row.
#pragma once

#include "app/frame/custom_form.h"

#include <cstdint>
#include <optional>

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTreeView;

namespace modules::strengthening {

class TfrmBAKombinationsbeiwert : public app::TfrmCustom
{
public:
    TfrmBAKombinationsbeiwert();
    ~TfrmBAKombinationsbeiwert() override;

    void PrepareForm() override;
    // Fills the grid and focuses the row the current position stores (none for an index outside the
    // table).
    void Init() override;
    void LoadResStrings() override;

    // The focused row's index, 0 to 12; none while no row is focused (OK is disabled then).
    std::optional<std::int32_t> GetKombinationsbeiwert() const;
    // psi_2 of the row; 0 for an index outside 0 to 12.
    static double GetKombinationsbeiwert_psi_2(std::int32_t aIndex);

    QTreeView* Grid() const { return FGrid; }
    QPushButton* OkButton() const { return FbtnOk; }
    QPushButton* CancelButton() const { return FbtnCancel; }

private:
    void InitGridView();
    void FillGrid();
    void FocusKombinationsbeiwert();
    void UpdateOk();

    QLabel* FlblTop = nullptr;
    QLabel* FliBottom = nullptr;
    QTreeView* FGrid = nullptr;
    QStandardItemModel* FModel = nullptr;
    QPushButton* FbtnOk = nullptr;
    QPushButton* FbtnCancel = nullptr;
};

} // namespace modules::strengthening
