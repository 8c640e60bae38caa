// The screws page of the facade module.
#include "modules/facade/forms/fd_schrauben_form.h"

#include "model/get_resources.h"
#include "model/positions/facade/fd_position.h"
#include "modules/facade/forms/fd_page_parts.h"

namespace modules::facade {

std::optional<frame::TFastenerFields> TFDSchraubenEditors::Fields() const
{
    // Without a facade position there are no fields, so the page has nothing to bind.
    model::TFDPosition* position = CurrentFDPosition();
    if (position == nullptr)
        return std::nullopt;
    model::TFDSchrauben& s = position->Schrauben();
    // The fields are pointers into the current position's screw record, so the page edits it in
    // place; each pair lists shear before suction, and only the shear screws have a screw-in
    // angle.
    return frame::TFastenerFields{&s.FUseSameScrew,
                                  {&s.FIsUserTypSchub, &s.FIsUserTypSog},
                                  {&s.FTypSchub, &s.FTypSog},
                                  {&s.FIsUserLaengeSchub, &s.FIsUserLaengeSog},
                                  {&s.FLaengeSchub, &s.FLaengeSog},
                                  &s.FEinschraubwinkelSchub};
}

std::vector<frame::TFastenerType> TFDSchraubenEditors::Types() const
{
    // Types come from the frame's list of suitable screw types; Articles looks up the articles of
    // the type with the given GUID.
    return frame::SuitableISScrewTypes();
}

std::vector<frame::TFastenerArticle> TFDSchraubenEditors::Articles(const QString& aTypeGUID) const
{
    return frame::ScrewArticlesOf(aTypeGUID);
}

TfrmFDSchrauben::TfrmFDSchrauben()
    : frame::TfrmSchubSogFastener(std::make_unique<TFDSchraubenEditors>(), true)
{
    setObjectName(QStringLiteral("frmFDSchrauben"));
}

TfrmFDSchrauben::TTexts TfrmFDSchrauben::Texts() const
{
    // The texts follow the member order of TTexts in this aggregate initialiser, so reordering the
    // ids moves each text to another place on the page.
    return {model::GetLanguageText(20000052), model::GetLanguageText(20000805),
            model::GetLanguageText(20000053), model::GetLanguageText(20000054),
            model::GetLanguageText(20000058), model::GetLanguageText(20000059),
            model::GetLanguageText(20000055)};
}

} // namespace modules::facade
