// The fastener page of the on-rafter modules.
#include "modules/onrafter/forms/ad_fastener_form.h"

#include "app/frame/dm_branding.h"
#include "model/catalogue/nail_list.h"
#include "model/dm_skarvel.h"
#include "model/get_resources.h"
#include "model/project/skarvel_project.h"
#include "modules/onrafter/forms/ad_page_parts.h"

namespace modules::onrafter {

using namespace model::ad;

// Returns pointers into the current screw position's TADSchrauben, each shear field paired with
// its suction field. Only the shear screw-in angle is given. It returns nullopt when no screw
// position is current, so callers must check before writing through the pointers.
std::optional<TFastenerFields> TADFastenerEditors::Fields() const
{
    auto* position = CurrentModulePosition<model::TADPosition>();
    if (position == nullptr)
        return std::nullopt;
    model::TADSchrauben& s = static_cast<model::TADPosition*>(position)->Schrauben();
    return TFastenerFields{&s.FUseSameScrew,
                           {&s.FIsUserTypSchub, &s.FIsUserTypSog},
                           {&s.FTypSchub, &s.FTypSog},
                           {&s.FIsUserLaengeSchub, &s.FIsUserLaengeSog},
                           {&s.FLaengeSchub, &s.FLaengeSog},
                           &s.FEinschraubwinkelSchub};
}

// Screw types and articles come from the frame's shared helpers, while the nail lists below are
// built here from the data module.
std::vector<TFastenerType> TADFastenerEditors::Types() const
{
    return frame::SuitableISScrewTypes();
}

std::vector<TFastenerArticle> TADFastenerEditors::Articles(const QString& aTypeGUID) const
{
    return frame::ScrewArticlesOf(aTypeGUID);
}

std::optional<TFastenerFields> TADNailFastenerEditors::Fields() const
{
    auto* position = CurrentModulePosition<model::TADNailPosition>();
    if (position == nullptr)
        return std::nullopt;
    model::TADNails& n = static_cast<model::TADNailPosition*>(position)->Nails();
    return TFastenerFields{&n.FUseSameNail,
                           {&n.FIsUserTypSchub, &n.FIsUserTypSog},
                           {&n.FTypSchub, &n.FTypSog},
                           {&n.FIsUserLaengeSchub, &n.FIsUserLaengeSog},
                           {&n.FLaengeSchub, &n.FLaengeSog},
                           &n.FWinkelSchub};
}

// Collects the nails marked SuitableADNail, each with its combo box name and PNG image. The list
// is empty when the data module or its nail list is missing.
std::vector<TFastenerType> TADNailFastenerEditors::Types() const
{
    std::vector<TFastenerType> types;
    if (model::dmSkarvel != nullptr && model::dmSkarvel->NailList() != nullptr)
        for (const model::TNail* nail : *model::dmSkarvel->NailList())
            if (nail->SuitableADNail())
                types.push_back(
                    {nail->GUID(), app::TdmBranding::GetNailNameImageComboBox(*nail), nail->ImagePng()});
    return types;
}

// Returns the articles of one nail type, matched by type GUID, with their lengths, leaving out
// on-request articles. A GUID that matches nothing gives an empty list.
std::vector<TFastenerArticle> TADNailFastenerEditors::Articles(const QString& aTypeGUID) const
{
    std::vector<TFastenerArticle> articles;
    if (model::dmSkarvel != nullptr && model::dmSkarvel->NailArticleList() != nullptr)
        for (const model::TNailArticle* article : *model::dmSkarvel->NailArticleList())
            if (article->GUIDNail() == aTypeGUID && !article->OnRequest())
                articles.push_back({article->GUID(), article->Length()});
    return articles;
}

// ---- the two modules

TfrmADFastener::TfrmADFastener() : TfrmADCommonFastener(std::make_unique<TADFastenerEditors>(), true) {}

// Returns seven texts in the order TTexts takes them: the type and length texts come from
// branding, the others from language ids.
TfrmADFastener::TTexts TfrmADFastener::Texts() const
{
    return {model::GetLanguageText(20000052),     model::GetLanguageText(20000805),
            model::GetLanguageText(20000053),     model::GetLanguageText(20000054),
            app::TdmBranding::GetScrewTypeText(), app::TdmBranding::GetScrewLengthText(),
            model::GetLanguageText(20000055)};
}

TfrmADNailFastener::TfrmADNailFastener()
    : TfrmADCommonFastener(std::make_unique<TADNailFastenerEditors>(), false)
{}

// Holds the same seven slots as the screw page, filled with the nail texts and the branding's nail
// type and length texts.
TfrmADNailFastener::TTexts TfrmADNailFastener::Texts() const
{
    return {model::GetLanguageText(20000904),    model::GetLanguageText(20000906),
            model::GetLanguageText(20000907),    model::GetLanguageText(20000908),
            app::TdmBranding::GetNailTypeText(), app::TdmBranding::GetNailLengthText(),
            model::GetLanguageText(20001007)};
}

} // namespace modules::onrafter
