// The fastener pages of the on-rafter modules on the frame's page of a shear and suction pair:
// TfrmADFastener works on the screws of the screw position, TfrmADNailFastener on the nails of the
// nail position.
#pragma once

#include "model/positions/onrafter/ad_fasteners.h"
#include "modules/frame/schub_sog_fastener_form.h"

namespace modules::onrafter {

using frame::TFastenerArticle;
using frame::TFastenerFields;
using frame::TFastenerType;
using TADCommonFastenerEditors = frame::TSchubSogFastenerEditors;
using TfrmADCommonFastener = frame::TfrmSchubSogFastener;

class TADFastenerEditors : public TADCommonFastenerEditors
{
public:
    std::optional<TFastenerFields> Fields() const override;
    std::vector<TFastenerType> Types() const override;
    std::vector<TFastenerArticle> Articles(const QString& aTypeGUID) const override;
    model::TValueRange WinkelRange() const override
    {
        return model::RangeOf(&model::TADSchrauben::FEinschraubwinkelSchub);
    }
};

// Nails supplied on request only are not offered.
class TADNailFastenerEditors : public TADCommonFastenerEditors
{
public:
    std::optional<TFastenerFields> Fields() const override;
    std::vector<TFastenerType> Types() const override;
    std::vector<TFastenerArticle> Articles(const QString& aTypeGUID) const override;
    model::TValueRange WinkelRange() const override { return model::RangeOf(&model::TADNails::FWinkelSchub); }
};

class TfrmADFastener : public TfrmADCommonFastener
{
public:
    TfrmADFastener();

protected:
    TTexts Texts() const override;
    bool WinkelEditable() const override { return true; }
};

class TfrmADNailFastener : public TfrmADCommonFastener
{
public:
    TfrmADNailFastener();

protected:
    TTexts Texts() const override;
    bool WinkelEditable() const override { return false; }
};

} // namespace modules::onrafter
