// The screws page of the facade module: the shear and suction screws offered for insulation
// fastening with their pictures, the user's fixes of type and length, the same-screw wish and the
// shear screws' screw-in angle, on the frame's page of a shear and suction pair.
#pragma once

#include "model/positions/facade/fd_position.h"
#include "modules/frame/schub_sog_fastener_form.h"

namespace modules::facade {

// The screw record of the current facade position. A length list rebuilt for another screw puts
// that screw's first article in place of a stored one the screw does not have, without marking the
// project changed: the next choice writes the article it takes anyway.
class TFDSchraubenEditors : public frame::TSchubSogFastenerEditors
{
public:
    std::optional<frame::TFastenerFields> Fields() const override;
    std::vector<frame::TFastenerType> Types() const override;
    std::vector<frame::TFastenerArticle> Articles(const QString& aTypeGUID) const override;
    model::TValueRange WinkelRange() const override
    {
        return model::RangeOf(&model::TFDSchrauben::FEinschraubwinkelSchub);
    }
    bool MarkFirstLengthChanged() const override { return false; }
};

class TfrmFDSchrauben : public frame::TfrmSchubSogFastener
{
public:
    TfrmFDSchrauben();

protected:
    TTexts Texts() const override;
    bool WinkelEditable() const override { return true; }
    // The header of the facade pages.
    frame::THeaderLook HeaderLook() const override { return {}; }
};

} // namespace modules::facade
