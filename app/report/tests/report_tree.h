// Test helpers of the report data: a container's tree as the library reads it (written and read
// back by the object store), and look-ups in it.
#pragma once

#include "core/objectstore/picture.h"
#include "core/objectstore/pr_image.h"
#include "core/objectstore/pr_text.h"
#include "core/objectstore/property_list_short.h"
#include "core/objectstore/universal_list.h"
#include "core/objectstore/universal_object.h"
#include "model/print_dll.h"

#include <QImage>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace app::testing {

// The tree after a round trip through the stream format the binding sends (version 17, unpacked).
inline std::unique_ptr<objectstore::TUniversalList> ReadBack(const model::TReportDataList& aData)
{
    const QByteArray image = aData.UniList().SaveTo_OleVariant(false, QString(), 17);
    auto list = std::make_unique<objectstore::TUniversalList>();
    EXPECT_EQ(list->LoadFrom_OleVariant(image, QString()), 0);
    return list;
}

// The names of the objects of a list, in order.
inline QStringList Names(const objectstore::TUniversalList* aList)
{
    QStringList names;
    for (int i = 0; aList != nullptr && i < aList->Count(); ++i)
        names << aList->Get(i)->Name();
    return names;
}

inline objectstore::TUniversalObject* Child(const objectstore::TUniversalObject* aParent, int aIndex)
{
    return aParent != nullptr && aParent->ChildList() != nullptr && aIndex < aParent->ChildList()->Count()
               ? aParent->ChildList()->Get(aIndex)
               : nullptr;
}

inline objectstore::TUniversalObject* ChildNamed(const objectstore::TUniversalObject* aParent,
                                                 const QString& aName)
{
    if (aParent == nullptr || aParent->ChildList() == nullptr)
        return nullptr;
    const int index = aParent->ChildList()->IndexOfName(aName);
    return index >= 0 ? aParent->ChildList()->Get(index) : nullptr;
}

// The text of a short property; none when there is none or it is not a text.
inline std::optional<QString> TextOf(const objectstore::TUniversalObject* aObject, std::int32_t aId)
{
    const objectstore::TPropertyObject_Short* p =
        aObject != nullptr ? aObject->FindShortProperty(aId) : nullptr;
    if (p == nullptr || p->PropertyKind() != objectstore::pkText)
        return std::nullopt;
    QString value;
    aObject->GetShortValue_Text(aId, value);
    return value;
}

// The picture of a short property; none when there is none or it is not a picture.
inline std::optional<objectstore::TPicture> PictureOf(const objectstore::TUniversalObject* aObject,
                                                      std::int32_t aId)
{
    const objectstore::TPropertyObject_Short* p =
        aObject != nullptr ? aObject->FindShortProperty(aId) : nullptr;
    if (p == nullptr || p->PropertyKind() != objectstore::pkImage)
        return std::nullopt;
    return *static_cast<const objectstore::TPr_Image_Short*>(p)->Value_Image();
}

// The ids of an object's short properties, in order.
inline QList<std::int32_t> PropertyIds(const objectstore::TUniversalObject* aObject)
{
    QList<std::int32_t> ids;
    const objectstore::TPropertyList_Short* props = aObject != nullptr ? aObject->ShortProps() : nullptr;
    for (int i = 0; props != nullptr && i < props->Count(); ++i)
        ids << props->Get(i)->ID();
    return ids;
}

inline QImage Decoded(const objectstore::TPicture& aPicture)
{
    return QImage::fromData(aPicture.Image(), "PNG");
}

} // namespace app::testing
