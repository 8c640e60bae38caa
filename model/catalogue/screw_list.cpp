// Sort orders and finders of the screw types and screw articles.
#include "model/catalogue/screw_list.h"

#include "model/common_utils.h"

namespace model {

int TScrewComparer::Compare(const TScrew& left, const TScrew& right) const
{
    int result = CompareTextIgnoringAsciiCase(left.Name(), right.Name());
    if (result == 0)
        result = CompareOrdinals(left.HeadType(), right.HeadType());
    if (result == 0)
        result = CompareOrdinals(left.ThreadType(), right.ThreadType());
    if (result == 0)
        result = CompareOrdinals(left.MaterialSurfaceType(), right.MaterialSurfaceType());
    if (result == 0)
        result = CompareOrdinals(left.DriveType(), right.DriveType());
    if (result == 0)
        result = CompareNumbers(left.DiameterOuterThread(), right.DiameterOuterThread());
    if (result == 0)
        result = CompareGUIDs(left, right);
    return result;
}

int TScrewArticleComparer::Compare(const TScrewArticle& left, const TScrewArticle& right) const
{
    return CompareLengthThenGUID(left, right);
}

TScrew* TScrewList::GetScrew(const QString& aGUID) const
{
    if (!FByGUIDKnown || FByGUIDChanges != TBaseObject::GUIDChanges()) {
        // In list order, so that of equal GUIDs the last one stays.
        FByGUID.clear();
        for (TScrew* screw : *this)
            FByGUID[screw->GUID()] = screw;
        FByGUIDKnown = true;
        FByGUIDChanges = TBaseObject::GUIDChanges();
    }
    const auto found = FByGUID.find(aGUID);
    return found != FByGUID.end() ? found->second : nullptr;
}

} // namespace model
